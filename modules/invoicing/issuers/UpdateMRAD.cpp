// UpdateMRAD: the form of one person who issues goods: code, name, address,
// identity number, identity card, telephone and e-mail.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/issuers/issuers.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

namespace {

class IssuerForm : public RegisterForm {
public:
    IssuerForm() : RegisterForm("UpdateMRAD", "Form MRAD", MRA, *RELATE_MRAD) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        AddField("Sifra", MRA.SIFRA, "@n03");
        AddField("Ime", MRA.IME, "@s25");
        AddField("Adresa", MRA.ADRESA, "@s35");
        AddField("JMBG", MRA.JMBG, "@s13");
        AddField("LK", MRA.LK, "@s20");
        AddField("TELEFON", MRA.TELEFON, "@s15");
        AddField("e-mail", MRA.EMAIL, "@s50");
        EndTab();
    }
};

}  // namespace

void UpdateMRAD() {
    dh::db::OpenTables open(RELATE_MRAD);
    IssuerForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateMRAD);
