// VAT tables: the positions of the POPDV annex of the VAT return.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// POPDV is the company's list, POPDVSH its template: a table of the company
// database that the installation fills with the standard positions and from
// which an empty POPDV is loaded. A record type names its position by
// TIP:ID_POPDV = POPDV:ID, a link without rules.
#pragma once

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// One line of the POPDV annex: its position number as text ("7.2"), its title
// and its fixed order number, 1 to 122, by which the VAT-return computation
// and the XML return address it. ID and REDBR are each unique. The SQL
// columns are named REDBR, ID and NAZIV, as the set copies expect.
struct POPDV : dh::db::Table {
    dh::db::Text ID{this, "ID", 10};           // position number as text
    dh::db::Text NAZIV{this, "NAZIV", 1024};   // title of the position
    dh::db::Short REDBR{this, "REDBR"};        // order number, 1 .. 122
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    dh::db::Key PO_REDBR{this, "PO_REDBR", dh::db::KeyNoCase, {&REDBR}};
    POPDV() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPDV, POPDV)

// The template of the POPDV positions, filled by the installation and only
// ever read, in PO_ID order, when an empty company list is loaded.
struct POPDVSH : dh::db::Table {
    dh::db::Text ID{this, "ID", 10};           // becomes POPDV:ID
    dh::db::Text NAZIV{this, "NAZIV", 1024};   // becomes POPDV:NAZIV
    dh::db::Short REDBR{this, "REDBR"};        // becomes POPDV:REDBR
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    POPDVSH() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPDVSH, SHPOP)
