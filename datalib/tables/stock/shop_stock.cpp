// The stock per article and location. See shop_stock.h.
#include "datalib/tables/stock/shop_stock.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

using dh::datalib::AddRelationTo;
using dh::db::RuleNone;

const dh::db::TableInfo& STAART::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("STAART", "STAART");
    return d;
}
const dh::db::TableInfo& XSTAART::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("XSTAART", "XSTAAR", XSTAART_DAT, "XSTAART_DAT");
    return d;
}
// Its owner is the ODBC connection string MYSQLCON, read at every open.
const dh::db::TableInfo& MYSTAART::def() {
    static const dh::db::TableInfo d{.label = "MYSTAART",
                                     .prefix = "MYSTAA",
                                     .driver = dh::db::DriverKind::Odbc,
                                     .name = "MYSTAART",
                                     .owner = [] { return MYSQLCON.get(); },
                                     .options = "/LOGONSCREEN=FALSE"};
    return d;
}

DH_DEFINE_TABLE(STAART, STAART, 29)
DH_DEFINE_TABLE(XSTAART, XSTAAR, 29)
DH_DEFINE_TABLE(MYSTAART, MYSTAA, 29)

// The stock rows reach the article's attributes by the article code; the
// whole-stock rows reach the article's rows at every location.
DH_TABLE_RELATIONS(STAART) {
    AddRelationTo(rm, "AARTIKLI", RuleNone, RuleNone, "AAR:PO_ARTIKLU", {{&STAART.ARTIKAL, "AAR:ARTIKAL"}});
    rm.AddRelation(*RELATE_XSTAART);
}

DH_TABLE_RELATIONS(XSTAART) {
    rm.AddRelation(*RELATE_STAART, RuleNone, RuleNone, STAART.PO_ARTIKLI, {{&XSTAAR.ARTIKAL, &STAART.ARTIKAL}});
}
