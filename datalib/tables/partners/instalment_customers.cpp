// The instalment-customer tables. See instalment_customers.h.
#include "datalib/tables/partners/instalment_customers.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

const dh::db::TableInfo& IMENAKUPACA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("IMENAKUPACA", "IMEKUP");
    return d;
}
const dh::db::TableInfo& AZPROMET::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("AZPROMET", "AZP");
    return d;
}
const dh::db::TableInfo& AZNALK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("AZNALK", "AZN");
    return d;
}

DH_DEFINE_TABLE(IMENAKUPACA, IMEKUP, 17)
DH_DEFINE_TABLE(AZPROMET, AZP, 17)
DH_DEFINE_TABLE(AZNALK, AZN, 17)

// The person's rules belong to IMENAKUPACA.
DH_TABLE_RELATIONS(AZPROMET) { dh::datalib::AddPlainRelation(rm, "IMENAKUPACA"); }

// A person named by a till receipt or a card row keeps the name and the row;
// trip orders and weighings only name the person, the partner is looked up.
DH_TABLE_RELATIONS(IMENAKUPACA) {
    dh::datalib::AddPlainRelation(rm, "DISPOZ");
    dh::datalib::AddRelationTo(rm, "NALKASE", dh::db::RuleRestrict, dh::db::RuleRestrict, "NALK:PO_KUPCU",
                               {{&IMEKUP.IMEKUPCA, "NALK:IMEKUPCA"}});
    dh::datalib::AddRelationTo(rm, "NAZIVI", dh::db::RuleNone, dh::db::RuleNone, "NAZ:PO_KONTU",
                               {{&IMEKUP.ANALITIKA, "NAZ:ANALITIKA"}});
    rm.AddRelation(*RELATE_AZPROMET, dh::db::RuleRestrict, dh::db::RuleRestrict, AZP.PO_KUPCU,
                   {{&IMEKUP.IMEKUPCA, &AZP.IMEKUPCA}});
    dh::datalib::AddPlainRelation(rm, "ODVAGE");
    dh::datalib::AddPlainRelation(rm, "OBRISANIODV");
}
