// UpdateNAPOMF: the form of one invoice note template: its code, its
// description and the note as rich text (the platform's editor with its
// toolbar; read-only in view mode). A code already used is refused by the
// primary key.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/code_list_form.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

namespace {

class NoteTemplateForm : public CodeListForm {
public:
    NoteTemplateForm() : CodeListForm("UpdateNAPOMF", "Form NAPOMF", NAP, *RELATE_NAPOMF) {
        AddField("SIFRA", NAP.SHNAPOMENE, "@n02");
        AddField("OPIS", NAP.OPIS, "@s29");
        AddRichTextField(NAP.NAPOMENA);
        EndTab();
    }
};

}  // namespace

void UpdateNAPOMF() {
    dh::db::OpenTables open(RELATE_NAPOMF);
    NoteTemplateForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateNAPOMF);
