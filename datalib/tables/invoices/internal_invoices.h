// The internal invoices that move goods from a warehouse to one of the
// company's own shops: the headers IRACUNI (kind "R"), their lines PRIRACUN
// and a second buffer over the headers, IRACUNIAlias.
//
// A header with lines can be neither deleted nor renumbered. The header's
// warehouse and shop and a line's article (in the line's own warehouse) are
// checked before every insert and update through the file manager.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Internal invoice headers; the totals are written by the posting.
struct IRACUNI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};            // a return: shop to pass it on to, 0 none
    dh::db::Text MAGACIN{this, "MAGACIN", 4};           // issuing warehouse (MAGACINI)
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};     // "R"
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text SIFRAPROD{this, "SIFRAPROD", 4};       // receiving shop (PRODAV)
    dh::db::Text BROJ_OTPREM{this, "BROJ_OTPREM", 11};  // dispatch note, or the return "nnnnn/www"
    dh::db::Long DATUM_OTPREM{this, "DATUM_OTPREM"};    // posting date
    dh::db::Real NABVREDROBE{this, "NABVREDROBE"};      // transfer value
    dh::db::Real RUC{this, "RUC"};                      // margin
    dh::db::Real POREZ{this, "POREZ"};                  // VAT
    dh::db::Real PRODVREDROBE{this, "PRODVREDROBE"};    // retail value with VAT
    dh::db::Byte MODEL{this, "MODEL"};                  // 1: set the shop's prices
    dh::db::Byte PROKNJIZENO{this, "PROKNJIZENO"};      // 0 entered, 1 posted, 2 locked
    dh::db::Text TM{this, "TM", 7};                     // cost centre (TRMESTA)
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ}};
    explicit IRACUNI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(IRACUNI, IRA)

// Second buffer over IRACUNI, checked by IRACUNI's rules.
struct IRACUNIAlias : IRACUNI {
    IRACUNIAlias() : IRACUNI(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(IRACUNIAlias, IRA1)

// Internal invoice lines. Per unit CENA + IZNOS_RUCA + IZNOS_POREZA =
// CENANAMALO; per line NABVREDROBE = KOLICINA x CENA and PRODVREDROBE =
// KOLICINA x CENANAMALO.
struct PRIRACUN : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text RBR{this, "RBR", 40};                  // line id
    dh::db::Text MAGACIN{this, "MAGACIN", 4};           // the header's key
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};           // article of the warehouse
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text OPIS{this, "OPIS", 16};
    dh::db::Text JMR{this, "JMR", 4};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text TARIFA{this, "TARIFA", 6};             // tax key "00" + tariff
    dh::db::Real STOPA{this, "STOPA"};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Real CENA{this, "CENA"};                    // transfer price without VAT
    dh::db::Real CENANAMALO{this, "CENANAMALO"};        // retail price with VAT
    dh::db::Real NABVREDROBE{this, "NABVREDROBE"};
    dh::db::Real PROCRUCA{this, "PROCRUCA"};            // margin in per cent
    dh::db::Real IZNOS_RUCA{this, "IZNOS_RUCA"};        // margin per unit
    dh::db::Real IZNOS_POREZA{this, "IZNOS_POREZA"};    // VAT per unit
    dh::db::Real PRODVREDROBE{this, "PRODVREDROBE"};
    dh::db::Text ARTIKAL1{this, "ARTIKAL1", 8};         // the shop's own code, blank when the same
    dh::db::Key PO_RBR{this, "PO_RBR", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ, &RBR}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&MAGACIN, &ARTIKAL}};
    explicit PRIRACUN(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PRIRACUN, PRIR)
