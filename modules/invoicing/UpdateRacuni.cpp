// UpdateRacuni: the form of one bank account of the company: the account
// number. The number kept with it (RAC:LASTUSER) is internal and not shown;
// the form leaves it as stored.
#include "datalib/runtime/exports.h"
#include "datalib/tables/bank/accounts.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"

namespace dh::billbook {

namespace {

class AccountForm : public dh::ui::Form {
public:
    AccountForm() : Form("UpdateRacuni", "Form RACUNI", RAC, *RELATE_RACUNI) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        AddField("RACUN:", RAC.RACUN, "@s20");
        EndTab();
    }
};

}  // namespace

void UpdateRacuni() {
    dh::db::OpenTables open(RELATE_RACUNI);
    AccountForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateRacuni);
