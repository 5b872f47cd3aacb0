// The list window (the class library's BROWSECLASS role, with its locators,
// sort header, totals, popup menu and list formats): a window whose list
// pages through a view in the order of the chosen tab, never loading the
// whole table.
//
// Modes come from GLOBALREQUEST when the window opens (it then clears the
// request and the response):
//   4 select: "&Select" is shown as the default button; Enter, a double
//     click or Select end the window with response 1 and the row in the
//     record buffers; "&Close" answers 2.
//   6 view: insert, change and delete are not offered and the form is never
//     opened (asking for it answers 2). What else the list withholds is the
//     module's choice (ViewCalls): by default every procedure the list would
//     start answers 2 without running; with ViewModeCalls::WithholdForms only
//     forms and pick lists are withheld, and prints, line views and other
//     lists run.
//   otherwise: browsing; "&Close" answers 1.
// Insert, Change, Delete and View run the update procedure with
// GLOBALREQUEST 1, 2, 3, 6 after reading the highlighted row again into the
// buffers; afterwards the list is refreshed and positioned on the record the
// form left in the buffer. Buttons that need a row are disabled while the
// list is empty (re-checked at every fill) and repeated in the popup menu.
// Selecting a row loads it into the record buffers. Totals are summed over
// the whole view (range, filter, locator and query) whenever the rows they
// count can have changed: when the list opens, after a call or an edit, at
// ResetList and RefreshList, and when a filter, query, filter locator or
// range changes. Moving alone (scrolling, paging, locating, selecting,
// choosing a tab or a sort column) reads no totals.
//
// In-place editing: a column over a field of the primary table may be made
// editable (EditInPlace, or a tick column from AddCheckColumn). When the
// user edits a cell the list reads the row again into the buffers, asks
// TakeEditRequest (the procedure may refuse: it shows its own message), puts
// the typed value into the field under the column's picture, asks
// CheckEdit, and saves the row through the table's relation manager (its
// field checks and rules apply). A refusal at any step writes nothing and
// the list shows the stored value again; after a save the list and its
// totals are read again. View mode offers no editing.
//
// The caller must hold: the tables of the view belong to the running thread
// (the procedure usually opens their relation managers first; a registered
// table it left closed is opened by the list for its own life).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/file_manager.h"
#include "platform/db/view.h"
#include "platform/ui/list_formats.h"
#include "platform/ui/query.h"
#include "platform/ui/window.h"

namespace dh::ui {

enum class LocatorKind {
    None,
    Step,         // one typed character: the first row starting with it
    Incremental,  // the first row at or after the typed value
    Filter,       // only rows whose field contains the typed text, any case
};

// A tab of the list: its caption, the key that orders the rows and the
// locator it offers.
// What a list opened in view mode (request 6) withholds from its calls, as
// the module's documentation says.
enum class ViewModeCalls {
    AnswerCancelled,  // every call answers cancelled (2) at once and runs nothing
    WithholdForms,    // only insert, change, delete and the record form are withheld
};

struct BrowseTab {
    std::string caption;
    const db::Key* key = nullptr;
    bool reversed = false;
    LocatorKind locator = LocatorKind::None;
    const db::Field* locatorField = nullptr;
    std::string locatorPicture;
};

class Browse : public WindowManager {
public:
    Browse(std::string procedure, std::string caption, db::Table& primary);
    ~Browse() override;

    // ---- shape (before Run) ----
    db::View& View() { return view_; }
    // Joins a table to the view (see db::View::join); its buffer is then
    // loaded with every row too.
    void Join(db::Table& t, std::vector<std::pair<db::Field*, db::Field*>> links, bool outer = true);
    // A range: the field equals another buffer's field at every reading.
    void AddRange(db::Field& f, const db::Field& current);
    // Columns: a field of the view, or a value worked out from the buffers
    // of the row (text or number). Returns the column's index.
    int AddColumn(std::string header, const db::Field& f, std::string picture, char align = 'L',
                  std::string group = {});
    int AddColumn(std::string header, std::function<std::string()> text, std::string picture, char align = 'L',
                  std::string group = {});
    int AddNumberColumn(std::string header, std::function<double()> value, std::string picture, char align = 'R',
                        std::string group = {});
    // A column of icons; FormatRow sets row.icons[index].
    int AddIconColumn(std::string header = {});
    // A tick column over a field: ticked when the field holds trueValue.
    // Edited in place unless editable is false; a tick stores trueValue,
    // clearing it falseValue.
    int AddCheckColumn(std::string header, const db::Field& f, std::string trueValue = "1",
                       std::string falseValue = "0", bool editable = true);
    // Lets the user edit a column in place. The column must show a field of
    // the primary table; others are left alone.
    void EditInPlace(int column, bool on = true);
    void AddTab(BrowseTab tab);
    // Totals: the sum of a field, or the count of rows, over the whole view.
    void AddTotal(const db::Field& f, double& into);
    void AddCount(long& into);
    // The form the standard buttons call.
    void SetUpdateProcedure(::dh::ui::Procedure p) { update_ = std::move(p); }
    // A button of the procedure: runs action (after the highlighted row is
    // read into the buffers when needsRow); disabled while the list is
    // empty when needsRow; repeated in the popup menu when inPopup.
    int AddAction(std::string text, int hotKey, std::function<void()> action, bool needsRow = true,
                  bool inPopup = true);
    // The query-by-example window behind a button ("&UPIT").
    int AddQueryButton(std::string text, QueryList& query);
    // User list formats kept under the application name in Formats.FDB.
    void UseListFormats(std::string appName);
    size_t PageSize = 15;
    bool HideStandardButtons = false;  // reached through keys, popup and toolbar only
    ViewModeCalls ViewCalls = ViewModeCalls::AnswerCancelled;  // see the modes above

