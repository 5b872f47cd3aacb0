// BrowseMagaciniROB: the warehouses ("MAGACINI"), codes up to "099" only
// (higher codes are the company's shops), by code with an incremental
// locator. Also the warehouse pick list of the libraries that need one
// (request 4 leaves the warehouse in the MAG buffer); request 6 runs nothing.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class WarehouseList : public dh::ui::Browse {
public:
    WarehouseList() : Browse("BrowseMagaciniROB", "MAGACINI", MAG) {
        View().addRange(MAG.SIFRA, dh::db::SqlValue(std::string()), dh::db::SqlValue(std::string("099")));
        AddColumn("SIFRA", MAG.SIFRA, "@N03");
        AddColumn("SINTETIKA", MAG.SINTETIKA, "@N03", 'L', "KONTO");
        AddColumn("ANALITIKA", MAG.ANALITIKA, "@N05", 'L', "KONTO");
        AddColumn("NAZIV MAGACINA", MAG.NAZIV, "@s30");
        AddTab({"&1) Sifra", &MAG.PO_SIFRI, false, dh::ui::LocatorKind::Incremental, &MAG.SIFRA, "@N03"});
        SetUpdateProcedure(UpdateMAGACINI);
        AddAction("&ISPIS", 0, [this] { Call(IspisMagacina); }, false, false);
        UseListFormats("goodsrow");
    }
};

}  // namespace

void BrowseMagaciniROB() {
    dh::db::OpenTables open(RELATE_MAGACINI);
    WarehouseList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseMagaciniROB);
