// The business-partner register NAZIVI, the municipalities OPSTINE and the
// euro exchange rates KURS, with the conventions the rest of the system
// relies on: partner codes of five digits, municipality codes of two, the
// names and identifiers used on electronic invoices, the seat split into
// postal number and town, the rate in force on a date, and the upgrade of
// an older partner register to the current layout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

struct NAZIVI : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};              // 1: related party ("POVEZANO LICE")
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};         // partner code, five digits ("00123")
    dh::db::Text NAZIV1{this, "NAZIV1", 31};              // name, first part
    dh::db::Text NAZIV2{this, "NAZIV2", 31};              // name, second part
    dh::db::Text ADRESA{this, "ADRESA", 31};              // street address
    dh::db::Text SEDISTE{this, "SEDISTE", 31};            // seat: "21000 Novi Sad"
    dh::db::Text ZIRORACUN{this, "ZIRORACUN", 23};        // tax identification number ("PIB")
    dh::db::Text KONTAKT{this, "KONTAKT", 31};            // contact person
    dh::db::Text TELEFONI{this, "TELEFONI", 31};          // telephone numbers
    dh::db::Text TEKUCI{this, "TEKUCI", 21};              // bank account ("TEKUĆI")
    dh::db::Text PAK{this, "PAK", 7};                     // postal address code
    dh::db::Text REON{this, "REON", 4};                   // region code (unused)
    dh::db::Text BCODE{this, "BCODE", 14};                // public-funds user number ("JBKJS")
    dh::db::Text EMAIL{this, "EMAIL", 50};                // e-mail address
    dh::db::Text DRZAVA{this, "DRZAVA", 31};              // country name
    dh::db::Text BPG{this, "BPG", 20};                    // agricultural holding number
    dh::db::Text MATBROJ{this, "MATBROJ", 10};            // registration number
    dh::db::Text SH_KOM{this, "SH_KOM", 5};               // sales representative (KOMERC)
    dh::db::Text EMAIL2{this, "EMAIL2", 50};              // second e-mail address
    dh::db::Text OZNAKADRZAVE{this, "OZNAKADRZAVE", 6};   // country code
    dh::db::Text BROJUGOVORA{this, "BROJUGOVORA", 31};    // contract number
    dh::db::Long DATUMUGOVORA{this, "DATUMUGOVORA"};      // contract date
    dh::db::Text NAPOMENA{this, "NAPOMENA", 50};          // internal routing number
    dh::db::Byte CRF{this, "CRF"};                        // 1: invoices also to the CRF register
    dh::db::Text APRNAZIV{this, "APRNAZIV", 256};         // registered legal name (may be blank or NULL)
    dh::db::Byte NIJESEF{this, "NIJESEF"};                // 1: not in the e-invoice system
    dh::db::Byte NIJEPDV{this, "NIJEPDV"};                // 1: not in the VAT system
    dh::db::Key PO_KONTU{this, "PO_KONTU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&ANALITIKA}};
    dh::db::Key PO_NAZIVU{this, "PO_NAZIVU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&NAZIV1, &ANALITIKA}};
    explicit NAZIVI(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NAZIVI, NAZ)

struct OPSTINE : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};  // unused
    dh::db::Text SIFRA{this, "SIFRA", 3};     // municipality code, two digits ("07")
    dh::db::Text NAZIV{this, "NAZIV", 31};    // name
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SIFRA}};
    OPSTINE() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(OPSTINE, OPS)

// KURS has a field named like the table; a member may carry its class's
// name only when the class declares no constructor, so the table's
// definition is handed to Table by this base.
struct KursTableBase : dh::db::Table {
    KursTableBase();
};
struct KURS : KursTableBase {
    dh::db::Long DATUM{this, "DATUM"};  // date from which the rate applies
    dh::db::Real KURS{this, "KURS"};    // home currency per euro
    dh::db::Key PODATUMU{this, "PODATUMU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&DATUM}};
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(KURS, KUR)

namespace dh::datalib {

// A code as the forms store it: digits padded with leading zeros to `width`
// ("123" -> "00123" for partners, "7" -> "07" for municipalities). A text
// that is not all digits, or is longer, is kept as typed (without blanks
// around it).
std::string ZeroPadCode(std::string_view typed, int width);

// The partner's name on electronic invoices: NAZ:APRNAZIV when not blank,
// else NAZ:NAZIV1, a blank and NAZ:NAZIV2, each without trailing blanks.
std::string PartnerEInvoiceName(const NAZIVI& p);
// The partner's legal identifier on electronic invoices: NAZ:ZIRORACUN when
// it has thirteen characters, else NAZ:MATBROJ (without trailing blanks).
std::string PartnerLegalId(const NAZIVI& p);

// A seat split into postal number and town: "21000 Novi Sad" gives "21000"
// and "Novi Sad"; a seat that does not start with five digits and a blank
// is taken whole as the town.
struct Seat {
    std::string postalNumber;
    std::string town;
};
Seat SplitSeat(std::string_view seat);

// The euro rate in force on a date: the rate of the latest KUR:DATUM not
// after `date`, or 0 when there is none. Opens and closes KURS through its
// relation manager; KURS's record buffer holds the row found (or is clear).
double RateInForce(int32_t date);

// Brings an older partner register up to the current layout: adds, as
// nullable columns, the ones a step of the layout's history added and the
// table lacks (EMAIL2 ... CRF; APRNAZIV; NIJESEF and NIJEPDV), in that
// order. Rows written before hold NULL there, read as blank or 0. A missing
// table is left alone (it is created whole at its first open). Returns 0,
// or 5 when a step failed (its engine message in *error when given). Runs on
// the running thread's connection of CON, outside any transaction.
int UpgradeNAZIVI(std::string* error = nullptr);

}  // namespace dh::datalib
