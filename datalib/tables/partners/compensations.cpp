// The compensation tables and their relations. See compensations.h.
#include "datalib/tables/partners/compensations.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"

using dh::db::RuleNone;
using dh::db::RuleRestrict;

const dh::db::TableInfo& KOMPNAL::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KOMPNAL", "KN");
    return d;
}
const dh::db::TableInfo& KOMPSTA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KOMPSTA", "KS");
    return d;
}

DH_DEFINE_TABLE(KOMPNAL, KN, 17)
DH_DEFINE_TABLE(KOMPSTA, KS, 17)

// A header with items can be neither deleted nor renumbered; the partner's
// rule belongs to NAZIVI.
DH_TABLE_RELATIONS(KOMPNAL) {
    rm.AddRelation(*RELATE_NAZIVI);
    rm.AddRelation(*RELATE_KOMPSTA, RuleRestrict, RuleRestrict, KS.PO_BROJU, {{&KN.BROJ, &KS.BROJ}});
}

// Items name their header and look their cost centre up (no rule).
DH_TABLE_RELATIONS(KOMPSTA) {
    rm.AddRelation(*RELATE_KOMPNAL);
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&KS.TRMESTO, &TRM.TM}});
}
