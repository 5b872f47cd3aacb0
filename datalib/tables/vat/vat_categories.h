// VAT tables: the VAT categories and exemption reasons that invoices without
// VAT name, and their templates.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// PDVKSH and PDVISH hold the standard lists, tables of the company database
// that the installation fills, with exactly the fields, order, types and key
// of PDVK and PDVI. The invoices define their links to PDVK and PDVI without
// rules: a code is changed or deleted whatever invoices hold it.
#pragma once

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// One VAT category: a code of at most 5 characters, whose first two an
// e-invoice carries as the tax category of an invoice without VAT, and its
// name.
struct PDVK : dh::db::Table {
    dh::db::Text SIFRA{this, "SIFRA", 6};    // category code
    dh::db::Text NAZIV{this, "NAZIV", 31};   // name
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    explicit PDVK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVK, PK)

// One VAT exemption reason: its national code ("PDV-RS-24-1") and text.
struct PDVI : dh::db::Table {
    dh::db::Text KOD{this, "KOD", 21};        // exemption reason code
    dh::db::Text OPIS{this, "OPIS", 1024};    // text of the reason
    dh::db::Key PO_KODU{this, "PO_KODU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&KOD}};
    explicit PDVI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVI, PI)

// The template of the VAT categories, with the layout of PDVK.
struct PDVKSH : PDVK {
    PDVKSH() : PDVK(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVKSH, SHPK)

// The template of the VAT exemption reasons, with the layout of PDVI.
struct PDVISH : PDVI {
    PDVISH() : PDVI(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVISH, SHPI)
