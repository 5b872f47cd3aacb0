// The POPDV review's print: the computed annex (POPDVX, open in the running
// thread) under the company's name, tax number and period, one row per
// position with its title wrapped and its amounts as whole numbers.
#pragma once

namespace dh::report {
class ReportUi;
}

namespace dh::taxbook {

// Prints every row of the annex, or with nonZeroOnly only the rows that hold
// an amount (IZNOS, a base or a VAT other than 0). Returns the report's
// answer.
int PrintPopdv(dh::report::ReportUi& ui, bool nonZeroOnly);
// Runs the print as the review window's buttons do: the output chosen by
// the user, the answer left in GLOBALRESPONSE and the PO buffer left as it
// was.
void RunPopdvPrint(bool nonZeroOnly);

}  // namespace dh::taxbook
