// KontirajROB: the contra lines of the goods voucher in the NALOZIR buffer,
// shown by the posting before it writes the ledger: the lines the posting
// generated on the warehouse's stock account and the lines the user enters
// through UpdateKONNAL, with their debit and credit totals and the balance
// the posting needs to be zero. The inventory posting shows its contra
// lines in the same list (KontirajInvROB), its computed line in grey.
#include <string>
#include <utility>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class ContraLinesList : public Browse {
public:
    explicit ContraLinesList(std::string procedure)
        : Browse(std::move(procedure), "KONTIRANJE NALOGA GLAVNE KNJIGE", KONR) {
        Join(ANA, {{&ANA.SINTETIKA, &KONR.SINTETIKA}, {&ANA.ANALITIKA, &KONR.ANALITIKA}});
        AddRange(KONR.MAGACIN, NALR.MAGACIN);
        AddRange(KONR.VRSTAKNJIZ, NALR.VRSTAKNJIZ);
        AddRange(KONR.BROJ, NALR.BROJ);
        AddTab({"&1) Nalog", &KONR.PO_BROJU, false, LocatorKind::Incremental, &KONR.SINTETIKA, "@n03"});
        AddColumn("SINTETIKA", KONR.SINTETIKA, "@n03", 'C', "KONTO");
        AddColumn("ANALITIKA", KONR.ANALITIKA, "@n05", 'C', "KONTO");
        AddColumn("NAZIV KONTA", ANA.NAZIV, "@s50");
        AddColumn("OPIS", KONR.OPIS, "@s15");
        AddColumn("TM", KONR.TM, "@n06", 'C');
        AddColumn("DUGUJE", KONR.DUGUJE, "@n-17.2B", 'R');
        AddColumn("POTRAZUJE", KONR.POTRAZUJE, "@n-17.2B", 'R');
        AddTotal(KONR.DUGUJE, UKDUG);
        AddTotal(KONR.POTRAZUJE, UKPOT);
        C(AddString(Binding::of(SALDONAL, "SALDONAL"), "@n-17.2")).label = "SALDO NALOGA:";
        C(AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2")).label = "DUGUJE";
        C(AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2")).label = "POTRAZUJE";
        SetUpdateProcedure(UpdateKONNAL);
        UseListFormats("goodsrow");
    }
    void TakeTotals() override { SALDONAL = UKDUG - UKPOT; }
    // The inventory posting's computed line (mark 34) is grey.
    void FormatRow(ListRow& row) override {
        if (KONR.LASTUSER != 34) return;
        for (auto& c : C(ListId()).columns) c.colored = true;
        row.colors = {kGrey, kDefaultColor, kDefaultColor, kGrey};
    }

    double UKDUG = 0, UKPOT = 0, SALDONAL = 0;
};

}  // namespace

namespace dh::goodsrow {

void RunContraLines(const std::string& procedure) {
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_KONNAL, RELATE_NALOZIR);
    ContraLinesList w(procedure);
    Library().Run(w);
}

}  // namespace dh::goodsrow

void KontirajROB() { dh::goodsrow::RunContraLines("KontirajROB"); }

DH_EXPORT_PROCEDURE(goodsrow, KontirajROB);
