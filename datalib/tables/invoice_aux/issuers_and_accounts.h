// Three small registers kept beside the main tables: the persons who issue
// goods from the warehouse (MRAD), the company's bank accounts chosen for use
// with their ledger account and a default mark (IZBRACUN), and the partner
// supplement with the partner's own current account and tax-decision number
// (Nazivi2, at most one row per partner).
//
// A partner with a supplement row can be neither deleted nor renumbered; a
// supplement's partner, when given, must exist. The chosen bank accounts
// follow no change of RACUNI.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Persons who issue goods.
struct MRAD : dh::db::Table {
    dh::db::Short SIFRA{this, "SIFRA"};               // three digits
    dh::db::Text IME{this, "IME", 26};                // surname and name
    dh::db::Text ADRESA{this, "ADRESA", 36};          // place and address
    dh::db::Text JMBG{this, "JMBG", 14};              // personal number, 13 characters
    dh::db::Text LK{this, "LK", 21};                  // identity-card number
    dh::db::Text TELEFON{this, "TELEFON", 16};
    dh::db::Text EMAIL{this, "EMAIL", 51};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    explicit MRAD(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(MRAD, MRA)

// The company's bank accounts chosen for use.
struct IZBRACUN : dh::db::Table {
    dh::db::Text RACUN{this, "RACUN", 21};            // one of RACUNI
    dh::db::Text SINTETIKA{this, "SINTETIKA", 4};     // ledger account that books it
    dh::db::Byte PODRAZUMEVAN{this, "PODRAZUMEVAN"};  // not 0: the default account
    dh::db::Key PO_RACUNU{this, "PO_RACUNU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&RACUN}};
    dh::db::Key PO_SINTETICI{this, "PO_SINTETICI", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SINTETIKA}};
    dh::db::Key PO_PODRAZUMEVAN{this, "PO_PODRAZUMEVAN", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&PODRAZUMEVAN}};
    explicit IZBRACUN(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(IZBRACUN, IZBR)

// The partner supplement (SQL table NAZIVI2).
struct Nazivi2 : dh::db::Table {
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};     // partner (NAZIVI)
    dh::db::Text TEKUCI{this, "TEKUCI", 23};          // the partner's current account
    dh::db::Text PORESKO{this, "PORESKO", 23};        // number of its tax decision
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA}};
    Nazivi2() : Table(def()) { PO_KONTU.setDescription("NA2:Po_Kontu"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(Nazivi2, NA2)
