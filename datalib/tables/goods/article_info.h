// ARTINFO: additional information about a catalogue article (warehouse
// "099"): a free-text note and two large objects for a longer description
// and a photograph. At most one row per article code; no relation ties it to
// the article register.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct ARTINFO : dh::db::Table {
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};       // catalogue article code
    dh::db::Text NAPOMENA{this, "NAPOMENA", 1024};  // free-text note
    dh::db::BlobField INFO{this, "INFO"};           // longer description
    dh::db::BlobField PHOTO{this, "PHOTO"};         // photograph
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL}};
    ARTINFO() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ARTINFO, AI)
