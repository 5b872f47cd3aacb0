// UpdatePTarife: the form of one tax tariff: code (three digits, editable
// on change too), name and rate in percent.
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/code_form.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/library.h"

namespace {

class TariffForm : public dh::goodsrow::CodeForm {
public:
    TariffForm() : CodeForm("UpdatePTarife", "Form PTARIFE", PTA, *RELATE_PTARIFE, 3, false) {
        AddCode("TARIFA", PTA.TARIFA, "@N03");
        AddField("NAZIV", PTA.NAZIV, "@s30");
        AddField("STOPA", PTA.STOPA, "@n10.2");
    }
};

}  // namespace

void UpdatePTarife() {
    TariffForm f;
    dh::goodsrow::Library().Run(f);
}
