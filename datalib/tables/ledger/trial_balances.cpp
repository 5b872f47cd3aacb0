// The trial-balance work tables B1 (by class), B3 (by synthetic account) and
// Bilans (by analytic account). All three are per-user work tables opened
// with write access denied to others.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/ledger_managers.h"
#include "datalib/tables/ledger/trial_balances.h"

using dh::db::RuleNone;
using dh::ledger::CompanyOwner;
using dh::ledger::kTurboOptions;

const dh::db::TableInfo& B1::def() {
    static const dh::db::TableInfo d{.label = "B1",
                                     .prefix = "B1",
                                     .nameGlobal = [] { return B1_DAT.get(); },
                                     .nameGlobalLabel = "B1_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& B3::def() {
    static const dh::db::TableInfo d{.label = "B3",
                                     .prefix = "B3",
                                     .nameGlobal = [] { return B3_DAT.get(); },
                                     .nameGlobalLabel = "B3_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& Bilans::def() {
    static const dh::db::TableInfo d{.label = "Bilans",
                                     .prefix = "BIL",
                                     .nameGlobal = [] { return BILANS_DAT.get(); },
                                     .nameGlobalLabel = "BILANS_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

namespace {

// Bilans: field 3, the synthetic account, must be in SINTETIK; blank passes.
class BilansFileManager : public dh::ledger::DenyWriteFileManager {
public:
    using DenyWriteFileManager::DenyWriteFileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 3) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &BIL.SINTETIKA}});
    }
};

}  // namespace

DH_DEFINE_TABLE_FM(Bilans, BIL, 15, BilansFileManager)
DH_DEFINE_TABLE_FM(B1, B1, 15, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE_FM(B3, B3, 15, dh::ledger::DenyWriteFileManager)

// The work tables name their accounts' code tables without rules: changing or
// deleting a class or an account never touches them, nor the reverse.
DH_TABLE_RELATIONS(B1) {
    rm.AddRelation(*RELATE_KLASE, RuleNone, RuleNone, KLA.BY_KLASA, {{&B1.KLASA, &KLA.KLASA}});
}

DH_TABLE_RELATIONS(B3) {
    rm.AddRelation(*RELATE_KLASE, RuleNone, RuleNone, KLA.BY_KLASA, {{&B3.KLASA, &KLA.KLASA}});
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&B3.SINTETIKA, &SIN.SINTETIKA}});
}

DH_TABLE_RELATIONS(Bilans) {
    rm.AddRelation(*RELATE_KLASE, RuleNone, RuleNone, KLA.BY_KLASA, {{&BIL.KLASA, &KLA.KLASA}});
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&BIL.SINTETIKA, &SIN.SINTETIKA}});
}
