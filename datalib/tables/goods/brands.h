// Manufacturers ("PROIZVOĐAČI") and their partners.
//
// BRAND: one row per manufacturer name (the key, letter case ignored) with
// the address of its warranty page and a telephone number. A manufacturer
// that promotions name can be neither deleted nor renamed; articles and shop
// articles only name it.
// BRANDKOM: one row per manufacturer and business partner; nothing guards it.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct BRAND : dh::db::Table {
    dh::db::Text PROIZVODJAC{this, "PROIZVODJAC", 31};    // manufacturer's name
    dh::db::Text URLGARANCIJA{this, "URLGARANCIJA", 256};  // warranty web page
    dh::db::Text TELEFON{this, "TELEFON", 40};             // telephone
    dh::db::Key PO_PROZVODJACU{this, "PO_PROZVODJACU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&PROIZVODJAC}};
    explicit BRAND(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BRAND, BRAND)

struct BRANDKOM : dh::db::Table {
    dh::db::Text PROIZVODJAC{this, "PROIZVODJAC", 31};  // manufacturer (BRAND)
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};       // partner code (NAZIVI)
    dh::db::Key PO_BRANDU{this, "PO_BRANDU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&PROIZVODJAC, &ANALITIKA}};
    explicit BRANDKOM(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BRANDKOM, BRA)
