// OdDoIOSa: "ODREDI PODATKE ZA ISPIS", the number of copies (BROJKOPIJA, 1 at
// every open) and the range of partner codes (ODANALITIKE..DOANALITIKE, kept
// from the last print) of the group prints of statements. A code is written
// back as five digits. OK answers 1, Cancel 2; the range is not checked.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/rt/text.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;

Binding CodeBinding(dh::rt::FixedTextGlobal& g, const char* name) {
    return Binding{[&g] { return dh::rt::clip(g.get()); }, [&g](std::string_view t) { g = std::string(t); }, false,
                   name};
}

class RangeDialog : public WindowManager {
public:
    RangeDialog() : WindowManager("OdDoIOSa", "ODREDI PODATKE ZA ISPIS") {
        AddEntry("BROJ KOPIJA:",
                 Binding{[] { return std::to_string(BROJKOPIJA.get()); },
                         [](std::string_view t) { BROJKOPIJA = static_cast<int16_t>(std::stoi(std::string(t.empty() ? "0" : t))); },
                         true, "BROJKOPIJA"},
                 "@n1");
        from_ = AddEntry("OD ANALITIKE", CodeBinding(dh::partnerbook::ODANALITIKE, "ODANALITIKE"), "@s5");
        to_ = AddEntry("DO ANALITIKE", CodeBinding(dh::partnerbook::DOANALITIKE, "DOANALITIKE"), "@s5");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    int Init() override {
        BROJKOPIJA = 1;
        return WindowManager::Init();
    }
    void TakeAccepted(int control) override {
        if (control == from_ || control == to_) {
            dh::rt::FixedTextGlobal& g = control == from_ ? dh::partnerbook::ODANALITIKE : dh::partnerbook::DOANALITIKE;
            g = dh::ledgerline::PadCode(dh::rt::clip(g.get()), 5);
        } else if (control == ok_) {
            Close(RequestCompleted);
        } else if (control == cancel_) {
            Close(RequestCancelled);
        }
    }

private:
    int from_ = 0, to_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void OdDoIOSa() {
    RangeDialog w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, OdDoIOSa);
