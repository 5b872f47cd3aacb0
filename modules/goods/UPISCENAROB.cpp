// UPISCENAROB: the price import of the warehouse in the MAGACINI buffer from
// the ";"-separated text file named in EXP_DAT. Every line is read and
// checked first: a malformed line is reported with its number and nothing
// is imported. Then every line's article (by code, or by barcode when
// `barcode` is not 0) gets its non-zero prices in one transaction on
// ARTIKLI (lock wait 1 s); lines without an article, or naming none of the
// warehouse, are passed over. The closing message counts the articles
// written.
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/export.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_import.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// The lines of the file named in EXP_DAT, without their padding; nothing
// when the file cannot be opened (the message shown).
std::optional<std::vector<std::string>> readLines() {
    std::vector<std::string> lines;
    dh::db::OpenFile file(ACCESS_Export, 0x40);
    if (!file) {
        dh::ui::Refuse("Datoteka " + dh::rt::clip(EXP_DAT.get()) + " ne može da se otvori: " + file.Error().driverMessage);
        return std::nullopt;
    }
    ACCESS_Export->SetStorageOrder();
    while (ACCESS_Export->Next() == 0) lines.push_back(dh::rt::clip(EXP.RED.value()));
    return lines;
}

}  // namespace

void UPISCENAROB(uint8_t barcode) {
    dh::ui::ProgressWindow progress("UPISCENAROB", "OBRADA U TOKU...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    const auto lines = readLines();
    if (!lines) return progress.Shut();

    std::vector<dh::goodsrow::PriceLine> parsed;
    for (size_t i = 0; i < lines->size(); ++i) {
        auto line = dh::goodsrow::ParsePriceLine((*lines)[i]);
        if (!line) {
            progress.Shut();
            dh::ui::Refuse("Format datoteke za preuzimanje nije ispravan! (red " + std::to_string(i + 1) + ")");
            return;
        }
        if (!line->article.empty()) parsed.push_back(*line);
    }

    dh::db::OpenTables open(RELATE_ARTIKLI);
    open.MakeUsable();
    const std::string set =
        "UPDATE ARTIKLI SET CENAVELIKO = CASE WHEN ? <> 0 THEN ? ELSE CENAVELIKO END, "
        "CENAMALO = CASE WHEN ? <> 0 THEN ? ELSE CENAMALO END, CENAEUR = CASE WHEN ? <> 0 THEN ? ELSE CENAEUR END, "
        "PCENA = CASE WHEN ? <> 0 THEN ? ELSE PCENA END WHERE SIFRAMAG = ? AND ";
    const std::string sql = set + (barcode ? "BARCODE = ?" : "ARTIKAL = ?");
    const std::string warehouse = MAG.SIFRA.clipped();
    dh::db::Transaction tx(1000, ACCESS_ARTIKLI);
    if (!tx) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    long count = 0;
    for (size_t i = 0; i < parsed.size(); ++i) {
        const auto& l = parsed[i];
        const double pcena = dh::rt::roundPlaces(l.recommended, 3);
        const std::string key = barcode ? l.article : dh::rt::sub(l.article, 1, 7);
        tx.Step(static_cast<int>(i + 1) % 100, "ARTIKLI " + key);
        int64_t changed = 0;
        try {
            changed = dh::db::Execute(*ACCESS_ARTIKLI, sql,
                                      {l.wholesale, l.wholesale, l.retail, l.retail, l.euro, l.euro, pcena, pcena,
                                       warehouse, key});
        } catch (const dh::db::DbError& e) {
            const std::string failure = tx.Fail(e);
            progress.Shut();
            return dh::ui::Refuse(failure);
        }
        if (changed > 0) ++count;
        progress.Step(static_cast<int>(100 * (i + 1) / parsed.size()), dh::rt::format(static_cast<long long>(count), "@n7"));
    }
    if (!tx.Commit()) {
        progress.Shut();
        return dh::ui::Refuse(tx.Failure());
    }
    progress.Shut();
    dh::ui::Message("Uspešno je preuzeto " + dh::rt::format(static_cast<long long>(count), "@n7") + " artikala");
}
