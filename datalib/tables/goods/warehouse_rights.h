// The logged-in user's warehouse rights and the numbered lists.
//
// MPRAVAT: one row per warehouse code with a right flag (not 0: the user may
// work in the warehouse); its SQL name is what MPRAVAT_DAT holds, which the
// host sets and fills. A warehouse without a row is a warehouse without the
// right.
// Brojevi: the header of a numbered list (number, date, description); its
// lines (SGOTOV) follow a change of the number, and a list with lines cannot
// be deleted.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct MPRAVAT : dh::db::Table {
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};  // warehouse code
    dh::db::Byte PRAVO{this, "PRAVO"};           // not 0: the user may work in it
    dh::db::Key PO_MAG{this, "PO_MAG", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAMAG}};
    explicit MPRAVAT(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MPRAVAT, MPT)

struct Brojevi : dh::db::Table {
    dh::db::Long BROJ{this, "BROJ"};        // list number (n05)
    dh::db::Long DATUM{this, "DATUM"};      // date of the list
    dh::db::Text OPIS{this, "OPIS", 31};    // description
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&BROJ}};
    Brojevi() : Table(def()) { PO_BROJU.setDescription("BRO:Po_Broju"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Brojevi, BRO)
