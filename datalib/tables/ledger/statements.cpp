// The financial statement position tables: the balance-sheet and
// income-statement work tables BS and BU, the further statement work tables
// TG and OSREZ, the kept position lists BSSH, BUSH, TGSH and OSREZSH, the
// local file of position fills POPUNJEN and the position texts MatAOP.
#include "datalib/tables/ledger/ledger_managers.h"
#include "datalib/tables/ledger/statements.h"

using dh::db::RuleNone;
using dh::ledger::AddRelationTo;
using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;
using dh::ledger::kTurboOptions;

const dh::db::TableInfo& BS::def() {
    static const dh::db::TableInfo d{.label = "BS",
                                     .prefix = "BS",
                                     .nameGlobal = [] { return BS_DAT.get(); },
                                     .nameGlobalLabel = "BS_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& BU::def() {
    static const dh::db::TableInfo d{.label = "BU",
                                     .prefix = "BU",
                                     .nameGlobal = [] { return BU_DAT.get(); },
                                     .nameGlobalLabel = "BU_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& TG::def() {
    static const dh::db::TableInfo d{.label = "TG",
                                     .prefix = "TG",
                                     .nameGlobal = [] { return TG_DAT.get(); },
                                     .nameGlobalLabel = "TG_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& OSREZ::def() {
    static const dh::db::TableInfo d{.label = "OSREZ",
                                     .prefix = "OSREZ",
                                     .nameGlobal = [] { return OSREZ_DAT.get(); },
                                     .nameGlobalLabel = "OSREZ_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& BSSH::def() {
    static const dh::db::TableInfo d{
        .label = "BSSH", .prefix = "BSSH", .name = "BSSH", .owner = &CompanyOwner, .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& BUSH::def() {
    static const dh::db::TableInfo d{
        .label = "BUSH", .prefix = "BUSH", .name = "BUSH", .owner = &CompanyOwner, .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& TGSH::def() {
    static const dh::db::TableInfo d{
        .label = "TGSH", .prefix = "TGSH", .name = "TGSH", .owner = &CompanyOwner, .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& OSREZSH::def() {
    static const dh::db::TableInfo d{
        .label = "OSREZSH", .prefix = "ORSH", .name = "OSREZSH", .owner = &CompanyOwner, .options = kTurboOptions};
    return d;
}

// A local data file under the working folder; no owner, no options.
const dh::db::TableInfo& POPUNJEN::def() {
    static const dh::db::TableInfo d{.label = "POPUNJEN",
                                     .prefix = "POP",
                                     .driver = dh::db::DriverKind::LocalData,
                                     .name = "FIN\\POPUNJEN",
                                     .attributes = 0x3C};
    return d;
}

const dh::db::TableInfo& MatAOP::def() {
    static const dh::db::TableInfo d{
        .label = "MatAOP", .prefix = "MAT", .name = "MATAOP", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

DH_DEFINE_TABLE_FM(BS, BS, 15, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE_FM(BU, BU, 15, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE(TG, TG, 9)
DH_DEFINE_TABLE(TGSH, TGSH, 9)
DH_DEFINE_TABLE(BSSH, BSSH, 2)
DH_DEFINE_TABLE(BUSH, BUSH, 2)
DH_DEFINE_TABLE(OSREZ, OSREZ, 2)
DH_DEFINE_TABLE(OSREZSH, ORSH, 2)
DH_DEFINE_TABLE(POPUNJEN, POP, 1)
DH_DEFINE_TABLE(MatAOP, MAT, 13)

// Parent of the VAT return's recapitulation rows with the same position
// number, without rules.
DH_TABLE_RELATIONS(MatAOP) { AddRelationTo(rm, "REKAOP", RuleNone, RuleNone, "PO_AOP", {{&MAT.AOP, "AOP_01"}}); }
