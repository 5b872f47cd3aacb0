// Article tables that no window opens but every database keeps.
//
// SARTIKLI: the older article layout, one row per article code (whatever
// the warehouse code), the first 26 fields of ARTIKLI.
// CARTIKLI: the customs tariff code of an article code; the code must be in
// CSTOPE (a blank passes; message 18 names CSTOPE).
// RARTIK: quantity and value summary per warehouse and article.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct SARTIKLI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text KUPACDOB{this, "KUPACDOB", 6};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text JEDMERE{this, "JEDMERE", 4};
    dh::db::Text TARIFA{this, "TARIFA", 4};
    dh::db::Byte DECKOLIC{this, "DECKOLIC"};
    dh::db::Real MINKOL{this, "MINKOL"};
    dh::db::Real MAXKOL{this, "MAXKOL"};
    dh::db::Real ULAZ{this, "ULAZ"};
    dh::db::Real IZLAZ{this, "IZLAZ"};
    dh::db::Byte DECCENA{this, "DECCENA"};
    dh::db::Real CENAMALO{this, "CENAMALO"};
    dh::db::Real CENAVELIKO{this, "CENAVELIKO"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Long DATUMZP{this, "DATUMZP"};
    dh::db::DecimalField VLAGA{this, "VLAGA", 3, 2};
    dh::db::DecimalField LOM{this, "LOM", 3, 2};
    dh::db::DecimalField PRIMESE{this, "PRIMESE", 3, 2};
    dh::db::DecimalField NECISTO{this, "NECISTO", 3, 2};
    dh::db::DecimalField PCENA{this, "PCENA", 6, 3};
    dh::db::Text OPISART{this, "OPISART", 41};
    dh::db::Text PICFILE{this, "PICFILE", 41};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    dh::db::Key PO_BAR{this, "PO_BAR", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE}};
    explicit SARTIKLI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SARTIKLI, SAR)

struct CARTIKLI : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};  // article code
    dh::db::Text SHCAR{this, "SHCAR", 6};      // customs tariff code (CSTOPE)
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL}};
    dh::db::Key PO_SHCAR{this, "PO_SHCAR", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SHCAR}};
    explicit CARTIKLI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(CARTIKLI, CAR)

struct RARTIK : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::DecimalField KOLICINA{this, "KOLICINA", 6, 2};
    dh::db::DecimalField NETO{this, "NETO", 6, 2};
    dh::db::DecimalField DUGUJE{this, "DUGUJE", 6, 2};
    dh::db::DecimalField POTRAZUJE{this, "POTRAZUJE", 6, 2};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    RARTIK() : Table(def()) {
        PO_ARTIKLU.setDescription("RAR:Po_Artiklu");
        PO_NAZIVU.setDescription("RAR:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(RARTIK, RAR)
