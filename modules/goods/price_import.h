// Price import from a ";"-separated text file and the tab-separated article
// export of a warehouse, both through the export file (EXP_DAT, windows-1250
// on disk). Internal to the goods library beside the exported procedures.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/view.h"

void UvozCenaROB();          // dialog "UVOZ CENA IZ TEKSTUALNE DATOTEKE"
void UPISCENAROB(uint8_t barcode);  // the import run: codes (0) or barcodes (not 0) of MAG:SIFRA
void IzaberiDatoteku2Rob();  // dialog "Odredi naziv datoteke za eksport"
void Export2txtArtRob();     // the export run over the articles of MAG:SIFRA

namespace dh::goodsrow {

// One line of the price import: the article (code or barcode) and the four
// prices, 0 where the price stays as it is.
struct PriceLine {
    std::string article;
    double wholesale = 0, retail = 0, euro = 0, recommended = 0;
};

// Reads one line "ARTIKAL;VP CENA;MP CENA;EUR CENA;PREPORUCENA PRODAJNA
// CENA;" (anything after the fifth ";" is ignored): nothing when the line is
// malformed (fewer than five ";" in its first 255 characters, the fifth
// after position 250, or a price that is not a number with a decimal
// point). Blanks and other characters around the digits of a price are
// dropped; an empty price reads 0. The article keeps at most 13 characters.
std::optional<PriceLine> ParsePriceLine(std::string_view line);

// A price in 12 characters, right-aligned, two decimals after a comma, no
// thousands separator ("     1234,50").
std::string CommaPrice(double value);

// The article export line: barcode, code, name, the retail price in 12
// characters with a decimal comma, the tax group ("5" for tariff "001",
// else "4"), each followed by a tab.
std::string ExportLine(std::string_view barcode, std::string_view code, std::string_view name, double retail,
                       std::string_view tariff);

// Orders `v` (a view over ARTIKLI) by article code and limits it to the
// warehouse in the MAGACINI buffer and to the list's query handed over in
// QUERYRESULT, which is then cleared.
void WarehouseArticlesInListQuery(dh::db::View& v);

}  // namespace dh::goodsrow
