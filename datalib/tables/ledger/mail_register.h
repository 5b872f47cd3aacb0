// General ledger tables: mail register and letters.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers (datalib/tables/ledger/
// ledger_tables.h says what the managers add in general).
//
// Posta checks its code fields against their code tables (message 18).
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Kinds of mail: one book of the register each.
struct VPoste : dh::db::Table {
    dh::db::Short VRSTA{this, "VRSTA"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Byte TRAJNO{this, "TRAJNO"};  // 1: valid for several business years
    dh::db::Key PO_VRSTI{this, "PO_VRSTI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VRSTA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    VPoste() : Table(def()) {
        PO_VRSTI.setDescription("VPO:Po_Vrsti");
        PO_NAZIVU.setDescription("VPO:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(VPoste, VPO)

// Senders and addressees of the register and of letters.
struct PStranke : dh::db::Table {
    dh::db::Long SIFRA{this, "SIFRA"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text ADRESA{this, "ADRESA", 31};
    dh::db::Text MESTO{this, "MESTO", 31};
    dh::db::Text PTT{this, "PTT", 6};
    dh::db::Text KONTAKT{this, "KONTAKT", 31};
    dh::db::Text TELEFON{this, "TELEFON", 21};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    dh::db::Key PO_MESTU{this, "PO_MESTU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&MESTO, &NAZIV}};
    PStranke() : Table(def()) {
        PO_SIFRI.setDescription("PST:Po_Sifri");
        PO_NAZIVU.setDescription("PST:Po_Nazivu");
        PO_MESTU.setDescription("PST:Po_Mestu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PStranke, PST)

// The mail register. Fields 1 (kind) and 3 (party) are checked against
// VPoste and PStranke; 0 means none.
struct Posta : dh::db::Table {
    dh::db::Short VRSTA{this, "VRSTA"};                  // kind (book)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Long SIFRA{this, "SIFRA"};                   // party, 0 none
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Text DELBR{this, "DELBR", 40};               // filing number, unique in the register
    dh::db::Text TM{this, "TM", 7};                      // cost centre
    dh::db::Text REGISTRATOR{this, "REGISTRATOR", 20};   // binder
    dh::db::Text NAPOMENA{this, "NAPOMENA", 30};
    dh::db::Text DATOTEKA{this, "DATOTEKA", 100};        // path of an attached file
    dh::db::Key PO_DELBR{this, "PO_DELBR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DELBR}};
    dh::db::Key PO_VRSTI{this, "PO_VRSTI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&VRSTA, &DATUM, &SIFRA, &DELBR}};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SIFRA, &DATUM, &DELBR}};
    Posta() : Table(def()) {
        PO_VRSTI.setDescription("POS:Po_Vrsti");
        PO_SIFRI.setDescription("POS:Po_Sifri");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Posta, POS)

// Letters as rich-text documents, with placeholders for a party's data.
struct Pisma : dh::db::Table {
    dh::db::Text TEKST{this, "TEKST", 7990};
    dh::db::Short ID{this, "ID"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    Pisma() : Table(def()) {
        PO_ID.setDescription("PIS:Po_Id");
        PO_NAZIVU.setDescription("PIS:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Pisma, PIS)

// Letters prepared for print: copies of Pisma rows.
struct TPisma : dh::db::Table {
    dh::db::Text TEKST{this, "TEKST", 7990};
    dh::db::Short ID{this, "ID"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};
    TPisma() : Table(def()) {
        PO_ID.setDescription("TPI:Po_Id");
        PO_NAZIVU.setDescription("TPI:Po_Nazivu");
    }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TPisma, TPI)

// Places with four amounts; used by no procedure yet.
struct MESTA : dh::db::Table {
    dh::db::Text MESTO{this, "MESTO", 5};
    dh::db::Text NAZIV{this, "NAZIV", 41};
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Real IZNOS_A{this, "IZNOS_A"};
    dh::db::Real IZNOS_RN{this, "IZNOS_RN"};
    dh::db::Real IZNOS_RO{this, "IZNOS_RO"};
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Key BY_MESTO{this, "BY_MESTO", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MESTO}};
    MESTA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MESTA, MES)

// Numbered long text lines (LET_TMP_DAT); used by no procedure yet.
struct LET_TMP : dh::db::Table {
    dh::db::Text TEKST{this, "TEKST", 8192};
    dh::db::Long REDBR{this, "REDBR"};
    dh::db::Key PO_REDBR{this, "PO_REDBR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&REDBR}};
    LET_TMP() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(LET_TMP, LETTMP)
