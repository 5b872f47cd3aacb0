// What the windows of ledgerline share: the library's record form, the
// forms of the chart and cost centres, the common printed list of the chart and
// cost-centre windows, and the rewriting of typed codes with leading zeros.
// Internal to the library.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "datalib/tables/ledger/chart_of_accounts.h"
#include "platform/db/view.h"
#include "platform/report/model.h"
#include "platform/ui/browse.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"

namespace dh::ledgerline {

// A dialog that starts a run: its own lines (AddLines) above "&OK" and
// "&Cancel". OK asks Start(), which runs the work or refuses it (false keeps
// the dialog open), and closes with response 1; Cancel closes with 2.
class RunDialog : public dh::ui::WindowManager {
public:
    using WindowManager::WindowManager;
    int Init() override;
    void TakeAccepted(int control) override;

protected:
    virtual void AddLines() = 0;
    virtual bool Start() = 0;

private:
    int ok_ = 0, cancel_ = 0;
};

// The opening dialogs of the ledger and of the goods: the line naming the
// year the opening data come from, and the check of their OK: a year's data
// are taken over only while the calendar year is at most one after it
// (false after the refusal).
std::string OpeningSourceText(long sourceYear);
bool OpeningYearAllowed(long sourceYear);

// A record form of the library: the tips of its OK, Cancel and Help buttons,
// and check boxes that behave as its entries do (read-only in view mode, the
// history key puts back their value from the record last saved through the
// form in this thread).
class LedgerForm : public dh::ui::Form {
public:
    using Form::Form;
    // A check box over a field of the form's record.
    int AddFlag(std::string_view text, dh::db::Field& f, std::string trueValue = "1", std::string falseValue = "0");
    int Init() override;
    void TakeAlertKey(int keyCode, int control) override;

private:
    std::vector<std::pair<int, dh::db::Field*>> flags_;
};

// The form of one synthetic account (UpdateSintetike over SINTETIK,
// UpdateSintAlias over SINTETIKAlias): number with three digits, not
// editable on change; name; the sub-ledger check box.
class SyntheticForm : public LedgerForm {
public:
    SyntheticForm(std::string procedure, std::string caption, SINTETIK& rec, dh::db::RelationManager& rm,
                  std::string help);
    int Init() override;
    bool CheckField(int entry, bool finalPass) override;

private:
    SINTETIK& rec_;
    int number_ = 0;
};

// The form of one cost centre (UpdateTRMesta over TRMESTA, UpdateTMAlias over
// TRMESTAAlias): code with six digits, not editable on change; name.
class CostCentreForm : public LedgerForm {
public:
    CostCentreForm(std::string procedure, std::string caption, TRMESTA& rec, dh::db::RelationManager& rm,
                   std::string help);
    int Init() override;
    bool CheckField(int entry, bool finalPass) override;

private:
    TRMESTA& rec_;
    int code_ = 0;
};

// The forms of one analytic account on the ANA buffer. Full is
// UpdateAnalitike (with statement positions and the PK-1 column), Budget is
// UpdateBudAnalitik (the same without them), Choice is UpdateIzborA and
// UpdateBudIzborA, Tree is UpdateSamoAnalitike. The synthetic account is
// written with three digits and looked up in SINTETIK (BrowseSintetike when
// missing), the analytic part with five; the synthetic account's name is
// shown beside it, and its lookup button hands the focus on to the analytic
// part. Codes are rewritten only in entries the user can type in. The
// main-account check box (88 ticked, 0 clear) is shown only for a synthetic
// account with a sub-ledger: Full and Budget decide when the window opens
// for change or view, Choice each time the analytic part is accepted, Tree
// at both times. On insert the form keeps the
// synthetic account the caller left in ANA:SINTETIKA. `pickSynthetic` is the
// pick list of the synthetic account (BrowseSintetike unless given).
class AnalyticForm : public LedgerForm {
public:
    enum class Kind { Full, Budget, Choice, Tree };
    AnalyticForm(std::string procedure, Kind kind, dh::ui::Procedure pickSynthetic = {});
    int Init() override;
    void PrimeRecord() override;
    bool CheckField(int entry, bool finalPass) override;
    void TakeAccepted(int control) override;
    void BeforeDisplay() override;

private:
    bool SubLedger();  // whether ANA:SINTETIKA keeps a sub-ledger (SIN buffer fetched)
    Kind kind_;
    std::string primedSynthetic_;
    int sint_ = 0, anal_ = 0, main_ = 0, lookup_ = 0;
    bool inSave_ = false;
};

// The colours of a line whose account keeps a sub-ledger: red text, red bar.
dh::ui::RowColors SubLedgerColors();

// Whether the company is a budget-funded organisation (BUDZET is "DA" in any
// case, trailing blanks ignored).
bool BudgetUser();

// A typed code read as a number and written back with leading zeros in
// `digits` places ("7" in 3 places is "007"; an empty entry is all zeros).
std::string PadCode(std::string_view typed, int digits);

// The caption of an entry's lookup button: the entry's prompt without its
// colon, then " ..." ("SINTETIKA:" gives "SINTETIKA ..."), so that the
// button says which code it picks wherever the front end places it.
std::string LookupCaption(std::string_view prompt);

// One column of a printed list: its title, its value for the row in the
// record buffers, its picture and its width in mm.
struct ListColumn {
    std::string title;
    std::function<dh::report::Value()> value;
    std::string picture;
    double width = 0;
};

// Prints every row of the view (in its order, rows loaded into the record
// buffers) as a list: the company's name, address and town and the title
// lines in the page header over a boxed column header, one ruled line per
// row, COPYRIGHT and "Strana" with the page number in the footer. Asks for
// the output first and shows the progress window `progressTitle` with
// Cancel. A non-blank QUERYRESULT is applied as a further filter and then
// cleared. Leaves the answer (1 printed to the end, 2 cancelled) in
// GLOBALRESPONSE and returns it. The caller holds the view's tables open.
// `finish`, when given, may add to the report before it runs (a total line).
int PrintList(std::string_view procedure, std::string_view progressTitle, std::vector<std::string> titles,
              std::vector<ListColumn> columns, dh::db::View& view,
              const std::function<void(dh::report::Report&)>& finish = {});

// The company's name (bold), address and town (under townPicture) at the
// top left of a page header, from its top; returns the height they take.
double AddCompanyLines(dh::report::Band& header, const char* townPicture = "@s30");

// A page footer: a rule, COPYRIGHT on the left, "Datum:" and the day the
// print was made (printedOn, under datePicture) in the middle, "Strana" and
// the page number on the right.
void AddDatedFooter(dh::report::Report& r, long long printedOn, const char* datePicture);

// Asks the working period (OdrediPeriod) before a window of the period
// opens. False, with GLOBALRESPONSE 2, unless it answered 1; GLOBALREQUEST
// is kept for the window.
bool AskWorkingPeriod();

// The selection of the journal in euro (DnevnikEUR and its print) on a view
// over GKPROMET joined with ANALITIK: the postings with a euro debit or
// credit dated within the working period, in date order.
void SelectEuroJournal(dh::db::View& view);

}  // namespace dh::ledgerline
