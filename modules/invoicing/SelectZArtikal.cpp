// SelectZArtikal: the articles of the warehouse of the invoice's cooperative
// charge (FAK:SIFRAMAGP) through the second article file ZARTIKLI, so that a
// pick leaves the invoice's ARTIKLI buffer untouched.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

class ChargeArticleList : public dh::ui::Browse {
public:
    ChargeArticleList() : Browse("SelectZArtikal", "IZABERI ARTIKAL", ZAR), warehouse_(FAK.SIFRAMAGP.clipped()) {
        View().addRange(ZAR.SIFRAMAG, dh::db::SqlValue(warehouse_));
        AddColumn("ARTIKAL", ZAR.ARTIKAL, "@s7");
        AddColumn("BARCODE", ZAR.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ZAR.NAZIV, "@s30");
        AddColumn("JM", ZAR.JEDMERE, "@s3");
        AddTab({"&1) ARTIKAL", &ZAR.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ZAR.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &ZAR.PO_NAZIVU, false, dh::ui::LocatorKind::Incremental, &ZAR.NAZIV, "@s30"});
        // The barcode order searches by barcode (the warehouse is the same
        // on every row).
        AddTab({"&3) BARCODE", &ZAR.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ZAR.BARCODE, "@s13"});
        C(AddString(dh::ui::Binding::of(warehouse_, "FAK:SIFRAMAGP"), "@n03")).label = "MAGACIN:";
        UseListFormats("billbook");
    }

private:
    std::string warehouse_;
};

}  // namespace

void SelectZArtikal() {
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_ZMAG, ACCESS_ZARTIKLI);
    ChargeArticleList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(SelectZArtikal);
