// The per-user work tables of partner balances: per partner and sub-ledger
// account (STANJA), the same with euro amounts (STANJAD), customers on
// instalments (STANJAO), opening balance and turnover apart (SKSTANJA), per
// partner over all accounts (ZBSTANJA), and the month-by-month comparison of
// a sub-ledger account with the ledger (SSRAV).
//
// Each takes its SQL name from its name global (STANJA_DAT, ...), read at
// every open, create and removal: the using window stores a work-table name
// there (dh::datalib::WorkTableName), creates the table, fills it by SQL in
// record order, and removes it when it ends. STANJA_DAT also names the
// ledger's voucher-balance table NALFINSTANJE.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The balance of one partner on one sub-ledger account.
struct STANJA : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 1
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // sub-ledger account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner code
    dh::db::Text NAZIV1{this, "NAZIV1", 31};       // partner name when filled
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit total
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit total
    dh::db::Real SALDO{this, "SALDO"};             // debit minus credit
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV1, &ANALITIKA}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA, &SINTETIKA}};
    STANJA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(STANJA, STA)

// The balance of one partner on one account in dinars and in euros.
struct STANJAD : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 1
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV1{this, "NAZIV1", 31};
    dh::db::Real DUGUJE{this, "DUGUJE"};           // dinars
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::Real DUGVAL{this, "DUGVAL"};           // euros
    dh::db::Real POTVAL{this, "POTVAL"};
    dh::db::Real SALDOVAL{this, "SALDOVAL"};
    dh::db::Text OZNAKA{this, "OZNAKA", 4};        // "EUR"
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA, &OZNAKA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV1, &ANALITIKA, &OZNAKA}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&ANALITIKA, &SINTETIKA, &OZNAKA}};
    STANJAD() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(STANJAD, STAD)

// The balance of an instalment customer with one partner.
struct STANJAO : dh::db::Table {
    dh::db::Text IMEKUPCA{this, "IMEKUPCA", 30};   // customer
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner the purchases are booked under
    dh::db::Text NAZIV1{this, "NAZIV1", 31};
    dh::db::Real DUGUJE{this, "DUGUJE"};           // in the period
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::Real UKDUG{this, "UKDUG"};             // the customer's whole balance
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&IMEKUPCA, &ANALITIKA}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA, &IMEKUPCA}};
    STANJAO() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(STANJAO, STAO)

// The balance of one partner account with the opening balance (symbol 99)
// and the turnover apart.
struct SKSTANJA : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 0
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV1{this, "NAZIV1", 31};
    dh::db::Real DUGUJE{this, "DUGUJE"};           // all entries
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::Real PSDUG{this, "PSDUG"};             // opening balance
    dh::db::Real PSPOT{this, "PSPOT"};
    dh::db::Real PSSALDO{this, "PSSALDO"};
    dh::db::Real PROMDUG{this, "PROMDUG"};         // turnover
    dh::db::Real PROMPOT{this, "PROMPOT"};
    dh::db::Real PROMSALDO{this, "PROMSALDO"};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV1}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA, &SINTETIKA}};
    SKSTANJA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKSTANJA, SKS)

// The balance of one partner over all accounts of a STANJA fill.
struct ZBSTANJA : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 1
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NAZIV1{this, "NAZIV1", 31};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV1}};
    ZBSTANJA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZBSTANJA, ZBS)

// One month of a sub-ledger account beside its ledger account. The only
// table here written row by row through its file.
struct SSRAV : dh::db::Table {
    dh::db::Short MESEC{this, "MESEC"};  // 1 to 12
    dh::db::Real GKD{this, "GKD"};       // ledger debit, credit, balance
    dh::db::Real GKP{this, "GKP"};
    dh::db::Real GKS{this, "GKS"};
    dh::db::Real SALD{this, "SALD"};     // sub-ledger debit, credit, balance
    dh::db::Real SALP{this, "SALP"};
    dh::db::Real SALS{this, "SALS"};
    dh::db::Real RD{this, "RD"};         // ledger minus sub-ledger
    dh::db::Real RP{this, "RP"};
    dh::db::Real RS{this, "RS"};
    dh::db::Key PO_MESECU{this, "PO_MESECU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MESEC}};
    SSRAV() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SSRAV, SSR)
