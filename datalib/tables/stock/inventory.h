// The two stages of a stock count of a warehouse: the stock-take sheets
// POPMAGN (what one worker counted in one warehouse on one day) with their
// lines POPMAGS, and the inventory-count vouchers INROB with one line per
// article in IRSTAV (counted against book quantity at one unit price).
//
// A count voucher with lines, a sheet with lines, and a warehouse with count
// vouchers or an article with count lines, can be neither deleted nor
// recoded. INROB and POPMAGN check their warehouse, POPMAGN its worker
// (RADNICI), POPMAGS its article in the sheet's warehouse; a blank or 0
// passes.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Inventory-count voucher header.
struct INROB : dh::db::Table {
    dh::db::Text SIFRA{this, "SIFRA", 4};    // warehouse (MAGACINI)
    dh::db::Text BROJ{this, "BROJ", 6};      // number within the warehouse
    dh::db::Long DATUM{this, "DATUM"};       // count date
    dh::db::Text OPIS{this, "OPIS", 16};
    dh::db::Byte PROKNJ{this, "PROKNJ"};     // 0 entered, 1 posted, 2 locked
    dh::db::Byte NAPUNI{this, "NAPUNI"};     // lines generated: 1 from the books, 2 from the stock-take, 0 none
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA, &BROJ}};
    explicit INROB(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(INROB, INR)

// Inventory-count line: one per article of a voucher.
struct IRSTAV : dh::db::Table {
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Real KOL_P{this, "KOL_P"};       // counted quantity
    dh::db::Real CENA_P{this, "CENA_P"};     // unit price of the line
    dh::db::Real KOL_S{this, "KOL_S"};       // book quantity on the count date
    dh::db::Real VRED_P{this, "VRED_P"};     // KOL_P x CENA_P
    dh::db::Real VRED_S{this, "VRED_S"};     // KOL_S x CENA_P
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &BROJ, &ARTIKAL}};
    explicit IRSTAV(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(IRSTAV, IRS)

// Stock-take sheet: one per warehouse, worker and day.
struct POPMAGN : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Short SHRAD{this, "SHRAD"};      // worker who counted (RADNICI)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &SHRAD, &DATUM}};
    explicit POPMAGN(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPMAGN, MN)

// Stock-take line; one article may have many lines on a sheet.
struct POPMAGS : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Short SHRAD{this, "SHRAD"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Text RECNO{this, "RECNO", 40};   // line identifier; its first 13 characters tell the source
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Real CENA{this, "CENA"};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &SHRAD, &DATUM, &RECNO}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                           {&SIFRAMAG, &SHRAD, &DATUM, &ARTIKAL, &RECNO}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                           {&SIFRAMAG, &SHRAD, &DATUM, &BARCODE, &RECNO}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                          {&SIFRAMAG, &SHRAD, &DATUM, &NAZIV, &RECNO}};
    explicit POPMAGS(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPMAGS, MS)
