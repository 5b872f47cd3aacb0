// The statutory forms of budget-funded organisations: kept position lists
// with amounts (BBSA, BBSP, BPR, BKI, BNT, BIB), their computed work twins
// (BABS, BPBS, BPIR, KIIF, NOVTOK, BUD5, opened with write access denied to
// others) and the planned revenue Plan.
#include "datalib/tables/ledger/budget_forms.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/ledger/ledger_managers.h"

using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;
using dh::ledger::kTurboOptions;

BudgetAssetsRow::BudgetAssetsRow(const dh::db::TableInfo& d) : BudgetFormRow<46>(d) {
    PO_OP.setDescription(d.prefix + ":Po_OP");
    PO_KONTU.setDescription(d.prefix + ":Po_Kontu");
}

BudgetExecutionRow::BudgetExecutionRow(const dh::db::TableInfo& d) : BudgetFormRow<51>(d) {
    PO_OP.setDescription(d.prefix + ":Po_OP");
    PO_KONTU.setDescription(d.prefix + ":Po_Kontu");
}

namespace {

// A kept form table of fixed name.
dh::db::TableInfo kept(const char* label, const char* name, const char* options) {
    return dh::db::TableInfo{
        .label = label, .prefix = label, .name = name, .owner = &CompanyOwner, .options = options};
}

}  // namespace

const dh::db::TableInfo& BBSA::def() {
    static const dh::db::TableInfo d = kept("BBSA", "BBSA", kTurboOptions);
    return d;
}
const dh::db::TableInfo& BABS::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("BABS", "BAB", BABS_DAT, "BABS_DAT");
    return d;
}
const dh::db::TableInfo& BBSP::def() {
    static const dh::db::TableInfo d = kept("BBSP", "BBSP", kTurboOptions);
    return d;
}
const dh::db::TableInfo& BPBS::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("BPBS", "BPB", BPBS_DAT, "BPBS_DAT");
    return d;
}
const dh::db::TableInfo& BPR::def() {
    static const dh::db::TableInfo d = kept("BPR", "BPR", kOptions);
    return d;
}
const dh::db::TableInfo& BPIR::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("BPIR", "BPI", BPIR_DAT, "BPIR_DAT");
    return d;
}
const dh::db::TableInfo& BKI::def() {
    static const dh::db::TableInfo d = kept("BKI", "BKI", kTurboOptions);
    return d;
}
const dh::db::TableInfo& KIIF::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("KIIF", "KII", KIIF_DAT, "KIIF_DAT");
    return d;
}
const dh::db::TableInfo& BNT::def() {
    static const dh::db::TableInfo d = kept("BNT", "BNT", kTurboOptions);
    return d;
}
const dh::db::TableInfo& NOVTOK::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("NOVTOK", "NOV", NOVTOK_DAT, "NOVTOK_DAT");
    return d;
}
const dh::db::TableInfo& BIB::def() {
    static const dh::db::TableInfo d = kept("BIB", "BIB", kTurboOptions);
    return d;
}
const dh::db::TableInfo& BUD5::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("BUD5", "BUD", BUD5_DAT, "BUD5_DAT");
    return d;
}
const dh::db::TableInfo& Plan::def() {
    static const dh::db::TableInfo d{
        .label = "Plan", .prefix = "PLA", .name = "PLAN", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

DH_DEFINE_TABLE(Plan, PLA, 10)
DH_DEFINE_TABLE(BBSA, BBSA, 13)
DH_DEFINE_TABLE_FM(BUD5, BUD, 14, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE_FM(BABS, BAB, 14, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE_FM(BPBS, BPB, 14, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE_FM(BPIR, BPI, 14, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE_FM(KIIF, KII, 15, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE_FM(NOVTOK, NOV, 15, dh::ledger::DenyWriteFileManager)
DH_DEFINE_TABLE(BIB, BIB, 16)
DH_DEFINE_TABLE(BKI, BKI, 16)
DH_DEFINE_TABLE(BNT, BNT, 16)
DH_DEFINE_TABLE(BBSP, BBSP, 16)
DH_DEFINE_TABLE(BPR, BPR, 16)
