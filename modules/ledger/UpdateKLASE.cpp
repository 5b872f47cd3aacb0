// UpdateKLASE: the form of one account class, on the KLA buffer. The class
// digit is stored as the one digit the entry shows ("0" for a new class left
// as it opened, as the postings of class 0 carry it); in change mode it
// cannot be edited.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

namespace {

class KlaseForm : public dh::ledgerline::LedgerForm {
public:
    KlaseForm() : LedgerForm("UpdateKLASE", "Form KLASE", KLA, *RELATE_KLASE) {
        AddSheet({"&1) General"});
        klasa_ = AddField("KLASA:", KLA.KLASA, "@N01");
        AddField("NAZIV:", KLA.NAZIV, "@s50");
    }
    int Init() override {
        const int rc = LedgerForm::Init();
        if (rc == 0) {
            if (Request() == dh::ui::ChangeRecord) Disable(klasa_);
        }
        return rc;
    }
    bool CheckField(int entry, bool) override {
        if (entry == klasa_) KLA.KLASA = dh::ledgerline::PadCode(KLA.KLASA.clipped(), 1);
        return true;
    }

private:
    int klasa_ = 0;
};

}  // namespace

void UpdateKLASE() {
    KlaseForm f;
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateKLASE);
