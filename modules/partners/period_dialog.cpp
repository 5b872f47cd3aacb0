// The period dialogs of the balance and due-date lists. See period_dialog.h.
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/period_dialog.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::DayBinding;
using dh::partnerbook::Sintetika;

class PeriodDialog : public WindowManager {
public:
    explicit PeriodDialog(const dh::partnerbook::PeriodDialogKind& kind)
        : WindowManager(kind.procedure, "ODREDI PERIOD ZA PREGLED"), kind_(kind) {
        account_ = AddEntry("Izaberi sintetiku:",
                            Binding{[] { return dh::rt::clip(Sintetika.get()); },
                                    [](std::string_view t) { Sintetika = std::string(t); }, false, "Sintetika"},
                            "@s3");
        lookup_ = AddButton(dh::ledgerline::LookupCaption("Izaberi sintetiku:"));
        from_ = AddEntry("Od datuma:", DayBinding(*kind.from, kind.from->name()), "@d5");
        fromCal_ = AddButton(dh::ledgerline::LookupCaption("Od datuma:"));
        to_ = AddEntry("do datuma:", DayBinding(*kind.to, kind.to->name()), "@d5");
        toCal_ = AddButton(dh::ledgerline::LookupCaption("do datuma:"));
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    int Init() override {
        if (kind_.presetAccount && dh::rt::clip(Sintetika.get()).empty()) Sintetika = "204";
        return WindowManager::Init();
    }
    void TakeAccepted(int control) override {
        if (control == account_) {
            Sintetika = dh::ledgerline::PadCode(dh::rt::clip(Sintetika.get()), 3);
            if (!Found() && !Pick()) {
                Select(account_);
                return;
            }
            if (SIN.MODEL != 1) {
                Refuse("Ova sintetika nema pomocnu knjigu!");
                Select(account_);
            }
        } else if (control == lookup_) {
            Pick();
        } else if (control == fromCal_ || control == toCal_) {
            dh::datalib::LongGlobal& g = control == fromCal_ ? *kind_.from : *kind_.to;
            if (auto d = DateDialog(g.get())) g = *d;
        } else if (control == ok_) {
            if (kind_.okLooksUp && !Found()) {
                Refuse("Nepostoji izabrana sintetika!");
                Select(account_);
                return;
            }
            Close(RequestCompleted);
        } else if (control == cancel_) {
            Close(RequestCancelled);
        }
    }

private:
    // Reads the chosen account into the SINTETIK buffer.
    static bool Found() {
        SIN.SINTETIKA = Sintetika.get();
        return ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) == 0;
    }
    // The account pick list; a choice replaces the account.
    static bool Pick() {
        SIN.SINTETIKA = Sintetika.get();
        if (dh::partnerbook::CallNamed("SelectSINTETIK", SelectRecord) != RequestCompleted) return false;
        Sintetika = SIN.SINTETIKA.clipped();
        return true;
    }
    const dh::partnerbook::PeriodDialogKind& kind_;
    int account_ = 0, lookup_ = 0, from_ = 0, fromCal_ = 0, to_ = 0, toCal_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

namespace dh::partnerbook {

Binding DayBinding(dh::rt::LongGlobal& g, std::string name) {
    return Binding{[&g] { return std::to_string(g.get()); },
                   [&g](std::string_view t) { g = static_cast<int32_t>(std::stol(std::string(t.empty() ? "0" : t))); },
                   true, name};
}

void RunPeriodDialog(const PeriodDialogKind& kind) {
    dh::db::OpenTables open(RELATE_SINTETIK);
    PeriodDialog w(kind);
    Library().Run(w);
}

}  // namespace dh::partnerbook
