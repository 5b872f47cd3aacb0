// The compensations of the partner sub-ledger: KOMPNAL, one header per
// compensation agreed with one partner over two synthetic accounts, and
// KOMPSTA, its items, one per open item it closes in full or in part.
//
// A header with items can be neither deleted nor renumbered; a partner with
// compensations can be neither deleted nor given another code (the rule
// belongs to NAZIVI). One open item stands in a compensation once (primary
// key of KOMPSTA). The cost centre of an item is only looked up.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// A compensation header.
struct KOMPNAL : dh::db::Table {
    dh::db::UShort BROJ{this, "BROJ"};             // compensation number
    dh::db::Long DATUM{this, "DATUM"};             // date of the compensation
    dh::db::Text OPIS{this, "OPIS", 50};           // description, also of the entries its posting writes
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // the partner (NAZIVI)
    dh::db::Text KONTO1{this, "KONTO1", 4};        // first synthetic account
    dh::db::Text KONTO2{this, "KONTO2", 4};        // second synthetic account
    dh::db::Real IZNOS{this, "IZNOS"};             // debit total of its posting; 0 after a change
    dh::db::Long DATUMK{this, "DATUMK"};           // posting date
    dh::db::Byte PROKNJIZEN{this, "PROKNJIZEN"};   // 0 entered, 1 posted, 2 locked
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyNoCase, {&ANALITIKA, &BROJ}};
    KOMPNAL() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KOMPNAL, KN)

// One item of a compensation: an open item set off on one side.
struct KOMPSTA : dh::db::Table {
    dh::db::UShort BROJ{this, "BROJ"};               // compensation number (KN:BROJ)
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};    // KN:KONTO1 or KN:KONTO2
    dh::db::Text BROJRACUNA{this, "BROJRACUNA", 50}; // invoice number as printed
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};    // kind of the open item's link
    dh::db::Text VEZA{this, "VEZA", 10};             // the open item's link
    dh::db::Long DATUM{this, "DATUM"};               // date of the open item
    dh::db::Real DUGUJE{this, "DUGUJE"};             // set off against an open debit
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};       // set off against an open credit
    dh::db::Byte DEVIZNO{this, "DEVIZNO"};           // 1: the item is in euro
    dh::db::Real OBRKURS{this, "OBRKURS"};           // exchange rate; read by nothing
    dh::db::Real DUGEUR{this, "DUGEUR"};             // DUGUJE in euro
    dh::db::Real POTEUR{this, "POTEUR"};             // POTRAZUJE in euro
    dh::db::Text TRMESTO{this, "TRMESTO", 7};        // cost centre (TRMESTA), "000000" none
    dh::db::Text RECNO{this, "RECNO", 40};           // the item within the compensation
    dh::db::Short IDPDV{this, "IDPDV"};              // VAT record type of a VAT book entry, 0 none
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ, &DATUM, &RECNO}};
    KOMPSTA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KOMPSTA, KS)
