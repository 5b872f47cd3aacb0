// The stock-take vouchers of goodsrow: what one worker counted in one
// warehouse on one day (header POPMAGN, lines POPMAGS), typed in a form,
// scanned bar code by bar code or imported from a text file, and the marks
// that tell their lines apart. A mark's first 13 characters name one batch
// of lines: "M", today's day number (5 digits) and the clock (7 digits) for
// lines typed or scanned, followed by "#" and a random number (4 digits);
// the import mark OZNAKAIMPORTA ("X", day number, clock) for imported lines,
// followed by "#" and a running number (7 digits). The lines list deletes a
// batch by those 13 characters.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/rt/shared_globals.h"

// The procedures (no parameters; the voucher travels in the POPMAGN buffer,
// request and answer in GLOBALREQUEST and GLOBALRESPONSE).
void NalogPopisaROB();
void UpdatePOPROBN();
void StavkePopisaROB();
void UpdatePOPMAGS();
void UnosPrekoBR();
void IspisStavkiPopisaMAG();
void PREUZMIPOPISROB();

namespace dh::goodsrow {

// The mark of the import run the header form prepared: one value per process.
extern dh::rt::CStringGlobal OZNAKAIMPORTA;

// A new mark of a typed or scanned line (18 characters).
std::string NewCountMark();
// A new import mark (13 characters).
std::string NewImportMark();

// One line of a stock-take import file, cut at its separators: the bar code
// (up to the first ";", trailing blanks dropped, at most 13 characters) and
// the quantity's text (up to the second ";" or the end). Only the first 255
// characters count.
struct CountFileLine {
    std::string barcode;
    std::string quantity;
};
// The line cut, or nothing when a line that is not blank has no ";" in its
// first 255 characters. A blank line gives a blank bar code.
std::optional<CountFileLine> CutCountLine(std::string_view line);
// The quantity of a file line: digits with an optional leading minus and at
// most one "." as decimal point, blanks around; blank is 0. Nothing for any
// other text (a decimal comma, thousands separators, letters).
std::optional<double> CountQuantity(std::string_view text);

}  // namespace dh::goodsrow
