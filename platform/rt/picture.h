// Display pictures of the runtime: format a value for display or printing and
// read typed text back (deformat). A picture is written as windows and reports
// give it, with or without the leading '@': numbers "n-12.2", "n_12`2", "n05", "N12.2b";
// dates "d6.", "D6-", "d5", "D10", "D17"; times "t4", "T7"; strings "s25";
// patterns "P##-##P" (the text between the P's, # a digit); page numbers
// "pStrana <<#p" ('<' an optional digit, '#' a digit).
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

namespace dh::rt {

struct PictureError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Format a number (or a day number / clock value for date and time pictures).
// Throws PictureError for a picture that cannot be read.
std::string format(double value, std::string_view picture);
std::string format(long long value, std::string_view picture);
std::string format(const Decimal& value, std::string_view picture);
// Format text with a string or pattern picture; under any other picture the
// text is read as a number first (a day number for dates).
std::string format(std::string_view text, std::string_view picture);

// Read typed text back: a number, a day number or a clock value. Numbers are
// taken in the picture's own form ("1,234.50", "1.234,50") or plainly
// ("1234.5"); dates as dd.mm.yyyy, dd.mm.yy, d.m.yyyy, ddmmyy, ddmmyyyy or
// the picture's own layout (two-digit years are 1950..2049); times as
// hh:mm[:ss] or hhmm[ss], optionally with AM/PM. Empty text is 0.
// Text that does not fit the picture gives 0, or with strict set throws
// PictureError. A picture that cannot be read always throws PictureError.
double deformat(std::string_view text, std::string_view picture);
double deformat(std::string_view text, std::string_view picture, bool strict);
Decimal deformatDecimal(std::string_view text, std::string_view picture);
Decimal deformatDecimal(std::string_view text, std::string_view picture, bool strict);

// Width in characters of the formatted value.
size_t pictureWidth(std::string_view picture);

}  // namespace dh::rt
