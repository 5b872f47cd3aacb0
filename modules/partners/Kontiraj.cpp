// Kontiraj: the ledger lines of the sub-ledger voucher in the NALOZIS buffer,
// shown by the posting before it writes the ledger: the lines the posting
// generated (grey, not editable) and the contra lines the user enters through
// UpdateKontiraj, with their debit, credit and balance totals, so that the
// user can see whether the voucher balances.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class KontirajList : public Browse {
public:
    KontirajList() : Browse("Kontiraj", "KONTIRANJE NALOGA", KON) {
        Join(ANA, {{&ANA.SINTETIKA, &KON.SINTETIKA}, {&ANA.ANALITIKA, &KON.ANALITIKA}});
        AddRange(KON.BROJ, NLS.BROJ);
        AddTab({"&1) Nalog", &KON.PO_BROJU, false, LocatorKind::Incremental, &KON.RECNO, "@s15"});
        dh::partnerbook::AddVoucherHeader(*this);
        AddColumn("SINTETIKA", KON.SINTETIKA, "@n03");
        AddColumn("ANALITIKA", KON.ANALITIKA, "@n05");
        AddColumn("NAZIV KONTA", ANA.NAZIV, "@s50");
        AddColumn("OPIS", KON.OPIS, "@s15");
        AddColumn("TM", KON.TM, "@n06");
        AddColumn("DUGUJE", KON.DUGUJE, "@n-17.2", 'R');
        AddColumn("POTRAZUJE", KON.POTRAZUJE, "@n-17.2", 'R');
        AddTotal(KON.DUGUJE, UKDUG);
        AddTotal(KON.POTRAZUJE, UKPOT);
        int c = AddString(Binding::of(UKSALDO, "UKSALDO"), "@n-17.2");
        C(c).label = "Saldo:";
        c = AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2");
        C(c).label = "POTRAZUJE";
        c = AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2");
        C(c).label = "DUGUJE";
        SetUpdateProcedure(UpdateKontiraj);
        UseListFormats("partnerbook");
    }
    // Generated lines are grey, with a grey bar.
    void FormatRow(ListRow& row) override {
        if (KON.KONTROL == 0) return;
        for (auto& col : C(ListId()).columns) col.colored = true;
        row.colors = {kGrey, kDefaultColor, kDefaultColor, kGrey};
    }
    void BeforeDisplay() override { UKSALDO = UKDUG - UKPOT; }

    double UKDUG = 0, UKPOT = 0, UKSALDO = 0;
};

}  // namespace

void Kontiraj() {
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_KONSAL, RELATE_NALOZIS);
    KontirajList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, Kontiraj);
