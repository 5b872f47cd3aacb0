// The ledger check and account renumbering tables: KKNJIZ, MENJAKON, XGKCHK.
#include "datalib/tables/ledger/ledger_checks.h"
#include "datalib/tables/ledger/ledger_managers.h"

using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;
using dh::ledger::kTurboOptions;

const dh::db::TableInfo& KKNJIZ::def() {
    static const dh::db::TableInfo d{.label = "KKNJIZ",
                                     .prefix = "KKN",
                                     .nameGlobal = [] { return KKNJIZ_DAT.get(); },
                                     .nameGlobalLabel = "KKNJIZ_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& MENJAKON::def() {
    static const dh::db::TableInfo d{
        .label = "MENJAKON", .prefix = "MENK", .name = "MENJAKON", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& XGKCHK::def() {
    static const dh::db::TableInfo d{.label = "XGKCHK",
                                     .prefix = "XGK",
                                     .nameGlobal = [] { return XGKCHK_DAT.get(); },
                                     .nameGlobalLabel = "XGKCHK_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

DH_DEFINE_TABLE(XGKCHK, XGK, 1)
DH_DEFINE_TABLE(KKNJIZ, KKN, 1)
DH_DEFINE_TABLE(MENJAKON, MENK, 3)
