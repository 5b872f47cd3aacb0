// The set-based bulk price change shared by UpisRCenovEUR and ObradaRCenov.
// See price_updates.h.
#include <chrono>
#include <string>

#include "datalib/tables/goods/articles.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_updates.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace {

// The time since `start` as the clock picture @t4 shows it (hh:mm:ss).
std::string Elapsed(std::chrono::steady_clock::time_point start) {
    const auto hundredths =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() / 10;
    return dh::rt::format(static_cast<long long>(hundredths + 1), "@t4");
}

}  // namespace

void RunArticlesStatement(const std::string& procedure, const std::string& sql) {
    const auto start = std::chrono::steady_clock::now();
    dh::ui::ProgressWindow progress(procedure, "Executing query...");
    Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    dh::db::OpenTables open(ACCESS_ARTIKLI);
    open.MakeUsable();
    progress.Step(50, "Obrada u toku... " + Elapsed(start));
    auto& fm = *ACCESS_ARTIKLI;
    if (fm.Sql(sql) != 0) {
        const auto& e = fm.LastError();
        dh::ui::Message(e.driverCode + " C " + e.driverMessage);
    }
    progress.Step(100, Elapsed(start));
    progress.Shut();
}

bool RunPriceChange(PriceChangeKind kind, const PriceRange& range, double factor, bool roundWhole) {
    std::string where = " WHERE SIFRAMAG = ? AND ARTIKAL >= ? AND ARTIKAL <= ?";
    dh::db::Params params{range.warehouse, range.from, range.to};
    if (kind == PriceChangeKind::FromEuro) where += " AND CENAEUR <> 0";
    if (range.producer) {
        where += " AND COALESCE(PROIZVODJAC, '') = ?";
        params.push_back(*range.producer);
    }
    const bool euro = kind == PriceChangeKind::FromEuro;
    const std::string digits = roundWhole ? "0" : "2";
    const std::string apply = euro ? "UPDATE ARTIKLI SET CENAVELIKO = CENAEUR * ?" + where
                                   : "UPDATE ARTIKLI SET CENAVELIKO = CENAVELIKO * ?, CENAMALO = CENAMALO * ?" + where;
    const std::string rounding =
        euro ? "UPDATE ARTIKLI SET CENAVELIKO = ROUND(CENAVELIKO, " + digits + ")" + where
             : "UPDATE ARTIKLI SET CENAVELIKO = ROUND(CENAVELIKO, " + digits + "), CENAMALO = ROUND(CENAMALO, " +
                   digits + ")" + where;
    dh::db::Params applyParams{factor};
    if (!euro) applyParams.push_back(factor);
    applyParams.insert(applyParams.end(), params.begin(), params.end());

    dh::ui::ProgressWindow progress("RunPriceChange", "Executing query...");
    Library().Use(progress);
    progress.Open();
    progress.Step(0, "Obrada u toku...");
    auto& fm = *ACCESS_ARTIKLI;
    dh::db::Transaction tx(1000, ACCESS_ARTIKLI);
    if (!tx) {
        progress.Shut();
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    struct Statement {
        const char* tag;
        const std::string& sql;
        const dh::db::Params& params;
    };
    const Statement steps[] = {{"A", apply, applyParams}, {roundWhole ? "B" : "C", rounding, params}};
    int done = 0;
    for (const Statement& s : steps) {
        tx.Step(++done, s.tag);
        if (fm.Sql(s.sql, s.params) != 0) {
            const dh::db::FileError e = fm.LastError();
            dh::ui::Message(dh::rt::clip(e.text) + " #" + s.tag + " " + dh::rt::clip(e.driverMessage));
            const std::string failure = tx.Fail(e);
            progress.Shut();
            dh::ui::Refuse(failure);
            return false;
        }
        progress.Step(50 * done, "Obrada u toku...");
    }
    if (!tx.Commit()) {
        progress.Shut();
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    progress.Shut();
    dh::ui::Message(kLevellingReminder);
    return true;
}

}  // namespace dh::goodsrow
