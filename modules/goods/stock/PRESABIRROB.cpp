// PRESABIRROB: re-sums the running totals of every article row of every
// warehouse (ULAZ, IZLAZ, DUGUJE, POTRAZUJE of ARTIKLI) from all the
// movement lines of the same warehouse and article, whatever their date; a
// row without lines gets zeros. One statement on the server: all rows or
// none change.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

const char* const kArticleTotalsSql =
    "UPDATE ARTIKLI SET (ULAZ, IZLAZ, DUGUJE, POTRAZUJE) = (SELECT COALESCE(SUM(R.ULAZ), 0),"
    " COALESCE(SUM(R.IZLAZ), 0), COALESCE(SUM(R.DUGUJE), 0), COALESCE(SUM(R.POTRAZUJE), 0) FROM RMPROMET AS R"
    " WHERE R.SIFRAMAG = ARTIKLI.SIFRAMAG AND R.ARTIKAL = ARTIKLI.ARTIKAL)";

}  // namespace dh::goodsrow

void PRESABIRROB() {
    dh::ui::ProgressWindow progress("PRESABIRROB", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_RMPROMET);
    open.MakeUsable();
    progress.Step(50, "Obrada u toku...");
    auto& fm = *ACCESS_ARTIKLI;
    if (fm.Sql(dh::goodsrow::kArticleTotalsSql) != 0) {
        const auto& e = fm.LastError();
        dh::ui::Refuse(e.driverMessage + " # " + e.driverCode);
    }
    progress.Step(100, "Obrada u toku...");
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, PRESABIRROB);
