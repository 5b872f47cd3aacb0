// The fixed texts that invoices print: company data lines (clan22), the
// instructions for payments from abroad (SWIFT) and the clause lines of the
// invoice text (KLAUZULA). Each row is one numbered line; none has relations.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Company data lines; rows 1 to 5 are printed on documents without a
// currency code.
struct clan22 : dh::db::Table {
    dh::db::Short RB{this, "RB"};         // line number
    dh::db::Text RED{this, "RED", 79};    // the line
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary, {&RB}};
    explicit clan22(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(clan22, CLA)

// Instructions for payments from abroad; rows 1 to 5 replace the company
// data lines on documents with a currency code.
struct SWIFT : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Text RED{this, "RED", 79};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary, {&RB}};
    explicit SWIFT(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SWIFT, SWI)

// Clause lines of the invoice text; the invoice lists load the first six
// numbered 0 or more.
struct KLAUZULA : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Text RED{this, "RED", 81};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary, {&RB}};
    explicit KLAUZULA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KLAUZULA, KLA1)
