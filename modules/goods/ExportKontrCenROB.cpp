// ExportKontrCenROB: writes the open price-list control of the warehouse in
// the MAGACINI buffer to the file named through OdrediExportRDAT: a header
// line, then one line per article in code order (limited by the list's query
// from QUERYRESULT, then cleared), sixteen tab-separated fields each.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/runtime/lookup.h"
#include "datalib/system/export.h"
#include "datalib/tables/costing/purchase_prices.h"
#include "datalib/tables/goods/articles.h"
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
    dh::db::OpenTables open(RELATE_ARTIKLI, ACCESS_LNABCENE, ACCESS_Export);
    dh::db::View v(ART);
    v.join(LNABC, {{&LNABC.ARTIKAL, &ART.ARTIKAL}});
    dh::datalib::TableRef kat = dh::datalib::tableByLabel("KATARTIK");
    if (kat) v.join(kat.record(), {{&kat.field("KART:SHKAT"), &ART.SHKAT}});
    dh::goodsrow::WarehouseArticlesInListQuery(v);
    EXP.RED = dh::goodsrow::PriceControlHeader();
    ACCESS_Export->Insert();
    auto category = [&](const char* field) { return kat ? dh::rt::clip(kat.field(field).text()) : std::string(); };
    dh::ui::Process process("ExportKontrCenROB", "Processing Records");
    dh::goodsrow::Library().Use(process);
    process.Run(v, [&] {
        const std::string fields[] = {
            ART.ARTIKAL.clipped(),
            ART.BARCODE.clipped(),
            ART.NAZIV.clipped(),
            ART.JEDMERE.clipped(),
            ART.TARIFA.clipped(),
            category("KART:KAT1"),
            category("KART:KAT2"),
            category("KART:KAT3"),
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
