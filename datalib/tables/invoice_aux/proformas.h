// Pro-forma invoices and offers issued from a warehouse: the header PREDRAC
// (warehouse, kind "F", five-digit number; the columns of the sales-invoice
// header plus the reservation) and its lines PREDSTAV; and their twins for
// pro-formas issued from a retail shop, PREDRACM and PREDSTAVM, of the same
// layouts, whose MAGACIN holds the shop's code.
//
// A header with REZERVACIJA 1 reserves the quantities of its lines for
// their article in its warehouse (shop) up to and including its due date
// VALUTA. A header with lines can be neither deleted nor renumbered. The
// warehouse header's warehouse, customer and bank account, when given, must
// exist; the shop header's are not checked.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Pro-forma headers.
struct PREDRAC : dh::db::Table {
    dh::db::Text NAPOMENA{this, "NAPOMENA", 2048};     // note (rich text)
    dh::db::Byte LASTUSER{this, "LASTUSER"};           // layout kind; 2 for a new pro-forma
    dh::db::Text OTP_ILI_RAC{this, "OTP_ILI_RAC", 17};
    dh::db::Text MAGACIN{this, "MAGACIN", 4};          // issuing warehouse (MAGACINI)
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};    // "F"
    dh::db::Text BROJ{this, "BROJ", 6};                // five digits
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::Text KONTO{this, "KONTO", 4};              // customer's account
    dh::db::Text KUPAC{this, "KUPAC", 6};              // customer (NAZIVI)
    dh::db::Text BROJ_OTPREM{this, "BROJ_OTPREM", 11}; // "PONUDA" marks an offer
    dh::db::Long DATUM_OTPREM{this, "DATUM_OTPREM"};
    dh::db::Real RABAT{this, "RABAT"};                 // discount percent of new lines
    dh::db::Real ZAOKRUZENJE{this, "ZAOKRUZENJE"};
    dh::db::Byte MODEL{this, "MODEL"};
    dh::db::Text NACIN_OTPREM{this, "NACIN_OTPREM", 16};
    dh::db::Text VRSTA_KAMATA{this, "VRSTA_KAMATA", 16};
    dh::db::Real KASA_SKONTO{this, "KASA_SKONTO"};     // cash discount percent
    dh::db::Byte ROK_SKONTA{this, "ROK_SKONTA"};       // within so many days
    dh::db::Text BROJ_NAR{this, "BROJ_NAR", 16};       // customer's order
    dh::db::Long DATUM_NAR{this, "DATUM_NAR"};
    dh::db::Text POREZ{this, "POREZ", 5};              // "Ima" / "Nema"
    dh::db::Text IZJAVA{this, "IZJAVA", 16};
    dh::db::Long VALUTA{this, "VALUTA"};               // due date; last day of the reservation
    dh::db::Short ROK_PLACANJA{this, "ROK_PLACANJA"};  // days
    dh::db::Real IZNOS_ZA_NAP{this, "IZNOS_ZA_NAP"};   // total of the lines
    dh::db::Real ROBNORAZ{this, "ROBNORAZ"};
    dh::db::Real RUC{this, "RUC"};
    dh::db::Real IZN_POREZA{this, "IZN_POREZA"};
    dh::db::Real IZN_USLUGE{this, "IZN_USLUGE"};
    dh::db::Real IZN_RABATA{this, "IZN_RABATA"};
    dh::db::Byte PROKNJIZENO{this, "PROKNJIZENO"};
    dh::db::Text PORUKA{this, "PORUKA", 79};           // made by
    dh::db::Text RACUN{this, "RACUN", 21};             // bank account (RACUNI)
    dh::db::Text VAL{this, "VAL", 4};                  // currency, blank for dinars
    dh::db::DecimalField KURS{this, "KURS", 6, 4};     // exchange rate
    dh::db::Real UKUPNO{this, "UKUPNO"};
    dh::db::Real UKRABAT{this, "UKRABAT"};             // total discount, negative
    dh::db::Real PDV1{this, "PDV1"};                   // VAT of rate group 1
    dh::db::Real PDV2{this, "PDV2"};                   // VAT of rate group 2
    dh::db::Real ZANAPLATU{this, "ZANAPLATU"};
    dh::db::Real UKUPANR{this, "UKUPANR"};             // advance section
    dh::db::Real AVANS{this, "AVANS"};
    dh::db::Real UKUPAN8{this, "UKUPAN8"};
    dh::db::Real PDV8{this, "PDV8"};
    dh::db::Real UKUPAN18{this, "UKUPAN18"};
    dh::db::Real PDV18{this, "PDV18"};
    dh::db::Real OSN1{this, "OSN1"};                   // VAT base of rate group 1
    dh::db::Real OSN2{this, "OSN2"};                   // VAT base of rate group 2
    dh::db::Byte ZAD{this, "ZAD"};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};
    dh::db::Text SIFRAMAGP{this, "SIFRAMAGP", 4};      // shop whose retail prices the lines take
    dh::db::Byte REZERVACIJA{this, "REZERVACIJA"};     // 1: reserves its lines until VALUTA
    dh::db::Text SHPRO_REZ{this, "SHPRO_REZ", 4};      // shop in which the articles are reserved
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ}};
    explicit PREDRAC(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PREDRAC, PRED)

// Pro-forma lines.
struct PREDSTAV : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};
    dh::db::Text RBR{this, "RBR", 40};                 // line id: day, clock, random
    dh::db::Text MAGACIN{this, "MAGACIN", 4};          // the header's key
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};          // with MAGACIN an ARTIKLI row
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text SINT_POR{this, "SINT_POR", 4};        // tax account; "999" without a rate
    dh::db::Text TARIFA{this, "TARIFA", 6};
    dh::db::Text ZNAK_TARIFE{this, "ZNAK_TARIFE", 2};
    dh::db::Real STOPA{this, "STOPA"};                 // VAT percent
    dh::db::Real IZNOS_POREZA{this, "IZNOS_POREZA"};
    dh::db::Real KOLICINA{this, "KOLICINA"};           // the reserved quantity when the header reserves
    dh::db::Text JMR{this, "JMR", 4};
    dh::db::Real ROB_CENA{this, "ROB_CENA"};
    dh::db::Real RABAT{this, "RABAT"};
    dh::db::Real IZN_RABATA{this, "IZN_RABATA"};
    dh::db::Real FAK_CENA{this, "FAK_CENA"};           // unit price without VAT
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Text SAPOREZOM{this, "SAPOREZOM", 3};
    dh::db::Text KOMENTAR{this, "KOMENTAR", 79};
    dh::db::Real KOLICINAP{this, "KOLICINAP"};         // crop parity
    dh::db::Real PARITET{this, "PARITET"};
    dh::db::Text ARTIKALP{this, "ARTIKALP", 8};
    dh::db::Text SIFRAMAGP{this, "SIFRAMAGP", 4};
    dh::db::Key PO_MVB{this, "PO_MVB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ, &RBR}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&MAGACIN, &ARTIKAL}};
    explicit PREDSTAV(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PREDSTAV, PSTV)

// Shop pro-forma headers, with the layout of PREDRAC.
struct PREDRACM : PREDRAC {
    PREDRACM() : PREDRAC(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PREDRACM, PREDM)

// Shop pro-forma lines, with the layout of PREDSTAV.
struct PREDSTAVM : PREDSTAV {
    PREDSTAVM() : PREDSTAV(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(PREDSTAVM, PSTVM)
