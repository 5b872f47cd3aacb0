// The shop invoice posting KNJIZIMALFAKTURU: the context its steps share
// and the steps themselves.
//
// A shop invoice is a FAKTURE row tied to a fiscal receipt: MAGACIN is the
// issuing unit ("1" and the shop's two digits for an invoice the shop
// issued, a goods warehouse below 99 otherwise), VRSTAKNJIZ the till number
// or "I" for a storno invoice, BROJ the receipt number. Its shop's code in
// the shop and till tables is "0" followed by characters 2-3 of MAGACIN.
//
// During a run the thread's FAKTURE buffer holds the invoice (the steps set
// its totals there and the final header update writes them), the MAGACINI
// buffer its warehouse (stock account in canonical form) and the PRODAV
// buffer its shop. ShopRun holds what the steps read often, fixed before the
// transaction, and the accumulators they hand on to each other.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "modules/invoicing/posting/wholesale_ledger.h"
#include "modules/invoicing/posting/wholesale_run.h"

namespace dh::billbook::posting {

// The shop member's context: the wholesale run's invoice values, warehouse,
// voucher, flags and accumulators (the advance sum is kept in advance1,
// only the total counts here), with what the shop invoice adds.
struct ShopRun : WholesaleRun {
    explicit ShopRun(Run& r) : WholesaleRun(r) {}

    // ---- the invoice, beyond the wholesale run's values ----
    std::string broj5;       // FAK:BROJ as five digits (broj: as stored)
    int32_t valuta = 0;      // FAK:VALUTA
    int32_t datumOtprem = 0; // FAK:DATUM_OTPREM
    std::string izjava;      // FAK:IZJAVA: payment kind
    std::string poruka;      // FAK:PORUKA: the customer's name on instalment rows

    // ---- derived, fixed before the transaction ----
    bool WarehouseIssued() const { return warehouseNumber < 99; }
    bool storno = false;       // VRSTAKNJIZ "I"
    int partnerSymbol = 120;   // 120 + the till number: SIMBOL of the partner rows
    char debtLetter = 'q';     // letter of the cooperative debt order ('q': none)
    std::string shop;          // "0" + characters 2-3 of MAGACIN

    // The invoice's fiscal receipt: -1 not looked up yet, 0 missing, 1 in the
    // NALKASE buffer (ShopReceipt()).
    int receipt = -1;

    // Clears the accumulators and the advance netting flag.
    void ClearAccumulators() {
        WholesaleRun::ClearAccumulators();
        advanceNetted = false;
    }

    // The VEZA of the invoice's partner rows: `first`, BROJ as five digits and
    // MAGACIN as three digits.
    std::string Veza(char first = '0') const;
    // The invoice's cooperative debt order number: the letter and characters
    // 2-5 of BROJ as five digits.
    std::string DebtOrder() const { return std::string(1, debtLetter) + broj5.substr(1, 4); }
    // The shop invoice's key in the till tables: the till and receipt numbers.
    int64_t Till() const;
    int64_t Receipt() const;
};

// ---- the steps, in the order KNJIZIMALFAKTURU runs them ----

// Before the transaction: reads the invoice, its warehouse and shop into the
// buffers and the context.
void PrepareShopInvoice(ShopRun&);
// Delete phase: every row an earlier posting of the invoice wrote.
void DeleteShopPostings(ShopRun&);
// Stock rows (RMPROMET) and the shop-card rows of a storno invoice.
void WriteShopStock(ShopRun&);
// Ledger lines of a warehouse-issued invoice; sets the invoice's retail totals.
void WriteShopLedgerLines(ShopRun&);
// VAT book entry, sales-tax rows and VAT ledger rows.
void WriteShopVat(ShopRun&);
// The customer's partner rows, till payment, instalments, payroll-deduction
// cards and the foreign-currency row.
void WriteShopPartnerRows(ShopRun&);
// Cooperative debts of a grower's invoice.
void WriteShopCropCharges(ShopRun&);
// The transfer pair of a shop-issued invoice.
void WriteShopTransferPair(ShopRun&);
// Removes the stock rows of advance articles.
void RemoveShopAdvanceStock(ShopRun&);
// Final step, every mode: header totals, kind "9" shop cards, fiscal-receipt
// link, header update (step 77).
void WriteShopTotals(ShopRun&);

// ---- shared routines of the member's ledger rows ----

// One prepared ledger row on the invoice's voucher, inserted when one of its
// amounts (rounded to 0.01) is not 0 and its synthetic account is not "999".
void ShopLedgerRow(ShopRun&, int step, const Account& account, double debit, double credit);
// The shop's settlement account: PRO:SINBAN with PRO:ANAVIR, else
// PRO:ANABAN, else PRO:SUBSINBAN + "0" + PRO:SIFRA.
Account ShopSettlementAccount();

// Opens every table the shop invoice posting uses, for the life of the
// object: a caller that posts many invoices holds them open, so that each
// posting's own opens cost nothing.
std::unique_ptr<dh::db::OpenTables> OpenShopPostingTables();

// Posts (0), removes (1: postings and lines) or unposts (2) the shop invoice
// in the thread's FAKTURE buffer; 0 committed, 1 rolled back.
uint8_t PostShopInvoice(uint8_t mode);
// Why the running thread's last shop invoice posting failed: the text its
// message showed ("Transaction Error - ..."); empty after a success.
const std::string& ShopPostingFailure();

}  // namespace dh::billbook::posting

namespace dh::billbook {
// KNJIZIMALFAKTURU: the shop invoice posting as the shop-invoice windows
// and the group posting call it (mode 0 post, 1 remove before the header is
// deleted, 2 unpost); 0 committed, 1 rolled back after the message.
uint8_t KNJIZIMALFAKTURU(uint8_t mode);
}  // namespace dh::billbook
