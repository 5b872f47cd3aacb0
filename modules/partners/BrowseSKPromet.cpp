// BrowseSKPromet: the partner entries of the hand-made voucher in the
// NALOZIS buffer, with the number of entries and the debit, credit and
// balance totals over every entry the list lets through. Entries are added,
// changed, viewed and deleted through UpdateSKpromet. When the user has
// worked on the entries, closing the list writes the totals into the
// voucher, returns it to state 0 (entered) and writes a change-log row.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class EntryList : public Browse {
public:
    EntryList() : Browse("BrowseSKPromet", "STAVKE NALOGA", SKP) {
        HideStandardButtons = true;
        Join(NAZ, {{&NAZ.ANALITIKA, &SKP.ANALITIKA}});
        AddRange(SKP.NALOG, NLS.BROJ);
        AddTab({"&1) Nalog", &SKP.PO_NALOGU, false, LocatorKind::None, nullptr, {}});
        dh::partnerbook::AddVoucherHeader(*this);
        int c = AddString(Binding::of(BROJSTAVKI, "BROJSTAVKI"), "@n7");
        C(c).label = "Broj stavki:";
        AddColumn("", SKP.SINTETIKA, "@n03", 'L', "KONTO");
        AddColumn("", SKP.ANALITIKA, "@n05", 'L', "KONTO");
        AddColumn("NAZIV KOMITENTA", NAZ.NAZIV1, "@s30");
        AddColumn("DATUM", SKP.DATUM, "@d5");
        AddColumn("VALUTA", SKP.VALUTA, "@d5b");
        AddColumn("", SKP.VRSTAVEZE, "@s1");
        AddColumn("VEZA", SKP.VEZA, "@s9");
        AddColumn("SY", SKP.SIMBOL, "@n02");
        AddColumn("TM", SKP.TM, "@n06");
        AddColumn("OPIS", SKP.OPIS, "@s15");
        AddColumn("DUGUJE", SKP.DUGUJE, "@n-17.2b", 'R');
        AddColumn("POTRAZUJE", SKP.POTRAZUJE, "@n-17.2b", 'R');
        AddCount(BROJSTAVKI);
        AddTotal(SKP.DUGUJE, UKDUGUJE);
        AddTotal(SKP.POTRAZUJE, UKPOTRAZUJE);
        AddAction("&ISPIS", key::F2, [this] { Call(dh::partnerbook::Exported("IspisNalogaSAL"), NoRequest, true); },
                  false);
        AddQueryButton("&UPIT", query_);
        c = AddString(Binding::of(SALDO, "SALDO"), "@n-17.2");
        C(c).label = "Saldo naloga:";
        c = AddString(Binding::of(UKDUGUJE, "UKDUGUJE"), "@n-17.2");
        C(c).label = "DUGUJE";
        c = AddString(Binding::of(UKPOTRAZUJE, "UKPOTRAZUJE"), "@n-17.2");
        C(c).label = "POTRAZUJE";
        // Any call of the entry form marks the voucher as worked on,
        // whatever the user then does in the form.
        SetUpdateProcedure([this] {
            changed = true;
            UpdateSKpromet();
        });
        UseListFormats("partnerbook");
    }
    void BeforeDisplay() override { SALDO = UKDUGUJE - UKPOTRAZUJE; }

    long BROJSTAVKI = 0;
    double UKDUGUJE = 0, UKPOTRAZUJE = 0, SALDO = 0;
    bool changed = false;

private:
    QueryList query_{"BrowseSKPromet",
                     {{"SINTETIKA", "UPPER(SKP:SINTETIKA)", "@n03"},
                      {"ANALITIKA", "UPPER(SKP:ANALITIKA)", "@n05"},
                      {"NAZIV", "UPPER(NAZ:NAZIV1)", "@s30"},
                      {"DATUM", "SKP:DATUM", "@d5"},
                      {"VALUTA", "SKP:VALUTA", "@d5"},
                      {"SIMBOL", "SKP:SIMBOL", "@n02"},
                      {"OPIS", "UPPER(SKP:OPIS)", "@s15"},
                      {"D/P", "UPPER(SKP:DUGPOT)", "@s1"},
                      {"IZNOS", "SKP:IZNOS", "@n-17.2"},
                      {"TR. MESTO", "UPPER(SKP:TM)", "@n06"},
                      {"DUGUJE", "SKP:DUGUJE", "@n-17.2b"},
                      {"POTRAZUJE", "SKP:POTRAZUJE", "@n-17.2b"},
                      {"DEVIZNO", "SKP:DEVIZNO", "@n3"}},
                     &dh::partnerbook::Library().Ini()};
};

}  // namespace

void BrowseSKPromet() {
    dh::db::OpenTables open(RELATE_NALOZIS, RELATE_YLOG, RELATE_SKPROMET, RELATE_NAZIVI);
    EntryList w;
    dh::partnerbook::Library().Run(w);
    if (!w.changed) return;
    // The voucher takes the totals of the entries listed and is entered
    // again; its ledger lines stay until the next posting.
    open.MakeUsable();
    const std::string broj = dh::rt::clip(NLS.BROJ.text());
    w.BeforeDisplay();
    ACCESS_NALOZIS->Sql("UPDATE NALOZIS SET DUGUJE = ?, POTRAZUJE = ?, PROKNJ = 0 WHERE BROJ = ?",
                        {w.UKDUGUJE, w.UKPOTRAZUJE, broj});
    NLS.DUGUJE = w.UKDUGUJE;
    NLS.POTRAZUJE = w.UKPOTRAZUJE;
    NLS.PROKNJ = 0;
    GLO_NALOG = dh::partnerbook::LogKey(broj);
    dh::datalib::WriteYLOG(dh::partnerbook::LogKey(broj), dh::datalib::YlogLines);
}

DH_EXPORT_PROCEDURE(partnerbook, BrowseSKPromet);
