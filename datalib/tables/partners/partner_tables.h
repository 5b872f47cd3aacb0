// The partner sub-ledger tables: hand-entered sub-ledger vouchers (NALOZIS),
// the partner entries that every posting writes (SKPROMET, with the second
// view SKPROMETALIAS), the contra lines through which a sub-ledger voucher is
// posted to the general ledger (KONSAL), the ledger account of a sub-ledger
// synthetic account (SKKONTA) and the totals per partner account (SKMATIC).
//
// Every table is one struct (its record in field order and its keys) and has,
// per thread, its record object (NLS, SKP, ...) and its two managers
// (ACCESS_SKPROMET, RELATE_SKPROMET). Module libraries include this header
// only. The column order is part of the format: postings insert rows into
// SKPROMET and KONSAL by position.
//
// What the managers add to the common table layer:
//   - SKPROMET (not its second view) checks field 2 (SINTETIKA) in SINTETIK, 3 (ANALITIKA) in
//     NAZIVI and 4 (NALOG) in NALOZIS; a blank value passes (message 18
//     otherwise). Postings write through SQL and are not checked.
//   - a sub-ledger voucher with entries can be neither deleted nor
//     renumbered through its relation manager (messages 36 and 37); a partner
//     with entries likewise (the rule belongs to NAZIVI).
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// ===== Sub-ledger vouchers =====

// A hand-entered sub-ledger voucher. Its number never begins with F, U, T,
// P, I or Z (those belong to other modules' postings).
struct NALOZIS : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};    // 0; read by nothing
    dh::db::Text BROJ{this, "BROJ", 7};         // voucher number, up to six characters
    dh::db::Long DATUM{this, "DATUM"};          // voucher date, the default date of its entries
    dh::db::Text OPIS{this, "OPIS", 31};        // voucher text
    dh::db::Real DUGUJE{this, "DUGUJE"};        // debit total of the entries
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};  // credit total of the entries
    dh::db::Byte MODEL{this, "MODEL"};          // 0; read by nothing
    dh::db::Byte PROKNJ{this, "PROKNJ"};        // 0 entered, 1 posted, 2 posted and locked
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ}};
    NALOZIS() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NALOZIS, NLS)

// ===== Partner entries =====

// One booking on one partner account (a sub-ledger synthetic account and a
// partner code).
struct SKPROMET : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // origin: 0 posting, 9 opening, 11 incoming invoice, 69 compensation
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner code (NAZ:ANALITIKA)
    dh::db::Text NALOG{this, "NALOG", 7};          // voucher: NLS:BROJ, or a kind letter and a document number
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};  // kind of the open item: "F" issued, "U" incoming ...
    dh::db::Text VEZA{this, "VEZA", 10};           // the open item
    dh::db::Long DATUM{this, "DATUM"};             // booking date
    dh::db::Long VALUTA{this, "VALUTA"};           // due date
    dh::db::Byte SIMBOL{this, "SIMBOL"};           // posting symbol; 99 opening balance
    dh::db::Text OPIS{this, "OPIS", 16};           // text
    dh::db::Text DUGPOT{this, "DUGPOT", 2};        // side: "D" debit, "P" credit
    dh::db::Real IZNOS{this, "IZNOS"};             // the amount on its side
    dh::db::Text RECNO{this, "RECNO", 40};         // row identifier
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};    // blank; read by nothing
    dh::db::Byte DEVIZNO{this, "DEVIZNO"};         // 1: the row carries euro amounts
    dh::db::Real OBRKURS{this, "OBRKURS"};         // exchange rate of the euro amounts
    dh::db::Real DUGEUR{this, "DUGEUR"};           // debit in euro
    dh::db::Real POTEUR{this, "POTEUR"};           // credit in euro
    dh::db::Text ZMAG{this, "ZMAG", 4};            // blank; read by nothing
    dh::db::Text ZARTIKAL{this, "ZARTIKAL", 8};    // blank; read by nothing
    dh::db::Text TM{this, "TM", 7};                // cost centre, "000000" none
    dh::db::Key PO_KONTU_GR{this, "PO_KONTU_GR", dh::db::KeyPrimary | dh::db::KeyNoCase,
                            {&SINTETIKA, &ANALITIKA, &DATUM, &DUGPOT, &RECNO}};
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NALOG, &RECNO}};
    dh::db::Key PO_VEZI{this, "PO_VEZI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                        {&SINTETIKA, &ANALITIKA, &VRSTAVEZE, &VEZA}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA}};
    explicit SKPROMET(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKPROMET, SKP)

// A second view of the partner entries (label SKPROMETAlias) with a buffer
// and managers of its own: no field checks and no relations, so the rules of
// SKPROMET do not apply to rows read or written through it.
struct SKPROMETALIAS : SKPROMET {
    SKPROMETALIAS() : SKPROMET(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKPROMETALIAS, SKP1)

// ===== Contra lines, ledger accounts, totals =====

// A ledger line of a sub-ledger voucher: generated at posting (KONTROL 1) or
// entered by hand (KONTROL 0).
struct KONSAL : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 0
    dh::db::Byte KONTROL{this, "KONTROL"};         // 1 generated at posting, 0 entered by hand
    dh::db::Text BROJ{this, "BROJ", 7};            // voucher number (NLS:BROJ)
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // ledger synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // ledger analytic account
    dh::db::Text OPIS{this, "OPIS", 16};           // text
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit
    dh::db::Text RECNO{this, "RECNO", 40};         // row identifier
    dh::db::Text TM{this, "TM", 7};                // cost centre, "000000" none
    dh::db::Real DUGEUR{this, "DUGEUR"};           // debit in euro
    dh::db::Real POTEUR{this, "POTEUR"};           // credit in euro
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ, &RECNO}};
    KONSAL() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KONSAL, KON)

// The ledger account a sub-ledger synthetic account posts to.
struct SKKONTA : dh::db::Table {
    dh::db::Text SKSINT{this, "SKSINT", 4};        // sub-ledger synthetic account
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // ledger synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // ledger analytic account
    dh::db::Key PO_SINT{this, "PO_SINT", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SKSINT}};
    SKKONTA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKKONTA, SKK)

// Debit and credit totals per partner account.
struct SKMATIC : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};       // 0
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner code
    dh::db::Real DUGUJE{this, "DUGUJE"};           // sum of the debit entries
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // sum of the other entries
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SINTETIKA, &ANALITIKA}};
    SKMATIC() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKMATIC, SKM)

// ===== The other topics of the area =====
#include "datalib/tables/partners/balance_work.h"
#include "datalib/tables/partners/compensations.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/partners/exchange_differences.h"
#include "datalib/tables/partners/instalment_customers.h"
#include "datalib/tables/partners/open_items.h"
#include "datalib/tables/partners/partner_aliases.h"
#include "datalib/tables/partners/representatives.h"
