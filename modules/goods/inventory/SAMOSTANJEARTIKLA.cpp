// SAMOSTANJEARTIKLA: the stock of one article in one warehouse up to the date
// of the journal line in the RMPROMET buffer. See warehouse_emptying.h. It
// reads the journal, not the form: the line being edited counts once saved.
// A failed read shows the server's code, " A " and its message.
#include "datalib/runtime/exports.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/warehouse_emptying.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

double SAMOSTANJEARTIKLA(const std::string& artikal, const std::string& magacin) {
    const int64_t datum = static_cast<int32_t>(RMP.DATUM);
    dh::ui::ProgressWindow progress("SAMOSTANJEARTIKLA", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    dh::db::OpenTables open(ACCESS_RMPROMET);
    if (open.MakeUsable() != 0) {
        progress.Shut();
        return 0;
    }
    progress.Step(50, "Obrada u toku...");
    dh::db::DbError error("", "");
    const auto stock = dh::db::TrySelectNumber(
        *ACCESS_RMPROMET,
        "SELECT SUM(ULAZ) - SUM(IZLAZ) FROM RMPROMET WHERE SIFRAMAG = ? AND ARTIKAL = ? AND DATUM <= ?",
        {dh::rt::clip(magacin), dh::rt::clip(artikal), datum}, &error);
    progress.Step(100);
    progress.Shut();
    if (!stock) {
        dh::ui::Refuse(error.code + " A " + error.message);
        return 0;
    }
    return *stock;
}
