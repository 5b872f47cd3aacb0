// The receivers of goods PRIMIO and the workers RADNICI that dispatch notes
// and stock-takes name, and the partner prices ARTKOMIT: at most one price
// row per warehouse article and partner.
//
// No rule ties a receiver, worker or partner to the rows that name it.
// ARTKOMIT checks field 3 (ANALITIKA) in NAZIVI; a blank passes.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Receivers of goods, identified by name (case ignored).
struct PRIMIO : dh::db::Table {
    dh::db::Text IME{this, "IME", 31};          // surname and name
    dh::db::Text ADRESA{this, "ADRESA", 41};
    dh::db::Text LK{this, "LK", 16};            // identity-card number
    dh::db::Text JMBG{this, "JMBG", 14};        // personal number
    dh::db::Text TELEFON{this, "TELEFON", 21};
    dh::db::Key PO_IME{this, "PO_IME", dh::db::KeyPrimary | dh::db::KeyNoCase, {&IME}};
    dh::db::Key PO_JMBG{this, "PO_JMBG", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&JMBG}};
    explicit PRIMIO(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_IME.setDescription("PRIM:Po_ime");
        PO_JMBG.setDescription("PRIM:Po_jmbg");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PRIMIO, PRIM)

// The company's workers, by code.
struct RADNICI : dh::db::Table {
    dh::db::Short SHRAD{this, "SHRAD"};         // worker's code
    dh::db::Text IME{this, "IME", 31};
    dh::db::Text ADRESA{this, "ADRESA", 41};
    dh::db::Text LK{this, "LK", 16};
    dh::db::Text JMBG{this, "JMBG", 14};
    dh::db::Text TELEFON{this, "TELEFON", 21};
    dh::db::Key PO_SHRAD{this, "PO_SHRAD", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHRAD}};
    dh::db::Key PO_IME{this, "PO_IME", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&IME}};
    explicit RADNICI(const dh::db::TableInfo& d = def()) : Table(d) {
        PO_SHRAD.setDescription("RADN:Po_shrad");
        PO_IME.setDescription("RADN:Po_ime");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(RADNICI, RADN)

// An article's prices for one partner.
struct ARTKOMIT : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner code, five digits (NAZIVI)
    dh::db::Real CENA{this, "CENA"};               // unit price in dinars
    dh::db::Real CENAEUR{this, "CENAEUR"};         // unit price in euros, 0 none
    dh::db::Real RABAT{this, "RABAT"};             // discount in percent
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL, &ANALITIKA}};
    explicit ARTKOMIT(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ARTKOMIT, ARTK)
