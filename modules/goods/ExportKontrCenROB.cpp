// ExportKontrCenROB: writes the open price-list control of the warehouse in
// the MAGACINI buffer to the file named through OdrediExportRDAT: a header
// line, then one line per article in code order (limited by the list's query
// from QUERYRESULT, then cleared), sixteen tab-separated fields each.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/export.h"
#include "datalib/tables/costing/purchase_prices.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_control.h"
#include "modules/goods/price_import.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/rt/picture.h"
#include "platform/rt/shared_globals.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

void ExportKontrCenROB() {
    OdrediExportRDAT();
    if (GLOBALRESPONSE != dh::ui::RequestCompleted || dh::rt::clip(EXP_DAT.get()).empty()) return;
    if (ACCESS_Export->CreateTable() != 0) return;
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_LNABCENE, ACCESS_Export, ACCESS_KATARTIK);
    if (open.MakeUsable() != 0) return;
    dh::db::View v(ART);
    v.join(LNABC, {{&LNABC.ARTIKAL, &ART.ARTIKAL}});
    v.join(KART, {{&KART.SHKAT, &ART.SHKAT}});
    dh::goodsrow::WarehouseArticlesInListQuery(v);
    EXP.RED = dh::goodsrow::PriceControlHeader();
    ACCESS_Export->Insert();
    dh::ui::Process process("ExportKontrCenROB", "Processing Records");
    dh::goodsrow::Library().Use(process);
    process.Run(v, [&] {
        const std::string fields[] = {
            ART.ARTIKAL.clipped(),
            ART.BARCODE.clipped(),
            ART.NAZIV.clipped(),
            ART.JEDMERE.clipped(),
            ART.TARIFA.clipped(),
            KART.KAT1.clipped(),
            KART.KAT2.clipped(),
            KART.KAT3.clipped(),
            ART.PROIZVODJAC.clipped(),
            dh::rt::format(LNABC.NABVRED.toDouble(), "@n14.2"),
            dh::rt::format(ART.CENAMALO.toDouble(), "@n14.2"),
            dh::rt::format(LNABC.CENAV.toDouble(), "@n-15.2"),
            dh::rt::format(ART.PROSCENA.toDouble(), "@n-15.2"),
            dh::rt::format(LNABC.PRODVRED.toDouble(), "@n-15.2"),
            dh::rt::format(LNABC.PRODKOLICINA.toDouble(), "@n-15.2"),
            dh::rt::format(LNABC.NABKOLICINA.toDouble(), "@n-15.2"),
        };
        std::string line;
        for (const std::string& f : fields) line += (line.empty() && &f == &fields[0] ? "" : "\t") + f;
        EXP.RED = line;
        ACCESS_Export->Insert();
        return true;
    });
}

DH_EXPORT_PROCEDURE(goodsrow, ExportKontrCenROB);
