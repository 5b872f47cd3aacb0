// The second definitions over partner tables. See partner_aliases.h.
#include "datalib/tables/partners/partner_aliases.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleRestrict;

const dh::db::TableInfo& PNAZIV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTableOver("PNAZIV", "PNA", "NAZIVI");
    return d;
}

const dh::db::TableInfo& AOSTAVKE::def() {
    static const dh::db::TableInfo d = dh::datalib::workTable("AOSTAVKE", "AOST", OSTAVKE_DAT, "OSTAVKE_DAT");
    return d;
}

DH_DEFINE_TABLE(PNAZIV, PNA, 24)
DH_DEFINE_TABLE(AOSTAVKE, AOST, 24)

// A carrier of crop transport items can be neither deleted nor given another
// code through PNAZIV; weighings, dispatch notes and deleted weighings name
// their second partner through it (their definitions, no rule).
DH_TABLE_RELATIONS(PNAZIV) {
    AddRelationTo(rm, "OTPREM", RuleRestrict, RuleRestrict, "OTP:PO_PREVOZU", {{&PNA.ANALITIKA, "OTP:PREVOZNIK"}});
    AddPlainRelation(rm, "ODVAGE");
    AddPlainRelation(rm, "NOTP");
    AddPlainRelation(rm, "OBRISANIODV");
}
