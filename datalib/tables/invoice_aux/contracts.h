// Periodic invoicing under contracts: one template per partner (SABLONIF:
// which article of which warehouse, how much, at what price, with which
// note, active or not) and the coded invoice notes (NAPOMF) a template names.
//
// A template's partner and note, when given, must exist (field checks); its
// links to the article, the note and the partner carry no rule, so deleting
// any of them leaves the templates as they are.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Contract templates, at most one per partner.
struct SABLONIF : dh::db::Table {
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};     // partner (NAZIVI)
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};       // warehouse of the article and the invoices
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};         // with SIFRAMAG an ARTIKLI row
    dh::db::Real KOLICINA{this, "KOLICINA"};          // quantity invoiced each time
    dh::db::Real CENA{this, "CENA"};                  // unit price in dinars
    dh::db::Byte SHNAPOMENE{this, "SHNAPOMENE"};      // note (NAPOMF), 0 none
    dh::db::Byte IZBACI{this, "IZBACI"};              // 1: inactive
    dh::db::Real CENAEUR{this, "CENAEUR"};            // unit price in euro, 0 when priced in dinars
    dh::db::Short MESEC{this, "MESEC"};               // month of an annual contract's invoice
    dh::db::Text INTERVAL{this, "INTERVAL", 12};      // "Mesec", "Kvartal", "Pola godine"
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA}};
    explicit SABLONIF(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SABLONIF, SAB)

// Invoice notes.
struct NAPOMF : dh::db::Table {
    dh::db::Byte SHNAPOMENE{this, "SHNAPOMENE"};      // two digits
    dh::db::Text NAPOMENA{this, "NAPOMENA", 2048};    // the note (rich text), copied into invoices
    dh::db::Text OPIS{this, "OPIS", 30};              // short description
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHNAPOMENE}};
    explicit NAPOMF(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NAPOMF, NAP)
