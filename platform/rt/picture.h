// Display pictures of the runtime: format a value for display or printing and
// read typed text back (deformat). A picture is given as the Parts write it,
// with or without the leading '@': numbers "n-12.2", "n_12`2", "n05", "N12.2b";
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
std::string format(double value, std::string_view picture);
std::string format(long long value, std::string_view picture);
std::string format(const Decimal& value, std::string_view picture);
// Format text with a string or pattern picture.
std::string format(std::string_view text, std::string_view picture);

// Read typed text back: a number, a day number or a clock value. Text that
// does not fit the picture gives 0 for numbers and throws for dates/times
// only when strict is true.
double deformat(std::string_view text, std::string_view picture);
Decimal deformatDecimal(std::string_view text, std::string_view picture);

// Width in characters of the formatted value.
size_t pictureWidth(std::string_view picture);

}  // namespace dh::rt
