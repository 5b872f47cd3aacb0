// The tables and columns that carry a synthetic account code, in the order
// the account renumbering (IZMENAIZABRANOGKONTA) moves them. One line per
// table column: a table that comes to hold a synthetic account code is one
// more line here.
#pragma once
#include <span>

namespace dh::ledgerline {

struct RenumberStep {
    // How a step moves its rows.
    enum Kind {
        // Ledger postings: the code, the class (first digit of the new code)
        // and RECNO prefixed with "EXC"; rows already prefixed stay. Any
        // error fails the run.
        Postings,
        // Sub-ledger entries: the code and RECNO prefixed with "EXC", rows
        // already prefixed stay. Any error fails the run.
        Entries,
        // Only the named column; a duplicate key (23000) leaves that table
        // as it was and the run goes on.
        Column,
    };
    const char* tag;     // starts the error message of the step
    const char* table;   // table label
    const char* column;  // the column holding the synthetic account
    Kind kind;
};

// The steps, in order.
std::span<const RenumberStep> RenumberSteps();

}  // namespace dh::ledgerline
