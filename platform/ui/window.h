// The window manager (the class library's WINDOWMANAGER role): one open
// window of a procedure, its controls bound to variables or record fields,
// and its accept loop.
//
// A procedure builds its window (Add... calls, usually in Init), then Run()
// opens it, runs the accept loop and closes it. The accept loop hands the
// model to the front end, waits for the user's input, stores typed values in
// the bound variables and fields, and turns the input into events that the
// window's Take... handlers receive:
//   Accepted     a value was entered and left, a button pressed, a check ticked
//   Selected     a control got the focus
//   NewSelection a list row or tab was chosen
//   AlertKey     a key no button claims (Ctrl+H, F-keys without a button ...)
//   Timer        the window's timer ran out (SetTimer, in hundredths)
//   User         an event the program posted (Post)
//   Activated    the window became the active one again (after the user
//                worked in another window)
//   Expand / Collapse  a tree row's node is to be opened or closed (its
//                expand box clicked, Right/+ or Left/- on the row)
//   OpenWindow / CloseWindow, Toolbar (the frame toolbar), and the list
//   events of browse.h.
// A close asked for while the window is busy (SetBusy) is refused and
// reported as CloseRefused.
//
// Every window runs in the thread that called Run(): a menu window in a
// thread of its own (runInThread), a called form or pick list nested in its
// caller's thread. While it is open it is the error handler's current
// procedure; it restores its size and position from the INI manager under
// its procedure name when it opens and stores them when it closes.
//
// The caller must hold: Run() is called in the thread that owns the record
// buffers the window binds to; a window object is used by that thread only.
#pragma once
#include <deque>
#include <map>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/table.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/threads.h"
#include "platform/ui/frontend.h"
#include "platform/ui/model.h"

namespace dh::db {
class View;
}

namespace dh::ui {

// How a control reads and writes its variable. get gives the value as plain
// text (numbers "12.5", day numbers as numbers); set takes such text.
struct Binding {
    std::function<std::string()> get;
    std::function<void(std::string_view)> set;
    bool numeric = false;
    std::string name;  // "NAL:DOKUMENT", or the variable's name

    bool bound() const { return static_cast<bool>(get); }
    // A record field of the running thread's buffer.
    static Binding of(db::Field& f);
    // Variables of the window (they must outlive it).
    static Binding of(std::string& v, std::string name = {});
    static Binding of(int& v, std::string name = {});
    static Binding of(long& v, std::string name = {});
    static Binding of(double& v, std::string name = {});
};

// A rich-text control: the most characters of markup its field holds (0:
// no limit), the value stored for a document with no text ("" or, for the
// invoice note, "."), and whether it shows the toolbar.
struct RichTextOptions {
    size_t maxChars = 0;
    std::string emptyValue;
    bool toolbar = true;
};

// The value of a binding as shown under a picture (the raw text when the
// picture cannot be read), and a typed text taken back into the binding.
// takeValue reads a number, date or time strictly under its picture (the
// picture's own decimal and grouping characters, nothing else) and throws
// rt::PictureError for text it cannot read, leaving the binding as it was;
// text under a text picture is cut to the picture's width.
std::string showValue(const Binding& b, std::string_view picture);
void takeValue(const Binding& b, std::string_view picture, std::string_view typed);
// The notice a typed text that takeValue refused gets ("Neispravan broj: ...").
std::string refusalText(std::string_view picture, std::string_view typed);

enum class EventKind {
    OpenWindow,
    CloseWindow,
    Accepted,
    Selected,
    NewSelection,
    AlertKey,
    Timer,
    User,
    Toolbar,
    HeaderClick,
    Locator,
    Popup,
    DoubleClick,
    Columns,
    Edit,
    CloseRefused,
    Expand,
    Collapse,
    Activated,
};

struct Event {
    EventKind kind = EventKind::Accepted;
    int control = 0;
    int keyCode = 0;
    int index = -1;
    std::string text;
    std::string text2;
};

class WindowManager {
public:
    WindowManager(std::string procedure, std::string caption);
    virtual ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // ---- building the window ----
    int AddPrompt(std::string_view text);
    // A prompt and an entry; returns the entry's id.
    int AddEntry(std::string_view prompt, Binding b, std::string_view picture);
    int AddString(Binding b, std::string_view picture = {});
    int AddText(std::string_view prompt, Binding b);
    int AddButton(std::string_view text, int hotKey = 0);
    int AddCheck(std::string_view text, Binding b, std::string trueValue = "1", std::string falseValue = "0");
    // An option group: radios as (caption, stored value) pairs.
    int AddOption(std::string_view text, Binding b, std::vector<std::pair<std::string, std::string>> radios);
    // A drop list or combo: choices as (text shown, stored value).
    int AddDropList(std::string_view prompt, Binding b, std::vector<std::pair<std::string, std::string>> choices,
                    bool combo = false);
    // Fills a drop list from a view: each row shown as the texts of `shown`
    // (pictures applied, joined by " "), storing the text of `value`. At most
    // `limit` rows.
    void FillDropList(int control, db::View& view, std::vector<std::pair<const db::Field*, std::string>> shown,
                      const db::Field& value, size_t limit = 500);
    int AddSpin(std::string_view prompt, Binding b, int low, int high);
    int AddSheet(std::vector<std::string> tabs);
    int AddImage(Binding fileName);
    int AddProgress(int low = 0, int high = 100);
    int AddList();
    // A tree list (see tree.h): one column per entry of `columns`, rows the
    // procedure fills as nodes with a level and a state.
    int AddTree(std::vector<Column> columns);
    // A rich-text control over a text binding that holds RTF markup
    // (rt/rich_text.h). The front end edits the document and hands back its
    // markup, which the window writes in the binding as the platform's
    // writer writes it; a document with no text is stored as the options'
    // empty value, which shows as an empty document. Markup longer than
    // maxChars is refused at the control as a typed value is: the user is
    // told, the binding keeps its value and the control the focus, and the
    // editor keeps the text, so that the user can shorten it. Read-only (view
    // mode), the control shows the text and its toolbar is disabled.
    int AddRichText(Binding b, RichTextOptions options = {});
    // Tab pages: the controls added from now on (with the prompts of
    // entries) go on page `page` (0-based) of the Sheet control `sheet`, up
    // to the next OnTab or EndTab. Only the chosen tab's controls show and
    // take input; the window's other controls show with every tab. A sheet
    // added while a page is open is a sheet on that page. Throws
    // std::invalid_argument when `sheet` is not a sheet of this window or has
    // no such tab.
    void OnTab(int sheet, int page);
    // The controls added from now on belong to the window, not to a page.
    void EndTab();
    // Lines of controls: the controls added from now on (entries with their
    // prompts, shown values, checks, buttons) stand side by side in one
    // line, up to the next BeginRow or EndRow. Lists, trees, sheets and rich
    // text keep the window's width and do not join a line.
    void BeginRow();
    void EndRow();

