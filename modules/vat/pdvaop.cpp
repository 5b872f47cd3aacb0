// pdvaop: the VAT return of a period. After the period dialog it computes the
// return positions (REKAOP) and the POPDV annex (POPDVX, POPDVXS) under a
// progress window, warns the user to check the ledger cards, and lists the
// positions ("REKAPITULACIJA") with the buttons that print the return, show
// the annex and write the return's XML file. The three work tables live
// while the list is open and are dropped when it closes.
#include <functional>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/bank/statement_lines.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_return.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// The list of the return's positions with the period and the four buttons.
class RecapitulationList : public dh::ui::Browse {
public:
    RecapitulationList() : Browse("pdvaop", "REKAPITULACIJA", REK) {
        AddColumn("AOP", REK.AOP_01, "@n03", 'R');
        AddColumn("IZNOS", REK.IZNOS, "@n-15.2", 'R');
        AddTab({"AOP", &REK.PO_AOP, false, dh::ui::LocatorKind::Incremental, &REK.AOP_01, "@n03"});
        AddPrompt(dh::rt::format(static_cast<long long>(ODDATUMA.get()), "@d17") + " - " +
                  dh::rt::format(static_cast<long long>(DODATUMA.get()), "@d17"));
        AddAction("REKAPITULACIJA", 0, [this] { Run(IspisRekAop); }, false, false);
        AddAction("PPPDV", 0, [this] { Run(IspisPPPDV); }, false, false);
        AddAction("POPDV", 0, [this] { Run(PregledPOPDV); }, false, false);
        AddAction("KREIRAJ XML", 0, [this] { Run(KREIRAJPDVXML); }, true, true);
    }

private:
    // Runs a button's procedure, then shows the list again from the table.
    void Run(const std::function<void()>& procedure) {
        procedure();
        ResetList();
        Select(ListId());
    }
};

// The warning shown before the list opens.
void WarnToCheckTheLedger() {
    dh::ui::Message(
        "Pre nego što popunite PDV prijavu proverite i|odgovarajuće kartice u glavnoj knjizi.|U slučaju da su "
        "prilikom knjiženja pogrešno odabrane PDV evidencije nastaće neslaganje.|Primer: Izlazni račun evidentirali "
        "ste u evidenciju ulaznih računa.",
        "PROVERI ...", dh::rt::Icon::None, "&OK");
}

}  // namespace

void pdvaop() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    if (dh::ui::CallProcedure(OdrediPeriodPDV) != dh::ui::RequestCompleted) return;

    // The progress window keeps its place apart from the list's.
    dh::ui::ProgressWindow progress("pdvaopProgress", "Executing query...");
    dh::taxbook::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    dh::db::OpenTables records(RELATE_PDVEVID, RELATE_GKPROMET, ACCESS_TIPEVID, RELATE_BKPROMET, ACCESS_POPDV);
    records.MakeUsable();
    dh::taxbook::ReturnTables tables;
    progress.Step(5, "Obrada u toku...");
    dh::taxbook::ComputeVatReturn([&progress](int stage) { progress.Step(stage * 10, "Obrada u toku..."); });
    progress.Shut();

    WarnToCheckTheLedger();
    RecapitulationList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, pdvaop);
