// IzaberiAnalitikuSAL: the analytic accounts of the synthetic account of the
// account-assignment row in the thread's KONSAL buffer; the pick list of that
// row's ledger account. Accounts are added (on KON:SINTETIKA), changed,
// deleted and printed here. The tab shows the synthetic account the caller
// left in the SIN buffer.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/subledger_accounts.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class AnalitikeSalList : public dh::ui::Browse {
public:
    AnalitikeSalList()
        : Browse("IzaberiAnalitikuSAL", "ANALITIČKA KONTA ZA ODABRANU SINTETIKU", ANA),
          synthetic_(KON.SINTETIKA.clipped()),
          shownNumber_(SIN.SINTETIKA.clipped()),
          shownName_(SIN.NAZIV.clipped()) {
        View().addRange(ANA.SINTETIKA, dh::db::SqlValue(synthetic_));
        AddColumn("SINTETIKA", ANA.SINTETIKA, "@N03", 'R', "Konto");
        AddColumn("ANALITIKA", ANA.ANALITIKA, "@N05", 'R', "Konto");
        AddColumn("NAZIV", ANA.NAZIV, "@s50");
        AddTab({"&1) Konto", &ANA.PO_ANALITICI, false, dh::ui::LocatorKind::Incremental, &ANA.ANALITIKA, ""});
        C(AddString(dh::ui::Binding::of(shownNumber_, "SIN:SINTETIKA"), "@N03")).label = "SINTETIKA";
        C(AddString(dh::ui::Binding::of(shownName_, "SIN:NAZIV"), "@s50")).label = "NAZIV";
        SetUpdateProcedure([this] {
            if (GLOBALREQUEST == dh::ui::InsertRecord) ANA.SINTETIKA = synthetic_;
            UpdateAnalitikeSAL();
        });
        HideStandardButtons = true;
        // The printed list of every analytic account, not only this range.
        AddAction("ISPIS", 0, [this] { Call(RAnalitike); }, false);
        UseListFormats("partnerbook");
    }

private:
    std::string synthetic_, shownNumber_, shownName_;
};

}  // namespace

void IzaberiAnalitikuSAL() {
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_KONSAL, RELATE_GKPROMET, RELATE_SINTETIK);
    AnalitikeSalList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, IzaberiAnalitikuSAL);
