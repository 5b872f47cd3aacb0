// Reading a price-import line and writing an article-export line. See
// price_import.h.
#include "modules/goods/price_import.h"

#include <cstdio>
#include <cstdlib>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "platform/rt/number.h"
#include "platform/rt/shared_globals.h"
#include "platform/rt/text.h"

namespace dh::goodsrow {

namespace {

// A price field: digits, one decimal point and a leading minus count; blanks
// and other characters are dropped. A comma, or a second point, makes the
// field unreadable (a decimal comma read as nothing would give a price a
// hundred times too large).
std::optional<double> readPrice(std::string_view field) {
    std::string kept;
    for (char c : field) {
        if (c >= '0' && c <= '9') kept += c;
        else if (c == '.') {
            if (kept.find('.') != std::string::npos) return std::nullopt;
            kept += c;
        } else if (c == '-' && kept.empty()) kept += c;
        else if (c == ',') return std::nullopt;
    }
    if (kept.empty() || kept == "-" || kept == "." || kept == "-.") return 0.0;
    return std::strtod(kept.c_str(), nullptr);
}

}  // namespace

std::optional<PriceLine> ParsePriceLine(std::string_view line) {
    std::vector<std::string> fields;
    std::string current;
    size_t position = 0;  // characters, not bytes
    for (size_t i = 0; i < line.size() && fields.size() < 5; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c & 0xC0) != 0x80) ++position;
        if (position > 255) break;
        if (c == ';') {
            if (fields.size() == 4 && position > 250) return std::nullopt;
            fields.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(c);
        }
    }
    if (fields.size() < 5) return std::nullopt;
    PriceLine out;
    out.article = dh::rt::sub(dh::rt::clip(fields[0]), 1, 13);
    double* prices[] = {&out.wholesale, &out.retail, &out.euro, &out.recommended};
    for (int i = 0; i < 4; ++i) {
        const auto p = readPrice(fields[i + 1]);
        if (!p) return std::nullopt;
        *prices[i] = *p;
    }
    return out;
}

std::string CommaPrice(double value) {
    char price[64];
    std::snprintf(price, sizeof price, "%12.2f", dh::rt::roundPlaces(value, 2));
    std::string p = price;
    for (char& c : p)
        if (c == '.') c = ',';
    return p;
}

std::string ExportLine(std::string_view barcode, std::string_view code, std::string_view name, double retail,
                       std::string_view tariff) {
    const std::string p = CommaPrice(retail);
    std::string out;
    const std::string_view group = dh::rt::clip(tariff) == "001" ? "5" : "4";
    for (std::string_view f : {barcode, code, name, std::string_view(p), group}) {
        out += f;
        out += '\t';
    }
    return out;
}

void WarehouseArticlesInListQuery(dh::db::View& v) {
    v.setOrder(ART.PO_KONTU);
    v.addRange(ART.SIFRAMAG, MAG.SIFRA);
    const std::string query = dh::rt::clip(QUERYRESULT.get());
    if (query.empty()) return;
    v.setQuery(query);
    QUERYRESULT = "";
}

}  // namespace dh::goodsrow
