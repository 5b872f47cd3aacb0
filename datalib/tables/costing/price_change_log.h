// YCENENIV: the selling prices a posted document changed, one row per
// changed price, under the document's key ("M" wholesale costing, "P" retail
// costing, "R" internal invoice, then warehouse or shop, kind and number).
// A posting deletes its document's earlier rows and appends new ones; the
// price-change lists read the rows of one document through PO_NALOGU. The
// table takes part in no relation.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct YCENENIV : dh::db::Table {
    dh::db::Text USERNAME{this, "USERNAME", 36};      // who posted, trailing blanks removed
    dh::db::Text VREME{this, "VREME", 21};            // "yyyy/mm/dd hh:mm:ss"
    dh::db::Text MP{this, "MP", 4};                   // warehouse or shop whose price changed
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text NAZIV{this, "NAZIV", 31};            // article name at the change
    dh::db::Real STARACENA{this, "STARACENA"};        // price before the posting
    dh::db::Real NOVACENA{this, "NOVACENA"};          // price the posting set
    dh::db::Text OPIS{this, "OPIS", 26};              // "PROMENA CENE"
    dh::db::Text TIP{this, "TIP", 2};                 // "M" wholesale price, "P" retail price
    dh::db::Text NALOG{this, "NALOG", 11};            // the document's key
    dh::db::Text RECNO{this, "RECNO", 40};            // user, day, clock, random, running number
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};   // reserved, blank
    dh::db::Text BROJ{this, "BROJ", 6};               // reserved, blank
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MP, &ARTIKAL, &VREME, &RECNO}};
    dh::db::Key PO_NALOGU{this, "PO_NALOGU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NALOG, &MP, &ARTIKAL, &RECNO}};
    YCENENIV() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(YCENENIV, YCN)
