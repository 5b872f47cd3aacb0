// The internal invoice posting KNJIZENJEIRN: an internal invoice moves goods
// from one of the company's warehouses to one of its own shops at the shop's
// retail price. The third member of the posting frame (posting_frame.h),
// letter "R", voucher "I" + characters 2-3 of the warehouse numbered with
// the invoice's number. A posting leaves: one negative receipt per line in
// the warehouse's stock ledger (RMPROMET kind of the invoice), the ledger
// voucher (warehouse goods at purchase value, shop goods at retail value per
// tariff, the shop's VAT and margin), one tax row per tariff (IRPOREZI), the
// shop's turnover row (PROMETPR), and for a shop that keeps stock by article
// one card row per line (PRARTPRO), the shop's price-list rows with their
// running totals (ARTPROD) and, when the invoice asks for it, the new retail
// prices logged in YCENENIV and YCENELOG; then the invoice's four totals and
// its posted flag.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modules/invoicing/posting/posting_frame.h"

namespace dh::billbook {

// Posts (0), removes before a delete (1: postings and lines), unposts (2)
// or only removes the postings (other modes) of the internal invoice in the
// thread's IRACUNI buffer; 0 committed (or nothing to do), 1 rolled back
// after the message.
uint8_t KNJIZENJEIRN(uint8_t mode);

// The YCENENIV rows of the document in GLO:NALOG: the prices an internal
// invoice's posting changed, with a print button.
void BrowseQARTI();

namespace posting {

// One internal invoice line (PRIRACUN) as the posting reads it.
struct InternalLine {
    std::string artikal, artikal1, tarifa, opis;
    double kolicina = 0, cena = 0, cenaNaMalo = 0, nabVred = 0, ruc = 0, porez = 0, prodVred = 0;
};

// What the internal posting's steps share: the invoice's key and values read
// before the transaction, the price-change switch and count.
struct InternalRun {
    std::string mag, kind, broj;  // the document key, BROJ as 5 digits
    std::string shop;             // IRA:SIFRAPROD
    std::string brojOtprem;       // IRA:BROJ_OTPREM
    std::string tm;               // IRA:TM
    int32_t datum = 0;            // IRA:DATUM_OTPREM
    std::string voucherKind;      // "I" + characters 2-3 of the warehouse
    std::string warehouseAccount; // MAG:SINTETIKA ("999": no ledger lines)
    std::string warehouseAnalytic;
    bool priceChange = false;     // the shop's prices follow the invoice
    long priceChanges = 0;        // prices this call changed
    std::vector<InternalLine> lines;

    std::string LogKey() const { return "R" + mag + kind + broj; }
    std::string Description() const { return "IR:" + broj + "/" + mag; }
};

// The delete phase: the earlier posting's rows of every table.
void DeleteInternalPosting(Run& run, InternalRun& ir);
// The writing stages of mode 0: tax totals, stock rows, header totals and
// ledger lines, tax rows, then the shop stage.
void WriteInternalPosting(Run& run, InternalRun& ir);
// The shop stage: turnover row, the shop's VAT and margin lines, cards,
// price list and price logs.
void WriteShopStage(Run& run, InternalRun& ir);
// One ledger line of the voucher (debit or credit), written unless its
// account or the warehouse's is "999" or it rounds to 0.00; then a missing
// analytic account is added with the name "Unesi naziv ?".
void InternalLedgerLine(Run& run, const InternalRun& ir, const std::string& sint, const std::string& anal,
                        double debit, double credit, int step);

}  // namespace posting

}  // namespace dh::billbook
