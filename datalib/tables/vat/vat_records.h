// VAT tables: VAT records and the VAT split of incoming invoices.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// PDVEVID checks PDV:TIP against the record types, also before every Insert
// and Update through the file manager (message 18, nothing written).
// PDVEVIDX names a record type by a link without rules: deleting or
// renumbering a type leaves split rows as they are.
#pragma once
#include <cstdint>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// One VAT record: a VAT-bearing document (or one part of it) of a record
// type, with its total, the bases and the VAT at the special rate (1) and at
// the general rate (2). DOKUMENT is unique in the table; its first characters
// name the writer ("G" general-ledger vouchers, "F" invoices, ...). PDV:TIP
// (field 1) must be 0 or a type of TIPEVID. Statements insert rows without
// naming the columns: the field order is the column order.
struct PDVEVID : dh::db::Table {
    dh::db::Short TIP{this, "TIP"};                             // record type (0 unchecked)
    dh::db::Long DATUM{this, "DATUM"};                          // date of the record (day number)
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};                // document code, unique
    dh::db::Text OPIS{this, "OPIS", 21};                        // description
    dh::db::Text RACUN{this, "RACUN", 11};                      // invoice number as the books show it
    dh::db::Text KOMITENT{this, "KOMITENT", 21};                // partner's name
    dh::db::Text PIB{this, "PIB", 16};                          // partner's tax number
    dh::db::DecimalField IZNOS{this, "IZNOS", 8, 2};            // total including VAT
    dh::db::DecimalField OSNOVA1{this, "OSNOVA1", 8, 2};        // base at the special rate
    dh::db::DecimalField OSNOVA2{this, "OSNOVA2", 8, 2};        // base at the general rate
    dh::db::DecimalField PDV1{this, "PDV1", 8, 2};              // VAT at the special rate
    dh::db::DecimalField PDV2{this, "PDV2", 8, 2};              // VAT at the general rate
    dh::db::Byte COMP{this, "COMP"};                            // 1: written by a document's posting
    dh::db::Long DATUM_K{this, "DATUM_K"};                      // second date of the document (0 none)
    dh::db::Long DATUM_P{this, "DATUM_P"};                      // payment date (0 none)
    dh::db::Real PRE1{this, "PRE1"};                            // 0; read by nothing
    dh::db::Real PRE2{this, "PRE2"};                            // 0; read by nothing
    dh::db::Text IZVOREPP{this, "IZVOREPP", 31};                // source group in the input-tax record
    dh::db::Byte ZBIRNA{this, "ZBIRNA"};                        // 1: aggregate record ticked
    dh::db::Byte POJEDINACNA{this, "POJEDINACNA"};              // 1: individual record ticked
    dh::db::Text POZICIJAZBIRNA{this, "POZICIJAZBIRNA", 51};    // blank; read by nothing
    dh::db::Text CALCULATIONNUMBER{this, "CALCULATIONNUMBER", 21};  // blank; read by nothing
    dh::db::Key PO_TIP{this, "PO_TIP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&TIP, &DATUM, &DOKUMENT}};
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyNoCase, {&DOKUMENT}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &DOKUMENT}};
    PDVEVID() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVEVID, PDV)

// One part of the VAT split of an incoming invoice: the invoice (warehouse
// code and number, "08812345"), the part's number from 1, its record type and
// its amounts, which the invoice's posting copies into a VAT record of its
// own. The fields after PDV2 are carried but never given a value.
struct PDVEVIDX : dh::db::Table {
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};                // the incoming invoice
    dh::db::Byte REDBR{this, "REDBR"};                          // number of the part, from 1
    dh::db::Short TIP{this, "TIP"};                             // record type of the part
    dh::db::DecimalField IZNOS{this, "IZNOS", 8, 2};            // total including VAT
    dh::db::DecimalField OSNOVA1{this, "OSNOVA1", 8, 2};        // base at the special rate
    dh::db::DecimalField OSNOVA2{this, "OSNOVA2", 8, 2};        // base at the general rate
    dh::db::DecimalField PDV1{this, "PDV1", 8, 2};              // VAT at the special rate
    dh::db::DecimalField PDV2{this, "PDV2", 8, 2};              // VAT at the general rate
    dh::db::Real PRE1{this, "PRE1"};                            // 0; read by nothing
    dh::db::Real PRE2{this, "PRE2"};                            // 0; read by nothing
    dh::db::Text IZVOREPP{this, "IZVOREPP", 31};                // blank; read by nothing
    dh::db::Byte ZBIRNA{this, "ZBIRNA"};                        // 0; read by nothing
    dh::db::Byte POJEDINACNA{this, "POJEDINACNA"};              // 0; read by nothing
    dh::db::Text POZICIJAZBIRNA{this, "POZICIJAZBIRNA", 51};    // blank; read by nothing
    dh::db::Text CALCULATIONNUMBER{this, "CALCULATIONNUMBER", 21};  // blank; read by nothing
    dh::db::Key PO_DOKUMENTU{this, "PO_DOKUMENTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DOKUMENT, &REDBR}};
    PDVEVIDX() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVEVIDX, PDVX)
