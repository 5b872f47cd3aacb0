// The sales invoices: the headers FAKTURE (wholesale invoices "F", shop
// invoices under their till number, storno copies of shop invoices "I") and
// their lines FPROMET, with the second and third buffers over the same SQL
// tables (FAKTUREAlias, FAKTUREAlias2, FPROMETAlias).
//
// An invoice is identified by warehouse, kind and number; its lines carry
// the same three values and a line id unique within the invoice. A header
// with lines can be neither deleted nor given another warehouse, kind or
// number. The header's codes (record type, warehouse, account, buyer, bank
// account) and a line's article are checked before every insert and update
// through the file manager; the aliases are checked by the rules of the
// table they alias.
#pragma once
#include <string>
#include <string_view>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Invoice headers. Totals marked "posting" are written by the invoice
// posting, e-invoice fields by the electronic-invoice sender.
struct FAKTURE : dh::db::Table {
    dh::db::Text NAPOMENA{this, "NAPOMENA", 2048};        // note, rich text; "." for none
    dh::db::Byte LASTUSER{this, "LASTUSER"};              // VAT record type (TIPEVID), 0 none
    dh::db::Text OTP_ILI_RAC{this, "OTP_ILI_RAC", 17};
    dh::db::Text MAGACIN{this, "MAGACIN", 4};             // warehouse (MAGACINI)
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};       // "F" wholesale, till number, "I" shop storno
    dh::db::Text BROJ{this, "BROJ", 6};                   // five digits with leading zeros
    dh::db::Long DATUM{this, "DATUM"};                    // invoice date
    dh::db::Text KONTO{this, "KONTO", 4};                 // receivable account (SINTETIK)
    dh::db::Text KUPAC{this, "KUPAC", 6};                 // buyer (NAZIVI)
    dh::db::Text BROJ_OTPREM{this, "BROJ_OTPREM", 21};    // dispatch note, or the kind mark
    dh::db::Long DATUM_OTPREM{this, "DATUM_OTPREM"};
    dh::db::Real RABAT{this, "RABAT"};
    dh::db::Real ZAOKRUZENJE{this, "ZAOKRUZENJE"};        // base without VAT (posting)
    dh::db::Byte MODEL{this, "MODEL"};                    // goods-origin statement (FIZJAVA), 0 none
    dh::db::Text NACIN_OTPREM{this, "NACIN_OTPREM", 25};  // routing text
    dh::db::Text VRSTA_KAMATA{this, "VRSTA_KAMATA", 16};
    dh::db::Real KASA_SKONTO{this, "KASA_SKONTO"};        // cash discount in per cent
    dh::db::Byte ROK_SKONTA{this, "ROK_SKONTA"};          // its days
    dh::db::Text BROJ_NAR{this, "BROJ_NAR", 16};
    dh::db::Long DATUM_NAR{this, "DATUM_NAR"};            // date of supply
    dh::db::Text POREZ{this, "POREZ", 5};                 // "Ima" / "Nema"
    dh::db::Text IZJAVA{this, "IZJAVA", 16};              // shop invoices: payment method
    dh::db::Long VALUTA{this, "VALUTA"};                  // due date
    dh::db::Short ROK_PLACANJA{this, "ROK_PLACANJA"};     // days to the due date, -1 paid
    dh::db::Real IZNOS_ZA_NAP{this, "IZNOS_ZA_NAP"};      // amount with VAT
    dh::db::Real ROBNORAZ{this, "ROBNORAZ"};              // stock value of the goods (posting)
    dh::db::Real RUC{this, "RUC"};                        // margin (posting)
    dh::db::Real IZN_POREZA{this, "IZN_POREZA"};
    dh::db::Real IZN_USLUGE{this, "IZN_USLUGE"};          // services (posting)
    dh::db::Real IZN_RABATA{this, "IZN_RABATA"};
    dh::db::Byte PROKNJIZENO{this, "PROKNJIZENO"};        // 0 entered, 1 posted, 2 locked
    dh::db::Text PORUKA{this, "PORUKA", 79};              // VAT-exemption note; "#file" line import
    dh::db::Text RACUN{this, "RACUN", 21};                // company bank account (RACUNI)
    dh::db::Text VAL{this, "VAL", 4};                     // currency of a foreign-currency invoice
    dh::db::DecimalField KURS{this, "KURS", 6, 4};        // its rate
    dh::db::Real UKUPNO{this, "UKUPNO"};
    dh::db::Real UKRABAT{this, "UKRABAT"};                // total discount, negated (posting)
    dh::db::Real PDV1{this, "PDV1"};                      // VAT at the special rate (posting)
    dh::db::Real PDV2{this, "PDV2"};                      // VAT at the general rate (posting)
    dh::db::Real ZANAPLATU{this, "ZANAPLATU"};            // amount to collect (posting)
    dh::db::Real UKUPANR{this, "UKUPANR"};                // final invoice: total before the advance
    dh::db::Real AVANS{this, "AVANS"};                    // final invoice: advance deducted
    dh::db::Real UKUPAN8{this, "UKUPAN8"};
    dh::db::Real PDV8{this, "PDV8"};
    dh::db::Real UKUPAN18{this, "UKUPAN18"};
    dh::db::Real PDV18{this, "PDV18"};
    dh::db::Real OSN1{this, "OSN1"};                      // base at the special rate
    dh::db::Real OSN2{this, "OSN2"};                      // base at the general rate
    dh::db::Byte ZAD{this, "ZAD"};                        // 1: cooperative charge
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};             // its article
    dh::db::Text SIFRAMAGP{this, "SIFRAMAGP", 4};         // its warehouse
    dh::db::Byte KONACAN{this, "KONACAN"};                // 1: final invoice of an advance
    dh::db::Real AIZNOS{this, "AIZNOS"};                  // the advance: amount, bases, VAT
    dh::db::Real AOSN1{this, "AOSN1"};
    dh::db::Real AOSN2{this, "AOSN2"};
    dh::db::Real APDV1{this, "APDV1"};
    dh::db::Real APDV2{this, "APDV2"};
    dh::db::Real IZNOSDEV{this, "IZNOSDEV"};              // amount in the currency OZNAKA
    dh::db::Text OZNAKA{this, "OZNAKA", 4};               // OVALUTE code
    dh::db::Real OBRKURS{this, "OBRKURS"};
    dh::db::Byte DEVIZNO{this, "DEVIZNO"};
    dh::db::Text TM{this, "TM", 7};                       // cost centre (TRMESTA)
    dh::db::Short SIFRA_RADNIKA{this, "SIFRA_RADNIKA"};
    dh::db::Byte INVOICETYPE{this, "INVOICETYPE"};
    dh::db::Byte COPYINDICATOR{this, "COPYINDICATOR"};    // 1: cancelled
    dh::db::Text ISSUEDATE{this, "ISSUEDATE", 11};        // e-invoice fields
    dh::db::Text ISSUETIME{this, "ISSUETIME", 9};
    dh::db::Text DELIVERYDATE{this, "DELIVERYDATE", 11};
    dh::db::Text DELIVERYTIME{this, "DELIVERYTIME", 9};
    dh::db::Text PAIDDATE{this, "PAIDDATE", 20};
    dh::db::Long STATUSID{this, "STATUSID"};
    dh::db::Long ELETRONICID{this, "ELETRONICID"};
    dh::db::Text SOFTWAREID{this, "SOFTWAREID", 21};
    dh::db::Long DATUMAUPLATE{this, "DATUMAUPLATE"};      // date the advance was paid
    dh::db::Text BROJREFERENCE{this, "BROJREFERENCE", 20};  // invoice reference "12-001-2026"
    dh::db::Text FISHPRO{this, "FISHPRO", 4};
    dh::db::Byte FIIDKASE{this, "FIIDKASE"};
    dh::db::Long FIBROJ{this, "FIBROJ"};
    dh::db::Text TIPDOKUMENTA{this, "TIPDOKUMENTA", 4};
    dh::db::Long POCETNIDATUM{this, "POCETNIDATUM"};
    dh::db::Long KRAJNJIDATUM{this, "KRAJNJIDATUM"};
    dh::db::Byte FINVOICETYPE{this, "FINVOICETYPE"};
    dh::db::Text INVOICENUMBEREFISKAL{this, "INVOICENUMBEREFISKAL", 40};
    dh::db::Text BROJUGOVORA{this, "BROJUGOVORA", 40};
    dh::db::Long DATUMUGOVORA{this, "DATUMUGOVORA"};
    dh::db::Text BROJNARUDZBENICE{this, "BROJNARUDZBENICE", 40};
    dh::db::Long DATUMNARUDZBENICE{this, "DATUMNARUDZBENICE"};
    dh::db::Text DODATNIKOMENTAR{this, "DODATNIKOMENTAR", 50};
    dh::db::Text DODATNANAPOMENA{this, "DODATNANAPOMENA", 50};
    dh::db::Byte CRF{this, "CRF"};
    dh::db::Text PDVKATEGORIJA{this, "PDVKATEGORIJA", 6};  // PDVK code
    dh::db::Text PDVKOD{this, "PDVKOD", 21};               // PDVI code
    dh::db::Long DATUMREFERENCE{this, "DATUMREFERENCE"};
    dh::db::Text STORNOREFERENCA{this, "STORNOREFERENCA", 20};
    dh::db::Text RAZLOGSTORNIRANJA{this, "RAZLOGSTORNIRANJA", 40};
    dh::db::Long DATUMSTORNOIZJAVE{this, "DATUMSTORNOIZJAVE"};
    dh::db::Byte IDPDVSTORNO{this, "IDPDVSTORNO"};
    dh::db::Byte POJEDINACNAPRIJAVA{this, "POJEDINACNAPRIJAVA"};
    dh::db::Text OPISSEF1{this, "OPISSEF1", 101};
    dh::db::Text OPISSEF2{this, "OPISSEF2", 101};
    dh::db::Text OPISSEF3{this, "OPISSEF3", 101};
    dh::db::Key PO_BROJU{this, "PO_BROJU", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ}};
    explicit FAKTURE(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FAKTURE, FAK)

