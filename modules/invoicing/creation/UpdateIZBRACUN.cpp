// UpdateIZBRACUN: the form of one bank account kept for invoices. A typed
// account must be one of the company's accounts (RACUNI): a missing one
// opens the account pick list, and without a pick the form cannot be
// completed. A blank account is taken without a look-up.
#include "datalib/runtime/exports.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/code_list_form.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

namespace {

class KeptAccountForm : public CodeListForm {
public:
    KeptAccountForm() : CodeListForm("UpdateIZBRACUN", "Form IZBRACUN", IZBR, *RELATE_IZBRACUN) {
        const int racun = AddField("RACUN:", IZBR.RACUN, "@s20");
        AddLookup(racun, {ACCESS_RACUNI.get(), &RAC.PO_RACUNU, {{&RAC.RACUN, &IZBR.RACUN}}, SelectRACUNI,
                          {{&IZBR.RACUN, &RAC.RACUN}}, ""});
        AddField("SINTETIKA:", IZBR.SINTETIKA, "@n03", true);
        AddCheck("PODRAZUMEVAN", dh::ui::Binding::of(IZBR.PODRAZUMEVAN));
        EndTab();
    }
};

}  // namespace

void UpdateIZBRACUN() {
    dh::db::OpenTables open(RELATE_IZBRACUN, ACCESS_RACUNI);
    KeptAccountForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateIZBRACUN);
