// The shop register PRODAV: one row per retail shop with its code, name and
// address, the ledger accounts its postings use, the period totals of its
// turnover book, its logo and a few switches. Shop documents, shop articles,
// counts and tills name a shop by its code.
//
// A shop's cost centre, when given, must be in TRMESTA. A shop with turnover
// book lines, incoming-invoice supplements or inventory documents can be
// neither deleted nor recoded.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Retail shops.
struct PRODAV : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};           // 1: the shop sells services only
    dh::db::Text ROBNO{this, "ROBNO", 3};              // "Da"/"Ne": keeps goods stock
    dh::db::Text SIFRA{this, "SIFRA", 4};              // shop code, three digits
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};      // account of the shop's goods
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};      // "00000": one per VAT tariff
    dh::db::Text OPSTINA{this, "OPSTINA", 3};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text ADRESA{this, "ADRESA", 30};
    dh::db::Real NABVREDROBE{this, "NABVREDROBE"};     // period totals of the turnover book
    dh::db::Real IZNOSRUCA{this, "IZNOSRUCA"};
    dh::db::Real IZNOSPOREZA{this, "IZNOSPOREZA"};
    dh::db::Real PRODVREDROBE{this, "PRODVREDROBE"};
    dh::db::Real IZNOSREAL{this, "IZNOSREAL"};
    dh::db::Text SINTRUCA{this, "SINTRUCA", 4};        // margin account
    dh::db::Text SUBSINRUCA{this, "SUBSINRUCA", 2};
    dh::db::Text SINTPDV{this, "SINTPDV", 4};          // calculated VAT account
    dh::db::Text SUBSINPDV{this, "SUBSINPDV", 2};
    dh::db::Text SINPOREZA{this, "SINPOREZA", 4};      // tax account
    dh::db::Text SINNAB{this, "SINNAB", 4};            // purchase value of goods sold
    dh::db::Text SUBSINNAB{this, "SUBSINNAB", 2};
    dh::db::Text SINPRI{this, "SINPRI", 4};            // revenue
    dh::db::Text SUBSINPRI{this, "SUBSINPRI", 2};
    dh::db::Text SINBAN{this, "SINBAN", 4};            // takings
    dh::db::Text SUBSINBAN{this, "SUBSINBAN", 2};
    dh::db::Text ANANAB{this, "ANANAB", 6};
    dh::db::Text ANABAN{this, "ANABAN", 6};            // cash
    dh::db::Text ANACEK{this, "ANACEK", 6};            // cheques
    dh::db::Text ANAKAR{this, "ANAKAR", 6};            // cards
    dh::db::Text ANAVIR{this, "ANAVIR", 6};            // bank transfers
    dh::db::Text TM{this, "TM", 7};                    // cost centre (TRMESTA), blank for none
    dh::db::Text SIFRAUSL{this, "SIFRAUSL", 4};        // shop of the services; "000": own code + 10
    dh::db::Byte ZAKLJUCANO{this, "ZAKLJUCANO"};       // loyalty points: 0 on, 1 not for new cards, 2 off
    dh::db::Text JID{this, "JID", 9};
    dh::db::BlobField LOGO{this, "LOGO"};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    explicit PRODAV(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PRODAV, PRO)
