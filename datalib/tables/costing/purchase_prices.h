// The purchase prices per article: NABCENE (one row per article with its
// average and last purchase price and the date of its last purchase, rebuilt
// as a whole by the purchase-price analysis) and LNABCENE, a per-user work
// copy of it named by LNABCENE_DAT, in which the price-list checks add stock
// and margin. The checks fill LNABCENE with "SELECT * FROM NABCENE", so the
// two records share one field list in one order.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// The 13 fields of a purchase-price row, in record order.
#define DH_PURCHASE_PRICE_FIELDS                                                                            \
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};           /* article code */                                 \
    dh::db::Text NAZIV{this, "NAZIV", 31};              /* article name (catalogue row) */                 \
    dh::db::Real CENAV{this, "CENAV"};                  /* average purchase price without VAT */           \
    dh::db::Real CENAM{this, "CENAM"};                  /* the same with VAT */                            \
    dh::db::Text TARIFA{this, "TARIFA", 4};             /* VAT tariff */                                   \
    dh::db::Text JEDMERE{this, "JEDMERE", 4};           /* unit of measure */                              \
    dh::db::Real NABKOLICINA{this, "NABKOLICINA"};      /* quantity averaged over; work copy: stock */     \
    dh::db::Real PRODKOLICINA{this, "PRODKOLICINA"};    /* last purchase price with VAT */                 \
    dh::db::Real NABVRED{this, "NABVRED"};              /* value averaged over; work copy: net retail */   \
    dh::db::Real PRODVRED{this, "PRODVRED"};            /* last purchase price without VAT */              \
    dh::db::Real UKUPANRUC{this, "UKUPANRUC"};          /* 0; work copy: margin in percent */              \
    dh::db::Long NABDATUM{this, "NABDATUM"};            /* date of the last purchase */                    \
    dh::db::Long PRODDATUM{this, "PRODDATUM"};          /* 0 */                                            \
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ARTIKAL}};         \
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV}};

struct NABCENE : dh::db::Table {
    DH_PURCHASE_PRICE_FIELDS
    NABCENE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NABCENE, NABC)

struct LNABCENE : dh::db::Table {
    DH_PURCHASE_PRICE_FIELDS
    LNABCENE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(LNABCENE, LNABC)
