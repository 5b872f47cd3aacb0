// General ledger tables: statutory-book work tables.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// VAT invoice books (KIR_DAT, always "#zzz_kpr"). One row per VAT record;
// K7 to K19 are the book's numbered columns.
struct KIR : dh::db::Table {
    dh::db::Long RB{this, "RB"};                   // 1 in every row
    dh::db::Long DATUMK{this, "DATUMK"};           // posting date of the record
    dh::db::Long DATUMI{this, "DATUMI"};           // date of the invoice
    dh::db::Text BROJRAC{this, "BROJRAC", 31};     // invoice number
    dh::db::Long DATUMP{this, "DATUMP"};           // payment date
    dh::db::Text DOBAVLJAC{this, "DOBAVLJAC", 31}; // partner's name
    dh::db::Text PIB{this, "PIB", 21};             // partner's tax number
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};   // document key of the record
    dh::db::Text OPIS{this, "OPIS", 21};
    dh::db::Short TIP{this, "TIP"};                // VAT record type
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Real OSNOVA1{this, "OSNOVA1"};         // base, special rate
    dh::db::Real OSNOVA2{this, "OSNOVA2"};         // base, general rate
    dh::db::Real PDV1{this, "PDV1"};               // VAT, special rate
    dh::db::Real PDV2{this, "PDV2"};               // VAT, general rate
    dh::db::Real K7{this, "K7"};
    dh::db::Real K8{this, "K8"};
    dh::db::Real K9{this, "K9"};
    dh::db::Real K10{this, "K10"};
    dh::db::Real K11{this, "K11"};
    dh::db::Real K12{this, "K12"};
    dh::db::Real K13{this, "K13"};
    dh::db::Real K14{this, "K14"};
    dh::db::Real K15{this, "K15"};
    dh::db::Real K16{this, "K16"};
    dh::db::Real K17{this, "K17"};
    dh::db::Real K18{this, "K18"};
    dh::db::Real K19{this, "K19"};
    dh::db::Text IZVOREPP{this, "IZVOREPP", 31};               // source code of the electronic VAT record
    dh::db::Text KLASIFIKATOREPP{this, "KLASIFIKATOREPP", 6};  // its classifier
    // The book's order. Every row carries RB 1 and a document may have VAT
    // records of several types on one date, so the key keeps such rows
    // together instead of refusing all but the first.
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&RB, &DATUMI, &DOKUMENT}};
    KIR() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KIR, KI)

// Wholesale turnover book (KEPO_DAT): one row per goods document.
struct KEPO : dh::db::Table {
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};   // warehouse, kind, number
    dh::db::Text RACUN{this, "RACUN", 11};         // invoice number of the VAT record
    dh::db::Text KOMITENT{this, "KOMITENT", 21};   // partner
    dh::db::Real ZADUZENJE{this, "ZADUZENJE"};     // charge
    dh::db::Real RAZDUZENJE{this, "RAZDUZENJE"};   // discharge
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Text RECNO{this, "RECNO", 40};         // identifier made by the server
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DATUM, &RECNO}};
    KEPO() : Table(def()) { PO_DATUMU.setDescription("KEP:Po_Datumu"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KEPO, KEP)

// A shop's trade book (TKNJIGA_DAT), numbered 1, 2, 3 in date order.
struct TKnjiga : dh::db::Table {
    dh::db::Long RB{this, "RB"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 101};
    dh::db::Real ZADUZENJE{this, "ZADUZENJE"};      // retail value brought in
    dh::db::Real RAZDUZENJE{this, "RAZDUZENJE"};    // amount realised
    dh::db::Long DATUMUPLATE{this, "DATUMUPLATE"};  // date of a payment
    dh::db::Real IZNOSUPLATE{this, "IZNOSUPLATE"};  // amount of a payment
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &RB}};
    TKnjiga() : Table(def()) {
        PO_RB.setDescription("TKN:Po_RB");
        PO_DATUMU.setDescription("TKN:Po_Datumu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TKnjiga, TKN)

// Staging table of the trade book (TTKNJIGA_DAT): RB is a base by origin
// (100000 turnover, 200000 to 260000 ledger payments, 300000 sub-ledger
// payments) plus the running number.
struct TTKnjiga : dh::db::Table {
    dh::db::Long RB{this, "RB"};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 101};
    dh::db::Real ZADUZENJE{this, "ZADUZENJE"};
    dh::db::Real RAZDUZENJE{this, "RAZDUZENJE"};
    dh::db::Long DATUMUPLATE{this, "DATUMUPLATE"};
    dh::db::Real IZNOSUPLATE{this, "IZNOSUPLATE"};
    dh::db::Text MAGACIN{this, "MAGACIN", 4};        // shop document: warehouse or shop
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};  // its kind
    dh::db::Text BROJ{this, "BROJ", 6};              // its number
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &RB}};
    TTKnjiga() : Table(def()) {
        PO_RB.setDescription("TTK:Po_RB");
        PO_DATUMU.setDescription("TTK:Po_Datumu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TTKnjiga, TTK)

// The book of decisions.
struct Odluke : dh::db::Table {
    dh::db::Text ODLUKA{this, "ODLUKA", 4096};           // title and text
    dh::db::Short RB{this, "RB"};                        // entry number
    dh::db::Text NAZIVORGANA{this, "NAZIVORGANA", 31};   // body that adopted it
    dh::db::Long DATUMODLUKE{this, "DATUMODLUKE"};       // date of adoption
    dh::db::Text ZAVODNIBROJ{this, "ZAVODNIBROJ", 26};   // filing number
    dh::db::Long DATUMPOCETKA{this, "DATUMPOCETKA"};     // applies from
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    Odluke() : Table(def()) { PO_RB.setDescription("ODL:Po_RB"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Odluke, ODL)
