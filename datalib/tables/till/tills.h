// The till register KASE: one row per till of a shop, by shop code and till
// number, with the settings of the till's fiscal device as they were entered
// (the till software reads them; the system only keeps them).
//
// A shop code that is given must be in PRODAV. A till with receipts can be
// neither deleted nor given another shop or number.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The tills of all shops.
struct KASE : dh::db::Table {
    dh::db::Text SHPRO{this, "SHPRO", 4};               // shop code, three digits (PRODAV)
    dh::db::Short IDKASE{this, "IDKASE"};               // till number within the shop
    dh::db::Text NAZIV{this, "NAZIV", 31};              // till name
    dh::db::Text PROIZVODJAC{this, "PROIZVODJAC", 21};  // kind of fiscalisation: "eFiskal" or the device maker
    dh::db::Text TOKEN{this, "TOKEN", 37};              // access token of the fiscal service
    dh::db::Text APIURL{this, "APIURL", 501};           // address of the fiscal service
    dh::db::Text APILPFR{this, "APILPFR", 501};         // address of the local fiscal processor
    dh::db::Text PIN{this, "PIN", 7};
    dh::db::Text JID{this, "JID", 9};
    dh::db::Text LOZINKA{this, "LOZINKA", 20};          // payment methods allowed: "SVI" or codes ("0145")
    dh::db::Text PAK{this, "PAK", 10};
    dh::db::Text PRINTERNAME{this, "PRINTERNAME", 129}; // printer of the fiscal reports
    dh::db::Text SIRINATRAKE{this, "SIRINATRAKE", 6};   // paper width: "40-60", "60-80", "A4"
    dh::db::Byte AUTOPIN{this, "AUTOPIN"};              // 1: automatic sign-in
    dh::db::Byte SAMOOBUKA{this, "SAMOOBUKA"};          // left margin in mm on a paper roll
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyExcludeEmpty,
                      {&SHPRO, &IDKASE}};
    KASE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KASE, KASE)
