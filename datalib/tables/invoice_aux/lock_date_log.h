// The log of lock-date changes YZDATLOG: who changed the lock date, from
// which workstation and when, with the dates and day count that go with it.
// The system itself writes no row; it has no relations and no field checks.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct YZDATLOG : dh::db::Table {
    dh::db::Text USERNAME{this, "USERNAME", 36};
    dh::db::Text COMPUTERNAME{this, "COMPUTERNAME", 36};
    dh::db::Text IP{this, "IP", 33};
    dh::db::Text VREME{this, "VREME", 21};          // date and time of the change
    dh::db::Text ZDATUM{this, "ZDATUM", 11};        // the lock date as text
    dh::db::Text RECNO{this, "RECNO", 40};          // tells rows of one moment apart
    dh::db::Long DATPROM{this, "DATPROM"};          // day of the change
    dh::db::Long DATZAD{this, "DATZAD"};            // the lock date
    dh::db::Long BRDANA{this, "BRDANA"};            // number of days
    dh::db::Key PO_VREME{this, "PO_VREME", dh::db::KeyPrimary | dh::db::KeyNoCase, {&VREME, &RECNO}};
    explicit YZDATLOG(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(YZDATLOG, YZD)
