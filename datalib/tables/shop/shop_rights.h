// PPRAVAT: the logged-in user's shop rights, one row per shop code with a
// right flag (not 0: the user may work with the shop). A shop without a row
// is a shop without the right. Its SQL name is what PPRAVAT_DAT holds, which
// the host sets (and fills) per user; the engine layer turns that name into
// a plain identifier, so no text of the setting reaches SQL unchecked.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct PPRAVAT : dh::db::Table {
    dh::db::Text SIFRAPRO{this, "SIFRAPRO", 4};  // shop code, three digits
    dh::db::Byte PRAVO{this, "PRAVO"};           // not 0: the user may work with the shop
    dh::db::Key PO_PRO{this, "PO_PRO", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRAPRO}};
    explicit PPRAVAT(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PPRAVAT, PPT)
