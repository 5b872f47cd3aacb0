// Second definitions over partner tables, for procedures that hold a second
// row beside the one in the base table's buffer. Each is a table of its own
// to the managers: its own buffer, managers and relations, no field checks.
//   - PNAZIV over the partner register NAZIVI (the carrier or second partner
//     of a document). Its one rule: a partner who is the carrier of crop
//     transport items (OTPREM) can be neither deleted nor given another code
//     through PNAZIV; what NAZIVI's relations say does not apply to it.
//   - AOSTAVKE over the open-items work table named by OSTAVKE_DAT (read at
//     every open, as for OSTAVKE); no relations.
// The second view of the partner entries, SKPROMETALIAS, is declared with
// SKPROMET in partner_tables.h.
#pragma once
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "platform/db/registry.h"

// A second partner row, over "NAZIVI".
struct PNAZIV : NAZIVI {
    PNAZIV() : NAZIVI(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PNAZIV, PNA)

// A second row of the open-items work table (the layout of OSTAVKE).
struct AOSTAVKE : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};  // synthetic account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // partner
    dh::db::Text NALOG{this, "NALOG", 7};          // voucher
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};  // kind of the link
    dh::db::Text VEZA{this, "VEZA", 10};           // the open item
    dh::db::Long DATUM{this, "DATUM"};             // date
    dh::db::Long VALUTA{this, "VALUTA"};           // due date
    dh::db::Byte SIMBOL{this, "SIMBOL"};           // posting symbol
    dh::db::Text OPIS{this, "OPIS", 16};           // text
    dh::db::Text DUGPOT{this, "DUGPOT", 2};        // side
    dh::db::Real IZNOS{this, "IZNOS"};             // amount
    dh::db::Real IZNOS_R{this, "IZNOS_R"};         // remaining amount
    dh::db::Byte STATUS{this, "STATUS"};
    dh::db::Long KASNI{this, "KASNI"};             // days late
    dh::db::Real DUGUJE{this, "DUGUJE"};           // debit
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // credit
    dh::db::Text BRRACUNA{this, "BRRACUNA", 21};   // supplier's invoice number
    dh::db::Key PO_VEZI{this, "PO_VEZI", dh::db::KeyPrimary | dh::db::KeyNoCase,
                        {&SINTETIKA, &ANALITIKA, &VRSTAVEZE, &VEZA}};
    dh::db::Key PO_VALUTI{this, "PO_VALUTI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                          {&VALUTA, &SINTETIKA, &ANALITIKA}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&SINTETIKA, &ANALITIKA, &DATUM, &VRSTAVEZE, &VEZA}};
    AOSTAVKE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(AOSTAVKE, AOST)
