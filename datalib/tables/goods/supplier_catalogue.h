// The suppliers' catalogue and the work table of its stock import.
//
// DARTIKLI: one row per barcode and manufacturer (letter case ignored) with
// the supplier's quantity and price, the own article that carries the
// barcode (warehouse "099" after an import; code "X" while unmatched) and the
// descriptive and price fields of the supplier's list. No relations.
// XDART: barcode, quantity and price of one line of a supplier's stock file;
// its SQL name is what XDART_DAT holds when it is created or opened.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct DARTIKLI : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};                    // warehouse of the matched article
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};                      // matched article; "X" while unmatched
    dh::db::Text BARCODE{this, "BARCODE", 14};                     // supplier's barcode
    dh::db::Text NAZIV{this, "NAZIV", 31};                         // name of the matched article
    dh::db::Real KOLICINA{this, "KOLICINA"};                       // quantity the supplier has
    dh::db::Real CENA{this, "CENA"};                               // supplier's price
    dh::db::Text PROIZVODJAC{this, "PROIZVODJAC", 31};             // manufacturer (BRAND)
    dh::db::Real ASSUME{this, "ASSUME"};                           // "ASSUME:"
    dh::db::Text URLSLIKE{this, "URLSLIKE", 61};                   // "Url Slike:"
    dh::db::Text OPISARTIKLA{this, "OPISARTIKLA", 401};            // "OPIS ARTIKLA:"
    dh::db::Text URLARTIKLAVENDOR{this, "URLARTIKLAVENDOR", 61};   // "Url Artikla Vendor:"
    dh::db::Real NNC{this, "NNC"};                                 // price "NNC"
    dh::db::Real PMC{this, "PMC"};                                 // price "PMPC"
    dh::db::Byte AKTIVAN{this, "AKTIVAN"};                         // status "A"
    dh::db::Byte OZNAKA{this, "OZNAKA"};                           // mark "O"
    dh::db::Long DATUMULISTAVANJA{this, "DATUMULISTAVANJA"};       // date of entry
    dh::db::Text PRIMARNIDOBAVLJAC{this, "PRIMARNIDOBAVLJAC", 31}; // supplier's name
    dh::db::Real SNC{this, "SNC"};                                 // price "SNC"
    dh::db::Long SNPOCETAK{this, "SNPOCETAK"};                     // kept, not used
    dh::db::Long SNKARJ{this, "SNKARJ"};                           // last day of the offer
    dh::db::Real SMC{this, "SMC"};                                 // price "SMC"
    dh::db::Short OZNAKA1{this, "OZNAKA1"};                        // second mark
    dh::db::Long DATUMULISTAVANJAC{this, "DATUMULISTAVANJAC"};     // second date
    dh::db::Text UVOZNIK{this, "UVOZNIK", 51};                     // importer
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BARCODE, &PROIZVODJAC}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    explicit DARTIKLI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DARTIKLI, DAR)

struct XDART : dh::db::Table {
    dh::db::Text BARCODE{this, "BARCODE", 14};  // first column of the file's line
    dh::db::Real KOLICINA{this, "KOLICINA"};    // second column
    dh::db::Real CENA{this, "CENA"};            // third column
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BARCODE}};
    explicit XDART(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(XDART, XDA)
