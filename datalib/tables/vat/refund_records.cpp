// The REF-4 refund records: headers REF4N and their invoice lines REF4S.
#include "datalib/tables/vat/refund_records.h"

#include "datalib/tables/vat/vat_managers.h"

using dh::datalib::sqlTable;
using dh::db::RuleRestrict;

const dh::db::TableInfo& REF4N::def() {
    static const dh::db::TableInfo d = sqlTable("REF4N", "R4N");
    return d;
}

const dh::db::TableInfo& REF4S::def() {
    static const dh::db::TableInfo d = sqlTable("REF4S", "R4S");
    return d;
}

DH_DEFINE_TABLE(REF4S, R4S, 20)
DH_DEFINE_TABLE(REF4N, R4N, 20)

// A header with lines can be neither deleted nor renumbered.
DH_TABLE_RELATIONS(REF4N) {
    rm.AddRelation(*RELATE_REF4S, RuleRestrict, RuleRestrict, R4S.PO_EVIDBROJU, {{&R4N.EVIDBROJ, &R4S.EVIDBROJ}});
}

// The link to the header is defined by REF4N.
DH_TABLE_RELATIONS(REF4S) { rm.AddRelation(*RELATE_REF4N); }
