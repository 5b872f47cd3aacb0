// Product declarations, the label work list and the counter rows of
// repeated prints.
//
// DEKA: one declaration (rich text) per article code with a mark for the
// group print; no relations, so deleting an article leaves it.
// ARTBROJ: one row per label to print, numbered from 1; its SQL name is what
// ARTBROJ_DAT holds when it is created or opened.
// BROJ: counter rows 1 to 1000; a print of n copies of one label runs over
// the rows 1 to n.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct DEKA : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};      // article code (of any warehouse)
    dh::db::Text TEKSTDEK{this, "TEKSTDEK", 4096};  // declaration in rich-text form
    dh::db::Byte SELEKTOVAN{this, "SELEKTOVAN"};    // 1 marked for the group print
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL}};
    explicit DEKA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DEKA, DEKA)

struct ARTBROJ : dh::db::Table {
    dh::db::UShort RB{this, "RB"};                // running number of the label
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};     // article code
    dh::db::Text BARCODE{this, "BARCODE", 14};    // barcode
    dh::db::Text NAZIV{this, "NAZIV", 31};        // article name
    dh::db::Text OPISART{this, "OPISART", 41};    // description
    dh::db::Text JEDMERE{this, "JEDMERE", 4};     // unit
    dh::db::Real CENAVELIKO{this, "CENAVELIKO"};  // wholesale price
    dh::db::Real CENAMALO{this, "CENAMALO"};      // retail price
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_ARTIKAL{this, "PO_ARTIKAL", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ARTIKAL, &RB}};
    dh::db::Key PO_BARCODE{this, "PO_BARCODE", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE, &RB}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV, &RB}};
    explicit ARTBROJ(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ARTBROJ, ARTB)

struct BROJ : dh::db::Table {
    dh::db::Short BR{this, "BR"};  // counter value
    dh::db::Key PO_BR{this, "PO_BR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BR}};
    explicit BROJ(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BROJ, BRO1)
