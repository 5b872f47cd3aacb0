// The open-item, card and offset work tables and their relations. See
// open_items.h.
#include "datalib/tables/partners/open_items.h"

#include "datalib/system/partners.h"
#include "datalib/tables/partners/work_table_info.h"

using dh::db::RuleNone;
using dh::partners::workTable;

const dh::db::TableInfo& OSTAVKE::def() {
    static const dh::db::TableInfo d = workTable("OSTAVKE", "OST", OSTAVKE_DAT, "OSTAVKE_DAT");
    return d;
}
const dh::db::TableInfo& OSTAVKED::def() {
    static const dh::db::TableInfo d = workTable("OSTAVKED", "OSTD", OSTAVKED_DAT, "OSTAVKED_DAT");
    return d;
}
const dh::db::TableInfo& SKDEVPR::def() {
    static const dh::db::TableInfo d = workTable("SKDEVPR", "SKD", SKDEVPR_DAT, "SKDEVPR_DAT");
    return d;
}
const dh::db::TableInfo& KOMPENZ::def() {
    static const dh::db::TableInfo d = workTable("KOMPENZ", "KOM", KOMPENZ_DAT, "KOMPENZ_DAT");
    return d;
}
const dh::db::TableInfo& ROZ::def() {
    static const dh::db::TableInfo d = workTable("ROZ", "ROZ", ROZ_DAT, "ROZ_DAT");
    return d;
}

DH_DEFINE_TABLE(OSTAVKE, OST, 1)
DH_DEFINE_TABLE(OSTAVKED, OSTD, 1)
DH_DEFINE_TABLE(SKDEVPR, SKD, 1)
DH_DEFINE_TABLE(KOMPENZ, KOM, 1)
DH_DEFINE_TABLE(ROZ, ROZ, 1)

// The relations only tie the tables together for opening and closing.
DH_TABLE_RELATIONS(OSTAVKE) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&OST.ANALITIKA, &NAZ.ANALITIKA}});
}

DH_TABLE_RELATIONS(OSTAVKED) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&OSTD.ANALITIKA, &NAZ.ANALITIKA}});
}

DH_TABLE_RELATIONS(SKDEVPR) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&SKD.ANALITIKA, &NAZ.ANALITIKA}});
}

DH_TABLE_RELATIONS(KOMPENZ) { rm.AddRelation(*RELATE_NAZIVI); }
