// Number helpers of the runtime: rounding to a step, storing reals into
// integer fields, and lenient text-to-number conversion.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace dh::rt {

// ROUND(x, step): x rounded half away from zero to a multiple of step
// (step 0.01 rounds to cents, 1 to whole units, 10 to tens). Exact for the
// decimal steps the system uses (it rounds on the decimal representation, so
// 2.675 rounds to 2.68, 1.005 to 1.01). x and step are taken at 15
// significant digits, all a double holds for sure; a zero result is +0.
double round(double x, double step);
// Round half away from zero to `places` decimal places (the server's ROUND(x,p)).
double roundPlaces(double x, int places);
// A real stored into an integer field: truncated toward zero, taken at 15
// significant digits (0.29 * 100, held as 28.999999999999996, gives 29).
long long truncate(double x);
// Text to number as the runtime does it: leading blanks skipped, an optional
// sign, digits and one decimal point; anything not a number gives 0.
double toNumber(std::string_view s);
// Keeps only the digits, the decimal point and a leading minus ("-1.234,50 din" -> "-1.23450").
std::string numericOnly(std::string_view s);

}  // namespace dh::rt
