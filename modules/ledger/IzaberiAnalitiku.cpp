// IzaberiAnalitiku: the pick list of the analytic accounts of one synthetic
// account. The caller leaves the synthetic account in ANA:SINTETIKA and calls
// with request 4; a pick leaves the row in the ANA buffer (answer 1), Close
// answers 2. The header shows the synthetic account held in the SIN buffer
// at the call. Its form is chosen by IZABERIIZBORA; a new account starts on
// the list's synthetic account.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class IzborAnalitikeList : public dh::ui::Browse {
public:
    IzborAnalitikeList()
        : Browse("IzaberiAnalitiku", "ANALITIČKA KONTA ZA ODABRANU SINTETIKU", ANA),
          synthetic_(ANA.SINTETIKA.clipped()),
          shownNumber_(SIN.SINTETIKA.clipped()),
          shownName_(SIN.NAZIV.clipped()) {
        View().addRange(ANA.SINTETIKA, dh::db::SqlValue(synthetic_));
        AddColumn("SINTETIKA", ANA.SINTETIKA, "@N03", 'L', "Konto");
        AddColumn("ANALITIKA", ANA.ANALITIKA, "@N05", 'L', "Konto");
        AddColumn("NAZIV", ANA.NAZIV, "@s50");
        AddTab({"&1) Konto", &ANA.PO_ANALITICI, false, dh::ui::LocatorKind::Incremental, &ANA.ANALITIKA, "@N05B"});
        int n = AddString(dh::ui::Binding::of(shownNumber_, "SIN:SINTETIKA"), "@N03B");
        C(n).label = "SINTETIKA";
        int m = AddString(dh::ui::Binding::of(shownName_, "SIN:NAZIV"), "@s50");
        C(m).label = "NAZIV";
        SetUpdateProcedure([this] {
            if (GLOBALREQUEST == dh::ui::InsertRecord) ANA.SINTETIKA = synthetic_;
            IZABERIIZBORA();
        });
        AddAction("ISPIS", 0, [this] { Call(RAnalitike); }, false);
        UseListFormats("ledgerline");
        SetHelp("BrowseAnalitike.htm");
    }

private:
    std::string synthetic_, shownNumber_, shownName_;
};

}  // namespace

void IzaberiAnalitiku() {
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_SINTETIK);
    IzborAnalitikeList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, IzaberiAnalitiku);
