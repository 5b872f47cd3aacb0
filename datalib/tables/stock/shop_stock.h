// The stock of every article at every location in a flat form: STAART (one
// row per article and location, a snapshot refilled on demand from the
// stock lists), XSTAART (a per-user work table named by XSTAART_DAT: totals
// per article for the whole-stock views, or labels to print), and MYSTAART,
// STAART's columns without name and barcode in an external database reached
// through ODBC on the connection string MYSQLCON.
//
// Locations in STAART: a shop's own code, or "1" and the last two
// characters of a warehouse's code.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Stock per article and location.
struct STAART : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text SHPRO{this, "SHPRO", 4};          // location
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Real CENAV{this, "CENAV"};             // wholesale price, 0 for shops
    dh::db::Real CENAM{this, "CENAM"};             // retail price
    dh::db::Real UKKOLICINA{this, "UKKOLICINA"};   // quantity on hand
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Key PO_ARTIKLI{this, "PO_ARTIKLI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL, &SHPRO}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    explicit STAART(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(STAART, STAART)

// Totals per article over chosen locations, or the labels of a document.
struct XSTAART : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text JEDMERE{this, "JEDMERE", 4};
    dh::db::Real CENAV{this, "CENAV"};
    dh::db::Text TARIFA{this, "TARIFA", 4};
    dh::db::Real CENAM{this, "CENAM"};
    dh::db::Text KAT1{this, "KAT1", 31};
    dh::db::Text KAT2{this, "KAT2", 31};
    dh::db::Text KAT3{this, "KAT3", 31};
    dh::db::Real UKKOLICINA{this, "UKKOLICINA"};   // total quantity, or number of labels
    dh::db::DecimalField IZNOS{this, "IZNOS", 5, 2};  // total value
    dh::db::Key PO_ARTIKLI{this, "PO_ARTIKLI", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&ARTIKAL}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&BARCODE}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&NAZIV}};
    dh::db::Key PO_KAT{this, "PO_KAT", dh::db::KeyDuplicates | dh::db::KeyNoCase | dh::db::KeyExcludeEmpty,
                       {&KAT1, &KAT2, &KAT3, &NAZIV}};
    explicit XSTAART(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(XSTAART, XSTAAR)

// STAART's quantities and prices in an external database.
struct MYSTAART : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text SHPRO{this, "SHPRO", 4};
    dh::db::Real CENAV{this, "CENAV"};
    dh::db::Real CENAM{this, "CENAM"};
    dh::db::Real UKKOLICINA{this, "UKKOLICINA"};
    dh::db::Key PO_ARTIKLI{this, "PO_ARTIKLI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL, &SHPRO}};
    explicit MYSTAART(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MYSTAART, MYSTAA)
