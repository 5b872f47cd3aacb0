// BrowsePTarife: the tax tariffs ("PORESKE STOPE") as the article form's
// pick list, with their form; a typed character moves to the first tariff
// starting with it.
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class TariffList : public dh::ui::Browse {
public:
    TariffList() : Browse("BrowsePTarife", "PORESKE STOPE", PTA) {
        AddColumn("TARIFA", PTA.TARIFA, "@N03", 'C');
        AddColumn("NAZIV", PTA.NAZIV, "@s30");
        AddColumn("STOPA", PTA.STOPA, "@n10.2", 'R');
        AddTab({"&1) Tarifa", &PTA.PO_TARIFI, false, dh::ui::LocatorKind::Step, &PTA.TARIFA, "@s3"});
        SetUpdateProcedure(UpdatePTarife);
        UseListFormats("goodsrow");
    }
};

}  // namespace

void BrowsePTarife() {
    dh::db::OpenTables open(RELATE_PTARIFE);
    TariffList w;
    dh::goodsrow::Library().Run(w);
}
