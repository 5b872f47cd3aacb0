// The shop turnover book PROMETPR: one line per document movement of a
// shop, valued at retail price. The book's balance for a shop is the running
// sum of PRODVREDROBE (goods taken in) less IZNOSREAL (takings). A
// document's lines are found by MAGACIN, VRSTAKNJIZ and BROJ; the shop
// register is the parent of a shop's lines (restrict both ways).
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct PROMETPR : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};          // VAT record kind of the line
    dh::db::Text SIFRA{this, "SIFRA", 4};             // shop (PRODAV)
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text MAGACIN{this, "MAGACIN", 4};         // the document the line belongs to
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Byte SIMBOL{this, "SIMBOL"};              // "SY"
    dh::db::Text OPIS{this, "OPIS", 21};              // takings: the way of payment first
    dh::db::Real NABVREDROBE{this, "NABVREDROBE"};    // purchase value of goods taken in
    dh::db::Real IZNOSRUCA{this, "IZNOSRUCA"};        // margin
    dh::db::Real IZNOSPOREZA{this, "IZNOSPOREZA"};    // calculated VAT
    dh::db::Text TARIFA{this, "TARIFA", 4};           // VAT tariff (PTARIFE)
    dh::db::Real PRODVREDROBE{this, "PRODVREDROBE"};  // sales value taken in: the book's debit
    dh::db::Real IZNOSREAL{this, "IZNOSREAL"};        // takings: the book's credit
    dh::db::Real IZNOSR_PDV{this, "IZNOSR_PDV"};      // VAT contained in the takings
    dh::db::Byte MESEC{this, "MESEC"};                // month of DATUM
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA, &MESEC, &DATUM, &RECNO}};
    dh::db::Key PO_NALOGU_GR{this, "PO_NALOGU_GR", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&MAGACIN, &VRSTAKNJIZ, &BROJ, &SIFRA, &RECNO}};
    PROMETPR() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PROMETPR, PRM)
