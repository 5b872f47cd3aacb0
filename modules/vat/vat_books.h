// What the VAT books window and the VAT record prints share: the rates a
// row implies, the names a query over the VAT records may use, and the
// printed book of the VAT records a view gives.
#pragma once
#include <string>
#include <vector>

#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/rt/expr.h"
#include "platform/ui/browse.h"
#include "platform/ui/query.h"

namespace dh::taxbook {

// The rate a base and its VAT imply, in whole percent: VAT / base x 100,
// rounded to two decimals and then to the whole number (half away from
// zero); 0 for a zero base.
int ImpliedRate(double vat, double base);
// The reduced and the general rate of the VAT record in the PDV buffer.
int ReducedRate();
int GeneralRate();
// True when the rates of the row in the PDV buffer are not the ones the
// law knows: the reduced rate neither 10 nor 0, or the general rate neither
// 20 nor 0.
bool RatesOdd();

// The columns a list of the VAT records shares, DATUM to PIB (amounts blank
// when zero), and its tab "PDV evidencija" by type, date and document;
// dates under datePicture. Typing positions by date in a list of one type,
// by type in a list of several (byType).
void AddRecordColumns(dh::ui::Browse& list, const char* datePicture, bool byType = false);
// The type's name (TIP:NAZIV) and the button "Izaberi vrstu evidencije",
// which picks another type (SelectTIPEVID) and reads the list again.
void AddTypeChoice(dh::ui::Browse& list);

// The query-by-example items of a list of VAT records with the rates: the
// columns of AddRecordColumns, "10", "20" (PPoseban, POpsta) and OPIS.
std::vector<dh::ui::QueryItem> RecordQueryItems();

// A list of the working period's VAT records with the rates each row
// implies: the record columns with "10", "20" and OPIS, a row whose rates
// are odd in red, the totals of the five amounts over every row (UKIZNOS,
// UKOSN1, UKOSN2, UKPDV1, UKPDV2) and the query over the records. The
// derived list adds its range, its own controls and its buttons.
class RecordList : public dh::ui::Browse {
public:
    RecordList(std::string procedure, std::string caption);
    void FormatRow(dh::ui::ListRow& row) override;

    double UKIZNOS = 0, UKOSN1 = 0, UKOSN2 = 0, UKPDV1 = 0, UKPDV2 = 0;

protected:
    // The columns of AddRecordColumns, then "10", "20" and OPIS.
    void AddRateColumns(bool byType);
    // The five totals, each shown under its name.
    void AddTotals();
    dh::ui::QueryList query_;

private:
    dh::rt::ExprBindings names_;
};

// Binds the names a query over VAT records may use besides the fields: the
// row's rates PPoseban and POpsta, and the period OdDatuma and DoDatuma.
void BindBookNames(dh::rt::ExprBindings& names);

// The SQL condition of the working period on a view's VAT records (alias A),
// with the day numbers written as plain whole numbers.
std::string PeriodCondition();

// Prints the VAT records the view gives (PDV joined to TIP, in PO_TIP
// order), one group per record type with its totals. typeInPageHeader: the
// type's heading stands at the top of every page (the print of one type);
// otherwise each type's group starts with it (the books of a range of
// types). Takes the QUERYRESULT filter when one is left. Returns the
// report's response.
int PrintVatBook(dh::db::View& view, bool typeInPageHeader, const char* name, dh::report::ReportUi& ui);

// The page footer of the library's prints over `width`: "Date:" and "Time:"
// with the day and clock the print was started, and "Page" with the page
// number on the right.
void AddDateTimeFooter(dh::report::Report& r, double width);

}  // namespace dh::taxbook
