// The per-user stock-status work tables: ASTANJA (one row per location and
// article: quantities and values in, out and on hand, with the article's
// data and flags), ASTANJAX, ASTANJAR and ASTANJAP (the same row with the
// location's name: all locations, warehouses, shops), KASTANJA (split once
// more by a grouping code), XASTANJA (a shortened row) and ASTANJA1
// (quantity on hand per article).
//
// Each is named by its global (ASTANJA_DAT ... ASTANJA1_DAT), set by the
// procedure that creates, fills and removes it. The statements that fill
// them insert by position, so the columns stand in the record's order;
// ASTANJAX is filled from ASTANJAP and ASTANJAR, which keep one column list.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Fields 1 to 22 of the stock-status row: the article's data, the sums of
// the period, the date of the last movement, the levelling flag, the
// location and the category names.
#define DH_STOCK_STATUS_HEAD                                                                              \
    dh::db::Text BARCODE{this, "BARCODE", 14};                                                            \
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};                                                             \
    dh::db::Text NAZIV{this, "NAZIV", 31};                                                                \
    dh::db::Text JEDMERE{this, "JEDMERE", 4};                                                             \
    dh::db::Text TARIFA{this, "TARIFA", 4};                                                               \
    dh::db::Real CENAVELIKO{this, "CENAVELIKO"};                                                          \
    dh::db::Real CENAMALO{this, "CENAMALO"};                                                              \
    dh::db::Real ULAZ{this, "ULAZ"};             /* quantity received */                                  \
    dh::db::Real IZLAZ{this, "IZLAZ"};           /* quantity issued */                                    \
    dh::db::Real STANJER{this, "STANJER"};       /* quantity on hand */                                   \
    dh::db::Real DUGUJE{this, "DUGUJE"};         /* value received */                                     \
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};   /* value issued */                                       \
    dh::db::Real SALDOR{this, "SALDOR"};         /* stock value */                                        \
    dh::db::Long DATUMZP{this, "DATUMZP"};       /* date of the last movement */                          \
    dh::db::Byte NIVEL{this, "NIVEL"};           /* 1: needs price levelling */                           \
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  /* location */                                           \
    dh::db::Text KAT1{this, "KAT1", 31};                                                                  \
    dh::db::Text KAT2{this, "KAT2", 31};                                                                  \
    dh::db::Text KAT3{this, "KAT3", 31};                                                                  \
    dh::db::Text SHKAT{this, "SHKAT", 13};                                                                \
    dh::db::Text POREKLO{this, "POREKLO", 31};                                                            \
    dh::db::Text PROIZVODJAC{this, "PROIZVODJAC", 31};

// Fields 23 to 30 of the stock-status row (24 to 31 where the location's
// name stands between): the description and the catalogue row's flags.
#define DH_STOCK_STATUS_TAIL                                                                              \
    dh::db::Text OPISART{this, "OPISART", 41};                                                            \
    dh::db::Byte STATUS{this, "STATUS"};                                                                  \
    dh::db::Byte AKCIJA{this, "AKCIJA"};                                                                  \
    dh::db::Byte HIT{this, "HIT"};                                                                        \
    dh::db::Byte NOVO{this, "NOVO"};                                                                      \
    dh::db::Byte ARHIVA{this, "ARHIVA"};                                                                  \
    dh::db::Byte PRIKAZI{this, "PRIKAZI"};                                                                \
    dh::db::Byte NOVART{this, "NOVART"};

// Stock status per location and article.
struct ASTANJA : dh::db::Table {
    DH_STOCK_STATUS_HEAD
    DH_STOCK_STATUS_TAIL
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV, &ARTIKAL}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE}};
    explicit ASTANJA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ASTANJA, AST)

// Stock status over all locations, with the location's name.
struct ASTANJAX : dh::db::Table {
    DH_STOCK_STATUS_HEAD
    dh::db::Text NAZIVPM{this, "NAZIVPM", 31};   // name of the warehouse or shop
    DH_STOCK_STATUS_TAIL
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV, &ARTIKAL}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE}};
    dh::db::Key PO_SAMOART{this, "PO_SAMOART", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ARTIKAL, &SIFRAMAG}};
    explicit ASTANJAX(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ASTANJAX, ASTX)

// Stock status by warehouse, with the warehouse's name; its name key has
// the name alone.
struct ASTANJAR : dh::db::Table {
    DH_STOCK_STATUS_HEAD
    dh::db::Text NAZIVPM{this, "NAZIVPM", 31};
    DH_STOCK_STATUS_TAIL
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE}};
    dh::db::Key PO_SAMOART{this, "PO_SAMOART", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ARTIKAL, &SIFRAMAG}};
    explicit ASTANJAR(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ASTANJAR, ASTR)

// Stock status by shop: the layout and keys of ASTANJAR.
struct ASTANJAP : ASTANJAR {
    ASTANJAP() : ASTANJAR(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ASTANJAP, ASTP)

// Stock status split by a grouping code (partner, link, voucher or cost
// centre) with that code's name.
struct KASTANJA : dh::db::Table {
    DH_STOCK_STATUS_HEAD
    DH_STOCK_STATUS_TAIL
    dh::db::Text KOMITENT{this, "KOMITENT", 7};  // grouping code
    dh::db::Text NAZKOM{this, "NAZKOM", 31};     // its name
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL, &SIFRAMAG, &KOMITENT}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV, &SIFRAMAG, &KOMITENT}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE, &SIFRAMAG, &KOMITENT}};
    dh::db::Key PO_KOMIT{this, "PO_KOMIT", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&KOMITENT, &ARTIKAL, &SIFRAMAG}};
    explicit KASTANJA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KASTANJA, KAST)

// A shortened stock-status row (fields 1 to 19) with a category key.
struct XASTANJA : dh::db::Table {
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text JEDMERE{this, "JEDMERE", 4};
    dh::db::Text TARIFA{this, "TARIFA", 4};
    dh::db::Real CENAVELIKO{this, "CENAVELIKO"};
    dh::db::Real CENAMALO{this, "CENAMALO"};
    dh::db::Real ULAZ{this, "ULAZ"};
    dh::db::Real IZLAZ{this, "IZLAZ"};
    dh::db::Real STANJER{this, "STANJER"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDOR{this, "SALDOR"};
    dh::db::Long DATUMZP{this, "DATUMZP"};
    dh::db::Byte NIVEL{this, "NIVEL"};
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Text KAT1{this, "KAT1", 31};
    dh::db::Text KAT2{this, "KAT2", 31};
    dh::db::Text KAT3{this, "KAT3", 31};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE}};
    dh::db::Key PO_KAT{this, "PO_KAT", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&KAT1, &KAT2, &KAT3, &NAZIV}};
    explicit XASTANJA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(XASTANJA, XAS)

// Quantity on hand per article of one warehouse up to a date.
struct ASTANJA1 : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Real STANJE{this, "STANJE"};
    dh::db::Real SALDO{this, "SALDO"};           // always 0
    dh::db::Key PO_ARTIKLI{this, "PO_ARTIKLI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL}};
    explicit ASTANJA1(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ASTANJA1, AST1)
