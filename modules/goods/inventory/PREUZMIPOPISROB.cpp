// PREUZMIPOPISROB: the text import of counted quantities into the stock-take
// voucher in the POPMAGN buffer, from the file named in EXP_DAT (windows-1250,
// one "bar code;quantity;" per line, no header line). Every line of the file
// is read and checked before anything is written: a line that cannot be read
// (no ";", a quantity that is no number) is reported with its number and
// nothing of the file is imported. A bar code that the catalogue warehouse
// "099" does not have is reported and its line passed over; a blank bar code
// is passed over silently. Each other line becomes a line of its own with
// the catalogue's article, bar code and name and the mark OZNAKAIMPORTA, "#"
// and a running number that starts one above the number of stock-take lines
// of all vouchers; all of them in one transaction. The closing message
// counts the lines written.
#include <filesystem>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/export.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/stocktake.h"
#include "platform/db/scoped.h"
#include "platform/rt/paths.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

struct ImportLine {
    std::string article, barcode, name;
    double quantity = 0;
};

// The lines of the file named in EXP_DAT; nothing when it cannot be opened
// (the message shown).
std::optional<std::vector<std::string>> ReadFile() {
    std::vector<std::string> lines;
    const std::string name = dh::rt::clip(EXP_DAT.get());
    // A missing file is not opened: opening would make it, empty.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(dh::rt::mapPath(name), ec)) {
        dh::ui::Refuse("Datoteka " + name + " ne može da se otvori: ne postoji.");
        return std::nullopt;
    }
    dh::db::OpenFile file(ACCESS_Export, 0x40);
    if (!file) {
        dh::ui::Refuse("Datoteka " + name + " ne može da se otvori: " + file.Error().driverMessage);
        return std::nullopt;
    }
    ACCESS_Export->SetStorageOrder();
    while (ACCESS_Export->Next() == 0) lines.push_back(dh::rt::clip(EXP.RED.value()));
    return lines;
}

std::string LineError(size_t number, std::string_view what) {
    return "Red " + std::to_string(number) + " datoteke za import nije ispravan (" + std::string(what) +
           "). Ništa nije preuzeto.";
}

}  // namespace

void PREUZMIPOPISROB() {
    if (dh::rt::trim(EXP_DAT.get()).empty()) return;
    dh::ui::ProgressWindow progress("PREUZMIPOPISROB", "OBRADA U TOKU...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    const auto file = ReadFile();
    if (!file) return progress.Shut();
    dh::db::OpenTables open(ACCESS_ARTIKLI, RELATE_POPMAGN, ACCESS_POPMAGS);
    if (open.MakeUsable() != 0) return progress.Shut();

    // Every line is read and its bar code looked up before anything is written.
    std::vector<ImportLine> lines;
    std::vector<std::string> missing;
    for (size_t i = 0; i < file->size(); ++i) {
        const auto cut = dh::goodsrow::CutCountLine((*file)[i]);
        if (!cut) {
            progress.Shut();
            return dh::ui::Refuse(LineError(i + 1, "nema znaka ;"));
        }
        if (cut->barcode.empty()) continue;
        ART.clear();
        ART.SIFRAMAG = "099";
        ART.BARCODE = cut->barcode;
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_BAR) != 0) {
            missing.push_back(cut->barcode);
            continue;
        }
        const auto quantity = dh::goodsrow::CountQuantity(cut->quantity);
        if (!quantity) {
            progress.Shut();
            return dh::ui::Refuse(LineError(i + 1, "količina \"" + dh::rt::trim(cut->quantity) + "\" nije broj"));
        }
        lines.push_back({ART.ARTIKAL.clipped(), ART.BARCODE.clipped(), ART.NAZIV.clipped(), *quantity});
    }
    for (const std::string& code : missing) dh::ui::Refuse("Nema barkoda " + code + " u tabeli artikala");

    std::string mark = dh::rt::clip(dh::goodsrow::OZNAKAIMPORTA.get());
    if (mark.empty()) {
        mark = dh::goodsrow::NewImportMark();
        dh::goodsrow::OZNAKAIMPORTA = mark;
    }
    const std::string mag = MN.SIFRAMAG.clipped();
    const int64_t shrad = static_cast<int16_t>(MN.SHRAD);
    const int64_t datum = static_cast<int32_t>(MN.DATUM);
    dh::db::Transaction tx({ACCESS_POPMAGS.get()}, 1000, "POPIS " + mag);
    if (!tx) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    long written = 0;
    try {
        tx.Step(1, "POPMAGS");
        long n = static_cast<long>(dh::db::SelectNumber(*ACCESS_POPMAGS, "SELECT COUNT(*) FROM POPMAGS"));
        tx.Step(2, "POPMAGS");
        for (const ImportLine& l : lines) {
            ++n;
            dh::db::Execute(*ACCESS_POPMAGS,
                            "INSERT INTO POPMAGS (SIFRAMAG, SHRAD, DATUM, ARTIKAL, BARCODE, KOLICINA, RECNO, NAZIV, "
                            "CENA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
                            {mag, shrad, datum, l.article, l.barcode, l.quantity, mark + "#" + dh::rt::zeroPad(n, 7),
                             l.name});
            ++written;
            progress.Step(static_cast<int>(100 * written / static_cast<long>(lines.size())),
                          dh::rt::format(static_cast<long long>(written), "@n7"));
        }
    } catch (const dh::db::DbError& e) {
        const std::string failure = tx.Fail(e);
        progress.Shut();
        return dh::ui::Refuse(failure);
    }
    if (!tx.Commit()) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    progress.Shut();
    dh::ui::Message("Uspešno je preuzeto " + dh::rt::format(static_cast<long long>(written), "@n7") + " artikala");
}

DH_EXPORT_PROCEDURE(goodsrow, PREUZMIPOPISROB);
