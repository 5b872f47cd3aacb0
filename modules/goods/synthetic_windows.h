// The synthetic-account windows that the goods and invoicing libraries share:
// the list of the chart of synthetic accounts (every account, or only those
// that keep an analytic sub-ledger), drawn red where an account keeps one,
// the form of one account (its code written with three digits and fixed on
// change) and the printed chart. Each library runs them under its own
// procedure names and library object.
#pragma once
#include <string>

#include "modules/goods/code_form.h"
#include "platform/ui/browse.h"

namespace dh::goodsrow {

// What sets one library's account list apart.
struct SyntheticListShape {
    std::string procedure;      // "BrowseSintetike": INI section, list formats, error handler
    std::string caption;        // "SINTETIČKA KONTA"
    std::string appName;        // the library whose list formats it keeps ("goodsrow")
    bool subLedgerOnly = false; // only accounts with SIN:MODEL 1
    std::string printButton;    // "&ISPIS"
    int printKey = 0;           // the print button's key (F2), 0 none
    std::string hint;           // the list's status text, blank none
    dh::ui::Procedure form;     // the account form
    dh::ui::Procedure print;    // the printed chart
};

class SyntheticList : public dh::ui::Browse {
public:
    explicit SyntheticList(const SyntheticListShape& shape);
    void FormatRow(dh::ui::ListRow& row) override;
};

// The form of one synthetic account under the procedure name given.
class SyntheticForm : public CodeForm {
public:
    explicit SyntheticForm(std::string procedure);
};

// The printed chart of synthetic accounts ("KONTNI PLAN", "SINTETIČKA
// KONTA"), every account in code order.
void PrintSyntheticAccounts();

}  // namespace dh::goodsrow
