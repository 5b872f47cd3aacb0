// UpdateMENJAKON: the form of one planned account renumbering, on the MENK
// buffer. The account codes are saved with their leading zeros (synthetic
// three digits, analytic five); a new row starts with "CEO" ticked.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/ledger_checks.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/ui/library.h"

namespace {

class MenjakonForm : public dh::ledgerline::LedgerForm {
public:
    MenjakonForm() : LedgerForm("UpdateMENJAKON", "Form MENJAKON", MENK, *RELATE_MENJAKON) {
        SetHelp("UpdateMENJAKON.htm");
        AddSheet({"&1) General"});
        AddField("RB:", MENK.RB, "@n03");
        AddPrompt("STARI KONTO");
        codes_[0] = {AddField("SINTETIKA:", MENK.SSIN, "@n03"), &MENK.SSIN, 3};
        codes_[1] = {AddField("ANALITIKA:", MENK.SANA, "@n05"), &MENK.SANA, 5};
        AddPrompt("NOVI KONTO");
        codes_[2] = {AddField("SINTETIKA:", MENK.NSIN, "@n03"), &MENK.NSIN, 3};
        codes_[3] = {AddField("ANALITIKA:", MENK.NANA, "@n05"), &MENK.NANA, 5};
        AddFlag("CEO", MENK.CEO);
        AddFlag("GOTOVO", MENK.GOTOVO);
    }
    int Init() override {
        const int rc = LedgerForm::Init();
        if (rc == 0 && Request() == dh::ui::InsertRecord) MENK.CEO = 1;
        return rc;
    }
    // Every code is written with its leading zeros before the row is saved.
    bool CheckField(int entry, bool) override {
        for (const auto& c : codes_)
            if (c.entry == entry) *c.field = dh::ledgerline::PadCode(c.field->clipped(), c.digits);
        return true;
    }

private:
    struct Code {
        int entry = 0;
        dh::db::Text* field = nullptr;
        int digits = 0;
    };
    Code codes_[4];
};

}  // namespace

void UpdateMENJAKON() {
    MenjakonForm f;
    dh::ledgerline::Library().Run(f);
}

DH_EXPORT_PROCEDURE(ledgerline, UpdateMENJAKON);
