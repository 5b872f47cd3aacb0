// The incoming costing documents as the partner sub-ledger reads them: the
// supplier's invoice number of a wholesale (ULKALKUL) or retail (MKALKUL)
// costing document, found by warehouse, kind and number, and the supplier
// of a wholesale one. Only the fields those readers use are defined for the
// headers.
//
// PRULKALK: the article lines of the wholesale costings and the incoming
// invoices (headers in ULKALKUL, same warehouse, kind and number), with the
// purchase price NAB_CENA per unit; the latest line per warehouse and
// article gives the article's last purchase price. A non-blank article must
// exist in ARTIKLI under the line's own warehouse. The header-to-lines
// relation carries no rule: deleting a header leaves its lines, the
// procedures that delete a document delete them themselves.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// A wholesale incoming costing document (also the incoming-invoice register).
struct ULKALKUL : dh::db::Table {
    dh::db::Text MAGACIN{this, "MAGACIN", 4};          // warehouse
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};    // kind, "U"
    dh::db::Text BROJ{this, "BROJ", 6};                // document number
    dh::db::Text BROJ_RN_DOB{this, "BROJ_RN_DOB", 21}; // supplier's invoice number
    dh::db::Text KONTO{this, "KONTO", 4};              // synthetic account of the document
    dh::db::Text DOBAVLJAC{this, "DOBAVLJAC", 6};      // supplier (NAZIVI)
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ}};
    ULKALKUL() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ULKALKUL, ULK)

// A retail incoming costing document, the same fields as ULKALKUL.
struct MKALKUL : dh::db::Table {
    dh::db::Text MAGACIN{this, "MAGACIN", 4};
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text BROJ_RN_DOB{this, "BROJ_RN_DOB", 21};
    dh::db::Text KONTO{this, "KONTO", 4};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ}};
    MKALKUL() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MKALKUL, MLK)

// A line of a wholesale costing or incoming invoice.
struct PRULKALK : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text RBR{this, "RBR", 40};                 // line id: day, clock, random, user
    dh::db::Text MAGACIN{this, "MAGACIN", 4};          // header's warehouse
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};    // header's kind
    dh::db::Text BROJ{this, "BROJ", 6};                // header's number
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};          // article (ARTIKLI of MAGACIN)
    dh::db::Text NAZIV{this, "NAZIV", 31};             // article name
    dh::db::Long DATUM{this, "DATUM"};                 // header's date
    dh::db::Text OPIS{this, "OPIS", 16};               // supplier's invoice number
    dh::db::Text TARIFA{this, "TARIFA", 6};            // "00" and the article's tariff
    dh::db::Real STOPA{this, "STOPA"};                 // VAT rate in per cent
    dh::db::Text SINTPOR{this, "SINTPOR", 4};          // VAT account
    dh::db::Real PREN_POREZ{this, "PREN_POREZ"};       // VAT at the special rate
    dh::db::Real PDV{this, "PDV"};                     // VAT at the general rate
    dh::db::Byte IMA_PR_POR{this, "IMA_PR_POR"};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Text JMR{this, "JMR", 4};                  // unit of measure
    dh::db::Real FAK_CENA{this, "FAK_CENA"};           // invoice price per unit
    dh::db::Real VREDNOST{this, "VREDNOST"};           // purchase value of the line
    dh::db::Real RABAT_PROC{this, "RABAT_PROC"};       // discount in per cent
    dh::db::Real IZN_RABATA{this, "IZN_RABATA"};       // discount per unit
    dh::db::Real IZN_ZADUZENJ{this, "IZN_ZADUZENJ"};   // customs fee per unit
    dh::db::Real NAB_CENA{this, "NAB_CENA"};           // purchase price per unit
    dh::db::Real EXT_TR_PROC{this, "EXT_TR_PROC"};     // second discount in per cent
    dh::db::Real IZN_EXT_TR{this, "IZN_EXT_TR"};       // external costs per unit
    dh::db::Real INT_TR_PROC{this, "INT_TR_PROC"};
    dh::db::Real IZN_INT_TR{this, "IZN_INT_TR"};       // internal costs per unit
    dh::db::Real RUCV_PROC{this, "RUCV_PROC"};         // wholesale margin in per cent
    dh::db::Real IZN_RUCV{this, "IZN_RUCV"};           // wholesale margin per unit
    dh::db::Real ROB_CENA{this, "ROB_CENA"};           // wholesale selling price
    dh::db::Real IZNOS{this, "IZNOS"};                 // line value at the wholesale price
    dh::db::Real RUCM_PROC{this, "RUCM_PROC"};         // retail margin in per cent
    dh::db::Real IZN_RUCM{this, "IZN_RUCM"};           // retail margin per unit
    dh::db::Real IZN_MPP{this, "IZN_MPP"};
    dh::db::Real MALACENA{this, "MALACENA"};           // retail price with VAT
    dh::db::Text DOBAV{this, "DOBAV", 6};              // supplier (NAZIVI)
    dh::db::Byte IDPDV{this, "IDPDV"};                 // VAT record type
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ, &RBR}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&MAGACIN, &ARTIKAL}};
    PRULKALK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PRULKALK, PRU)
