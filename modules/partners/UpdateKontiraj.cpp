// UpdateKontiraj: the form of one contra line of a sub-ledger voucher
// (KONSAL, the voucher in the NALOZIS buffer). Account, analytic account and
// cost centre are padded with leading zeros and looked up when left; a code
// not found opens its pick list. Lines the posting generated can be neither
// viewed, changed nor deleted here: the form answers cancelled at once.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::Exported;

class KontirajForm : public Form {
public:
    KontirajForm() : Form("UpdateKontiraj", "Form KONSAL", KON, *RELATE_KONSAL) {
        AddSheet({"&1) General"});
        sint_ = AddField("SINTETIKA:", KON.SINTETIKA, "@n03");
        C(AddLookup(sint_, Lookup{ACCESS_SINTETIK.get(), &SIN.PO_SINT, {{&SIN.SINTETIKA, &KON.SINTETIKA}},
                                  Exported("BrowseSintetikeSAL"), {{&KON.SINTETIKA, &SIN.SINTETIKA}}, "n03"}))
            .text = dh::ledgerline::LookupCaption("SINTETIKA:");
        AddString(Binding::of(SIN.NAZIV), "@s50");
        anal_ = AddField("ANALITIKA:", KON.ANALITIKA, "@n05");
        C(AddLookup(anal_, Lookup{ACCESS_ANALITIK.get(), &ANA.PO_ANALITICI,
                                  {{&ANA.SINTETIKA, &KON.SINTETIKA}, {&ANA.ANALITIKA, &KON.ANALITIKA}},
                                  Exported("IzaberiAnalitikuSAL"), {{&KON.ANALITIKA, &ANA.ANALITIKA}}, "n05"}))
            .text = dh::ledgerline::LookupCaption("ANALITIKA:");
        AddString(Binding::of(ANA.NAZIV), "@s50");
        tm_ = AddField("Tr. mesto:", KON.TM, "@n06");
        C(AddLookup(tm_, Lookup{ACCESS_TRMESTA.get(), &TRM.PO_TM, {{&TRM.TM, &KON.TM}}, BrowseTRMesta,
                                {{&KON.TM, &TRM.TM}}, "n06"}))
            .text = dh::ledgerline::LookupCaption("Tr. mesto:");
        AddString(Binding::of(TRM.NAZIV), "@s50");
        AddField("OPIS:", KON.OPIS, "@s15");
        AddField("DUGUJE:", KON.DUGUJE, "@n-17.2");
        AddField("POTRAZUJE:", KON.POTRAZUJE, "@n-17.2");
        AddField("DUGUJE: EUR", KON.DUGEUR, "@n-17.2B");
        AddField("POTRAZUJE: EUR", KON.POTEUR, "@n-17.2B");
    }
    void PrimeRecord() override {
        KON.BROJ = NLS.BROJ;
        KON.KONTROL = 0;
        KON.RECNO = dh::partnerbook::NewLineId();
        KON.TM = "000000";
    }
    // The names beside the codes follow the codes of the line.
    void BeforeDisplay() override {
        SIN.SINTETIKA = KON.SINTETIKA;
        if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) SIN.NAZIV = "";
        ANA.SINTETIKA = KON.SINTETIKA;
        ANA.ANALITIKA = KON.ANALITIKA;
        if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != 0) ANA.NAZIV = "";
        TRM.TM = KON.TM;
        if (ACCESS_TRMESTA->TryFetch(TRM.PO_TM) != 0) TRM.NAZIV = "";
    }

private:
    int sint_ = 0, anal_ = 0, tm_ = 0;
};

}  // namespace

void UpdateKontiraj() {
    // Generated lines are the posting's own.
    if (GLOBALREQUEST != InsertRecord && KON.KONTROL != 0) {
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_KONSAL, RELATE_SINTETIK, RELATE_TRMESTA);
    KontirajForm f;
    dh::partnerbook::Library().Run(f);
}

DH_EXPORT_PROCEDURE(partnerbook, UpdateKontiraj);
