// The stock-status work tables, each named by its global. See
// stock_status.h.
#include "datalib/tables/stock/stock_status.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

using dh::datalib::AddRelationTo;
using dh::datalib::workTable;
using dh::db::RuleNone;

const dh::db::TableInfo& ASTANJA::def() {
    static const dh::db::TableInfo d = workTable("ASTANJA", "AST", ASTANJA_DAT, "ASTANJA_DAT");
    return d;
}
const dh::db::TableInfo& ASTANJAX::def() {
    static const dh::db::TableInfo d = workTable("ASTANJAX", "ASTX", ASTANJAX_DAT, "ASTANJAX_DAT");
    return d;
}
const dh::db::TableInfo& ASTANJAR::def() {
    static const dh::db::TableInfo d = workTable("ASTANJAR", "ASTR", ASTANJAR_DAT, "ASTANJAR_DAT");
    return d;
}
const dh::db::TableInfo& ASTANJAP::def() {
    static const dh::db::TableInfo d = workTable("ASTANJAP", "ASTP", ASTANJAP_DAT, "ASTANJAP_DAT");
    return d;
}
const dh::db::TableInfo& KASTANJA::def() {
    static const dh::db::TableInfo d = workTable("KASTANJA", "KAST", KASTANJA_DAT, "KASTANJA_DAT");
    return d;
}
const dh::db::TableInfo& XASTANJA::def() {
    static const dh::db::TableInfo d = workTable("XASTANJA", "XAS", XASTANJA_DAT, "XASTANJA_DAT");
    return d;
}
const dh::db::TableInfo& ASTANJA1::def() {
    static const dh::db::TableInfo d = workTable("ASTANJA1", "AST1", ASTANJA1_DAT, "ASTANJA1_DAT");
    return d;
}

DH_DEFINE_TABLE(ASTANJA, AST, 27)
DH_DEFINE_TABLE(ASTANJA1, AST1, 27)
DH_DEFINE_TABLE(ASTANJAX, ASTX, 27)
DH_DEFINE_TABLE(ASTANJAR, ASTR, 27)
DH_DEFINE_TABLE(ASTANJAP, ASTP, 27)
DH_DEFINE_TABLE(XASTANJA, XAS, 27)
DH_DEFINE_TABLE(KASTANJA, KAST, 27)

// The stock rows reach the article's attributes by the article code alone
// and the tariff by its code, for joined views; no rule.
DH_TABLE_RELATIONS(ASTANJA) {
    AddRelationTo(rm, "AARTIKLI", RuleNone, RuleNone, "AAR:PO_ARTIKLU", {{&AST.ARTIKAL, "AAR:ARTIKAL"}});
    AddRelationTo(rm, "PTARIFE", RuleNone, RuleNone, "PTA:PO_TARIFI", {{&AST.TARIFA, "PTA:TARIFA"}});
}

DH_TABLE_RELATIONS(ASTANJAX) {
    AddRelationTo(rm, "AARTIKLI", RuleNone, RuleNone, "AAR:PO_ARTIKLU", {{&ASTX.ARTIKAL, "AAR:ARTIKAL"}});
}
