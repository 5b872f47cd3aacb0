// The wholesale invoice posting KNJIZIFAKTURU: the context its steps share
// and the steps themselves.
//
// During a run the thread's FAKTURE buffer holds the invoice (steps set its
// totals there: ROBNORAZ, IZNOS_ZA_NAP, RUC, IZN_USLUGE, ...; the final header
// update writes them) and the MAGACINI buffer its warehouse (stock account in
// canonical form). The invoice's lines are read from FPROMET in key order
// FPR:PO_MVB. WholesaleRun holds what the steps read often, fixed before the
// transaction, and the accumulators they hand on to each other.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "modules/invoicing/posting/posting_frame.h"

namespace dh::billbook::posting {

struct WholesaleRun {
    explicit WholesaleRun(Run& r) : run(r) {}
    Run& run;

    // ---- the invoice (FAKTURE buffer values, trailing blanks removed) ----
    std::string mag;         // FAK:MAGACIN, 3 digits
    std::string kind;        // FAK:VRSTAKNJIZ ("F")
    std::string broj;        // FAK:BROJ, 5 digits
    int32_t datum = 0;       // FAK:DATUM
    std::string konto;       // FAK:KONTO ("999": no partner account)
    std::string kupac;       // FAK:KUPAC
    std::string brojOtprem;  // FAK:BROJ_OTPREM
    std::string tm;          // FAK:TM
    std::string porez;       // FAK:POREZ
    std::string val;         // FAK:VAL
    double kurs = 0;         // FAK:KURS
    int rokPlacanja = 0;     // FAK:ROK_PLACANJA
    // A foreign-currency invoice: KURS not 0 and VAL not empty; its amounts
    // are multiplied by the rate (Rate()).
    bool Foreign() const { return kurs != 0 && !val.empty(); }
    double Rate() const { return Foreign() ? kurs : 1.0; }

    // ---- the warehouse and voucher ----
    int warehouseNumber = 0;    // MAGACIN read as a number
    std::string priceBasis;     // MAG:VRSTACENA, trailing blanks removed
    std::string voucherKind;    // "F"/"M" + characters 2-3 of MAGACIN
    std::string voucherNumber;  // VRSTAKNJIZ + BROJ

    // ---- flags, fixed before the transaction ----
    bool transit = false;        // the warehouse's name contains "TRANZIT"
    bool aReference = false;     // BROJ_OTPREM begins with "A" or "a"
    bool shopWarehouse = false;  // warehouse code 99 or more

    // ---- accumulators (cleared before the write steps) ----
    double robnoraz = 0;        // cost of goods issued (FAK:ROBNORAZ)
    double advance1 = 0;        // advance amounts by article tariff group: 001/005/009
    double advance2 = 0;        //   002 and every tariff not in the other two
    double advance3 = 0;        //   006
    double advanceTaxPlus = 0;  // VAT of lines named "AVANS", not negative
    double advanceTaxMinus = 0; //   negative
    bool advanceArticle = false;  // the last goods line's article is an advance article
    bool anyAdvanceArticle = false;  // some line's article (goods or not) is named an advance ("AVANS")
    double AdvanceSum() const { return advance1 + advance2 + advance3; }
    // Set once the advance netting wrote the customer's gross debt: the
    // plain debt row is then left out.
    bool advanceNetted = false;

    // Clears the accumulators.
    void ClearAccumulators();
};

// ---- the write steps, in the order KNJIZIFAKTURU runs them in mode 0 ----

// Stock issue and cost of goods: one or more RMPROMET rows per invoice line
// valued by the warehouse's price basis; cost into robnoraz; advance
// accumulators; links the billed dispatch note.
void WriteStock(WholesaleRun&);
// What differs in the stock step of a shop invoice: no dispatch note is
// linked, and an actual-price row issues the line's quantity unrounded.
struct StockRules {
    bool linkDispatchNote = true;
    bool roundActualQuantity = true;
};
void WriteStock(WholesaleRun&, const StockRules& rules);
// Ledger lines of the invoice's voucher; sets the invoice totals.
void WriteLedgerLines(WholesaleRun&);
// VAT records (PDVEVID, PRPROMET).
void WriteVatRecords(WholesaleRun&);
// The customer's partner row and advance netting (SKPROMET, DSKPROM).
void WritePartnerRows(WholesaleRun&);
// Crop-charge debts (ZNALOG, ZSTAVKE); nothing unless FAK:ZAD is set.
void WriteCropCharges(WholesaleRun&);
// Shop-sale invoice lines (warehouse 99 or more): shop cards.
void WriteShopSaleLines(WholesaleRun&);
// Delete phase: the crop-charge debts an earlier posting wrote.
void DeleteCropCharges(WholesaleRun&);

// ---- KNJIZIFAKTURU's own steps ----

// The invoice totals written by posting (every mode, after the voucher
// closing): VAT summary, discount, rounding and advance totals from the
// lines and advance references, then the header update (step 77).
void WriteInvoiceTotals(WholesaleRun&);
// What differs in the totals of a shop invoice: the last tariff characters
// of rate groups 1 and 2, whether IZNOSDEV follows ZANAPLATU, whether a
// final invoice's reference number and date are cleared.
struct TotalsRules {
    std::string group1, group2;
    bool foreignAmount = true;
    bool clearReference = true;
};
// The totals of WriteInvoiceTotals under `rules`, set in the FAKTURE buffer
// (the caller writes the header).
void SetInvoiceTotals(WholesaleRun&, const TotalsRules& rules);

// Whether an invoice line's article code names goods: not empty, not the
// one-character code of value 2 (a text line), not beginning with "%" (a
// service).
bool IsGoodsArticle(std::string_view article);

// The book and number of the dispatch note a BROJ_OTPREM names (characters
// 1-2 the book, 4-8 the number); false when it names none.
bool DispatchNoteOf(std::string_view brojOtprem, int& book, int& number);

// Posts (0), removes (1: postings, lines and references) or unposts (2) the
// invoice in the thread's FAKTURE buffer; 0 committed, 1 rolled back.
uint8_t PostWholesaleInvoice(uint8_t mode);

}  // namespace dh::billbook::posting