    // ---- per row and per fill ----
    // With the row in the buffers and its cells made: set colours, icons,
    // change cells.
    virtual void FormatRow(ListRow& row) {}
    // After each fill of the list.
    virtual void TakeFilled() {}
    // Totals of the procedure's own, read at the same times as the list's
    // (after AddTotal's and AddCount's): when the rows can have changed.
    virtual void TakeTotals() {}
    // In-place editing, with the edited row in the buffers. TakeEditRequest
    // sees the stored values, CheckEdit the new one; false refuses the edit
    // (the override shows its own message). TakeEditCompleted runs after the
    // row was saved.
    virtual bool TakeEditRequest(int column) { return true; }
    virtual bool CheckEdit(int column) { return true; }
    virtual void TakeEditCompleted(int column) {}

    // ---- state and operations ----
    int Mode() const { return mode_; }
    bool Empty() const { return rows_.empty(); }
    int ListId() const { return list_; }
    int Records() const { return static_cast<int>(rows_.size()); }
    // Refills from the first row and recomputes totals.
    void ResetList();
    // Refills at the same place and recomputes totals.
    void RefreshList();
    // Reads the highlighted row again into the buffers; false when none.
    bool LoadSelected();
    // Runs the update procedure with a request (see above); returns the
    // response.
    int CallUpdate(int request);
    // Runs another procedure for the highlighted row. In view mode it
    // answers 2 without running under ViewModeCalls::AnswerCancelled, and
    // under WithholdForms when the request asks for a form or a pick list
    // (insert, change, delete, select, view).
    // handQuery stores the query in force in QUERYRESULT first. The list is
    // read again afterwards, totals included. `prepare`, when given, runs
    // after the row is read into the buffers and before the call, for what
    // the caller places in buffers the row's view also fills.
    int Call(const ::dh::ui::Procedure& p, int request = NoRequest, bool handQuery = false,
             const std::function<void()>& prepare = {});
    // Saves an edit of a cell (row of the page shown, column, typed text) as
    // described above; true when the row was saved.
    bool EditCell(int row, int column, std::string_view text);
    // The query filter in force ("" for none).
    std::string QueryFilter() const { return view_.query(); }
    int CurrentTab() const { return tab_; }
    // How many times the totals have been read since the list was made.
    int TotalsReads() const { return totalsReads_; }

    int SelectButton = 0, ViewButton = 0, InsertButton = 0, ChangeButton = 0, DeleteButton = 0, CloseButton = 0,
        HelpButton = 0;

    int Init() override;
    void Kill() override;
    void TakeEvent(const Event& e) override;
    void TakeAlertKey(int keyCode, int control) override;
    void TakeToolbar(unsigned action) override;

protected:
    struct ColumnDef {
        const db::Field* field = nullptr;
        std::function<std::string()> text;
        std::function<double()> number;
        bool icon = false;
        bool check = false;
        std::string trueValue, falseValue;
    };
    struct Action {
        int button = 0;
        std::function<void()> run;
        bool needsRow = true;
        bool inPopup = true;
    };
    void Fill(std::vector<db::ViewRow> rows, int select);
    void ComputeTotals();
    // Refills from the first row after the order changed, and at the same
    // place after a refused edit: the rows counted are the same, so the
    // totals stay.
    void Reorder();
    void Reread();
    void SyncButtons();
    void ChooseTab(int index);
    void SortByColumn(int column);
    void Locate(const std::string& text);
    void PositionOnBuffer();
    void Scroll(int keyCode);
    void DoSelect();
    void ApplyFormat(const std::string& format);
    std::string CurrentFormat() const;
    std::string SortOrderName() const;
    std::optional<db::SqlValue> LocatorValue(const db::Field& f, const std::string& typed) const;
    const db::Field* OrderField() const;
    static bool SameValue(const db::Field& f, const std::string& value);

    db::View view_;
    std::vector<db::Table*> tables_;
    std::vector<const db::Field*> fixed_;  // fields fixed by a range
    std::vector<ColumnDef> defs_;
    std::vector<BrowseTab> tabs_;
    std::vector<std::pair<const db::Field*, double*>> totals_;
    std::vector<long*> counts_;
    std::vector<Action> actions_;
    std::vector<db::ViewRow> rows_;
    ::dh::ui::Procedure update_;
    QueryList* query_ = nullptr;
    int queryButton_ = 0;
    std::unique_ptr<ListFormatManager> formats_;
    int list_ = 0;
    int sheet_ = 0;
    int tab_ = 0;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
    int mode_ = NoRequest;
    int totalsReads_ = 0;
    std::vector<db::FileManager*> usedHere_;  // opened by the list itself
};

}  // namespace dh::ui
