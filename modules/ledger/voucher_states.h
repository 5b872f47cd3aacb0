// The voucher list shared by Nezatvoreni and StanjaNaloga: voucher headers
// of every kind with their stored totals and balance, the line view, the
// query window and the voucher print. Internal to the library.
#pragma once
#include <memory>
#include <string>

#include "platform/rt/expr.h"
#include "platform/ui/browse.h"

namespace dh::ledger {

class VoucherStates : public dh::ui::Browse {
public:
    // unbalancedOnly: only the vouchers whose rounded totals differ, with
    // grand totals in the window (Nezatvoreni).
    VoucherStates(std::string procedure, std::string caption, bool unbalancedOnly);
    void FormatRow(dh::ui::ListRow& row) override;
    // The grand totals (Nezatvoreni): one pass over every row the condition
    // admits, whenever the rows can have changed.
    void TakeTotals() override;

    double UKDUG = 0, UKPOT = 0, UKSAL = 0;

private:
    bool unbalanced_;
    int icon_ = 0;
    dh::rt::ExprBindings names_;
    dh::ui::QueryList query_;
};

// Runs the list with NALOZI opened for the thread.
void RunVoucherStates(const std::string& procedure, const std::string& caption, bool unbalancedOnly);

}  // namespace dh::ledger
