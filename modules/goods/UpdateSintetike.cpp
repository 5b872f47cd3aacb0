// UpdateSintetike: the form of one synthetic account: its code (three
// digits, fixed on change), name and whether it keeps a partner sub-ledger.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class SyntheticForm : public dh::ui::Form {
public:
    SyntheticForm() : Form("UpdateSintetike", "Form SINTETIK", SIN, *RELATE_SINTETIK) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        code_ = AddField("SINTETIKA:", SIN.SINTETIKA, "@N03");
        AddField("NAZIV:", SIN.NAZIV, "@s50");
        AddCheck("Knjiga analitika:", dh::ui::Binding::of(SIN.MODEL));
        EndTab();
        AskOnCancel = dh::ui::CancelQuestion::None;
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == dh::ui::ChangeRecord) Disable(code_);
        return rc;
    }
    bool CheckField(int entry, bool) override {
        if (entry == code_) SIN.SINTETIKA = dh::goodsrow::NumericCode(SIN.SINTETIKA.clipped(), 3);
        return true;
    }

private:
    int code_ = 0;
};

}  // namespace

void UpdateSintetike() {
    SyntheticForm f;
    dh::goodsrow::Library().Run(f);
}
