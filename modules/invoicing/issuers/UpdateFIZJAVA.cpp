// UpdateFIZJAVA: the form of one EUR.1 statement text: its code and its two
// printed lines.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/issuers/issuers.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

namespace {

class StatementForm : public RegisterForm {
public:
    StatementForm() : RegisterForm("UpdateFIZJAVA", "Form FIZJAVA", FIZ, *RELATE_FIZJAVA) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        AddField("ŠIFRA:", FIZ.SIFRA, "@n02");
        AddField("PRVI RED:", FIZ.PRVIRED, "@s130");
        AddField("DRUGI RED:", FIZ.DRUGIRED, "@s130");
        EndTab();
    }
};

}  // namespace

void UpdateFIZJAVA() {
    dh::db::OpenTables open(RELATE_FIZJAVA);
    StatementForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateFIZJAVA);
