// VAT tables: tax rates and tariff groups.
//
// One struct per table (its record in field order and its keys) and, per
// thread, its record object and its two managers.
//
// FKPOREZI checks FKP:OPSTINA against the municipalities (OPSTINE) and
// FKP:SINTVPP against the synthetic accounts (SINTETIK), also before every
// Insert and Update through the file manager (message 18, nothing written);
// a blank code passes. Its links to both tables carry no rules, and neither
// does the tariff code that articles, shop articles and stock rows take from
// PTARIFE: deleting a municipality, an account or a tariff group is never
// refused because of them.
#pragma once
#include <cstdint>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// One date-effective tax rate: the rate of a municipality ("00" for none) and
// a tariff ("001") from its valid-from date on, with the accounts its tax is
// posted to. The rate in force on a date is the row of the municipality and
// tariff with the latest DATUM not after that date (rate 0 when none): the
// rows of one municipality and tariff follow each other in PO_SIFRI order,
// oldest first. Codes are digit strings zero-padded to their full width.
struct FKPOREZI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};           // read by nothing
    dh::db::Text OPSTINA{this, "OPSTINA", 3};          // municipality, two digits; "00" none
    dh::db::Text TARIFA{this, "TARIFA", 4};            // tariff, three digits
    dh::db::Real POSEBAN{this, "POSEBAN"};             // read by nothing
    dh::db::Real POSEBAN1{this, "POSEBAN1"};           // read by nothing
    dh::db::Long DATUM{this, "DATUM"};                 // valid from (day number)
    dh::db::Text NAZIV{this, "NAZIV", 21};             // name of the rate
    dh::db::Byte ZNAKTARIFE{this, "ZNAKTARIFE"};       // tariff sign digit
    dh::db::Real STOPA{this, "STOPA"};                 // rate in percent (20 = 20 %)
    dh::db::Text ZIRORACUN{this, "ZIRORACUN", 23};     // account the tax is paid to
    dh::db::Text SINTVPP{this, "SINTVPP", 4};          // ledger account: tax on wholesale
    dh::db::Text SINTMPP{this, "SINTMPP", 4};          // ledger account: tax on retail
    dh::db::Text SINTPDV{this, "SINTPDV", 4};          // ledger account: deductible input tax
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&OPSTINA, &TARIFA, &DATUM}};
    FKPOREZI() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FKPOREZI, FKP)

// One tariff group of articles: its code ("001"), name and current VAT rate,
// and the tax label and rate of the state e-fiscalisation system.
struct PTARIFE : dh::db::Table {
    dh::db::Text TARIFA{this, "TARIFA", 4};    // tariff code, three digits
    dh::db::Text NAZIV{this, "NAZIV", 31};     // name of the group
    dh::db::Real STOPA{this, "STOPA"};         // current rate in percent
    dh::db::Text TAXID{this, "TAXID", 2};      // e-fiscalisation tax label; read by nothing
    dh::db::Real TAXRATE{this, "TAXRATE"};     // e-fiscalisation rate; read by nothing
    dh::db::Key PO_TARIFI{this, "PO_TARIFI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&TARIFA}};
    PTARIFE() : Table(def()) { PO_TARIFI.setDescription("PTA:Po_Tarifi"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PTARIFE, PTA)
