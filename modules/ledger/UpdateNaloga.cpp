// UpdateNaloga: the form of one voucher header of kind FIN. A voucher dated
// before the posting lock date can be neither opened, changed nor deleted;
// its number is fixed once it is saved.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class NalogForm : public Form {
public:
    NalogForm() : Form("UpdateNaloga", "Form NALOZI", NAL, *RELATE_NALOZI) {
        AddSheet({"&1) General"});
        dokument_ = AddField("NALOG:", NAL.DOKUMENT, "@s6");
        datum_ = AddField("DATUM:", NAL.DATUM, "@d5");
        AddField("OPIS:", NAL.OPIS, "@s25");
    }
    void PrimeRecord() override { NAL.VRSTA = "FIN"; }
    bool CheckDelete() override { return NotLocked(); }
    bool CheckOpen() override { return NotLocked(); }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == ChangeRecord) Disable(dokument_);
        return rc;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry != datum_ || Request() == ViewRecord) return true;
        return dh::ledger::CheckVoucherDate(NAL.DATUM);
    }

private:
    static bool NotLocked() {
        if (!dh::ledger::BeforeLockDate(NAL.DATUM)) return true;
        dh::ledger::RefuseLocked();
        return false;
    }
    int dokument_ = 0, datum_ = 0;
};

}  // namespace

void UpdateNaloga() {
    NalogForm f;
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateNaloga);
