// IspisKomitDet: the detailed partner list on A4 landscape (the short list's
// columns and the registration number, bank account, e-mail and telephones),
// in the order the user picks.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "modules/partners/partner_list_print.h"
#include "modules/partners/partnerbook.h"

void IspisKomitDet() {
    namespace rep = dh::report;
    dh::partnerbook::PartnerListLayout l;
    l.procedure = "IspisKomitDet";
    l.paper = rep::Paper::a4Landscape();
    l.paper.area(6, 6, 270, 190);
    l.titleX = 113;
    // The narrow face of the fonts: the tax number, the bank account and
    // the column titles fit their columns whole.
    l.detailFont = rep::Font("Arial Narrow", 8);
    l.titleFont = rep::Font("Arial Narrow", 8);
    l.rules = {9, 53, 95, 137, 156, 175, 205, 247};
    l.columns = {
        {"ŠIFRA", 1, [] { return rep::Value(NAZ.ANALITIKA.clipped()); }, "@n05", 1, 7},
        {"NAZIV KOMITENTA", 20, [] { return rep::Value(NAZ.NAZIV1.clipped()); }, "@s30", 11, 41},
        {"ADRESA", 67, [] { return rep::Value(NAZ.ADRESA.clipped()); }, "@s30", 54, 40},
        {"SEDIŠTE", 110, [] { return rep::Value(NAZ.SEDISTE.clipped()); }, "@s30", 97, 39},
        {"PIB", 145, [] { return rep::Value(NAZ.ZIRORACUN.clipped()); }, "@s12", 139, 16},
        {"MAT. BROJ", 158, [] { return rep::Value(NAZ.MATBROJ.clipped()); }, "@s9", 158, 15},
        {"TEKUĆI RAČUN", 181, [] { return rep::Value(NAZ.TEKUCI.clipped()); }, "@s20", 177, 28},
        {"E-MAIL", 217, [] { return rep::Value(NAZ.EMAIL.clipped()); }, "@s49", 206, 41},
        {"TELEFON", 249, [] { return rep::Value(NAZ.TELEFONI.clipped()); }, "@s30", 249, 19},
    };
    dh::partnerbook::PrintPartnerList(l);
}

DH_EXPORT_PROCEDURE(partnerbook, IspisKomitDet);
