// GrupnoKnjF: "GRUPNO KNJIŽENJE FAKTURA MALOPRODAJE". The user gives an
// account ("KONTO:") and a period ("OD DATUMA", "DO DATUMA", written straight
// into the shared working period ODDATUMA/DODATUMA); "&OK" posts every
// invoice of that account dated within the period, one after the other,
// under the progress window "KNJIŽENJE U TOKU..." whose Cancel stops the run
// between two invoices, and then closes the dialog. Each posting shows its
// own failure and the run goes on; at the end the invoices that were not
// posted are listed with their reasons (and a cancel says how far it got).
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/runtime/globals.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/group_posting.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

namespace dh::billbook {

namespace {

// A process-wide value as an entry's variable.
dh::ui::Binding GlobalBinding(dh::rt::Global& g, bool numeric) {
    return dh::ui::Binding{[&g] { return g.text(); }, [&g](std::string_view v) { g.setText(v); }, numeric, g.name()};
}

class GroupPostingDialog : public dh::ui::WindowManager {
public:
    GroupPostingDialog() : WindowManager("GrupnoKnjF", "GRUPNO KNJIŽENJE FAKTURA MALOPRODAJE") {
        AddEntry("KONTO:", GlobalBinding(SINTETIKA, false), "@n03");
        AddEntry("OD DATUMA", GlobalBinding(ODDATUMA, true), "@d5");
        AddEntry("DO DATUMA", GlobalBinding(DODATUMA, true), "@d5");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == cancel_) Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        Close(dh::ui::RequestCompleted);
        dh::ui::ProgressWindow progress("GrupnoKnjFProgress", "KNJIŽENJE U TOKU...", "&Cancel");
        Library().Use(progress);
        progress.Open();
        const posting::GroupResult r = posting::PostShopInvoices(
            SINTETIKA.clip(), ODDATUMA.get(), DODATUMA.get(),
            [&](int done, int total) { return progress.Step(total > 0 ? done * 100 / total : 100); });
        progress.Shut();
        const std::string report = posting::GroupReport(r);
        if (!report.empty()) dh::ui::Message(report, "GRUPNO KNJIŽENJE FAKTURA MALOPRODAJE");
    }

private:
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void GrupnoKnjF() {
    dh::db::OpenTables open(RELATE_FAKTURE);
    GroupPostingDialog w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(GrupnoKnjF);
