// PUNI_STAVKE_TXT: lines of the invoice in the FAK buffer from the text file
// named in characters 2 to 30 of FAK:PORUKA. Each line holds in fixed
// columns the article's bar code (1-13), the quantity (14-31) and the price
// (33-50); a number keeps its digits, point and minus sign, grouping commas
// and blanks are passed over, and a blank column reads 0. An article whose
// bar code the invoice's warehouse lacks gives a line named "!!!" with
// tariff 002.
//
// Every line is read and checked before anything is written: a line whose
// number column holds anything else, or does not make one number, is
// reported with its line number and nothing of the file is written; the
// file is then kept for correction. Otherwise all lines go in one
// transaction and the file is deleted.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/invoicing/invoice_form.h"
#include "platform/db/scoped.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::billbook {

namespace {

namespace rt = dh::rt;

struct TextLine {
    std::string barcode;
    double quantity = 0, price = 0;
};

// The number in a column: false when the column holds a character other
// than digits, point, minus sign, comma and blank, or the kept characters
// make no number ("1.2.3", "5-").
bool ReadNumber(const std::string& column, double& value) {
    std::string kept;
    for (char c : column) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') kept += c;
        else if (c != ',' && c != ' ' && c != '\t') return false;
    }
    value = 0;
    if (kept.empty()) return true;
    size_t i = kept[0] == '-' ? 1 : 0;
    size_t digits = 0, points = 0;
    for (; i < kept.size(); ++i) {
        if (kept[i] == '.') ++points;
        else if (kept[i] == '-') return false;
        else ++digits;
    }
    if (digits == 0 || points > 1) return false;
    value = std::strtod(kept.c_str(), nullptr);
    return true;
}

// Reads every line of the file; on the first bad line `result` names it.
std::vector<TextLine> ReadLines(std::istream& in, TextImportResult& result) {
    std::vector<TextLine> lines;
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        TextLine l;
        l.barcode = rt::trim(rt::sub(text, 1, 13));
        if (!ReadNumber(rt::sub(text, 14, 18), l.quantity)) {
            result.badLine = n;
            result.problem = "količina";
            return {};
        }
        if (!ReadNumber(rt::sub(text, 33, 18), l.price)) {
            result.badLine = n;
            result.problem = "cena";
            return {};
        }
        lines.push_back(l);
    }
    return lines;
}

// The invoice line of one text line into the FPR buffer.
void FillTextLine(const TextLine& l, int counter) {
    ART.clear();
    ART.SIFRAMAG = FAK.MAGACIN.clipped();
    ART.BARCODE = l.barcode;
    if (ACCESS_ARTIKLI->TryFetch(ART.PO_BAR) != 0) {
        ART.clear();
        ART.NAZIV = "!!!";
        ART.JEDMERE = "!!!";
        ART.TARIFA = "002";
    }
    PTA.clear();
    PTA.TARIFA = ART.TARIFA.clipped();
    if (ACCESS_PTARIFE->TryFetch(PTA.PO_TARIFI) != 0) PTA.clear();
    FPR.clear();
    FPR.RBR = FAK.BROJ.clipped() + "txt" + rt::zeroPad(counter, 4);
    FPR.MAGACIN = FAK.MAGACIN.clipped();
    FPR.VRSTAKNJIZ = FAK.VRSTAKNJIZ.clipped();
    FPR.BROJ = FAK.BROJ.clipped();
    FPR.ARTIKAL = ART.ARTIKAL.clipped();
    FPR.NAZIV = ART.NAZIV.clipped();
    FPR.JMR = ART.JEDMERE.clipped();
    FPR.TARIFA = rt::zeroPad(std::strtol(ART.TARIFA.clipped().c_str(), nullptr, 10), 5);
    FPR.STOPA = PTA.STOPA.value();
    FPR.KOLICINA = l.quantity;
    FPR.ROB_CENA = l.price;
    FPR.FAK_CENA = l.price;
    FPR.IZNOS = l.price * l.quantity;
}

}  // namespace

TextImportResult ImportInvoiceLines(const std::string& path) {
    TextImportResult result;
    std::filesystem::path file;
    try {
        file = rt::mapPath(path);
    } catch (const rt::PathError& e) {
        result.problem = e.what();
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.problem = "datoteka se ne može otvoriti";
        return result;
    }
    const std::vector<TextLine> lines = ReadLines(in, result);
    if (result.badLine != 0) return result;
    in.close();

    dh::db::OpenTables open(ACCESS_ARTIKLI, ACCESS_PTARIFE, ACCESS_FPROMET);
    open.MakeUsable();
    dh::db::Transaction tx(2000, ACCESS_FPROMET);
    if (!tx) {
        result.problem = tx.Failure();
        return result;
    }
    int counter = 0;
    try {
        for (const TextLine& l : lines) {
            FillTextLine(l, ++counter);
            tx.Step(counter);
            invoice::InsertDirectly(*ACCESS_FPROMET, FPR, "FPROMET");
        }
    } catch (const dh::db::DbError& e) {
        result.badLine = counter;
        result.problem = tx.Fail(e);
        return result;
    }
    if (!tx.Commit()) {
        result.problem = tx.Failure();
        return result;
    }
    result.written = counter;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return result;
}

void PUNI_STAVKE_TXT() {
    const std::string file = rt::trim(rt::sub(FAK.PORUKA.clipped(), 2, 29));
    dh::ui::ProgressWindow progress("PUNI_STAVKE_TXT", "PRUZIMANJE STAVKI FAKTURE...");
    Library().Use(progress);
    progress.Open();
    EXP_DAT = file;
    const TextImportResult r = ImportInvoiceLines(file);
    progress.Step(100, "BRSTAVKI: " + std::to_string(r.written));
    progress.Shut();
    if (r.badLine != 0 && r.problem.rfind("Transaction Error", 0) != 0) {
        dh::ui::Message("Red " + std::to_string(r.badLine) + " datoteke " + file + " nije ispravan (" + r.problem +
                            "). Stavke nisu preuzete.",
                        "", rt::Icon::Exclamation);
    } else if (!r.problem.empty()) {
        dh::ui::Message(r.problem, "", rt::Icon::Exclamation);
    }
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(PUNI_STAVKE_TXT);
