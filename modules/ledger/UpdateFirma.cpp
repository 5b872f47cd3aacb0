// UpdateFirma: the form of one taxpayer row (Firma), on the FIR buffer. A new
// row is offered with ID 1; every field, the ID included, can be changed,
// and only the unique ID is checked (by the table's key). In view mode the
// fields take typing but OK writes nothing.
#include <initializer_list>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/entrepreneur_book.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class FirmaForm : public dh::ledgerline::LedgerForm {
public:
    FirmaForm() : LedgerForm("UpdateFirma", "Firma", FIR, *RELATE_Firma) {
        SetHelp("UpdateFirma.htm");
        AskOnCancel = CancelQuestion::SaveRecord;
        AddPrompt("Podaci o firmi za koju se vode knjige");
        const int sheet = AddSheet({"General"});
        OnTab(sheet, 0);
        entries_ = {AddField("Id", FIR.ID, "@n02"),          AddField("Obveznik", FIR.OBVEZNIK, "@s20"),
                    AddField("Mesto", FIR.MESTO, "@s20"),    AddField("Opstina", FIR.OPSTINA, "@s20"),
                    AddField("Sifra obveznika", FIR.SHOBVEZ, "@s20"), AddField("Delatnost", FIR.DELATNOST, "@s20")};
        EndTab();
    }
    int Init() override {
        const int rc = LedgerForm::Init();
        if (rc != 0) return rc;
        switch (Request()) {
        case InsertRecord: SetCaption("Adding a Firma Record"); break;
        case ChangeRecord: SetCaption("Changing a Firma Record"); break;
        case ViewRecord:
            for (int e : entries_) SetReadOnly(e, false);
            break;
        default: break;
        }
        return 0;
    }
    void PrimeRecord() override { FIR.ID = 1; }

private:
    std::vector<int> entries_;
};

}  // namespace

void UpdateFirma() {
    FirmaForm f;
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateFirma);
