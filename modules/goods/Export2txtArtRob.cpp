// Export2txtArtRob: writes the articles of the warehouse in the MAGACINI
// buffer, in code order and limited by the article list's query
// (QUERYRESULT, then cleared), as tab-separated lines to the file named
// through IzaberiDatoteku2Rob. A barcode of exactly 11 characters is first
// given a leading "9" and saved so; the line carries the new barcode.
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/export.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_import.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/rt/shared_globals.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void Export2txtArtRob() {
    IzaberiDatoteku2Rob();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted || dh::rt::clip(EXP_DAT.get()).empty()) return;
    if (ACCESS_Export->CreateTable() != 0) return;
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_Export);
    dh::db::View v(ART);
    dh::goodsrow::WarehouseArticlesInListQuery(v);
    std::vector<std::pair<std::string, std::string>> extended;  // (code, new barcode)
    dh::ui::Process process("Export2txtArtRob", "Processing Records");
    dh::goodsrow::Library().Use(process);
    process.Run(v, [&] {
        std::string barcode = ART.BARCODE.clipped();
        if (dh::rt::len(barcode) == 11) {
            barcode = "9" + barcode;
            extended.emplace_back(ART.ARTIKAL.clipped(), barcode);
        }
        EXP.RED = dh::goodsrow::ExportLine(barcode, ART.ARTIKAL.clipped(), ART.NAZIV.clipped(), ART.CENAMALO,
                                           ART.TARIFA.clipped());
        ACCESS_Export->Insert();
        return true;
    });
    // The extended barcodes saved one by one; a save that fails (another
    // article of the warehouse holds that barcode) is passed over: the line
    // is written and the row keeps its barcode.
    for (const auto& [code, barcode] : extended)
        ACCESS_ARTIKLI->Sql("UPDATE ARTIKLI SET BARCODE = ? WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                            {barcode, MAG.SIFRA.clipped(), code});
}

DH_EXPORT_PROCEDURE(goodsrow, Export2txtArtRob);
