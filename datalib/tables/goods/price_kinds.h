// Special price lists: CENEVRS names the kinds of special price list,
// ARTCENEV holds per kind the special price of an article of a warehouse
// ("099" for the article catalogue), ARTCENEM per kind the special price of
// a shop article.
//
// ARTCENEV checks field 1 (SHVRSTE) in CENEVRS and field 3 (ARTIKAL) in
// ARTIKLI under the row's own warehouse; ARTCENEM checks field 1 the same
// way and field 4 (ARTIKAL) in the shop articles ARTPROD under the row's
// shop and warehouse. A zero kind and a blank article pass; a missing one
// fails with message 18 naming the table. A kind with prices can be neither
// deleted nor renumbered; so can an article with special prices.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct CENEVRS : dh::db::Table {
    dh::db::Short SHVRSTE{this, "SHVRSTE"};     // code of the kind, shown with three digits
    dh::db::Text NAZIV{this, "NAZIV", 50};      // name of the kind
    dh::db::Key PO_SHVRSTE{this, "PO_SHVRSTE", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHVRSTE}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    explicit CENEVRS(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(CENEVRS, CENV)

struct ARTCENEV : dh::db::Table {
    dh::db::Short SHVRSTE{this, "SHVRSTE"};      // kind (CENEVRS)
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  // warehouse; "099" the catalogue
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};    // article of that warehouse (ARTIKLI)
    dh::db::Real CENA{this, "CENA"};             // special price
    dh::db::Real CENAEUR{this, "CENAEUR"};       // special price in euros; used when not zero
    dh::db::Text NAZIV{this, "NAZIV", 31};       // copy of the article's name
    dh::db::Key PO_SHVRSTEN{this, "PO_SHVRSTEN", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                            {&SHVRSTE, &SIFRAMAG, &NAZIV, &ARTIKAL}};
    dh::db::Key PO_SHVRSTE{this, "PO_SHVRSTE", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHVRSTE, &SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL, &SHVRSTE}};
    explicit ARTCENEV(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ARTCENEV, ARTV)

struct ARTCENEM : dh::db::Table {
    dh::db::Short SHVRSTE{this, "SHVRSTE"};      // kind (CENEVRS)
    dh::db::Text SIFRAPRO{this, "SIFRAPRO", 4};  // shop
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  // warehouse of the shop article
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};    // shop article (ARTPROD)
    dh::db::Real CENA{this, "CENA"};             // special price
    dh::db::Real CENAEUR{this, "CENAEUR"};       // special price in euros
    dh::db::Text NAZIV{this, "NAZIV", 31};       // article name
    dh::db::Key PO_SHVRSTE{this, "PO_SHVRSTE", dh::db::KeyPrimary | dh::db::KeyNoCase,
                           {&SHVRSTE, &SIFRAPRO, &SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                           {&SIFRAPRO, &SIFRAMAG, &ARTIKAL, &SHVRSTE}};
    dh::db::Key PO_SHVRSTEN{this, "PO_SHVRSTEN", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                            {&SHVRSTE, &SIFRAPRO, &SIFRAMAG, &NAZIV, &ARTIKAL}};
    explicit ARTCENEM(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ARTCENEM, ARTM)
