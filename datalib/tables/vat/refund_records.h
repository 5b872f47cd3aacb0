// VAT tables: records of VAT refunds on the REF-4 form.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// A header (REF4N) owns its invoice lines (REF4S) by its record number: it
// can be neither deleted nor renumbered while a line carries the number
// (messages 36 and 37). A line whose number matches no header is stored.
#pragma once

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The header of a REF-4 record: its number, buyer, date and shop.
struct REF4N : dh::db::Table {
    dh::db::Long EVIDBROJ{this, "EVIDBROJ"};   // record number
    dh::db::Text KUPAC{this, "KUPAC", 30};     // the buyer
    dh::db::Long DATUM{this, "DATUM"};         // date of the record (day number)
    dh::db::Text SHPRO{this, "SHPRO", 4};      // shop code
    dh::db::Key PO_EVIBROJ{this, "PO_EVIBROJ", dh::db::KeyPrimary | dh::db::KeyNoCase, {&EVIDBROJ}};
    REF4N() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(REF4N, R4N)

// One invoice of a REF-4 record; RECNO tells lines with the same invoice
// number apart.
struct REF4S : dh::db::Table {
    dh::db::Long EVIDBROJ{this, "EVIDBROJ"};       // record number of the header
    dh::db::Text BR_RACUNA{this, "BR_RACUNA", 10}; // invoice number
    dh::db::Long DATUM{this, "DATUM"};             // invoice date (day number)
    dh::db::Real STOPA_PDV{this, "STOPA_PDV"};     // VAT rate
    dh::db::Real IZNOS_PDV{this, "IZNOS_PDV"};     // VAT amount
    dh::db::Real VREDNOST{this, "VREDNOST"};       // value of the invoice
    dh::db::Text RECNO{this, "RECNO", 40};         // reference of the line
    dh::db::Key PO_EVIDBROJU{this, "PO_EVIDBROJU", dh::db::KeyPrimary | dh::db::KeyNoCase,
                             {&EVIDBROJ, &BR_RACUNA, &RECNO}};
    REF4S() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(REF4S, R4S)
