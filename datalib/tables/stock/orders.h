// The orders NARUDZ with their article lines SNARUDZ, and XOBRPROS, dated
// receipt and issue rows per article for the purchase view of an article.
//
// An order with lines can be neither deleted nor renumbered; an article
// stands once per order and warehouse; a line's article must exist in its
// warehouse (a blank passes).
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Order headers.
struct NARUDZ : dh::db::Table {
    dh::db::Long BROJ{this, "BROJ"};
    dh::db::Text OZNAKA{this, "OZNAKA", 11};       // order mark
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Long DATUM_I{this, "DATUM_I"};         // delivery date
    dh::db::Text NACIN_PL{this, "NACIN_PL", 16};   // payment method
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ}};
    dh::db::Key PO_OZNACI{this, "PO_OZNACI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&OZNAKA}};
    explicit NARUDZ(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NARUDZ, NARU)

// Order lines.
struct SNARUDZ : dh::db::Table {
    dh::db::Long BROJ{this, "BROJ"};
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};      // ARTIKLI in SIFRAMAG
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Real CENA{this, "CENA"};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ, &SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    explicit SNARUDZ(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SNARUDZ, SNAR)

// Receipt and issue rows per article (no warehouse).
struct XOBRPROS : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPISART{this, "OPISART", 41};
    dh::db::Real ULAZ{this, "ULAZ"};
    dh::db::Real IZLAZ{this, "IZLAZ"};
    dh::db::Real CENAV{this, "CENAV"};             // wholesale price
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Text RECNO_NUM{this, "RECNO_NUM", 40};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL, &DATUM, &RECNO_NUM}};
    explicit XOBRPROS(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(XOBRPROS, XOBRPROS)
