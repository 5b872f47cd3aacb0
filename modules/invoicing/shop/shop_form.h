// The shop (retail) invoice's own windows: the header form UpdateMalFAKTURE,
// the lines window StavkeFaktureM and the line form UpdateFPROMETm, and the
// unposting they share.
//
// A shop invoice is a FAKTURE row of a shop's fiscal receipt: MAGACIN "1"
// and the two-digit shop code, VRSTAKNJIZ the till number or "I" for a
// storno, BROJ the receipt number. These windows never create one: they
// correct what came in with the receipt. Any change of the header or its
// lines takes its postings away at once, so that it must be posted again.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace dh::billbook {

// The header form of the shop invoice in the FAKTURE buffer: change (2),
// delete (3) or view (6) by GLOBALREQUEST; an insert is refused. The shop's
// warehouse code is in MAG:SIFRA and the shop in the PRODAV buffer, as the
// shop-invoice list leaves them.
void UpdateMalFAKTURE();
// The lines of the shop invoice in the FAKTURE buffer ("STAVKE FAKTURE").
void StavkeFaktureM();
// The form of one line of a shop invoice (FPROMET buffer); an insert is
// refused.
void UpdateFPROMETm();

namespace shop {

// The shop invoice posting KNJIZIMALFAKTURU, called by name through the
// procedure registry: the mode goes in GLOBALREQUEST (0 post, 1 remove the
// invoice's postings and lines before a delete) and the posting answers
// GLOBALRESPONSE 1 when it committed. 0 is success; 1 when it failed or is
// not there (after its message).
uint8_t CallShopPosting(uint8_t mode);

// Makes the shop invoice in the FAKTURE buffer unposted in one transaction
// with a one-second lock wait: the rows its posting wrote are removed
// (partner rows of symbol 120 and 120 + the till, foreign-currency rows
// under either document number, stock rows, sales-tax rows, the VAT book
// row and the ledger lines), a change-log row "P" + key with `logAction` is
// added, and `saveHeader` stores the header, which the caller has set to
// state 0 (it answers 0 when it stored it). True when all was committed;
// otherwise everything is rolled back after the messages.
bool UnpostShopInvoice(int logAction, const std::function<int()>& saveHeader);

// The till of a shop invoice's kind: its digit, 0 for a storno "I".
int TillOf(const std::string& kind);

// The change-log key of the shop invoice in the FAKTURE buffer: "P",
// warehouse, kind and number.
std::string ShopLogKey();

}  // namespace shop

}  // namespace dh::billbook
