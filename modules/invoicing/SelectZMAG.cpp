// SelectZMAG: every warehouse ("IZABERI MAGACIN") through the second
// warehouse file ZMAG, so that a pick leaves the invoice's MAGACINI buffer
// untouched.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

class ChargeWarehouseList : public dh::ui::Browse {
public:
    ChargeWarehouseList() : Browse("SelectZMAG", "IZABERI MAGACIN", ZMA) {
        AddColumn("SIFRA", ZMA.SIFRA, "@n03", 'C');
        AddColumn("SINTETIKA", ZMA.SINTETIKA, "@n03", 'C');
        AddColumn("ANALITIKA", ZMA.ANALITIKA, "@n05", 'C');
        AddColumn("NAZIV", ZMA.NAZIV, "@s30");
        AddTab({"&1) ŠIFRA", &ZMA.PO_SIFRI, false, dh::ui::LocatorKind::Incremental, &ZMA.SIFRA, "@s3"});
        UseListFormats("billbook");
    }
};

}  // namespace

void SelectZMAG() {
    dh::db::OpenTables open(RELATE_ZMAG);
    ChargeWarehouseList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(SelectZMAG);
