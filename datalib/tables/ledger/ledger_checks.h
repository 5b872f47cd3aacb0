// General ledger tables: ledger check and account renumbering tables.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Entered-versus-posted differences per document (work table, KKNJIZ_DAT).
struct KKNJIZ : dh::db::Table {
    dh::db::Text SH{this, "SH", 4};           // warehouse or shop
    dh::db::Text VK{this, "VK", 2};           // posting kind
    dh::db::Text NALOG{this, "NALOG", 6};     // document number
    dh::db::Real UNETO{this, "UNETO"};        // value as entered
    dh::db::Real KNJIZENO{this, "KNJIZENO"};  // value as posted
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SH, &VK, &NALOG}};
    KKNJIZ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KKNJIZ, KKN)

// Planned account renumberings.
struct MENJAKON : dh::db::Table {
    dh::db::Short RB{this, "RB"};          // row number
    dh::db::Text SSIN{this, "SSIN", 4};    // old synthetic account
    dh::db::Text SANA{this, "SANA", 6};    // old analytic account
    dh::db::Text NSIN{this, "NSIN", 4};    // new synthetic account
    dh::db::Text NANA{this, "NANA", 6};    // new analytic account
    dh::db::Byte CEO{this, "CEO"};         // 1: the whole synthetic account
    dh::db::Byte GOTOVO{this, "GOTOVO"};   // 1: carried out
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    MENJAKON() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MENJAKON, MENK)

// A ledger-check work table (XGKCHK_DAT); filled by no procedure yet.
struct XGKCHK : dh::db::Table {
    dh::db::Text V{this, "V", 4};
    dh::db::Text BROJ{this, "BROJ", 7};
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Text SHPRO{this, "SHPRO", 4};
    dh::db::Text SHMAG{this, "SHMAG", 4};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real FDUG{this, "FDUG"};
    dh::db::Real FPOT{this, "FPOT"};
    dh::db::Real RDUG{this, "RDUG"};
    dh::db::Real RPOT{this, "RPOT"};
    dh::db::Real DUGRAZLIKA{this, "DUGRAZLIKA"};  // debit difference
    dh::db::Real POTRAZLIKA{this, "POTRAZLIKA"};  // credit difference
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&V, &BROJ}};
    XGKCHK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(XGKCHK, XGK)
