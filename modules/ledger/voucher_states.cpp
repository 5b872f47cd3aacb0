// The voucher state lists. See voucher_states.h.
#include "modules/ledger/voucher_states.h"

#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/ui/library.h"

namespace dh::ledger {

using namespace dh::ui;

VoucherStates::VoucherStates(std::string procedure, std::string caption, bool unbalancedOnly)
    : Browse(std::move(procedure), std::move(caption), NAL),
      unbalanced_(unbalancedOnly),
      query_("StanjaNaloga",
             {{"V.N.", "UPPER(NAL:VRSTA)", "@s3"},
              {"NALOG", "UPPER(NAL:DOKUMENT)", "@s6"},
              {"DATUM", "NAL:DATUM", "@d5"},
              {"OPIS", "UPPER(NAL:OPIS)", "@s25"},
              {"DUGUJE", "NAL:DUGUJE", "@n-17.2"},
              {"POTRAZUJE", "NAL:POTRAZUJE", "@n-17.2"},
              {"SALDO NALOGA", "SaldoNaloga", "@n-17.2"}},
             &dh::ledgerline::Library().Ini()) {
    if (unbalanced_) View().setSqlFilter("ROUND(A.DUGUJE, 2) - ROUND(A.POTRAZUJE, 2) <> 0");
    names_.bind("SaldoNaloga", [] { return dh::rt::Value::num(SaldoNaloga()); }, dh::rt::FieldType::Real);
    View().setBindings(&names_);
    SetHelp("FINNalozi.htm");
    AddTab({"&1) NALOG", &NAL.PO_DOKUM, false, LocatorKind::Step, &NAL.VRSTA, "@s3"});
    AddColumn("V.N.", NAL.VRSTA, "@s3");
    AddColumn("NALOG", NAL.DOKUMENT, "@s6");
    AddColumn("DATUM", NAL.DATUM, "@d5", 'C');
    AddColumn("OPIS", NAL.OPIS, "@s25");
    AddColumn("DUGUJE", NAL.DUGUJE, "@n-17.2", 'R');
    AddColumn("POTRAZUJE", NAL.POTRAZUJE, "@n-17.2", 'R');
    AddNumberColumn("SALDO NALOGA", [] { return SaldoNaloga(); }, "@n-17.2b", 'R');
    icon_ = AddIconColumn();
    AddAction("&STAVKE NALOGA", 0, [this] { Call(StavkeNaloga); });
    AddQueryButton("&UPIT", query_);
    AddAction("&ISPIS NALOGA", 0, [this] { Call(IspisNaloga, NoRequest, true); });
    if (unbalanced_) {
        int c = AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2");
        c = AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2");
        c = AddString(Binding::of(UKSAL, "UKSAL"), "@n-17.2");
        (void)c;
    }
    UseListFormats("ledgerline");
}

void VoucherStates::FormatRow(ListRow& row) { StyleVoucherRow(row, icon_, false); }

void VoucherStates::TakeTotals() {
    if (!unbalanced_) return;
    // One pass over every row the condition admits.
    double dug = 0, pot = 0, sal = 0;
    const auto saved = NAL.save();
    try {
        View().forEach([&] {
            dug += NAL.DUGUJE;
            pot += NAL.POTRAZUJE;
            sal += SaldoNaloga();
            return true;
        });
        UKDUG = dug;
        UKPOT = pot;
        UKSAL = rt::roundPlaces(sal, 2);
    } catch (const dh::db::DbError&) {
        // A failed read ends the pass: the totals stay as they were.
    }
    NAL.restore(saved);
}

void RunVoucherStates(const std::string& procedure, const std::string& caption, bool unbalancedOnly) {
    dh::db::OpenTables open(RELATE_NALOZI);
    VoucherStates w(procedure, caption, unbalancedOnly);
    dh::ledgerline::Library().Run(w);
}

}  // namespace dh::ledger
