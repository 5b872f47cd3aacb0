// The production norms as far as the article register relies on them: the
// material warehouse and article of a product norm line (Normativ), of a
// norm applied in a production order (NORMK) and of an order's material
// prices (CENEMAT), with the keys the article register's rules go through.
// The product and order columns join these as the production windows come.
//
// Through ZARTIKLI an article that is the material of a norm line or of an
// applied norm cannot be deleted; a new warehouse or code is carried into
// the norm lines and refused while applied norms use the article.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// A product norm line.
struct Normativ : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  // product warehouse
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};    // product article
    dh::db::Text NORMAG{this, "NORMAG", 4};      // material warehouse
    dh::db::Text NORART{this, "NORART", 8};      // material article
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NORART{this, "PO_NORART", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NORMAG, &NORART}};
    Normativ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Normativ, NOR)

// A norm line as applied in a production order.
struct NORMK : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  // product warehouse
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};    // product article
    dh::db::Text NALOG{this, "NALOG", 11};       // production order
    dh::db::Text NORMAG{this, "NORMAG", 4};      // material warehouse
    dh::db::Text NORART{this, "NORART", 8};      // material article
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    dh::db::Key PO_NORART{this, "PO_NORART", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NORMAG, &NORART, &NALOG}};
    NORMK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NORMK, NORK)

// A material price row of a production order.
struct CENEMAT : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  // material warehouse
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};    // material article
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRAMAG, &ARTIKAL}};
    CENEMAT() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(CENEMAT, CEN)
