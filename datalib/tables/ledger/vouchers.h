// General ledger tables: ledger vouchers and postings.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
//
// GKPROMET checks its code fields against their code tables (message 18),
// also before every Insert and Update through the file manager.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Voucher headers: one per document kind and number.
struct NALOZI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};     // 0
    dh::db::Text VRSTA{this, "VRSTA", 4};        // document kind
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};  // document number within the kind
    dh::db::Long DATUM{this, "DATUM"};           // voucher date (day number)
    dh::db::Text OPIS{this, "OPIS", 26};         // description
    dh::db::Real DUGUJE{this, "DUGUJE"};         // debit total of the lines
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};   // credit total of the lines
    dh::db::Byte MODEL{this, "MODEL"};           // origin: 3 sales, 4 costing, 5 internal invoices, 9 bank, 0 others
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT}};
    NALOZI() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NALOZI, NAL)

// Posting lines. Fields 3, 4 and 7 (synthetic account, analytic account under
// it, cost centre) are checked against the chart.
struct GKPROMET : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // origin: 0 ordinary, 101 opening, 33 bank, 69 compensation
    dh::db::Text KLASA{this, "KLASA", 2};          // first character of SINTETIKA
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // analytic account
    dh::db::Text VRSTA{this, "VRSTA", 4};          // document kind of the voucher
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};    // document number of the voucher
    dh::db::Text TM{this, "TM", 7};                // cost centre, "000000" none
    dh::db::Text SINTPOG{this, "SINTPOG", 5};      // code copied from bank-statement lines
    dh::db::Long DATUM{this, "DATUM"};             // posting date
    dh::db::Byte MESEC{this, "MESEC"};             // month of DATUM
    dh::db::Byte SIMBOL{this, "SIMBOL"};           // 99 opening balance, 0 ordinary, ...
    dh::db::Text OPIS{this, "OPIS", 21};           // description
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit, dinars
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit, dinars
    dh::db::Text RECNO{this, "RECNO", 40};         // line identifier
    dh::db::Real DUGEUR{this, "DUGEUR"};           // debit, euro
    dh::db::Real POTEUR{this, "POTEUR"};           // credit, euro
    dh::db::Short IDPDV{this, "IDPDV"};            // VAT record type of the line, 0 none
    dh::db::Key PO_K_D_S{this, "PO_K_D_S", dh::db::KeyPrimary | dh::db::KeyNoCase,
                         {&KLASA, &SINTETIKA, &ANALITIKA, &MESEC, &DATUM, &SIMBOL, &RECNO}};
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT, &DATUM, &RECNO}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM}};
    dh::db::Key PO_TM{this, "PO_TM", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&TM, &KLASA, &SINTETIKA, &ANALITIKA, &DATUM}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA, &DATUM}};
    GKPROMET() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(GKPROMET, GKP)

// Control totals per voucher, rebuilt by the ledger integrity check.
struct KNALOG : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 26};
    dh::db::Real DUGUJE{this, "DUGUJE"};        // balance-sheet effect (classes 0 to 4)
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};  // income-statement effect (classes 5 and 6)
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT}};
    KNALOG() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KNALOG, KNA)

// Year-end closing rows: the first 15 fields of GKPROMET, one row per
// analytic account.
struct ZATVKART : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text KLASA{this, "KLASA", 2};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Text TM{this, "TM", 7};
    dh::db::Text SINTPOG{this, "SINTPOG", 5};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Byte MESEC{this, "MESEC"};
    dh::db::Byte SIMBOL{this, "SIMBOL"};
    dh::db::Text OPIS{this, "OPIS", 21};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA}};
    ZATVKART() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZATVKART, ZAT)

// Voucher balances of the voucher status window (work table, STANJA_DAT).
struct NALFINSTANJE : dh::db::Table {
    dh::db::Text VRSTA{this, "VRSTA", 4};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 7};
    dh::db::Long DATUM{this, "DATUM"};          // latest line date
    dh::db::Text OPIS{this, "OPIS", 26};        // the header's description
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};          // DUGUJE - POTRAZUJE
    dh::db::Real DUGEUR{this, "DUGEUR"};
    dh::db::Real POTEUR{this, "POTEUR"};
    dh::db::Real SALDOEUR{this, "SALDOEUR"};    // DUGEUR - POTEUR
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA, &DOKUMENT}};
    NALFINSTANJE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NALFINSTANJE, NALF)
