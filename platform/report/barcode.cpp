#include "platform/report/barcode.h"

#include <zint.h>

#include <memory>

namespace dh::report {
namespace {

// Runs zint on `data` and returns the modules of its single row.
BarPattern encode(int symbology, std::string_view data) {
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
    if (!sym) throw BarcodeError("bar code: out of memory");
    sym->symbology = symbology;
    int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    if (rc >= ZINT_ERROR) throw BarcodeError(std::string("bar code \"") + std::string(data) + "\": " + sym->errtxt);
    BarPattern p;
    p.modules.reserve(sym->width);
    for (int i = 0; i < sym->width; ++i) p.modules += ((sym->encoded_data[0][i / 8] >> (i % 8)) & 1) ? '1' : '0';
    p.text = reinterpret_cast<const char*>(sym->text);
    return p;
}

bool allDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

BarPattern code39(std::string_view code) {
    if (code.empty()) {
        // zint wants data: take start and stop from a one-character symbol
        // (start, gap, character, gap, stop; every character is 12 modules).
        BarPattern one = encode(BARCODE_CODE39, "0");
        BarPattern p;
        p.modules = one.modules.substr(0, 13) + one.modules.substr(one.modules.size() - 12);
        p.text = "**";
        return p;
    }
    return encode(BARCODE_CODE39, code);
}

int ean13CheckDigit(std::string_view digits) {
    if (digits.size() < 12 || !allDigits(digits.substr(0, 12))) throw BarcodeError("EAN-13 needs 12 digits");
    int sum = 0;
    for (int i = 0; i < 12; ++i) sum += (digits[i] - '0') * (i % 2 ? 3 : 1);
    return (10 - sum % 10) % 10;
}

BarPattern ean13(std::string_view code) {
    if ((code.size() != 12 && code.size() != 13) || !allDigits(code))
        throw BarcodeError("EAN-13 needs 12 or 13 digits: \"" + std::string(code) + "\"");
    BarPattern p = encode(BARCODE_EANX, code.substr(0, 12));
    if (code.size() == 13 && code[12] - '0' != ean13CheckDigit(code)) {
        // The given check digit is drawn as it stands: replace the last
        // right-hand digit (R code, modules 85..91 of 95).
        static const char* const kRight[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                               "1001110", "1010000", "1000100", "1001000", "1110100"};
        p.modules.replace(85, 7, kRight[code[12] - '0']);
        p.text = std::string(code);
    }
    return p;
}

}  // namespace dh::report
