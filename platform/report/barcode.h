// Bar codes drawn as bars: Code 39 and EAN-13, encoded with zint.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace dh::report {

struct BarcodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A bar code as modules: '1' a dark module, '0' a light one, left to right,
// plus the human-readable text printed under it.
struct BarPattern {
    std::string modules;
    std::string text;
};

// Code 39 of `code` (letters are taken in upper case). The symbol carries the
// start and stop character '*', and so does its text ("*ABC*"). An empty code
// gives a symbol of start and stop only. Characters outside Code 39 (letters,
// digits, blank and - . $ / + %) throw BarcodeError.
BarPattern code39(std::string_view code);

// EAN-13 of 13 characters: the 13th is the check digit and is drawn as given
// (not verified). 12 digits get their check digit computed. Anything that is
// not 12 or 13 digits throws BarcodeError.
BarPattern ean13(std::string_view code);

// The EAN-13 check digit of the first 12 digits of `digits`.
int ean13CheckDigit(std::string_view digits);

}  // namespace dh::report
