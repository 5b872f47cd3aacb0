// The till receipt headers NALKASE: one row per receipt a till issued, by
// shop, till and receipt number. The till software writes them with their
// lines; the system reads them and changes a few fields by hand (kind of
// sale, customer, delivery, loyalty card). Besides the amounts and VAT by
// kind of payment a header carries the instalment plan, the delivery data,
// a foreign citizen's VAT refund and the fiscal request and answer.
//
// The till, guarantor, customer name and partner code, when given, must
// exist in KASE, GARAN, IMENAKUPACA and NAZIVI.
#pragma once
#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

// Receipt headers. Payment kinds: G cash, C cheque, K card, R to the account;
// VAT rates 1 reduced, 2 general, 3 the third tariff.
struct NALKASE : dh::db::Table {
    dh::db::Text SHPRO{this, "SHPRO", 4};          // shop code, three digits
    dh::db::Short IDKASE{this, "IDKASE"};          // till (KASE)
    dh::db::Short OPERATER{this, "OPERATER"};      // cashier
    dh::db::ULong BROJFI{this, "BROJFI"};          // receipt number within the till
    dh::db::Long DATUM{this, "DATUM"};
    dh::db::ULong VREME1{this, "VREME1"};
    dh::db::Real GOTOVINA{this, "GOTOVINA"};       // paid in cash
    dh::db::Real CEK{this, "CEK"};                 // by cheque
    dh::db::Real KARTICA{this, "KARTICA"};         // by card
    dh::db::Real PREKORACUNA{this, "PREKORACUNA"}; // to the account
    dh::db::Real UKUPNO{this, "UKUPNO"};           // receipt total
    dh::db::Byte PROKNJ{this, "PROKNJ"};           // posting state
    dh::db::ULong VREME2{this, "VREME2"};          // time of the receipt shown in lists
    dh::db::Text VRACUNA{this, "VRACUNA", 13};     // "Gotovinski", "Na rate", "Adm. zabrana", "Faktura", "problem"
    dh::db::Long DATUM1{this, "DATUM1"};           // instalment due dates 1-6 (0: none)
    dh::db::Long DATUM2{this, "DATUM2"};
    dh::db::Long DATUM3{this, "DATUM3"};
    dh::db::Long DATUM4{this, "DATUM4"};
    dh::db::Long DATUM5{this, "DATUM5"};
    dh::db::Long DATUM6{this, "DATUM6"};
    dh::db::Real RATA1{this, "RATA1"};             // instalment amounts 1-6
    dh::db::Real RATA2{this, "RATA2"};
    dh::db::Real RATA3{this, "RATA3"};
    dh::db::Real RATA4{this, "RATA4"};
    dh::db::Real RATA5{this, "RATA5"};
    dh::db::Real RATA6{this, "RATA6"};
    dh::db::Byte BRRATA{this, "BRRATA"};           // number of instalments
    dh::db::Text USERID{this, "USERID", 11};       // guarantor (GARAN)
    dh::db::Text IMEKUPCA{this, "IMEKUPCA", 30};   // customer by name (IMENAKUPACA)
    dh::db::Text ANALITIKA{this, "ANALITIKA", 6};  // customer's partner code (NAZIVI)
    dh::db::Real PDV_1{this, "PDV_1"};             // VAT by rate
    dh::db::Real PDV_2{this, "PDV_2"};
    dh::db::Real PDV_3{this, "PDV_3"};
    dh::db::Real GPDV_1{this, "GPDV_1"};           // VAT by rate and kind of payment
    dh::db::Real CPDV_1{this, "CPDV_1"};
    dh::db::Real KPDV_1{this, "KPDV_1"};
    dh::db::Real RPDV_1{this, "RPDV_1"};
    dh::db::Real GPDV_2{this, "GPDV_2"};
    dh::db::Real CPDV_2{this, "CPDV_2"};
    dh::db::Real KPDV_2{this, "KPDV_2"};
    dh::db::Real RPDV_2{this, "RPDV_2"};
    dh::db::Real GPDV_3{this, "GPDV_3"};
    dh::db::Real CPDV_3{this, "CPDV_3"};
    dh::db::Real KPDV_3{this, "KPDV_3"};
    dh::db::Real RPDV_3{this, "RPDV_3"};
    dh::db::Byte USLUGA{this, "USLUGA"};           // non-zero: a service receipt
    dh::db::Long VALUTA{this, "VALUTA"};           // payment due date
    dh::db::ULong BFR{this, "BFR"};                // fiscal receipt number
    dh::db::Text PRIMIO{this, "PRIMIO", 26};       // who received the goods
    dh::db::Text LK{this, "LK", 26};               // that person's identity card
    dh::db::Text REGBRVOZILA{this, "REGBRVOZILA", 26};
    dh::db::Text KUPACFI{this, "KUPACFI", 31};     // delivery: customer, address, place, telephone
    dh::db::Text ADRESAFI{this, "ADRESAFI", 31};
    dh::db::Text MESTOFI{this, "MESTOFI", 31};
    dh::db::Text TELEFONFI{this, "TELEFONFI", 31}; // an underscore: delivery with transport
    dh::db::Long DATUMISPORUKE{this, "DATUMISPORUKE"};  // planned delivery date
    dh::db::Text NAPOMENA{this, "NAPOMENA", 41};
    dh::db::UShort UKSTAVKI{this, "UKSTAVKI"};     // number of lines
    dh::db::Real UKKOLICINA{this, "UKKOLICINA"};   // total quantity
    dh::db::Real UKRUC{this, "UKRUC"};             // total margin
    dh::db::Long DATUM7{this, "DATUM7"};           // instalment due dates 7-12
    dh::db::Long DATUM8{this, "DATUM8"};
    dh::db::Long DATUM9{this, "DATUM9"};
    dh::db::Long DATUM10{this, "DATUM10"};
    dh::db::Long DATUM11{this, "DATUM11"};
    dh::db::Long DATUM12{this, "DATUM12"};
    dh::db::Real RATA7{this, "RATA7"};             // instalment amounts 7-12
    dh::db::Real RATA8{this, "RATA8"};
    dh::db::Real RATA9{this, "RATA9"};
    dh::db::Real RATA10{this, "RATA10"};
    dh::db::Real RATA11{this, "RATA11"};
    dh::db::Real RATA12{this, "RATA12"};
    dh::db::ULong KPSIFRA{this, "KPSIFRA"};        // loyalty card (0: none)
    dh::db::Text TRGOVAC{this, "TRGOVAC", 11};     // salesperson (GARAN)
    dh::db::Real KPKARTICA{this, "KPKARTICA"};     // paid with the loyalty card
    dh::db::Byte REF4{this, "REF4"};               // 1: a foreign citizen asked for a VAT refund
    dh::db::Short RBREF4{this, "RBREF4"};          // ordinal of that request
    dh::db::Long DATUMREF4{this, "DATUMREF4"};     // date the request was received
    dh::db::Long DATUMREF{this, "DATUMREF"};       // date of the refund
    dh::db::Real PDVREF4{this, "PDVREF4"};         // VAT refunded
    dh::db::Real BONOVI{this, "BONOVI"};           // paid with vouchers
    dh::db::Byte INSTANTP{this, "INSTANTP"};
    dh::db::Real NOVIBON{this, "NOVIBON"};
    dh::db::Byte ISPORUCENO{this, "ISPORUCENO"};   // delivered (0 or NULL: not yet)
    dh::db::Long DATUM_ISPORUKE{this, "DATUM_ISPORUKE"};
    dh::db::Real INSTANT_IZNOS{this, "INSTANT_IZNOS"};
    dh::db::Real KUSUR{this, "KUSUR"};
    // The fiscal request and the fiscal system's answer.
    dh::db::Text DATEANDTIMEOFISSUE{this, "DATEANDTIMEOFISSUE", 40};
    dh::db::Text BUYERID{this, "BUYERID", 20};
    dh::db::Text BUYERCOSTCENTERID{this, "BUYERCOSTCENTERID", 20};
    dh::db::Byte INVOICETYPE{this, "INVOICETYPE"};         // 0 sale, 1 pro-forma, 4 counted with sales
    dh::db::Byte TRANSACTIONTYPE{this, "TRANSACTIONTYPE"}; // 0 sale, 1 refund
    dh::db::Text REFERENTDOCUMENTNUMBER{this, "REFERENTDOCUMENTNUMBER", 40};
    dh::db::Text REFERENTDOCUMENTDT{this, "REFERENTDOCUMENTDT", 40};
    dh::db::Byte PAYMENTTYPE{this, "PAYMENTTYPE"};
    dh::db::Text REQUESTEDBY{this, "REQUESTEDBY", 40};
    dh::db::Text SDCDATETIME{this, "SDCDATETIME", 40};
    dh::db::Text INVOICENUMBER{this, "INVOICENUMBER", 40}; // fiscal invoice number
    dh::db::Text INVOICECOUNTER{this, "INVOICECOUNTER", 20};
    dh::db::Long TOTALCOUNTER{this, "TOTALCOUNTER"};
    dh::db::Long TRANSACTIONTYPECOUNTER{this, "TRANSACTIONTYPECOUNTER"};
    dh::db::Text VERIFICATIONURL{this, "VERIFICATIONURL", 2001};
    dh::db::Text SIGNEDBY{this, "SIGNEDBY", 40};
    dh::db::Text OMITQRCODEGEN{this, "OMITQRCODEGEN", 2};
    dh::db::Text OMITTEXTUALREPRESENTATION{this, "OMITTEXTUALREPRESENTATION", 2};
    dh::db::Text PFRPIB{this, "PFRPIB", 20};
    dh::db::Text PFRDOBAVLJAC{this, "PFRDOBAVLJAC", 51};
    dh::db::Text PFRMESTO{this, "PFRMESTO", 51};
    dh::db::Text PFRADRESA{this, "PFRADRESA", 51};
    dh::db::Text PFROPSTINA{this, "PFROPSTINA", 51};
    dh::db::Text T1SLOVO{this, "T1SLOVO", 3};
    dh::db::Real T1PROCENAT{this, "T1PROCENAT"};
    dh::db::Text T2SLOVO{this, "T2SLOVO", 3};
    dh::db::Real T2PROCENAT{this, "T2PROCENAT"};
    dh::db::Text T3SLOVO{this, "T3SLOVO", 3};
    dh::db::Real T3PROCENAT{this, "T3PROCENAT"};
    dh::db::Key PO_SHPRO{this, "PO_SHPRO", dh::db::KeyPrimary | dh::db::KeyNoCase, {&SHPRO, &IDKASE, &BROJFI}};
    dh::db::Key PO_DATUMU{this, "PO_DATUMU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&SHPRO, &IDKASE, &DATUM, &BROJFI}};
    dh::db::Key PO_KUPCU{this, "PO_KUPCU", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&IMEKUPCA, &DATUM}};
    dh::db::Key PO_KPSIFRA{this, "PO_KPSIFRA", dh::db::KeyDuplicates | dh::db::KeyNoCase,
                           {&KPSIFRA, &DATUM, &IDKASE, &BROJFI}};
    dh::db::Key PO_INVOICENUMBER{this, "PO_INVOICENUMBER", dh::db::KeyDuplicates | dh::db::KeyNoCase, {&INVOICENUMBER}};
    NALKASE() : Table(def()) { PO_INVOICENUMBER.setDescription("NALK:PO_invoiceNumber"); }
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(NALKASE, NALK)
