// StanjaPeriodSAL: "STANJA ANALITIČKIH KARTICA (za traženi period)". For the
// sub-ledger account and period of OdrediPeriodS it computes every partner's
// debit, credit and balance into the user's STANJA and every partner's items
// by link into OSTAVKE, lists the balances with totals, and opens from them
// the partner's card, its items, the prints and the export. Both work tables
// live as long as the window.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/balance_work.h"
#include "datalib/tables/partners/open_items.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::Named;

class BalanceList : public Browse {
public:
    explicit BalanceList(const dh::partnerbook::BalanceTables& tables)
        : Browse("StanjaPeriodSAL", "STANJA ANALITIČKIH KARTICA (za traženi period)", STA),
          tables_(tables),
          query_("StanjaPeriod",
                 {{"ANALITIKA", "STA:ANALITIKA", "@n05"},
                  {"NAZIV", "UPPER(STA:NAZIV1)", "@s30"},
                  {"DUGUJE", "STA:DUGUJE", "@n-17.2"},
                  {"POTRAZUJE", "STA:POTRAZUJE", "@n-17.2"},
                  {"SALDO", "STA:SALDO", "@n-17.2"},
                  {"Kontakt", "UPPER(NAZ:KONTAKT)", "@s30"},
                  {"Telefoni", "UPPER(NAZ:TELEFONI)", "@s30"},
                  {"Tekuci", "UPPER(NAZ:TEKUCI)", "@s20"},
                  {"Komercijalista", "UPPER(NAZ:SH_KOM)", "@s4"}},
                 &dh::partnerbook::Library().Ini()) {
        Join(NAZ, {{&NAZ.ANALITIKA, &STA.ANALITIKA}});
        AddString(Binding::of(SIN.SINTETIKA), "@n03");
        AddString(Binding::of(SIN.NAZIV), "@s50");
        AddPrompt("od");
        AddString(Binding{[] { return std::to_string(ODDATUMA.get()); }, {}, true, "ODDATUMA"}, "@d5");
        AddPrompt("do");
        AddString(Binding{[] { return std::to_string(DODATUMA.get()); }, {}, true, "DODATUMA"}, "@d5");
        AddRange(STA.SINTETIKA, SIN.SINTETIKA);
        AddTab({"&1) Analitika", &STA.PO_KONTU, false, LocatorKind::Incremental, &STA.ANALITIKA, "@n05b"});
        AddTab({"&2) Naziv", &STA.PO_NAZIVU, false, LocatorKind::Filter, &STA.NAZIV1, "@s30"});
        AddColumn("ANALITIKA", STA.ANALITIKA, "@n05");
        AddColumn("NAZIV KOMITENTA", STA.NAZIV1, "@s30");
        AddColumn("MESTO", NAZ.SEDISTE, "@s30");
        AddColumn("DUGUJE", STA.DUGUJE, "@n-17.2", 'R');
        AddColumn("POTRAZUJE", STA.POTRAZUJE, "@n-17.2", 'R');
        AddColumn("Saldo", STA.SALDO, "@n-17.2", 'R');
        AddEntry("Telefon:", Binding::of(NAZ.TELEFONI), "@s30");
        AddEntry("Kontakt:", Binding::of(NAZ.KONTAKT), "@s30");
        AddEntry("Tekući račun:", Binding::of(NAZ.TEKUCI), "@s20");
        for (const char* p : {"Telefon:", "Kontakt:", "Tekući račun:"}) SetReadOnly(Find(p));
        AddTotal(STA.DUGUJE, UKDUG);
        AddTotal(STA.POTRAZUJE, UKPOT);
        AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2");
        AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2");
        AddString(Binding::of(UKSAL, "UKSAL"), "@n-17.2");
        AddAction("&ISPIS", 0, [this] { Run("IspisStanjaPeriod", true); }, false, false);
        AddAction("ISPIS KARTICA", 0, [this] { Run("IspisKarticaSAL", false); });
        AddQueryButton("&UPIT", query_);
        AddAction("&VIDI KARTICU", 0, [this] { Run("KarticaPeriodSAL", false); });
        AddAction("VIDI &OTVORENE STAVKE", 0, [this] { Run("VidiOtvorene", false); });
        AddAction("EXPORT", 0, [this] { Run("ExportStanjaSAL", true); });
        UseListFormats("partnerbook");
    }
    void TakeTotals() override { UKSAL = UKDUG - UKPOT; }

private:
    // The called procedures read this window's tables through the name
    // globals, which another window may have changed since.
    void Run(const char* procedure, bool handQuery) {
        tables_.Name();
        Call(Named(procedure), NoRequest, handQuery);
    }
    const dh::partnerbook::BalanceTables& tables_;
    QueryList query_;
    double UKDUG = 0, UKPOT = 0, UKSAL = 0;
};

}  // namespace

void StanjaPeriodSAL() {
    dh::db::OpenTables sin(RELATE_SINTETIK);
    if (dh::partnerbook::CallNamed("OdrediPeriodS") != RequestCompleted) return;
    ProgressWindow progress("StanjaPeriodSAL", "Executing query...");
    dh::partnerbook::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open files...");
    const dh::partnerbook::BalanceTables tables(dh::partnerbook::WorkName("tmpsal_stanja", "tmpsal_s"),
                                                dh::partnerbook::WorkName("tmpsal_ostavke", "tmpsal_o"));
    progress.Step(20, "Obrada u toku...");
    {
        dh::db::OpenTables open(RELATE_NAZIVI, RELATE_OSTAVKE, RELATE_STANJA, RELATE_SKPROMET, RELATE_ULKALKUL,
                                RELATE_MKALKUL);
        open.MakeUsable();
        const int32_t from = ODDATUMA.get(), to = DODATUMA.get();
        dh::partnerbook::FillBalances(tables, dh::partnerbook::Sintetika.get(), from, to, &progress);
        progress.Shut();
        BalanceList w(tables);
        dh::partnerbook::Library().Run(w);
    }
}

DH_EXPORT_PROCEDURE(partnerbook, StanjaPeriodSAL);
