// The person register IMENAKUPACA (people and firms by name: till receipt
// customers, carriers at the weighbridge, cash buyers on invoices) and the
// customers who buy in shops on administrative deduction (instalments
// deducted from their pay): AZPROMET, the card of such a person (one row per
// debit or credit, under the person's name and the business partner of the
// sub-ledger item it copies), and AZNALK, which person bought on which till
// receipt. A person named by a till receipt or with card rows can be neither
// deleted nor renamed (the rules belong to IMENAKUPACA).
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// One person or firm, identified by its name.
struct IMENAKUPACA : dh::db::Table {
    dh::db::Text IMEKUPCA{this, "IMEKUPCA", 30};        // name: the row's identity
    dh::db::Text ADRESA{this, "ADRESA", 31};
    dh::db::Text SEDISTE{this, "SEDISTE", 31};          // town or seat
    dh::db::Text TELEFONI{this, "TELEFONI", 31};
    dh::db::Text LK{this, "LK", 21};                    // identity or travel document number
    dh::db::Text JMBG{this, "JMBG", 14};                // tax number or personal identity number
    dh::db::Text FIRMA{this, "FIRMA", 31};
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};       // business partner the person belongs to
    dh::db::Text MATBR{this, "MATBR", 20};              // registration number
    dh::db::Text BPG{this, "BPG", 20};                  // agricultural holding number
    dh::db::Text EMAIL{this, "EMAIL", 40};
    dh::db::Text BUYERID{this, "BUYERID", 30};          // buyer number printed for a cash buyer
    dh::db::Text BUYERIDTYPE{this, "BUYERIDTYPE", 4};   // its kind: "10:", "11:", "20:"
    dh::db::Key PO_IMENU{this, "PO_IMENU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&IMEKUPCA}};
    IMENAKUPACA() : Table(def()) { PO_IMENU.setDescription("IMEKUP:po_imenu"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(IMENAKUPACA, IMEKUP)

// One debit or credit of a person's card.
struct AZPROMET : dh::db::Table {
    dh::db::Text IMEKUPCA{this, "IMEKUPCA", 30};   // the person's name (IMENAKUPACA)
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // business partner of the sub-ledger item
    dh::db::Long DATUM{this, "DATUM"};             // date of the item
    dh::db::Long VALUTA{this, "VALUTA"};           // due date
    dh::db::Text NALOG{this, "NALOG", 10};         // origin: voucher key, "IZV"+statement, "/PS"
    dh::db::Text VEZA{this, "VEZA", 10};           // the item's link (its invoice)
    dh::db::Text OPIS{this, "OPIS", 30};           // description
    dh::db::Real DUGUJE{this, "DUGUJE"};           // what the person owes
    dh::db::Real POTRAZUJE{this, "POTRAZUJE"};     // what was paid
    dh::db::Text RECNO{this, "RECNO", 40};         // row identifier, unique per name and date
    dh::db::Key PO_KUPCU{this, "PO_KUPCU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&IMEKUPCA, &DATUM, &RECNO}};
    dh::db::Key PO_ANALITICI{this, "PO_ANALITICI", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                             {&ANALITIKA, &DATUM, &RECNO}};
    AZPROMET() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(AZPROMET, AZP)

// The person who bought on one till receipt.
struct AZNALK : dh::db::Table {
    dh::db::ULong BROJFI{this, "BROJFI"};        // receipt number
    dh::db::Text SHPRO{this, "SHPRO", 4};        // shop code
    dh::db::Short IDKASE{this, "IDKASE"};        // till
    dh::db::Text IMEKUPCA{this, "IMEKUPCA", 30}; // the person's name (a copy)
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHPRO, &IDKASE, &BROJFI}};
    AZNALK() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(AZNALK, AZN)
