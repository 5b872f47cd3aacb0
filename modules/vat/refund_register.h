// The REF-4 refund register: till receipts (NALKASE) on which a foreign
// buyer claimed back the VAT with the REF-4 form, selected by the date the
// form was received (DATUMREF4) within the working period.
#pragma once

namespace dh::report {
class ReportUi;
}

namespace dh::rt {
class ExprBindings;
}

namespace dh::taxbook {

// Binds the working period as OdDatuma and DoDatuma for the register's
// conditions.
void BindRefundPeriod(dh::rt::ExprBindings& names);
// The list's condition: claims with a refunded VAT above zero and a form
// date in the period.
inline constexpr const char* kRefundListFilter =
    "NALK:REF4=1 AND NALK:PDVREF4>0 AND NALK:DATUMREF4>=OdDatuma AND NALK:DATUMREF4<=DoDatuma";
// The print's condition: every claim with a form date in the period, also
// one whose refunded VAT is 0.
inline constexpr const char* kRefundPrintFilter =
    "NALK:REF4=1 AND NALK:DATUMREF4>=OdDatuma AND NALK:DATUMREF4<=DoDatuma";

// Prints the register "OBRAZAC REF 4E" (NALKASE and IMENAKUPACA open in the
// running thread) in the order the user picks, by refund-form date or by
// receipt date, each then by fiscal receipt number; a QUERYRESULT filter
// narrows it once. Returns the report's answer.
int PrintRefundRegister(dh::report::ReportUi& ui);

}  // namespace dh::taxbook
