// The company's own bank accounts (RACUNI), which payment orders and
// invoices name.
#pragma once
#include "platform/db/registry.h"

struct RACUNI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};  // read only by the account form
    dh::db::Text RACUN{this, "RACUN", 21};    // the account number
    dh::db::Key PO_RACUNU{this, "PO_RACUNU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RACUN}};
    RACUNI() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(RACUNI, RAC)