    Control& C(int id);
    const Control& C(int id) const;
    int Find(std::string_view name) const;  // control id by script name, 0 if none
    // Enables or disables a control (a form's entry takes its lookup button along).
    virtual void Enable(int id, bool on = true) { C(id).enabled = on; }
    void Disable(int id) { Enable(id, false); }
    void Hide(int id, bool on = true) { C(id).hidden = on; }
    void Unhide(int id) { C(id).hidden = false; }
    void SetReadOnly(int id, bool on = true) { C(id).readOnly = on; }
    const Binding& BindingOf(int id) const;
    // Gives the focus to a control (SELECT). A control on a tab page that is
    // not shown brings its tab (and the tabs above it) to the front, so a
    // refused field on another page is shown to the user.
    void Select(int id);
    // True when the control is on no tab page or on the one shown now.
    bool OnShownPage(int id) const { return model_.onShownPage(C(id)); }
    int Focus() const { return model_.focus; }

    void SetCaption(std::string_view caption) { model_.caption = std::string(caption); }
    const std::string& Caption() const { return model_.caption; }
    void SetHelp(std::string_view topic) { model_.helpTopic = std::string(topic); }
    void SetStatus(std::vector<std::string> zones) { model_.status = std::move(zones); }
    // Timer in hundredths of a second; 0 stops it.
    void SetTimer(int hundredths) { timer_ = hundredths; }
    // While busy a close is refused (CloseRefused).
    void SetBusy(bool on) { model_.busy = on; }
    // Posts an event that the accept loop takes before the next input.
    void Post(EventKind kind, int control = 0, int code = 0);
    void PostUser(int code) { Post(EventKind::User, 0, code); }
    // Ends the accept loop after the current event, with this response.
    void Close(int response);
    bool Closing() const { return closing_; }

    const std::string& Procedure() const { return procedure_; }
    const WindowModel& Model() const { return model_; }
    // The model with bound values shown as they are now.
    const WindowModel& Display();

    // ---- running ----
    // Init, then (when Init returns 0) the accept loop, then Kill. Leaves
    // the response in GLOBALRESPONSE and returns it.
    int Run();
    // Sets up: current procedure, geometry. Non-zero: the window is not shown.
    virtual int Init();
    virtual void Ask();
    virtual void Kill();

