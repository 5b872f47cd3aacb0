// Article categories and their attributes.
//
// KATARTIK: one row per category code with a three-level name (category,
// group, subgroup) and a note; no two categories share the three names.
// AKAT: up to nine attributes per category, each with a number, a name and a
// type ("Oznaka" a flag, "Broj" a number, "Tekst" a text). AKA:SHKAT must be
// a KATARTIK code (a blank passes; message 18 names KATARTIK).
// AARTIKLI: one row of attribute values per article code (whatever the
// warehouse): for attribute n the flag AnM, the number AnB and the text AnT,
// of which the category's attribute type says which one counts.
//
// A category that attributes or articles use can be neither deleted nor
// given another code; an article with an attribute row cannot be deleted.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct KATARTIK : dh::db::Table {
    dh::db::Text SHKAT{this, "SHKAT", 13};  // category code
    dh::db::Text KAT1{this, "KAT1", 31};    // category ("Kategorija")
    dh::db::Text KAT2{this, "KAT2", 31};    // group ("Grupa")
    dh::db::Text KAT3{this, "KAT3", 31};    // subgroup ("Podgrupa")
    dh::db::Text KAT4{this, "KAT4", 31};    // note ("Napomena")
    dh::db::Key PO_KAT{this, "PO_KAT", dh::db::KeyNoCase, {&KAT1, &KAT2, &KAT3}};
    dh::db::Key PO_SHKAT{this, "PO_SHKAT", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHKAT}};
    explicit KATARTIK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KATARTIK, KART)

struct AKAT : dh::db::Table {
    dh::db::Text SHKAT{this, "SHKAT", 13};  // category (KATARTIK)
    dh::db::Byte RB{this, "RB"};            // attribute number within the category, 1 to 9
    dh::db::Text OPIS{this, "OPIS", 30};    // attribute name
    dh::db::Text TIP{this, "TIP", 7};       // "Oznaka", "Broj" or "Tekst"
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHKAT, &RB}};
    explicit AKAT(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(AKAT, AKA)

struct AARTIKLI : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  // warehouse of the article the row was made for
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};    // article code; one row per code
    dh::db::Text SHKAT{this, "SHKAT", 13};       // the article's category when the row was made
    dh::db::Byte A1M{this, "A1M"};
    dh::db::Real A1B{this, "A1B"};
    dh::db::Text A1T{this, "A1T", 20};
    dh::db::Byte A2M{this, "A2M"};
    dh::db::Real A2B{this, "A2B"};
    dh::db::Text A2T{this, "A2T", 20};
    dh::db::Byte A3M{this, "A3M"};
    dh::db::Real A3B{this, "A3B"};
    dh::db::Text A3T{this, "A3T", 20};
    dh::db::Byte A4M{this, "A4M"};
    dh::db::Real A4B{this, "A4B"};
    dh::db::Text A4T{this, "A4T", 20};
    dh::db::Byte A5M{this, "A5M"};
    dh::db::Real A5B{this, "A5B"};
    dh::db::Text A5T{this, "A5T", 20};
    dh::db::Byte A6M{this, "A6M"};
    dh::db::Real A6B{this, "A6B"};
    dh::db::Text A6T{this, "A6T", 20};
    dh::db::Byte A7M{this, "A7M"};
    dh::db::Real A7B{this, "A7B"};
    dh::db::Text A7T{this, "A7T", 20};
    dh::db::Byte A8M{this, "A8M"};
    dh::db::Real A8B{this, "A8B"};
    dh::db::Text A8T{this, "A8T", 20};
    dh::db::Byte A9M{this, "A9M"};
    dh::db::Real A9B{this, "A9B"};
    dh::db::Text A9T{this, "A9T", 20};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyNoCase, {&ARTIKAL}};
    dh::db::Key PO_M_ART{this, "PO_M_ART", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_KAT{this, "PO_KAT", dh::db::KeyNoCase, {&SHKAT, &ARTIKAL}};
    explicit AARTIKLI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(AARTIKLI, AAR)
