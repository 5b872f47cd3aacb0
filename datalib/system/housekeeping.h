// The company-database list MBASE (a local file enciphered under a password
// that the installation supplies as a setting) and the small housekeeping
// tables CHKVER (a local keyed file), DBVERZIJA, CONNTEST, APRPODACI and
// KPZAK. Their rows belong to the program that starts the libraries.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"
#include "platform/db/registry.h"

struct MBASE : dh::db::Table {
    dh::db::FixedText NAZIVFIRME{this, "NAZIVFIRME", 50};  // company name
    dh::db::FixedText SERVERNAME{this, "SERVERNAME", 50};  // SQL server of its databases
    dh::db::FixedText FOLDERNAME{this, "FOLDERNAME", 20};  // its folder
    dh::db::FieldArray<dh::db::FixedText> R{this, "R", 15, 50};  // further text slots R[1] .. R[15]
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&NAZIVFIRME}};
    dh::db::Key PO_FOLDERU{this, "PO_FOLDERU", dh::db::KeyNoCase, {&FOLDERNAME}};
    MBASE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MBASE, M)

struct CHKVER : dh::db::Table {
    dh::db::Byte REDBR{this, "REDBR"};
    dh::db::Long DATUMPROVERE{this, "DATUMPROVERE"};  // date of the check
    dh::db::FixedText VERZIJA{this, "VERZIJA", 20};   // version found
    dh::db::Byte USPESNO{this, "USPESNO"};            // 1 when the check succeeded
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&REDBR}};
    CHKVER() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(CHKVER, CHK)

struct DBVERZIJA : dh::db::Table {
    dh::db::Byte RB{this, "RB"};
    dh::db::Text VERZIJA{this, "VERZIJA", 10};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    DBVERZIJA() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(DBVERZIJA, DBV)

struct CONNTEST : dh::db::Table {
    dh::db::Byte ZNAK{this, "ZNAK"};
    dh::db::Key PO_ZNAKU{this, "PO_ZNAKU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ZNAK}};
    CONNTEST() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(CONNTEST, CT)

struct APRPODACI : dh::db::Table {
    dh::db::Byte RB{this, "RB"};
    dh::db::Text NAZIV{this, "NAZIV", 256};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    APRPODACI() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
// Its prefix APR is also the name of a shared global (the switch text), so
// the running thread's record object is named after the table instead:
// APRPODACI.RB, APRPODACI.NAZIV.
DH_DECLARE_TABLE(APRPODACI, APRPODACI)

struct KPZAK : dh::db::Table {
    dh::db::Byte RB{this, "RB"};
    dh::db::Byte ZAKLJUCANO{this, "ZAKLJUCANO"};  // 1 when locked
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    KPZAK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KPZAK, KPZ)
