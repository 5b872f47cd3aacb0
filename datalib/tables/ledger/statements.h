// General ledger tables: financial statement position tables.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
//
// BS and BU open with write access denied to others (OpenMode 0x22) unless
// the opener set a mode of its own before the first use.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Balance-sheet work table (BS_DAT).
struct BS : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};        // account groups, first line
    dh::db::Text GRUPA2{this, "GRUPA2", 16};        // account groups, second line
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};  // caption, first line
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};  // caption continued or formula
    dh::db::Short AOP{this, "AOP"};                 // position number
    dh::db::Real TEKUCA{this, "TEKUCA"};            // current year
    dh::db::Real PRETHODNA{this, "PRETHODNA"};      // previous year
    dh::db::Real PRETHODNAPS{this, "PRETHODNAPS"};  // previous year's opening
    dh::db::Short AP{this, "AP"};                   // 0 assets, 1 liabilities
    dh::db::Short RB{this, "RB"};                   // row order
    dh::db::Short NAPOMENA{this, "NAPOMENA"};       // note number
    dh::db::Key SAMOAOP{this, "SAMOAOP", dh::db::KeyNoCase, {&AOP}};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    BS() : Table(def()) {
        SAMOAOP.setDescription("BS:SamoAOP");
        PO_RB.setDescription("BS:Po_RB");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BS, BS)

// Income-statement work table (BU_DAT).
struct BU : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Real TEKUCA{this, "TEKUCA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Short AP{this, "AP"};
    dh::db::Short RB{this, "RB"};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key SAMOAOP{this, "SAMOAOP", dh::db::KeyNoCase, {&AOP}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    BU() : Table(def()) { SAMOAOP.setDescription("BU:SamoAOP"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BU, BU)

// Statement work table TG (TG_DAT); filled by no procedure yet.
struct TG : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Real TEKUCA{this, "TEKUCA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Short AP{this, "AP"};
    dh::db::Short RB{this, "RB"};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    TG() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TG, TG)

// Statement work table OSREZ (OSREZ_DAT); filled by no procedure yet.
struct OSREZ : dh::db::Table {
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Real TEKUCA{this, "TEKUCA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Short AP{this, "AP"};
    dh::db::Short RB{this, "RB"};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    dh::db::Key PO_ARB{this, "PO_ARB", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&AP, &RB}};
    OSREZ() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OSREZ, OSREZ)

// Kept position lists of the four statements.
struct BSSH : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Real PRETHODNAPS{this, "PRETHODNAPS"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    BSSH() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BSSH, BSSH)

// The position-list shape of BUSH, TGSH and OSREZSH: BSSH less PRETHODNAPS.
struct StatementPositionList : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Short AOP{this, "AOP"};
    dh::db::Text GRUPA1{this, "GRUPA1", 16};
    dh::db::Text GRUPA2{this, "GRUPA2", 16};
    dh::db::Text POZICIJA1{this, "POZICIJA1", 46};
    dh::db::Text POZICIJA2{this, "POZICIJA2", 46};
    dh::db::Short NAPOMENA{this, "NAPOMENA"};
    dh::db::Real PRETHODNA{this, "PRETHODNA"};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    explicit StatementPositionList(const dh::db::TableInfo& d) : Table(d) {}
};

struct BUSH : StatementPositionList {
    BUSH() : StatementPositionList(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BUSH, BUSH)

struct TGSH : StatementPositionList {
    TGSH() : StatementPositionList(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TGSH, TGSH)

struct OSREZSH : StatementPositionList {
    OSREZSH() : StatementPositionList(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OSREZSH, ORSH)

// Position fills: a local data file "FIN\POPUNJEN" with the caption as a
// memo beside the record. All three keys leave out rows whose key fields are
// all zero or blank.
struct POPUNJEN : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Byte SIFRA{this, "SIFRA"};               // code grouping the positions
    dh::db::FixedText FORMULA{this, "FORMULA", 30};  // the position's formula
    dh::db::FixedText KONTA{this, "KONTA", 60};      // the accounts of the position
    dh::db::Short AOP{this, "AOP"};                  // position number
    dh::db::Real PDUG{this, "PDUG"};
    dh::db::Real PPOT{this, "PPOT"};
    dh::db::Real PSALDO{this, "PSALDO"};
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real SALDO{this, "SALDO"};
    dh::db::BlobField POZICIJA{this, "POZICIJA"};    // memo: the caption, up to 145 characters
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyDuplicates | dh::db::KeyNoCase | dh::db::KeyExcludeEmpty,
                         {&SIFRA, &KONTA}};
    dh::db::Key PO_AOP{this, "PO_AOP", dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&SIFRA, &AOP}};
    dh::db::Key BY_AOP{this, "BY_AOP", dh::db::KeyNoCase | dh::db::KeyExcludeEmpty, {&AOP}};
    POPUNJEN() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPUNJEN, POP)

// Position texts by position number; parent of the VAT return's REKAOP rows.
struct MatAOP : dh::db::Table {
    dh::db::Short AOP{this, "AOP"};
    dh::db::Text OPIS{this, "OPIS", 51};
    dh::db::Key PO_AOP{this, "PO_AOP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&AOP}};
    MatAOP() : Table(def()) { PO_AOP.setDescription("MAT:Po_aop"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MatAOP, MAT)
