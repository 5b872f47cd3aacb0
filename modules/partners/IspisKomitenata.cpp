// IspisKomitenata: the short partner list on A4 portrait (code, name,
// address, town, tax number), in the order the user picks.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "modules/partners/partner_list_print.h"
#include "modules/partners/partnerbook.h"

void IspisKomitenata() {
    namespace rep = dh::report;
    dh::partnerbook::PartnerListLayout l;
    l.procedure = "IspisKomitenata";
    l.paper = rep::Paper::a4Portrait();
    l.paper.area(6, 6, 194, 277);
    l.titleX = 75;
    l.rules = {12, 63, 116, 170};
    l.columns = {
        {"ŠIFRA", 2, [] { return rep::Value(NAZ.ANALITIKA.clipped()); }, "@n05", 1, 10},
        {"NAZIV KOMITENTA", 26, [] { return rep::Value(NAZ.NAZIV1.clipped()); }, "@s30", 14, 48},
        {"ADRESA", 84, [] { return rep::Value(NAZ.ADRESA.clipped()); }, "@s30", 65, 50},
        {"SEDIŠTE", 139, [] { return rep::Value(NAZ.SEDISTE.clipped()); }, "@s30", 118, 51},
        {"PIB", 180, [] { return rep::Value(NAZ.ZIRORACUN.clipped()); }, "@s12", 172, 21},
    };
    dh::partnerbook::PrintPartnerList(l);
}

DH_EXPORT_PROCEDURE(partnerbook, IspisKomitenata);