    // ---- events ----
    // Dispatches to the handlers below.
    virtual void TakeEvent(const Event& e);
    virtual void TakeOpen() {}
    virtual void TakeAccepted(int control) {}
    virtual void TakeSelected(int control) {}
    virtual void TakeNewSelection(int control) {}
    virtual void TakeAlertKey(int keyCode, int control) {}
    virtual void TakeTimer() {}
    virtual void TakeUser(int code) {}
    virtual void TakeToolbar(unsigned action) {}
    // The window became the active one again: a window that shows what
    // others may change reads it again here.
    virtual void TakeActivated() {}
    // A tree's node at `row` is to be expanded (it is Collapsed) or collapsed
    // (it is Expanded). The window changes the rows: it inserts the node's
    // children after it (loading them if need be) or removes them, and sets
    // the node's state. Nothing changes when the window does nothing.
    virtual void TakeExpand(int control, int row) {}
    virtual void TakeCollapse(int control, int row) {}
    // The close box: return false to keep the window open. The base closes
    // with CloseResponse.
    virtual bool TakeCloseRequest();
    virtual void TakeCloseRefused() { MustClose = true; }
    virtual void TakeClosed() {}
    // Runs before every display: refresh looked-up names and the like.
    virtual void BeforeDisplay() {}

    int Response = RequestCancelled;       // what Run() answers
    int CloseResponse = RequestCancelled;  // what the close box answers
    bool MustClose = false;                // a close was refused while busy
    bool EnterIsTab = false;               // Enter moves on like Tab outside buttons
    int TreePageRows = 20;                 // rows a tree moves on PgUp / PgDn
    rt::IniManager* Ini = nullptr;         // null: the library's shared one
    rt::ErrorClass* Errors = nullptr;      // null: the shared error handler
    std::string HelpFile = "..\\..\\genhlp.chm";

    // The window open in the running thread (the innermost), or nullptr.
    static WindowManager* Current();

protected:
    WindowModel model_;
    // Turns input into an event; false when the input asks for nothing.
    virtual bool Translate(const Input& in, Event& e);
    // The next control after `from` that takes the focus (not a button,
    // prompt or hidden/disabled one); 0 when none.
    int NextFocusable(int from) const;
    rt::ErrorClass& ErrorHandler() const;
    rt::IniManager* IniManager() const;
    bool opened_ = false;

private:
    int add(Control c, Binding b = {});
    // A key on a tree: Right/+ expand, Left/- collapse the chosen row;
    // Up/Down, PgUp/PgDn, Home/End move the choice; Enter activates the row
    // as a double click does. 1: the event is in e; 0: the key is the
    // tree's but asks for nothing now; -1: the key means nothing to a tree.
    int treeKey(const Control& tree, int keyCode, Event& e);
    void pageChanged(int sheet);
    std::string procedure_;
    std::vector<Binding> bindings_;  // by control id - 1
    std::vector<std::vector<std::pair<std::string, std::string>>> choiceValues_;  // by control id - 1
    std::map<int, RichTextOptions> richText_;  // by control id
    // Takes markup sent for a rich-text control; false when it was refused.
    bool takeRichText(const Control& c, std::string_view markup);
    std::deque<Event> posted_;
    int timer_ = 0;
    int tabSheet_ = 0;   // OnTab: the sheet and page new controls go on
    int tabPage_ = -1;
    int row_ = 0;        // BeginRow: the line new controls go on (0: none)
    int rows_ = 0;       // lines begun so far
    bool closing_ = false;
    bool named_ = false;
};

// ---- running procedures ----

// A procedure of the system: exported, no parameters, answers in
// GLOBALRESPONSE.
using Procedure = std::function<void()>;

// Runs a procedure the way a caller runs another window: GLOBALREQUEST set
// to request, VCRREQUEST cleared, the procedure called in this thread;
// returns GLOBALRESPONSE.
int CallProcedure(const Procedure& p, int request = NoRequest);

// Starts a procedure in a thread of its own (a menu window): the thread gets
// its own buffers, managers and connection through the runtime's thread
// hooks. GLOBALREQUEST of the new thread is request.
rt::ThreadHandle runInThread(Procedure p, int request = NoRequest);

// A procedure that is not built: shows message 30 ("The Procedure %Message
// has not been defined.") naming it, drops any pending key and answers
// cancelled.
void NotDefined(std::string_view procedureName);

}  // namespace dh::ui
