// UpdateSintetike: the form of one synthetic account: its code (three
// digits, fixed on change), name and whether it keeps a partner sub-ledger.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/code_form.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/library.h"

namespace {

class SyntheticForm : public dh::goodsrow::CodeForm {
public:
    SyntheticForm() : CodeForm("UpdateSintetike", "Form SINTETIK", SIN, *RELATE_SINTETIK, 3, true) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        AddCode("SINTETIKA:", SIN.SINTETIKA, "@N03");
        AddField("NAZIV:", SIN.NAZIV, "@s50");
        AddCheck("Knjiga analitika:", dh::ui::Binding::of(SIN.MODEL));
        EndTab();
    }
};

}  // namespace

void UpdateSintetike() {
    SyntheticForm f;
    dh::goodsrow::Library().Run(f);
}
