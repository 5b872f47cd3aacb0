// SVIUCENOVNIK: puts every article of every warehouse and of the catalogue
// back into the price lists (clears LASTUSER) in one statement, without a
// question. A failure shows the engine's code and message.
#include <chrono>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_updates.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// The time since `start` as the clock picture @t4 shows it (hh:mm:ss).
std::string elapsed(std::chrono::steady_clock::time_point start) {
    const auto hundredths =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count() / 10;
    return dh::rt::format(static_cast<long long>(hundredths + 1), "@t4");
}

}  // namespace

void SVIUCENOVNIK() {
    const auto start = std::chrono::steady_clock::now();
    dh::ui::ProgressWindow progress("SVIUCENOVNIK", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    dh::db::OpenTables open(ACCESS_ARTIKLI);
    open.MakeUsable();
    progress.Step(50, "Obrada u toku... " + elapsed(start));
    auto& fm = *ACCESS_ARTIKLI;
    if (fm.Sql("UPDATE ARTIKLI SET LASTUSER = 0") != 0) {
        const auto& e = fm.LastError();
        dh::ui::Message(e.driverCode + " C " + e.driverMessage);
    }
    progress.Step(100, elapsed(start));
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, SVIUCENOVNIK);
