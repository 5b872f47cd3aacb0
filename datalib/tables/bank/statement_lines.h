// The lines of the bank statements (BKPROMET), as far as the VAT return and
// the farmers' compensation lists read them by SQL.
#pragma once
#include "platform/db/registry.h"

struct BKPROMET : dh::db::Table {
    dh::db::Short IZVOD{this, "IZVOD"};              // statement number
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};    // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};    // analytic account
    dh::db::Long DATUM{this, "DATUM"};               // date (day number)
    dh::db::Text OPIS{this, "OPIS", 16};             // description
    dh::db::Text DUGPOT{this, "DUGPOT", 2};          // side: "D" debit
    dh::db::Real DUGUJE{this, "DUGUJE"};             // debit amount
    dh::db::Text NAZIVK{this, "NAZIVK", 51};         // partner name
    dh::db::Short IDPDV{this, "IDPDV"};              // VAT record type of the line
    BKPROMET() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(BKPROMET, BKP)
