// PRENESISV2SER: replaces the STAART rows of the warehouse in MAGACIN (unit
// "1" and its last two digits) by the rows of the stock work table ASTANJA
// as the warehouse stock list left it (under the name ASTANJA_DAT holds):
// article, wholesale and retail price and quantity, no name or barcode.
// Nothing fills or checks the work table here; a missing one leaves the
// warehouse without rows.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/shop_stock.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void PRENESISV2SER() {
    dh::ui::ProgressWindow progress("PRENESISV2SER", "PRENOS U TOKU...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    const std::string unit = dh::goodsrow::LocationCode(dh::rt::clip(dh::goodsrow::MAGACIN.get()));
    {
        dh::db::OpenTables open(ACCESS_STAART);
        open.MakeUsable();
        dh::db::Transaction tx({ACCESS_STAART.get()}, 1000, "STAART");
        if (ACCESS_STAART->Sql("DELETE FROM STAART WHERE SHPRO = ?", {unit}) != 0) {
            const dh::db::FileError& e = ACCESS_STAART->LastError();
            dh::ui::Refuse(e.text + " :" + e.driverCode);
        } else if (tx) {
            tx.Commit();
        }
    }
    progress.Step(50, "PRENOS U TOKU...");
    if (!dh::rt::clip(ASTANJA_DAT.get()).empty()) {
        dh::db::OpenTables open(ACCESS_STAART);
        // The rows are copied in one statement; a work table that does not
        // exist leaves nothing to copy.
        ACCESS_STAART->Sql("INSERT INTO STAART (ARTIKAL, SHPRO, NAZIV, CENAV, CENAM, UKKOLICINA, BARCODE)"
                           " SELECT ARTIKAL, ?, '', CENAVELIKO, CENAMALO, STANJER, '' FROM " +
                               dh::db::sqlTableName(ASTANJA_DAT.get()),
                           {unit});
    }
    progress.Step(100, "PRENOS U TOKU...");
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, PRENESISV2SER);
