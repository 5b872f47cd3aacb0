// The cooperative's debt orders: ZNALOG groups a grower's debts under one
// order number, ZSTAVKE holds the debt lines by invoice (an article issued
// from a warehouse, its net amount, VAT and gross debit, its quantity in the
// crop and the crop it is settled against) or a payment credited to the
// grower. Invoice postings and the bank-statement posting write the lines;
// the order windows only show them.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Debt orders.
struct ZNALOG : dh::db::Table {
    dh::db::Text NALOG{this, "NALOG", 6};   // order number, five characters
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Byte COMP{this, "COMP"};        // document state, 0 when created
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&NALOG}};
    explicit ZNALOG(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZNALOG, ZNA)

// Debt lines of growers by invoice. DUGUJE = IZNOS + PDV1 (gross = net +
// VAT); PARITET is the debt as a quantity of the crop ZMAG/ZART.
struct ZSTAVKE : dh::db::Table {
    dh::db::Text NALOG{this, "NALOG", 6};              // debt order (ZNALOG)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Short TIP{this, "TIP"};                    // VAT record type; postings write 99
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};      // grower (NAZIVI)
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};        // warehouse of the issued article
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};          // issued article
    dh::db::Text OPIS{this, "OPIS", 31};
    dh::db::DecimalField POVRSINA{this, "POVRSINA", 6, 2};  // area, carried as written
    dh::db::DecimalField AVANS{this, "AVANS", 6, 2};        // advance, carried as written
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::DecimalField CENA{this, "CENA", 6, 3};
    dh::db::DecimalField IZNOS{this, "IZNOS", 6, 2};        // net amount
    dh::db::Text ZMAG{this, "ZMAG", 4};                // crop warehouse (ZMAG)
    dh::db::Text ZART{this, "ZART", 8};                // crop article (ZARTIKLI)
    dh::db::DecimalField PARITET{this, "PARITET", 6, 2};    // debt as a quantity of the crop
    dh::db::DecimalField PCENA{this, "PCENA", 6, 3};        // second price, carried as written
    dh::db::Real DUGUJE{this, "DUGUJE"};               // gross debit
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text JEDMERE{this, "JEDMERE", 4};          // "EUR": a debt agreed in euro
    dh::db::DecimalField PDV1{this, "PDV1", 8, 2};          // VAT, DUGUJE - IZNOS
    dh::db::DecimalField POTRAZUJE{this, "POTRAZUJE", 6, 2};  // payments received
    dh::db::Text RECNO{this, "RECNO", 40};             // line id, unique within the order
    dh::db::Text TM{this, "TM", 7};                    // cost centre (TRMESTA)
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&NALOG, &RECNO}};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                         {&SIFRAMAG, &ARTIKAL, &ANALITIKA, &DATUM}};
    dh::db::Key PO_KOMITENTU{this, "PO_KOMITENTU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&ANALITIKA, &DATUM}};
    dh::db::Key PO_KULTURI{this, "PO_KULTURI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                           {&ZMAG, &ZART, &ANALITIKA, &DATUM}};
    explicit ZSTAVKE(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZSTAVKE, ZST)
