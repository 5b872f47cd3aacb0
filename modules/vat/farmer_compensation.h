// What the farmers' VAT compensation windows and prints share: the list of
// compensation rows (of the VAT records or of the 7.2 work table, which have
// the same columns) with its percentage column, the red rows whose
// compensation is not the checked rate and the totals; and the register print.
#pragma once
#include <string>

#include "platform/db/registry.h"
#include "platform/report/runner.h"
#include "platform/ui/browse.h"

namespace dh::taxbook {

// The compensation rate in percent that the lists check.
constexpr int kCompensationRate = 8;

// The compensation of a row as a whole percentage of its base: PDV1 / OSNOVA1
// x 100 rounded to two places, then to the nearest whole number; 0 for a
// zero base.
int CompensationPercent(double base, double compensation);

// Reads record type 99 into the TIP buffer (only its number when it is
// missing), for the name the compensation lists and prints show.
void LoadCompensationType();

// The list over `rows` (PDV or PDVT), ordered by `order`, with the columns
// DATUM, NALOG, RACUN, PREZIME I IME, IZNOS, OSNOVICA, NADOKNADA, JMBG, "8",
// OPIS, the totals UKIZNOS, UKOSN1, UKPDV1 over every row of the view, and
// the record type's name and the period on the tab "PDV evidencija".
class CompensationList : public dh::ui::Browse {
public:
    // `where`: a further SQL condition over the alias A (blank: none).
    CompensationList(std::string procedure, std::string caption, dh::db::Table& rows, const dh::db::Key& order,
                     const std::string& where = {});
    void FormatRow(dh::ui::ListRow& row) override;

protected:
    dh::db::Table& rows_;
    double iznos_ = 0, osnova1_ = 0, pdv1_ = 0;
};

// The register of the compensation rows that `next` loads into the buffer
// of `rows` one by one (PDV or PDVT, with the record type's name in the TIP
// buffer): the company, the type's number and name and the period in the
// page header, a line per row, per record type a line of sums.
int PrintCompensations(const std::string& name, dh::db::Table& rows, dh::report::RowFeed feed,
                       dh::report::ReportUi& ui);

}  // namespace dh::taxbook
