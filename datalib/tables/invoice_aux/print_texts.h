// The fixed texts that invoices and pro-formas print: the clause lines of the
// payment-term line (KLAUZULA), the company data lines of the page footer
// (clan22), the instructions for payments from abroad that replace them on
// documents with a currency code (SWIFT) and the coded two-line statements
// on the origin of goods (FIZJAVA). None takes part in a relation.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Clause lines; the invoice lists load the first six in line-number order.
// A new line is numbered one above the highest (1 in an empty table) when
// its form opens; the form keeps the number the user gives it.
struct KLAUZULA : dh::db::Table {
    dh::db::Short RB{this, "RB"};         // line number
    dh::db::Text RED{this, "RED", 81};    // the line, at most 80 characters
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyAutoNumber, {&RB}};
    explicit KLAUZULA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KLAUZULA, KLA1)

// Company data lines; rows 1 to 5 are printed on documents without a
// currency code.
struct clan22 : dh::db::Table {
    dh::db::Short RB{this, "RB"};         // line number
    dh::db::Text RED{this, "RED", 79};    // the line, at most 78 characters
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    explicit clan22(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(clan22, CLA)

// Instructions for payments from abroad; rows 1 to 5 replace the company
// data lines on documents with a currency code.
struct SWIFT : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Text RED{this, "RED", 79};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RB}};
    explicit SWIFT(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(SWIFT, SWI)

// Statements on the origin of goods; an invoice names one by its code
// (0: none).
struct FIZJAVA : dh::db::Table {
    dh::db::Byte SIFRA{this, "SIFRA"};             // two digits
    dh::db::Text PRVIRED{this, "PRVIRED", 131};    // first line, at most 130 characters
    dh::db::Text DRUGIRED{this, "DRUGIRED", 131};  // second line
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    explicit FIZJAVA(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FIZJAVA, FIZ)
