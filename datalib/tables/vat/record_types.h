// VAT tables: VAT record types.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// TIPEVID checks TIP:SINTVPP1 against the synthetic accounts (SINTETIK), also
// before every Insert and Update through the file manager (message 18,
// nothing written); TIPEVIDAlias is checked by the rule of TIPEVID. A record
// type that VAT records name can be neither deleted nor renumbered through
// its relation manager (messages 36 and 37); its account (SINTETIK) and its
// POPDV position (POPDV) are links without rules.
#pragma once
#include <cstdint>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// One VAT record type: the ledger accounts its VAT is posted to (special,
// reduced rate ...1 and general rate ...2), its positions in the VAT return,
// the invoice-book columns, the POPDV positions and the section of the
// electronic input-tax record. TIP:SINTVPP1 (field 3) must be blank or an
// account of SINTETIK.
struct TIPEVID : dh::db::Table {
    dh::db::Short TIP{this, "TIP"};                            // type number, 0 .. 999
    dh::db::Text NAZIV{this, "NAZIV", 31};                     // name of the type
    dh::db::Text SINTVPP1{this, "SINTVPP1", 4};                // special rate: output VAT of wholesale
    dh::db::Text SINTMPP1{this, "SINTMPP1", 4};                // special rate: output VAT of retail
    dh::db::Text SINTPDV1{this, "SINTPDV1", 4};                // special rate: deductible input VAT
    dh::db::Text SINTVPP2{this, "SINTVPP2", 4};                // general rate: output VAT of wholesale
    dh::db::Text SINTMPP2{this, "SINTMPP2", 4};                // general rate: output VAT of retail
    dh::db::Text SINTPDV2{this, "SINTPDV2", 4};                // general rate: deductible input VAT
    dh::db::Short AOP_01{this, "AOP_01"};                      // return position of OSNOVA1 (0 none)
    dh::db::Short AOP_O2{this, "AOP_O2"};                      // return position of OSNOVA2
    dh::db::Short AOP_PDV1{this, "AOP_PDV1"};                  // return position of PDV1
    dh::db::Short AOP_PDV2{this, "AOP_PDV2"};                  // return position of PDV2
    dh::db::Short AOP_IZNOS{this, "AOP_IZNOS"};                // return position of IZNOS
    dh::db::Short RB_O1{this, "RB_O1"};                        // invoice-book column of OSNOVA1 (0 none)
    dh::db::Short RB_O2{this, "RB_O2"};                        // invoice-book column of OSNOVA2
    dh::db::Short RB_PDV1{this, "RB_PDV1"};                    // invoice-book column of PDV1
    dh::db::Short RB_PDV2{this, "RB_PDV2"};                    // invoice-book column of PDV2
    dh::db::Short RB_IZNOS{this, "RB_IZNOS"};                  // invoice-book column of IZNOS
    dh::db::Short RB_EI{this, "RB_EI"};                        // row in the electronic statement
    dh::db::Text ID_POPDV{this, "ID_POPDV", 10};               // POPDV position ("7.2"), blank none
    dh::db::Text NAZIV_POPDV{this, "NAZIV_POPDV", 255};        // read by nothing
    dh::db::Text ID_SPEC{this, "ID_SPEC", 10};                 // second POPDV position, blank none
    dh::db::Text OZNAKA_EPP{this, "OZNAKA_EPP", 6};            // section of the input-tax record ("1.1")
    dh::db::Byte NEMAPRAVOODBITKA{this, "NEMAPRAVOODBITKA"};   // 1: input tax not deductible
    dh::db::Text NP{this, "NP", 8};                            // "Prodaja", "Nabavka" or blank (both)
    dh::db::Key PO_TIP{this, "PO_TIP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&TIP}};
    explicit TIPEVID(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TIPEVID, TIP)

// A second view of the record types with a buffer and key position of its
// own, so that one procedure can hold two types at once (an invoice's type and
// its storno's). Its rows are checked by the rule of TIPEVID.
struct TIPEVIDAlias : TIPEVID {
    TIPEVIDAlias() : TIPEVID(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(TIPEVIDAlias, TIPA)
