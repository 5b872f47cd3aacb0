// PredlogKompenzacije: "PREDLOG ZA KOMPENZACIJU". For the two accounts and
// the period of OdrediPeriodK it puts, per partner, the balance on account 1
// beside the balance on account 2 and what remains when they are set off
// against each other into the user's KOMPENZ, lists it with totals (rows
// left owing on account 2 in red), and opens from it the print and the
// partner's card on either account. The work table lives as long as the
// window.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/open_items.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::DOSINTETIKE;
using dh::partnerbook::ODSINTETIKE;

class Proposal : public Browse {
public:
    explicit Proposal(const dh::partnerbook::WorkTable& table)
        : Browse("PredlogKompenzacije", "PREDLOG ZA KOMPENZACIJU", KOM), table_(table) {
        AddString(Binding{[] { return dh::rt::clip(ODSINTETIKE.get()); }, {}, false, "ODSINTETIKE"}, "@n03");
        AddString(Binding{[] { return dh::rt::clip(DOSINTETIKE.get()); }, {}, false, "DOSINTETIKE"}, "@n03");
        AddTab({"&1) Analitika", &KOM.PO_ANALITICI, false, LocatorKind::Incremental, &KOM.ANALITIKA, "@n05b"});
        AddTab({"&2) Naziv", &KOM.PO_NAZIVU, false, LocatorKind::Filter, &KOM.NAZIV1, "@s30"});
        AddColumn("ANALITIKA", KOM.ANALITIKA, "@n05");
        AddColumn("NAZIV KOMITENTA", KOM.NAZIV1, "@s30");
        AddColumn("Saldo (1)", KOM.SALDO, "@n-17.2", 'R');
        AddColumn("Saldo (2)", KOM.SAL, "@n-17.2", 'R');
        AddColumn("PREBIJENO", KOM.PREBIJENO, "@n-17.2", 'R');
        AddTotal(KOM.SALDO, UKSAL1);
        AddTotal(KOM.SAL, UKSAL2);
        AddString(Binding::of(UKSAL1, "UKSAL1"), "@n-17.2");
        AddString(Binding::of(UKSAL2, "UKSAL2"), "@n-17.2");
        AddString(Binding::of(UKPREB, "UKPREB"), "@n-17.2");
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Run("IspisKompenzacije", true); });
        AddAction("&1) VIDI KARTICU", 0, [this] { Run("Kartica1", false); }, true, false);
        AddAction("&2) VIDI KARTICU", 0, [this] { Run("Kartica2", false); }, true, false);
        UseListFormats("partnerbook");
    }
    void TakeTotals() override { UKPREB = UKSAL1 + UKSAL2; }
    void FormatRow(ListRow& row) override {
        if (KOM.PREBIJENO.value() < 0) row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
    }

private:
    void Run(const char* procedure, bool handQuery) {
        // Another window may have named its own proposal table since.
        table_.Name();
        Call(dh::partnerbook::Named(procedure), NoRequest, handQuery);
    }
    const dh::partnerbook::WorkTable& table_;
    double UKSAL1 = 0, UKSAL2 = 0, UKPREB = 0;
    QueryList query_{"PredlogKompenzacije",
                     {{"ANALITIKA", "UPPER(KOM:ANALITIKA)", "@n05"},
                      {"NAZIV", "UPPER(KOM:NAZIV1)", "@s30"},
                      {"Saldo (1)", "KOM:SALDO", "@n-17.2"},
                      {"Saldo (2)", "KOM:SAL", "@n-17.2"},
                      {"PREBIJENO", "KOM:PREBIJENO", "@n-17.2"}},
                     &dh::partnerbook::Library().Ini()};
};

}  // namespace

void PredlogKompenzacije() {
    if (dh::partnerbook::CallNamed("OdrediPeriodK") != RequestCompleted) return;
    ProgressWindow progress("PredlogKompenzacije", "Executing query...");
    dh::partnerbook::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    const dh::partnerbook::WorkTable table(*ACCESS_KOMPENZ, KOMPENZ_DAT,
                                           dh::partnerbook::WorkName("tmpsal_skmp", "tmpsal_skmp"));
    progress.Step(25, "Obrada u toku...");
    dh::db::OpenTables open(RELATE_KOMPENZ, RELATE_NAZIVI, RELATE_SKPROMET);
    open.MakeUsable();
    progress.Step(50, "Obrada u toku...");
    dh::partnerbook::FillCompensation(table, ODSINTETIKE.get(), DOSINTETIKE.get(), ODDATUMA.get(), DODATUMA.get());
    progress.Step(100, "Obrada u toku...");
    progress.Shut();
    Proposal w(table);
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, PredlogKompenzacije);
