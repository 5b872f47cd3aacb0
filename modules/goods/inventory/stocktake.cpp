// The marks of stock-take lines and the cutting of import-file lines. See
// stocktake.h.
#include "modules/goods/inventory/stocktake.h"

#include <cctype>
#include <cstdlib>
#include <random>

#include "platform/rt/date.h"
#include "platform/rt/text.h"

namespace dh::goodsrow {

dh::rt::CStringGlobal OZNAKAIMPORTA{"OZNAKAIMPORTA", 14};

namespace {

// The day number and clock part of a mark: 5 and 7 digits.
std::string Now() { return rt::zeroPad(rt::today(), 5) + rt::zeroPad(rt::clock(), 7); }

}  // namespace

std::string NewCountMark() {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> pick(1, 9999);
    return "M" + Now() + "#" + rt::zeroPad(pick(rng), 4);
}

std::string NewImportMark() { return "X" + Now(); }

std::optional<CountFileLine> CutCountLine(std::string_view line) {
    // The first 255 characters (not bytes).
    const std::string head = rt::sub(std::string(line), 1, 255);
    const size_t first = head.find(';');
    if (first == std::string::npos) {
        if (rt::trim(head).empty()) return CountFileLine{};
        return std::nullopt;
    }
    CountFileLine out;
    out.barcode = rt::sub(rt::clip(head.substr(0, first)), 1, 13);
    const size_t second = head.find(';', first + 1);
    out.quantity = head.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return out;
}

std::optional<double> CountQuantity(std::string_view text) {
    const std::string t = rt::trim(std::string(text));
    if (t.empty()) return 0.0;
    bool digit = false, point = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '-' && i == 0) continue;
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace dh::goodsrow
