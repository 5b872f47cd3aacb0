// The head of a shop's stock count POPPRON: one per shop, counting worker
// and day. Its shop must be in PRODAV and its worker in RADNICI (a blank
// shop or worker 0 passes); a head with count lines (POPPROS) can be
// neither deleted nor moved to another shop, worker or day.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Shop stock count heads.
struct POPPRON : dh::db::Table {
    dh::db::Text SHPRO{this, "SHPRO", 4};    // shop (PRODAV)
    dh::db::Short SHRAD{this, "SHRAD"};      // counting worker (RADNICI)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHPRO, &SHRAD, &DATUM}};
    explicit POPPRON(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPPRON, PN)
