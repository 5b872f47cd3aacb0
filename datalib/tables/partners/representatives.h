// Sales representatives (KOMERC), to whom partners are assigned through
// NAZ:SH_KOM, and the printed blank loyalty cards (KPRB), whose largest
// number gives the next card its number. A representative can be deleted or
// recoded while partners still name it: the partner register looks it up
// without a rule.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// A sales representative.
struct KOMERC : dh::db::Table {
    dh::db::Text SIFRA{this, "SIFRA", 5};        // code, up to four characters
    dh::db::Text IME{this, "IME", 30};           // first name and surname
    dh::db::Text USERNAME{this, "USERNAME", 36}; // the representative's login name
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    KOMERC() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KOMERC, KMC)

// One printed blank loyalty card. The first number is 99000001.
struct KPRB : dh::db::Table {
    dh::db::ULong SIFRA{this, "SIFRA"};        // card number
    dh::db::Text STAMPAO{this, "STAMPAO", 36}; // user who printed it
    dh::db::Text VREME{this, "VREME", 21};     // date and time of the print as text
    dh::db::Byte UNET{this, "UNET"};           // 0; set by nothing
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    KPRB() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KPRB, KPRB)
