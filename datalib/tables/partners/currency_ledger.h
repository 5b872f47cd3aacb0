// The foreign-currency sub-ledger: currencies (OVALUTE), foreign-currency
// statements (DIZVOD) and their entries (DSKPROM), the totals per currency
// and partner account (DSMATIC), and the foreign-currency form of the partner
// entries (SKPDEV), which nothing fills.
//
// What the managers add to the common table layer:
//   - a currency with statements, and a statement with entries, can be
//     neither deleted nor recoded through the relation manager (messages 36
//     and 37, the old values put back);
//   - DIZVOD checks field 2 (OZNAKA) in OVALUTE; DSKPROM checks field 2
//     (SINTETIKA) in SINTETIK and 3 (ANALITIKA) in NAZIVI; DSMATIC checks
//     field 3 (ANALITIKA) in NAZIVI. A blank value passes (message 18
//     otherwise).
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// A currency code of three letters.
struct OVALUTE : dh::db::Table {
    dh::db::Text OZNAKA{this, "OZNAKA", 4};
    dh::db::Key PO_OZNACI{this, "PO_OZNACI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&OZNAKA}};
    OVALUTE() : Table(def()) { PO_OZNACI.setDescription("OVA:Po_Oznaci"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OVALUTE, OVA)

// A foreign-currency statement. Its number is unique across all currencies.
struct DIZVOD : dh::db::Table {
    dh::db::Text DBROJ{this, "DBROJ", 8};       // statement number
    dh::db::Text OZNAKA{this, "OZNAKA", 4};     // currency (OVA:OZNAKA)
    dh::db::Long DATUM{this, "DATUM"};          // statement date, the default date of its lines
    dh::db::Text OPIS{this, "OPIS", 31};        // text
    dh::db::Real PRETHODNO{this, "PRETHODNO"};  // previous balance as entered
    dh::db::Real STANJE{this, "STANJE"};        // new balance as entered
    dh::db::Key PO_DBROJ{this, "PO_DBROJ", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DBROJ}};
    dh::db::Key PO_OZNACI{this, "PO_OZNACI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&OZNAKA, &DBROJ, &DATUM}};
    DIZVOD() : Table(def()) {
        PO_DBROJ.setDescription("DIZ:Po_DBroj");
        PO_OZNACI.setDescription("DIZ:Po_Oznaci");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DIZVOD, DIZ)

// A foreign-currency entry: a statement line, or the entry of an invoice or
// costing document in a foreign currency. Amounts are in OZNAKA.
struct DSKPROM : dh::db::Table {
    dh::db::Long DATUM{this, "DATUM"};             // entry date
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner code
    dh::db::Text DBROJ{this, "DBROJ", 8};          // statement number, or a document key of a posting
    dh::db::Text OZNAKA{this, "OZNAKA", 4};        // currency
    dh::db::Text OPIS{this, "OPIS", 21};           // text
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit in the currency
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit in the currency
    dh::db::Text RECNO{this, "RECNO", 40};         // row identifier
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};  // kind of the open item
    dh::db::Text VEZA{this, "VEZA", 10};           // the open item
    dh::db::Text TRMESTO{this, "TRMESTO", 7};      // cost centre, "000000" none
    dh::db::Long VALUTA{this, "VALUTA"};           // due date
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase,
                         {&OZNAKA, &SINTETIKA, &ANALITIKA, &DATUM, &RECNO}};
    dh::db::Key PO_OZNACI{this, "PO_OZNACI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&OZNAKA, &DBROJ, &RECNO}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&ANALITIKA, &OZNAKA, &DATUM}};
    DSKPROM() : Table(def()) {
        PO_KONTU.setDescription("DSK:Po_Kontu");
        PO_OZNACI.setDescription("DSK:Po_Oznaci");
        PO_ANALITICI.setDescription("DSK:Po_Analitici");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DSKPROM, DSK)

// The totals of one currency and partner account.
struct DSMATIC : dh::db::Table {
    dh::db::Text OZNAKA{this, "OZNAKA", 4};        // currency
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner code
    dh::db::Real DUGUJE{this, "DUGUJE"};           // sum of the entries' debit
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // sum of the entries' credit
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&OZNAKA, &SINTETIKA, &ANALITIKA}};
    DSMATIC() : Table(def()) { PO_KONTU.setDescription("DSM:Po_Kontu"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DSMATIC, DSM)

// The partner entries in a foreign currency: the layout of SKPROMET with a
// currency code in place of the euro fields. Nothing writes it.
struct SKPDEV : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Text NALOG{this, "NALOG", 7};
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};
    dh::db::Text VEZA{this, "VEZA", 10};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Long VALUTA{this, "VALUTA"};
    dh::db::Byte SIMBOL{this, "SIMBOL"};
    dh::db::Text OPIS{this, "OPIS", 16};
    dh::db::Text DUGPOT{this, "DUGPOT", 2};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Text OZNAKA{this, "OZNAKA", 4};  // currency
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};
    dh::db::Real OBRKURS{this, "OBRKURS"};   // exchange rate
    dh::db::Text ZMAG{this, "ZMAG", 4};
    dh::db::Text ZARTIKAL{this, "ZARTIKAL", 8};
    dh::db::Key PO_KONTU_GR{this, "PO_KONTU_GR", dh::db::KeyPrimary | dh::db::KeyNoCase,
                            {&OZNAKA, &SINTETIKA, &ANALITIKA, &DATUM, &DUGPOT, &RECNO}};
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NALOG, &RECNO}};
    dh::db::Key PO_VEZI{this, "PO_VEZI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                        {&SINTETIKA, &ANALITIKA, &VRSTAVEZE, &VEZA, &OZNAKA}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA}};
    SKPDEV() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKPDEV, SKPD)
