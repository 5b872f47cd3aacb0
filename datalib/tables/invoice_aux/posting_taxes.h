// Rows that postings derive from documents: the tax entries of posted sales
// invoices (PRPROMET, one row per invoice and tax group), those of posted
// internal invoices and retail costing documents (IRPOREZI, one row per
// document and tax group), and the account lines of an invoice (KONFAK, one
// per invoice, account and cost centre). The postings remove their own rows
// by SQL; no relation reaches PRPROMET or IRPOREZI.
//
// RECNO of a posting row: the day number in 5 digits, the clock in 7, the
// posting's running row counter in 3 and the first 10 characters of the
// user name.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Tax entries of sales invoices.
struct PRPROMET : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Byte TIP{this, "TIP"};                    // 0 "Nema", 1 "50%", 2 "Ima", 3 "T-8"
    dh::db::Text SINTPOR{this, "SINTPOR", 4};         // tax account of the group
    dh::db::Text OPSTINA{this, "OPSTINA", 3};         // tariff code characters 1-2
    dh::db::Text TARIFA{this, "TARIFA", 4};           // tariff code characters 3-5
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};     // the invoice's account
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};     // the invoice's customer
    dh::db::Text VRSTAVEZE{this, "VRSTAVEZE", 2};     // "F"
    dh::db::Text VEZA{this, "VEZA", 10};              // "0", invoice number, warehouse
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real IZNOS{this, "IZNOS"};                // tax of the group in dinars
    dh::db::Real CEO_IZNOS{this, "CEO_IZNOS"};        // the invoice's amount to pay in dinars
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase,
                         {&SINTETIKA, &ANALITIKA, &VRSTAVEZE, &VEZA, &RECNO}};
    dh::db::Key PO_TAR_DATUM{this, "PO_TAR_DATUM", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&OPSTINA, &TARIFA, &DATUM}};
    explicit PRPROMET(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PRPROMET, PRP)

// Tax entries of internal invoices and retail costing documents.
struct IRPOREZI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text SINTPOR{this, "SINTPOR", 4};         // tax account
    dh::db::Text DP{this, "DP", 2};                   // "D"
    dh::db::Text OPSTINA{this, "OPSTINA", 3};
    dh::db::Text TARIFA{this, "TARIFA", 4};
    dh::db::Text MAGACIN{this, "MAGACIN", 4};         // the document's key
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Real IZNOS{this, "IZNOS"};                // tax
    dh::db::Real OSNOVICA{this, "OSNOVICA"};          // its base
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Key PO_NALOGU_GR{this, "PO_NALOGU_GR", dh::db::KeyPrimary | dh::db::KeyNoCase,
                             {&MAGACIN, &VRSTAKNJIZ, &BROJ, &RECNO}};
    explicit IRPOREZI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(IRPOREZI, IRP)

// Account lines of an invoice.
struct KONFAK : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text MAGACIN{this, "MAGACIN", 4};         // the invoice's key
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};
    dh::db::Byte KONTROL{this, "KONTROL"};
    dh::db::Text OPIS{this, "OPIS", 16};
    dh::db::Real DUGUJE{this, "DUGUJE"};              // in dinars
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Text TM{this, "TM", 7};                   // cost centre (TRMESTA)
    dh::db::Real DUGEUR{this, "DUGEUR"};              // in euro
    dh::db::Real POTEUR{this, "POTEUR"};
    dh::db::Key PO_NALOGU_GR{this, "PO_NALOGU_GR", dh::db::KeyPrimary | dh::db::KeyNoCase,
                             {&MAGACIN, &VRSTAKNJIZ, &BROJ, &SINTETIKA, &ANALITIKA, &TM}};
    explicit KONFAK(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KONFAK, KONF)
