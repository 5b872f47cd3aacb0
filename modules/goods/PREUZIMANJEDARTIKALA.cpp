// PREUZIMANJEDARTIKALA: the supplier stock import. See supplier_stock.h.
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/supplier_catalogue.h"
#include "datalib/runtime/exports.h"
#include "modules/goods/producers.h"
#include "modules/goods/supplier_catalogue_windows.h"
#include "modules/goods/supplier_stock.h"
#include "platform/rt/paths.h"
#include "platform/ui/frontend.h"
#include "platform/ui/model.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

namespace dh::goodsrow {

namespace {

struct StockLine {
    int number;
    std::string barcode;
    double quantity, price;
};

// A number of the file: optional blanks, an optional minus, digits with at
// most one decimal point or comma. Nothing else is a number.
std::optional<double> readNumber(std::string_view s) {
    const std::string t = rt::clip(std::string(s.substr(s.find_first_not_of(' ') == std::string_view::npos
                                                            ? s.size() : s.find_first_not_of(' '))));
    std::string n;
    bool digit = false, point = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '-' && i == 0) n += c;
        else if (std::isdigit(static_cast<unsigned char>(c))) { n += c; digit = true; }
        else if ((c == '.' || c == ',') && !point) { n += '.'; point = true; }
        else return std::nullopt;
    }
    if (!digit) return std::nullopt;
    return std::stod(n);
}

std::string lineError(int number, std::string_view what) {
    return "Red " + std::to_string(number) + " datoteke za preuzimanje nije ispravan: " + std::string(what);
}

// Adds the lines to the work table (a repeated barcode is reported with its
// line number and skipped), then resets, merges, aligns and removes in one
// transaction.
void loadAndMerge(const std::vector<StockLine>& lines, const std::string& producer, SupplierImport& out) {
    for (const StockLine& l : lines) {
        XDA.clear();
        XDA.BARCODE = l.barcode;
        XDA.KOLICINA = l.quantity;
        XDA.CENA = l.price;
        if (ACCESS_XDART->TryInsert() != db::LevelOk) {
            const db::FileError& e = ACCESS_XDART->LastError();
            out.messages.push_back(lineError(l.number, e.text + " #" + std::to_string(e.code)));
            continue;
        }
        ++out.loaded;
    }

    // Reset, merge, align and remove: all of it or nothing.
    const std::string work = db::sqlTableName(rt::clip(XDART_DAT.get()));
    const db::MergeSql merge = db::mergeSql("DARTIKLI", work, "T.BARCODE = S.BARCODE", "KOLICINA = S.KOLICINA, CENA = S.CENA",
                                            "SIFRAMAG, ARTIKAL, BARCODE, NAZIV, KOLICINA, CENA, PROIZVODJAC",
                                            "'099', 'X', S.BARCODE, '', S.KOLICINA, S.CENA, ?");
    struct Step {
        const char* tag;
        std::string sql;
        db::Params params;
    };
    const Step steps[] = {
        {" #A1 ", "UPDATE DARTIKLI SET KOLICINA = 0, CENA = 0 WHERE PROIZVODJAC = ?", {producer}},
        {" #A ", merge.update, {}},
        {" #A ", merge.insert, {producer}},
        {" #B ", db::updateFromSql("DARTIKLI", "D", "ARTIKAL = A.ARTIKAL, NAZIV = A.NAZIV, PROIZVODJAC = A.PROIZVODJAC",
                                   "ARTIKLI AS A", "A.SIFRAMAG = '099' AND A.BARCODE = D.BARCODE"), {}},
        {" #C ", "DELETE FROM DARTIKLI WHERE ARTIKAL = 'X'", {}},
    };
    db::Transaction tr(1000, ACCESS_DARTIKLI);
    bool ok = static_cast<bool>(tr);
    if (!ok) out.messages.push_back(tr.Failure());
    for (const Step& s : steps) {
        if (!ok) break;
        if (ACCESS_DARTIKLI->Sql(s.sql, s.params) != db::LevelOk) {
            const db::FileError& e = ACCESS_DARTIKLI->LastError();
            out.messages.push_back(e.driverMessage + s.tag + e.driverCode);
            tr.Rollback();
            ok = false;
        }
    }
    if (ok && !tr.Commit()) {
        out.messages.push_back(tr.Failure());
        ok = false;
    }
    out.applied = ok;
}

}  // namespace

SupplierImport ImportSupplierStock(const std::filesystem::path& file, const std::string& producer) {
    SupplierImport out;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.messages.push_back("Datoteka " + file.string() + " ne postoji ili se ne može pročitati.");
        return out;
    }
    // Read and check every line before anything is written.
    std::vector<StockLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        if (number == 1) continue;
        const std::string line = rt::fromCp1250(raw);
        if (line.empty() || line[0] == ';') continue;
        const std::string head = line.substr(0, 255);
        size_t sep[3];
        size_t from = 0;
        bool ok = true;
        for (size_t& s : sep) {
            s = head.find(';', from);
            if (s == std::string::npos) { ok = false; break; }
            from = s + 1;
        }
        if (!ok) {
            out.messages.push_back(lineError(number, "nedostaje \";\""));
            return out;
        }
        if (number == 2 && sep[2] >= 250) {
            out.messages.push_back("Format datoteke za preuzimanje nije ispravan!");
            return out;
        }
        const auto quantity = readNumber(std::string_view(head).substr(sep[0] + 1, sep[1] - sep[0] - 1));
        const auto price = readNumber(std::string_view(head).substr(sep[1] + 1, sep[2] - sep[1] - 1));
        if (!quantity || !price) {
            out.messages.push_back(lineError(number, quantity ? "cena nije broj" : "količina nije broj"));
            return out;
        }
        lines.push_back({number, rt::clip(line.substr(0, std::min<size_t>(sep[0], 13))), *quantity, *price});
    }

    db::OpenTables open(RELATE_ARTIKLI, ACCESS_DARTIKLI);
    if (open.MakeUsable() != db::LevelOk) return out;
    // The work table is a temporary table of this connection.
    XDART_DAT.set(OP_SISTEM.get().size() >= 8 && OP_SISTEM.get()[7] == 'X'
                      ? "#" + dh::datalib::WorkTableName("tmpa_stad")
                      : std::string("#zzz_tmpa_stad"));
    {
        db::OpenTables work(ACCESS_XDART);
        if (work.MakeUsable() != db::LevelOk) return out;
        loadAndMerge(lines, producer, out);
    }
    ACCESS_XDART->RemoveTable();
    return out;
}

}  // namespace dh::goodsrow

// PREUZIMANJEDARTIKALA: asks the producer (kojibrand) and imports the
// supplier stock file C:\MORVANTA\STANJED.TXT for it; every message of the
// import is shown in turn, the last one saying how many lines were taken.
void PREUZIMANJEDARTIKALA() {
    kojibrand();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted) return;
    const auto r = dh::goodsrow::ImportSupplierStock(dh::rt::mapPath("C:\\MORVANTA\\STANJED.TXT"),
                                                     dh::goodsrow::PROIZVODJAC.clip());
    for (const std::string& m : r.messages) dh::ui::Message(m, "", dh::rt::Icon::Exclamation);
    dh::ui::Message("Preuzeto: " + std::to_string(r.loaded), "", dh::rt::Icon::None);
}

DH_EXPORT_PROCEDURE(goodsrow, PREUZIMANJEDARTIKALA);
