// The VAT return of the working period (ODDATUMA..DODATUMA): the sums of the
// return positions in the work table REKAOP and the POPDV annex in POPDVX
// (with POPDVXS, the sums by the record types' second position). The return
// window (pdvaop) owns the three tables; its prints and the XML file read
// them while it is open.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/db/scoped.h"

#include "platform/rt/decimal.h"

namespace dh::report {
class ReportUi;
}

namespace dh::taxbook {

// The three work tables of one return window: named, created and opened when
// made, closed and dropped when it goes out of scope. Open() tells whether
// all three were created.
class ReturnTables {
public:
    ReturnTables();
    ~ReturnTables();
    ReturnTables(const ReturnTables&) = delete;
    ReturnTables& operator=(const ReturnTables&) = delete;
    bool Open() const { return created_; }

private:
    bool created_ = false;
    std::optional<dh::db::OpenTables> open_;
};

// The seventeen amounts of the return form: the twelve positions read from
// REKAOP (each rounded to two decimals, a missing one 0) and the five totals
// formed from those rounded amounts.
struct ReturnForm {
    // The form's positions in the order the return form lists them.
    static constexpr std::array<int16_t, 17> kPositions = {1, 2, 3, 103, 4, 104, 5, 105, 6,
                                                            106, 7, 107, 8, 108, 9, 109, 110};
    std::array<dh::rt::Decimal, 17> amounts{};

    // Reads the positions from REKAOP (open in the running thread) and
    // forms the totals: 5 = 1+2+3+4, 105 = 103+104, 9 = 6+7+8,
    // 109 = 106+107+108, 110 = 105-109.
    static ReturnForm Read();
    // The amount of a position of the form (0 for any other number).
    dh::rt::Decimal at(int position) const;
};

// Fills the three work tables for the working period, statement by
// statement; a failed statement is shown with its step tag and the next one
// runs; `stage` is called after each stage (1 to 10 of 10). Returns the
// form's amounts as the window keeps them.
ReturnForm ComputeVatReturn(const std::function<void(int stage)>& stage = {});

// The two prints of the computed return on REKAOP (open in the running
// thread) through `ui`; each returns the report's answer.
int PrintReturnForm(dh::report::ReportUi& ui);
int PrintRecapitulation(dh::report::ReportUi& ui);
// Runs one of them as the return window's button does: REKAOP opened, the
// output chosen by the user, the answer left in GLOBALRESPONSE and the REK
// buffer left as it was.
void RunReturnPrint(int (*print)(dh::report::ReportUi&));

}  // namespace dh::taxbook
