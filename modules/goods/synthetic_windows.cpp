// The shared synthetic-account windows. See synthetic_windows.h.
#include "modules/goods/synthetic_windows.h"

#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/list_print.h"

namespace dh::goodsrow {

namespace {
constexpr long kRed = 255;
}

SyntheticList::SyntheticList(const SyntheticListShape& shape) : Browse(shape.procedure, shape.caption, SIN) {
    if (shape.subLedgerOnly) View().setFilter("SIN:MODEL = 1");
    AddColumn("SINTETIKA", SIN.SINTETIKA, "@N03", 'C');
    AddColumn("NAZIV", SIN.NAZIV, "@s50");
    AddTab({"&1) Sintetika", &SIN.PO_SINT, false, dh::ui::LocatorKind::Incremental, &SIN.SINTETIKA, "@n3b"});
    SetUpdateProcedure(shape.form);
    AddAction(shape.printButton, shape.printKey, [this, print = shape.print] { Call(print); }, false, false);
    UseListFormats(shape.appName);
    if (!shape.hint.empty()) SetStatus({shape.hint});
}

void SyntheticList::FormatRow(dh::ui::ListRow& row) {
    if (SIN.MODEL == 0) return;
    row.colors.text = kRed;
    row.colors.selectedBack = kRed;
}

SyntheticForm::SyntheticForm(std::string procedure)
    : CodeForm(std::move(procedure), "Form SINTETIK", SIN, *RELATE_SINTETIK, 3, true) {
    const int sheet = AddSheet({"&1) General"});
    OnTab(sheet, 0);
    AddCode("SINTETIKA:", SIN.SINTETIKA, "@N03");
    AddField("NAZIV:", SIN.NAZIV, "@s50");
    AddCheck("Knjiga analitika:", dh::ui::Binding::of(SIN.MODEL));
    EndTab();
}

void PrintSyntheticAccounts() {
    using dh::report::Value;
    PrintList({"RSintetike",
               "Report SINTETIK",
               {"KONTNI PLAN", "SINTETIČKA KONTA"},
               {{"SINTETIKA", 0, 20, [] { return Value(SIN.SINTETIKA.clipped()); }, "@N03"},
                {"NAZIV", 25, 110, [] { return Value(SIN.NAZIV.clipped()); }, "@s50"}},
               true},
              ACCESS_SINTETIK, SIN, SIN.PO_SINT);
}

}  // namespace dh::goodsrow
