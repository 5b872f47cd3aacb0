// General ledger tables: trial balance work tables.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
//
// Bilans checks its code fields (message 18); B1, B3 and Bilans open with
// write access denied to others (OpenMode 0x22) unless the opener set a mode
// of its own before the first use.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Amount columns: PDUG, PPOT opening debit and credit (SIMBOL 99), DUGUJE,
// POTRAZUJE turnover, DSALDO, PSALDO debit or credit balance.

// By class (B1_DAT).
struct B1 : dh::db::Table {
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text NAZIV{this, "NAZIV", 51};
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real DSALDO{this, "DSALDO"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA}};
    B1() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(B1, B1)

// By synthetic account (B3_DAT).
struct B3 : dh::db::Table {
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text K2{this, "K2", 3};               // first two digits of the synthetic account
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text NAZIV{this, "NAZIV", 51};
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real DSALDO{this, "DSALDO"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA, &K2, &SINTETIKA}};
    B3() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(B3, B3)

// By analytic account (BILANS_DAT). Field 3, the synthetic account, is
// checked against SINTETIK.
struct Bilans : dh::db::Table {
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text K2{this, "K2", 3};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text K4{this, "K4", 5};               // synthetic account + first digit of the analytic
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV{this, "NAZIV", 51};
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real DSALDO{this, "DSALDO"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA, &K2, &SINTETIKA, &K4, &ANALITIKA}};
    Bilans() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Bilans, BIL)
