// UpdatePTarife: the form of one tax tariff: code (three digits, editable
// on change too), name and rate in percent.
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class TariffForm : public dh::ui::Form {
public:
    TariffForm() : Form("UpdatePTarife", "Form PTARIFE", PTA, *RELATE_PTARIFE) {
        code_ = AddField("TARIFA", PTA.TARIFA, "@N03");
        AddField("NAZIV", PTA.NAZIV, "@s30");
        AddField("STOPA", PTA.STOPA, "@n10.2");
        AskOnCancel = dh::ui::CancelQuestion::None;
    }
    bool CheckField(int entry, bool) override {
        if (entry == code_) PTA.TARIFA = dh::goodsrow::NumericCode(PTA.TARIFA.clipped(), 3);
        return true;
    }

private:
    int code_ = 0;
};

}  // namespace

void UpdatePTarife() {
    TariffForm f;
    dh::goodsrow::Library().Run(f);
}
