// The VAT tables the general ledger works with: the VAT record types
// (TIPEVID, with the second view TIPEVIDAlias), the VAT records (PDVEVID) and
// the two one-row lock-date settings tables (ZPDV for documents that carry
// VAT, ZKPDV for ledger, partner and goods vouchers).
//
// Every table is one struct (its record in field order and its keys) and has,
// per thread, its record object (TIP, PDV, ...) and its two managers
// (ACCESS_TIPEVID, RELATE_TIPEVID). Module libraries include this header only.
//
// What the managers add to the common table layer:
//   - TIPEVID checks TIP:SINTVPP1 against the synthetic accounts (SINTETIK),
//     PDVEVID checks PDV:TIP against the record types; both checks also guard
//     every Insert and Update through the file manager (message 18, nothing
//     written); TIPEVIDAlias is checked by the rule of TIPEVID;
//   - a new ZPDV or ZKPDV row is numbered by the file manager: RB becomes one
//     above the highest RB of the table (1 in an empty table);
//   - a record type that VAT records name can be neither deleted nor
//     renumbered through its relation manager (messages 36 and 37).
//
// The lock dates reach the rest of the process through the globals ZDATUM
// and ZKDATUM; LoadVatLockDate() and LoadVoucherLockDate() below refresh them
// from row 1 of their table.
#pragma once
#include <cstdint>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// ===== VAT record types =====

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

// ===== VAT records =====

// One VAT record: a VAT-bearing document (or one part of it) of a record
// type, with its total, the bases and the VAT at the special rate (1) and at
// the general rate (2). DOKUMENT is unique in the table; its first characters
// name the writer ("G" general-ledger vouchers, "F" invoices, ...). PDV:TIP
// (field 1) must be 0 or a type of TIPEVID. Statements insert rows without
// naming the columns: the field order is the column order.
struct PDVEVID : dh::db::Table {
    dh::db::Short TIP{this, "TIP"};                             // record type (0 unchecked)
    dh::db::Long DATUM{this, "DATUM"};                          // date of the record (day number)
    dh::db::Text DOKUMENT{this, "DOKUMENT", 10};                // document code, unique
    dh::db::Text OPIS{this, "OPIS", 21};                        // description
    dh::db::Text RACUN{this, "RACUN", 11};                      // invoice number as the books show it
    dh::db::Text KOMITENT{this, "KOMITENT", 21};                // partner's name
    dh::db::Text PIB{this, "PIB", 16};                          // partner's tax number
    dh::db::DecimalField IZNOS{this, "IZNOS", 8, 2};            // total including VAT
    dh::db::DecimalField OSNOVA1{this, "OSNOVA1", 8, 2};        // base at the special rate
    dh::db::DecimalField OSNOVA2{this, "OSNOVA2", 8, 2};        // base at the general rate
    dh::db::DecimalField PDV1{this, "PDV1", 8, 2};              // VAT at the special rate
    dh::db::DecimalField PDV2{this, "PDV2", 8, 2};              // VAT at the general rate
    dh::db::Byte COMP{this, "COMP"};                            // 1: written by a document's posting
    dh::db::Long DATUM_K{this, "DATUM_K"};                      // second date of the document (0 none)
    dh::db::Long DATUM_P{this, "DATUM_P"};                      // payment date (0 none)
    dh::db::Real PRE1{this, "PRE1"};                            // 0; read by nothing
    dh::db::Real PRE2{this, "PRE2"};                            // 0; read by nothing
    dh::db::Text IZVOREPP{this, "IZVOREPP", 31};                // source group in the input-tax record
    dh::db::Byte ZBIRNA{this, "ZBIRNA"};                        // 1: aggregate record ticked
    dh::db::Byte POJEDINACNA{this, "POJEDINACNA"};              // 1: individual record ticked
    dh::db::Text POZICIJAZBIRNA{this, "POZICIJAZBIRNA", 51};    // blank; read by nothing
    dh::db::Text CALCULATIONNUMBER{this, "CALCULATIONNUMBER", 21};  // blank; read by nothing
    dh::db::Key PO_TIP{this, "PO_TIP", dh::db::KeyPrimary | dh::db::KeyNoCase, {&TIP, &DATUM, &DOKUMENT}};
    dh::db::Key PO_DOKUM{this, "PO_DOKUM", dh::db::KeyNoCase, {&DOKUMENT}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&DATUM, &DOKUMENT}};
    PDVEVID() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PDVEVID, PDV)

// ===== Lock dates =====

// The VAT lock date: documents that carry VAT and are dated before DATUM can
// no longer be changed, deleted or posted. Only the row with RB = 1 counts;
// a new row is numbered by the file manager.
struct ZPDV : dh::db::Table {
    dh::db::Short RB{this, "RB"};        // row number; 1 is the row in use
    dh::db::Long DATUM{this, "DATUM"};   // the lock date (day number)
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyAutoNumber, {&RB}};
    ZPDV() : Table(def()) { PO_RB.setDescription("ZPD:Po_RB"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZPDV, ZPD)

// The voucher lock date: general-ledger, partner and goods vouchers dated
// before DATUM can no longer be changed, deleted or posted. As ZPDV.
struct ZKPDV : dh::db::Table {
    dh::db::Short RB{this, "RB"};        // row number; 1 is the row in use
    dh::db::Long DATUM{this, "DATUM"};   // the lock date (day number)
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyNoCase | dh::db::KeyAutoNumber, {&RB}};
    ZKPDV() : Table(def()) { PO_RB.setDescription("ZKP:Po_RB"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(ZKPDV, ZKP)

namespace dh::vat {

// Loads the VAT lock date into ZDATUM: DATUM of the ZPDV row with RB = 1, or
// 1 January of the business year RAD_GOD when that row is missing or cannot be
// read (0 while RAD_GOD is 0). Shows no message. Returns the value stored.
// Leaves the row read (or the buffer as it was) in ZPD. The caller must hold
// the running thread's table objects (the runtime makes them per thread) and
// CON set; when the thread has not opened ZPDV, it is opened for the read
// and closed again.
int32_t LoadVatLockDate();

// The same for the voucher lock date: ZKPDV into ZKDATUM.
int32_t LoadVoucherLockDate();

}  // namespace dh::vat
