// SKPROTMP: the per-user work table of the exchange-difference card, a copy
// of one partner's foreign-currency entries in the layout of SKPROMET (the
// same 23 fields in the same order, so the card copies rows with one
// INSERT ... SELECT of every column). LASTUSER marks an entry for the print.
// Its SQL name is SKPROTMP_DAT, read at every open, create and removal. No
// relations, no field checks.
#pragma once
#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/partner_tables.h"
#include "platform/db/registry.h"

struct SKPROTMP : SKPROMET {
    SKPROTMP() : SKPROMET(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SKPROTMP, SKPT)
