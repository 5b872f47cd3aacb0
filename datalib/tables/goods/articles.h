// The articles ARTIKLI and their second definition ZARTIKLI: one row per
// warehouse and article, with that warehouse's prices, limits and movement
// totals. The rows of warehouse "099" are the article catalogue.
//
// ARTIKLI checks field 3 (SIFRAMAG) in MAGACINI and field 8 (TARIFA) in the
// VAT tariffs PTARIFE; a blank passes, a missing code fails with message 18
// naming the table. An article with stock movements, invoice lines and the
// like can be neither deleted nor given another code; a new code is carried
// into the cooperative and production rows that follow it. ZARTIKLI holds a
// second article row beside the ARTIKLI buffer: a table of its own to the
// managers, whose relations are those of the article as a material of norms.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct ARTIKLI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};               // 1: left out of the price list; 123: has a norm
    dh::db::Text BARCODE{this, "BARCODE", 14};             // barcode (EAN-13)
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};            // warehouse code (MAGACINI); "099" catalogue
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};              // article code
    dh::db::Text KUPACDOB{this, "KUPACDOB", 6};            // supplier or customer (NAZIVI)
    dh::db::Text NAZIV{this, "NAZIV", 31};                 // article name
    dh::db::Text JEDMERE{this, "JEDMERE", 4};              // unit of measure
    dh::db::Text TARIFA{this, "TARIFA", 4};                // VAT tariff (PTARIFE)
    dh::db::Byte DECKOLIC{this, "DECKOLIC"};               // decimals of printed quantities
    dh::db::Real MINKOL{this, "MINKOL"};                   // minimum stock
    dh::db::Real MAXKOL{this, "MAXKOL"};                   // maximum stock
    dh::db::Real ULAZ{this, "ULAZ"};                       // quantity received
    dh::db::Real IZLAZ{this, "IZLAZ"};                     // quantity issued
    dh::db::Byte DECCENA{this, "DECCENA"};                 // decimals of printed prices
    dh::db::Real CENAMALO{this, "CENAMALO"};               // retail price, VAT included
    dh::db::Real CENAVELIKO{this, "CENAVELIKO"};           // wholesale price, VAT excluded
    dh::db::Real DUGUJE{this, "DUGUJE"};                   // value received
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};             // value issued
    dh::db::Long DATUMZP{this, "DATUMZP"};                 // date of the last purchase
    dh::db::DecimalField VLAGA{this, "VLAGA", 3, 2};       // standard moisture, percent
    dh::db::DecimalField LOM{this, "LOM", 3, 2};           // standard breakage, percent
    dh::db::DecimalField PRIMESE{this, "PRIMESE", 3, 2};   // standard admixtures, percent
    dh::db::DecimalField NECISTO{this, "NECISTO", 3, 2};   // standard impurities, percent (or hectares)
    dh::db::DecimalField PCENA{this, "PCENA", 6, 3};       // parity price
    dh::db::Text OPISART{this, "OPISART", 41};             // longer description
    dh::db::Text PICFILE{this, "PICFILE", 41};             // path of the article's picture
    dh::db::Text SHKAT{this, "SHKAT", 13};                 // article category (KATARTIK)
    dh::db::Real CENAEUR{this, "CENAEUR"};                 // price in euro
    dh::db::Real NABCENA{this, "NABCENA"};                 // purchase price
    dh::db::Real PROSCENA{this, "PROSCENA"};               // average price
    dh::db::Byte STATUS{this, "STATUS"};                   // 1: in stock for the web shop
    dh::db::Byte AKCIJA{this, "AKCIJA"};                   // on promotion
    dh::db::Byte HIT{this, "HIT"};
    dh::db::Byte NOVO{this, "NOVO"};                       // new
    dh::db::Byte ARHIVA{this, "ARHIVA"};                   // archived
    dh::db::Byte PRIKAZI{this, "PRIKAZI"};                 // shown
    dh::db::Text POREKLO{this, "POREKLO", 31};             // origin
    dh::db::Text PROIZVODJAC{this, "PROIZVODJAC", 31};     // brand (BRAND)
    dh::db::Byte NOVART{this, "NOVART"};                   // new-article flag
    dh::db::Real PLANCENA{this, "PLANCENA"};               // planned price
    dh::db::Real MASA{this, "MASA"};                       // mass, kg
    dh::db::Real VOLUMEN{this, "VOLUMEN"};                 // volume, m3
    dh::db::Real TRPAK{this, "TRPAK"};                     // quantity in one transport package
    dh::db::Short GARANCIJA{this, "GARANCIJA"};            // warranty, months
    dh::db::Text CARTARIFA{this, "CARTARIFA", 20};         // customs tariff number
    dh::db::Byte PRODUZENAGARANCIJA{this, "PRODUZENAGARANCIJA"};  // extended warranty
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &NAZIV}};
    dh::db::Key PO_BAR{this, "PO_BAR", dh::db::KeyNoCase, {&SIFRAMAG, &BARCODE}};
    dh::db::Key PO_SHKAT{this, "PO_SHKAT", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SHKAT, &SIFRAMAG, &ARTIKAL}};
    explicit ARTIKLI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ARTIKLI, ART)

// A second article row beside the ARTIKLI buffer, over the same table.
struct ZARTIKLI : ARTIKLI {
    ZARTIKLI() : ARTIKLI(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZARTIKLI, ZAR)
