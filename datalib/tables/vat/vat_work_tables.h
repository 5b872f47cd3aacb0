// VAT tables: the work tables of the VAT return, of its POPDV annex and of
// the list of farmers' VAT compensation (position 7.2).
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// Each table is named by a process-wide name global, read at every open,
// create and removal: REKAOP by REKAOP_DAT, POPDVX and its second view
// POPDVXAlias by POPDVX_DAT, POPDVXS by POPDVXS_DAT, PDVEVIDT by PDV72_DAT.
// Their users set the global first, to dh::datalib::WorkTableName() of
// "tmppdv", "tmppopdv", "tmppopdvs" or "tmppdv72" ("#zzz_tmppdv" and so on:
// a temporary table of the thread's connection; with character 8 of
// OP_SISTEM "X" a permanent table with a name of its own), then create the
// table, fill it by SQL and remove it when their window closes. Messages
// name such a table by the SQL name in force. The tables are opened without
// checking their columns against the server.
#pragma once

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// One position of the VAT return (AOP number) with its amount for the
// period. The position texts (MatAOP) name the rows by MAT:AOP = REK:AOP_01.
struct REKAOP : dh::db::Table {
    dh::db::Short AOP_01{this, "AOP_01"};   // return position, never 0
    dh::db::Real IZNOS{this, "IZNOS"};      // amount of the position
    dh::db::Key PO_AOP{this, "PO_AOP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&AOP_01}};
    REKAOP() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(REKAOP, REK)

// One line of the computed POPDV annex: the position copied from POPDV and
// its amounts (1 the special rate, 2 the general rate). Statements insert
// rows without naming the columns: the field order is the column order.
struct POPDVX : dh::db::Table {
    dh::db::Short REDBR{this, "REDBR"};                    // order number of the position
    dh::db::Text ID{this, "ID", 10};                       // position number as text
    dh::db::Text NAZIV{this, "NAZIV", 1024};               // title of the position
    dh::db::DecimalField IZNOS{this, "IZNOS", 8, 2};       // the amount of a one-value position
    dh::db::DecimalField OSNOVA1{this, "OSNOVA1", 8, 2};   // base at the special rate
    dh::db::DecimalField OSNOVA2{this, "OSNOVA2", 8, 2};   // base at the general rate
    dh::db::DecimalField PDV1{this, "PDV1", 8, 2};         // VAT at the special rate
    dh::db::DecimalField PDV2{this, "PDV2", 8, 2};         // VAT at the general rate
    dh::db::Real PRE1{this, "PRE1"};                       // always 0
    dh::db::Real PRE2{this, "PRE2"};                       // always 0
    dh::db::Key PO_ID{this, "PO_ID", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ID}};
    dh::db::Key PO_REDBR{this, "PO_REDBR", dh::db::KeyNoCase, {&REDBR}};
    explicit POPDVX(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPDVX, PO)

// The annex's sums by the record types' second position (TIP:ID_SPEC), in
// the layout of POPDVX, added into POPDVX once filled.
struct POPDVXS : POPDVX {
    POPDVXS() : POPDVX(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPDVXS, PO1)

// A second view of POPDVX with a buffer and key position of its own: the
// annex's totals read their source rows through it while the target row sits
// in the POPDVX buffer.
struct POPDVXAlias : POPDVX {
    POPDVXAlias() : POPDVX(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(POPDVXAlias, POA)

// One item of the farmers' VAT compensation of a period: a copy of a VAT
// record (PDVEVID from TIP to PRE2) or a compensation payment taken from a
// bank-statement line, told apart from rows of the same date and code by
// RECID, a new GUID per row. The key is named PO_TIP but orders by date and
// code.
struct PDVEVIDT : dh::db::Table {
    dh::db::Short TIP{this, "TIP"};                        // record type; 99 for statement lines
    dh::db::Long DATUM{this, "DATUM"};                     // date (day number)
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};           // document code or statement number
    dh::db::Text OPIS{this, "OPIS", 21};                   // description
    dh::db::Text RACUN{this, "RACUN", 11};                 // invoice number
    dh::db::Text KOMITENT{this, "KOMITENT", 21};           // the farmer's name
    dh::db::Text PIB{this, "PIB", 16};                     // the farmer's identification number
    dh::db::DecimalField IZNOS{this, "IZNOS", 8, 2};       // total
    dh::db::DecimalField OSNOVA1{this, "OSNOVA1", 8, 2};   // base of the compensation
    dh::db::DecimalField OSNOVA2{this, "OSNOVA2", 8, 2};   // base at the general rate
    dh::db::DecimalField PDV1{this, "PDV1", 8, 2};         // the compensation
    dh::db::DecimalField PDV2{this, "PDV2", 8, 2};         // VAT at the general rate
    dh::db::Byte COMP{this, "COMP"};                       // owner mark of the VAT record
    dh::db::Long DATUM_K{this, "DATUM_K"};                 // second date
    dh::db::Long DATUM_P{this, "DATUM_P"};                 // payment date
    dh::db::Real PRE1{this, "PRE1"};                       // 0
    dh::db::Real PRE2{this, "PRE2"};                       // 0
    dh::db::Text RECID{this, "RECID", 40};                 // row identifier (GUID text)
    dh::db::Key PO_TIP{this, "PO_TIP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DATUM, &DOKUMENT, &RECID}};
    PDVEVIDT() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVEVIDT, PDVT)
