// UpdateOpstine: the form of one municipality: code (two digits, fixed on
// change) and name.
#include "datalib/system/partners.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class MunicipalityForm : public dh::ui::Form {
public:
    MunicipalityForm() : Form("UpdateOpstine", "Form OPSTINE", OPS, *RELATE_OPSTINE) {
        code_ = AddField("SIFRA", OPS.SIFRA, "@N02");
        AddField("NAZIV", OPS.NAZIV, "@s30");
        AskOnCancel = dh::ui::CancelQuestion::None;
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == dh::ui::ChangeRecord) Disable(code_);
        return rc;
    }
    bool CheckField(int entry, bool) override {
        if (entry == code_) OPS.SIFRA = dh::goodsrow::NumericCode(OPS.SIFRA.clipped(), 2);
        return true;
    }

private:
    int code_ = 0;
};

}  // namespace

void UpdateOpstine() {
    MunicipalityForm f;
    dh::goodsrow::Library().Run(f);
}
