// The references of an invoice to earlier invoices (FAKREF): the advance
// invoices a final invoice settles, the invoices a credit or debit note
// corrects. One row per referenced number; an invoice that has references
// can be neither deleted nor renumbered.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct FAKREF : dh::db::Table {
    dh::db::Text MAGACIN{this, "MAGACIN", 4};                // the referring invoice's key
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text BROJREFERENCE{this, "BROJREFERENCE", 20};   // "12-001-2024" when picked, else free text
    dh::db::Long DATUMREFERENCE{this, "DATUMREFERENCE"};     // date of the referenced invoice
    dh::db::Real OSN1{this, "OSN1"};                         // advance base, special rate
    dh::db::Real OSN2{this, "OSN2"};                         // advance base, general rate
    dh::db::Real PDV1{this, "PDV1"};
    dh::db::Real PDV2{this, "PDV2"};
    dh::db::Real IZNOS{this, "IZNOS"};                       // the advance's amount
    dh::db::Long DATUMUPLATE{this, "DATUMUPLATE"};           // day the advance was paid
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase,
                         {&MAGACIN, &VRSTAKNJIZ, &BROJ, &BROJREFERENCE}};
    explicit FAKREF(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FAKREF, FR)