// Second and third buffers over FAKTURE, checked by FAKTURE's rules.
struct FAKTUREAlias : FAKTURE {
    FAKTUREAlias() : FAKTURE(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FAKTUREAlias, FAK1)

struct FAKTUREAlias2 : FAKTURE {
    FAKTUREAlias2() : FAKTURE(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FAKTUREAlias2, FAK2)

// Invoice lines. Amounts: IZNOS = KOLICINA x FAK_CENA, IZN_RABATA =
// IZNOS x RABAT / 100, IZNOS_POREZA = (IZNOS - IZN_RABATA) x STOPA / 100
// when the header charges VAT.
struct FPROMET : dh::db::Table {
    dh::db::Byte LASTUSER{this, "LASTUSER"};          // 1: the cooperative charge is in euro
    dh::db::Text RBR{this, "RBR", 40};                // line id, unique within the invoice
    dh::db::Text MAGACIN{this, "MAGACIN", 4};         // the invoice's key
    dh::db::Text VRSTAKNJIZ{this, "VRSTAKNJIZ", 2};
    dh::db::Text BROJ{this, "BROJ", 6};
    dh::db::Text ARTIKAL{this, "ARTIKAL", 8};         // article of the warehouse; "%..." a service
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Text SINT_POR{this, "SINT_POR", 4};       // VAT account, "999" when no rate is valid
    dh::db::Text TARIFA{this, "TARIFA", 6};           // tax key "00" + tariff
    dh::db::Text ZNAK_TARIFE{this, "ZNAK_TARIFE", 2};
    dh::db::Real STOPA{this, "STOPA"};                // VAT rate in per cent
    dh::db::Real IZNOS_POREZA{this, "IZNOS_POREZA"};
    dh::db::Real KOLICINA{this, "KOLICINA"};
    dh::db::Text JMR{this, "JMR", 4};
    dh::db::Real ROB_CENA{this, "ROB_CENA"};          // goods price, equal to FAK_CENA
    dh::db::Real RABAT{this, "RABAT"};                // discount in per cent
    dh::db::Real IZN_RABATA{this, "IZN_RABATA"};
    dh::db::Real FAK_CENA{this, "FAK_CENA"};          // unit price without VAT
    dh::db::Real IZNOS{this, "IZNOS"};
    dh::db::Text SAPOREZOM{this, "SAPOREZOM", 3};
    dh::db::Text KOMENTAR{this, "KOMENTAR", 79};
    dh::db::Real KOLICINAP{this, "KOLICINAP"};        // quantity in parity
    dh::db::Real PARITET{this, "PARITET"};
    dh::db::Text ARTIKALP{this, "ARTIKALP", 8};       // parity article and its warehouse
    dh::db::Text SIFRAMAGP{this, "SIFRAMAGP", 4};
    dh::db::Byte IDPDV{this, "IDPDV"};                // VAT record type of the line
    dh::db::Key PO_MVB{this, "PO_MVB", dh::db::KeyPrimary | dh::db::KeyNoCase, {&MAGACIN, &VRSTAKNJIZ, &BROJ, &RBR}};
    dh::db::Key PO_ARTIKLU{this, "PO_ARTIKLU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&MAGACIN, &ARTIKAL}};
    explicit FPROMET(const dh::db::TableInfo& d = def()) : Table(d) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FPROMET, FPR)

// Second buffer over FPROMET, checked by FPROMET's rule.
struct FPROMETAlias : FPROMET {
    FPROMETAlias() : FPROMET(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(FPROMETAlias, FPR1)

namespace dh::invoices {

// The kind of a wholesale invoice, read from the upper-cased first
// characters of its dispatch-note field.
enum class InvoiceKind { Invoice, Advance, CreditNote, DebitNote, Cash };
InvoiceKind KindOf(std::string_view brojOtprem);
// The form's title of a kind: "FAKTURA", "AVANSNA FAKTURA", ...
const char* KindTitle(InvoiceKind kind);

// The text that names an invoice in references to it: the number without
// leading zeros, "-", the warehouse, "-", the year in four digits
// ("12-001-2026").
std::string InvoiceReference(std::string_view broj, std::string_view magacin, int year);

}  // namespace dh::invoices
