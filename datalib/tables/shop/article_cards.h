// The shop article card PRARTPRO: every movement of an article in a shop
// is one line valued at retail price; a shop's stock is the sum of ULAZ -
// IZLAZ and its value the sum of DUGUJE - POTRAZUJE over the lines.
//
// The shop article and the shop document that own card lines hold the
// rules that keep them; the card looks up its partner and checks nothing.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Shop article card lines.
struct PRARTPRO : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};        // 33 opening, 17 inventory, 91 levelling, 147 till import
    dh::db::Text BARCODE{this, "BARCODE", 14};
    dh::db::Text SIFRAMAG{this, "SIFRAMAG", 4};     // warehouse of the article's master row
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text SIFRAPRO{this, "SIFRAPRO", 4};     // shop
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2}; // kind of the owning document
    dh::db::Text NALOG{this, "NALOG", 6};           // its number, "/PS" opening
    dh::db::Text TARIFA{this, "TARIFA", 4};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Byte SIMBOL{this, "SIMBOL"};
    dh::db::Text OPIS{this, "OPIS", 16};
    dh::db::Text DUGPOT{this, "DUGPOT", 2};         // "D" in, "P" out
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Real NABCENA{this, "NABCENA"};          // purchase price; old price of a levelling line
    dh::db::Real RUCM{this, "RUCM"};                // margin amount
    dh::db::Real MPP{this, "MPP"};                  // VAT amount
    dh::db::Real MPCENA{this, "MPCENA"};            // retail price; new price of a levelling line
    dh::db::Real DUGUJE{this, "DUGUJE"};
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};
    dh::db::Real NIVKOL{this, "NIVKOL"};            // quantity a levelling line revalues
    dh::db::Text KOMIT{this, "KOMIT", 6};           // partner
    dh::db::Text RECNO{this, "RECNO", 40};
    dh::db::Real ULAZ{this, "ULAZ"};
    dh::db::Real IZLAZ{this, "IZLAZ"};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase,
                         {&SIFRAPRO, &SIFRAMAG, &ARTIKAL, &DATUM, &DUGPOT, &VRSTAKNJIZ, &RECNO}};
    dh::db::Key PO_NALOGU_GR{this, "PO_NALOGU_GR", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&SIFRAPRO, &VRSTAKNJIZ, &NALOG, &SIFRAMAG, &RECNO}};
    dh::db::Key PO_BAR{this, "PO_BAR", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&BARCODE}};
    explicit PRARTPRO(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PRARTPRO, PRA)
