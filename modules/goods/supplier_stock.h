// The supplier stock import: a supplier's stock file merged into the
// supplier catalogue DARTIKLI for one producer.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace dh::goodsrow {

// What an import did: lines taken into the work table, and the messages it
// showed (in order). `applied` is false when DARTIKLI was left untouched.
struct SupplierImport {
    int loaded = 0;
    bool applied = false;
    std::vector<std::string> messages;
};

// Reads the supplier's stock file (windows-1250; line 1 a header, then
// "barcode;quantity;price;..." lines) and merges it into DARTIKLI for
// `producer`, in one transaction: the producer's rows lose their quantity
// and price, every barcode of the file takes the file's quantity and price
// (a new barcode becomes a row of the producer), rows whose barcode a
// catalogue article ("099") carries take its code, name and producer, and
// rows no catalogue article carries are removed.
//
// The file is checked whole before anything is written: a data line without
// three ";" or whose quantity or price is not a number (digits with at most
// one decimal point or comma, an optional leading minus) is reported with
// its line number and nothing changes; so does a malformed file (on line 2
// the third ";" after character 250). A line beginning with ";" is skipped;
// a barcode (its first 13 characters) that the file repeats is reported with
// its line number and the first line's values are kept.
SupplierImport ImportSupplierStock(const std::filesystem::path& file, const std::string& producer);

}  // namespace dh::goodsrow
