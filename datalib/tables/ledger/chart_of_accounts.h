// General ledger tables: chart of accounts and cost centres.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
//
// ANALITIK checks its code fields against their code tables (message 18), also
// before every Insert and Update through the file manager; ANALITIKAlias
// checks its fields in ANALITIK.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Account classes: one digit "0" to "9".
struct KLASE : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};  // 0; read by nothing
    dh::db::Text KLASA{this, "KLASA", 2};     // the class digit
    dh::db::Text NAZIV{this, "NAZIV", 51};    // name of the class
    dh::db::Key BY_KLASA{this, "BY_KLASA", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KLASA}};
    explicit KLASE(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KLASE, KLA)

// Synthetic accounts: three digits with leading zeros, the first the class.
struct SINTETIK : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 0; copied along with the row
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // the account, "001"
    dh::db::Text NAZIV{this, "NAZIV", 51};         // name of the account
    dh::db::Byte MODEL{this, "MODEL"};             // 1: the account keeps a sub-ledger
    dh::db::Key PO_SINT{this, "PO_SINT", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA}};
    explicit SINTETIK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SINTETIK, SIN)

// Analytic accounts: five digits within a synthetic account. The synthetic
// account must exist in SINTETIK (field 2 is checked).
struct ANALITIK : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 1: main account of its synthetic account's sub-ledger
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // the synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // the analytic account, "00015"
    dh::db::Text NAZIV{this, "NAZIV", 51};         // name of the account
    dh::db::Short AOP_BS{this, "AOP_BS"};          // position in the balance sheet (0 none)
    dh::db::Short AOP_BU{this, "AOP_BU"};          // position in the income statement
    dh::db::Short AOP_OR{this, "AOP_OR"};          // position in the statement OR
    dh::db::Short AOP_TG{this, "AOP_TG"};          // position in the statement TG
    dh::db::Short AOP_IPK{this, "AOP_IPK"};        // position in the statement IPK
    dh::db::Byte RB_PK1{this, "RB_PK1"};           // column of the PK-1 book
    dh::db::Short AOP{this, "AOP"};                // carried by the year opening only
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA}};
    explicit ANALITIK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ANALITIK, ANA)

// Cost centres: six digits, "000000" meaning none.
struct TRMESTA : dh::db::Table {
    dh::db::Text TM{this, "TM", 7};            // the cost centre
    dh::db::Text NAZIV{this, "NAZIV", 51};     // its name
    dh::db::Byte LASTUSER{this, "LASTUSER"};   // 0; read by nothing
    dh::db::Real DUGUJE{this, "DUGUJE"};       // 0; read by nothing
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"}; // 0; read by nothing
    dh::db::Key PO_TM{this, "PO_TM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&TM}};
    explicit TRMESTA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TRMESTA, TRM)

// Second views of the same server tables, with buffers of their own.
struct SINTETIKAlias : SINTETIK {
    SINTETIKAlias() : SINTETIK(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SINTETIKAlias, SIN1)

struct TRMESTAAlias : TRMESTA {
    TRMESTAAlias() : TRMESTA(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TRMESTAAlias, TRM1)

struct ANALITIKAlias : ANALITIK {
    ANALITIKAlias() : ANALITIK(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ANALITIKAlias, ANA1)
