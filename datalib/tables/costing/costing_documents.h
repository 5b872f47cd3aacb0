// The incoming costing documents as the partner sub-ledger reads them: the
// supplier's invoice number of a wholesale (ULKALKUL) or retail (MKALKUL)
// costing document, found by warehouse, kind and number, and the supplier
// of a wholesale one. Only the fields those readers use are defined.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// A wholesale incoming costing document (also the incoming-invoice register).
struct ULKALKUL : dh::db::Table {
    dh::db::Text MAGACIN{this, "MAGACIN", 4};          // warehouse
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};    // kind, "U"
    dh::db::Text BROJ{this, "BROJ", 6};                // document number
    dh::db::Text BROJ_RN_DOB{this, "BROJ_RN_DOB", 21}; // supplier's invoice number
    dh::db::Text KONTO{this, "KONTO", 4};              // synthetic account of the document
    dh::db::Text DOBAVLJAC{this, "DOBAVLJAC", 6};      // supplier (NAZIVI)
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ}};
    ULKALKUL() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ULKALKUL, ULK)

// A retail incoming costing document, the same fields as ULKALKUL.
struct MKALKUL : dh::db::Table {
    dh::db::Text MAGACIN{this, "MAGACIN", 4};
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text BROJ_RN_DOB{this, "BROJ_RN_DOB", 21};
    dh::db::Text KONTO{this, "KONTO", 4};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ}};
    MKALKUL() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MKALKUL, MLK)
