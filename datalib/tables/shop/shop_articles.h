// The shop articles ARTPROD: the articles a shop sells with the shop's own
// retail price, one row per shop, warehouse of origin and article. Rows
// taken from the goods master stand under warehouse "099", the catalogue.
// The shop's stock is not kept here: it is the sum of the article's card
// lines (PRARTPRO).
//
// A shop article with card lines, inventory lines or special prices can be
// neither deleted nor recoded.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Shop articles and their prices.
struct ARTPROD : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // marked for label printing
    dh::db::Text SIFRAPRO{this, "SIFRAPRO", 4};    // shop (PRODAV)
    dh::db::Text BARCODE{this, "BARCODE", 14};     // unique within the shop
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};    // warehouse of origin, "099" the catalogue
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};      // "%..." a service
    dh::db::Text KUPACDOB{this, "KUPACDOB", 6};    // supplier or customer
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text JEDMERE{this, "JEDMERE", 4};
    dh::db::Text TARIFA{this, "TARIFA", 4};
    dh::db::Byte DECCENA{this, "DECCENA"};         // price decimals
    dh::db::Real CENAMALO{this, "CENAMALO"};       // the shop's retail price, VAT included
    dh::db::Byte DECKOLIC{this, "DECKOLIC"};       // quantity decimals
    dh::db::Real ULAZ{this, "ULAZ"};               // quantity of the unit in one piece
    dh::db::Real NABVRED{this, "NABVRED"};
    dh::db::Real RUCM{this, "RUCM"};               // minimum quantity
    dh::db::Real MPP{this, "MPP"};                 // maximum quantity
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real IZLAZ{this, "IZLAZ"};             // package
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Long DATUMZP{this, "DATUMZP"};
    dh::db::Text PICFILE{this, "PICFILE", 41};
    dh::db::Text SHKAT{this, "SHKAT", 13};         // category (KATARTIK)
    dh::db::Real CENAEUR{this, "CENAEUR"};
    dh::db::Real NABCENA{this, "NABCENA"};
    dh::db::Real PROSCENA{this, "PROSCENA"};
    dh::db::Byte STATUS{this, "STATUS"};
    dh::db::Byte AKCIJA{this, "AKCIJA"};
    dh::db::Byte HIT{this, "HIT"};
    dh::db::Byte NOVO{this, "NOVO"};
    dh::db::Byte ARHIVA{this, "ARHIVA"};
    dh::db::Byte PRIKAZI{this, "PRIKAZI"};
    dh::db::Text POREKLO{this, "POREKLO", 31};
    dh::db::Text PROIZVODJAC{this, "PROIZVODJAC", 31};  // brand (BRAND)
    dh::db::Real MASA{this, "MASA"};               // kilograms
    dh::db::Real VOLUMEN{this, "VOLUMEN"};         // cubic metres
    dh::db::Real TRPAK{this, "TRPAK"};             // transport package
    dh::db::Short GARANCIJA{this, "GARANCIJA"};    // months
    dh::db::Byte NORMATIV{this, "NORMATIV"};       // a product with a norm
    dh::db::Byte PRODUZENAGARANCIJA{this, "PRODUZENAGARANCIJA"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAPRO, &SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_BAR{this, "PO_BAR", dh::db::KeyNoCase, {&SIFRAPRO, &BARCODE}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAPRO, &NAZIV}};
    dh::db::Key PO_SHKAT{this, "PO_SHKAT", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SHKAT, &SIFRAPRO, &ARTIKAL}};
    explicit ARTPROD(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ARTPROD, ARTP)
