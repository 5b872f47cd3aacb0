// SelectRACUNI: the company's bank accounts ("IZABERI RAČUN"), the pick list
// of the invoice forms' account fields. An account number is changed in the
// list itself; Insert and Delete go through the account form. The tab and
// the status bar carry the list's own Serbian captions.
#include "datalib/runtime/exports.h"
#include "datalib/tables/bank/accounts.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

class AccountPickList : public dh::ui::Browse {
public:
    AccountPickList() : Browse("SelectRACUNI", "IZABERI RAČUN", RAC) {
        EditInPlace(AddColumn("TEKUĆI RAČUN", RAC.RACUN, "@s20"));
        AddTab({"&1) TEKUĆI RAČUN", &RAC.PO_RACUNU, false, dh::ui::LocatorKind::Incremental, &RAC.RACUN, "@s20"});
        SetUpdateProcedure(UpdateRacuni);
        UseListFormats("billbook");
        SetStatus({"IZABERI RAČUN"});
    }
    // The list offers no View: the account is all there is to see.
    int Init() override {
        const int r = Browse::Init();
        C(ViewButton).hidden = true;
        return r;
    }
};

}  // namespace

void SelectRACUNI() {
    dh::db::OpenTables open(RELATE_RACUNI);
    AccountPickList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(SelectRACUNI);
