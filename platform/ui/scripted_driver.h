// The scripted driver: the front end that tests use instead of a screen.
//
// A test writes, for each procedure it runs, a Script: the windows and
// message boxes it expects in the order they come, each with what the user
// does there. The driver runs the procedure in a thread of its own (the
// thread gets its own buffers and connection, as a menu window does), and
// every time a window of that thread waits for input, or a message box or
// dialog appears, it takes the next step of the script:
//
//     dh::ui::Script s;
//     s.window("BrowseGradovi", [](dh::ui::WindowView& w) {
//          EXPECT_EQ(w.rows().size(), 3u);
//          w.press("&Insert");
//      })
//      .window("UpdateGradovi", [](auto& w) { w.set("ŠIFRA:", "7").press("&OK"); })
//      .message("Duplicate Key Error", 0)      // answered with its default button
//      .window("UpdateGradovi", [](auto& w) { w.press("&Cancel"); })
//      .window("BrowseGradovi", [](auto& w) { w.press("&Close"); });
//     int response = driver.run(BrowseGradovi, s);
//
// A window step's actions are queued and handed to the window one by one;
// when they are used up, the window's next wait takes the next step. A
// typed value the window refuses drops the step's remaining actions, as the
// Qt front end drops what the user gave after it. A
// window or message the script did not expect (another one, or none left)
// fails the test with a dump of what was shown; the procedure is then ended
// (an unexpected window throws ScriptAborted in the procedure's thread, an
// unexpected message is answered Cancel/No). Steps left over when the
// procedure ends fail the test too. Progress windows are only polled: a poll
// that no step claims is recorded and answered with nothing, and a step for
// a progress window is kept until a poll at which it does something (so a
// step can wait for, say, 25%, and then press Cancel).
//
// Everything shown is recorded per script (shown()): windows as they were
// when a step answered them, progress polls, messages, dialogs, help and
// report output, in order.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rt/threads.h"
#include "platform/ui/frontend.h"
#include "platform/ui/window.h"

namespace dh::ui {

// Thrown in a procedure's thread to end it when its script cannot go on.
struct ScriptAborted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A window as a script step sees it: read what is shown, queue what the
// user does. Controls are named as WindowModel::find() takes them: a bound
// name ("NAL:DOKUMENT"), a button or check text ("&OK" or "OK"), an entry's
// prompt ("NALOG:"). Naming a control that is not there, or acting on one
// that is hidden, disabled or read-only, fails the test. So does acting on a
// control on a tab page that is not shown, as a user could not reach it:
// choose its tab first with tab(), in the same step or an earlier one.
class WindowView {
public:
    explicit WindowView(const WindowModel& m) : m_(m) {}

    const WindowModel& model() const { return m_; }
    const std::string& caption() const { return m_.caption; }
    // The control, or a failure and a blank control.
    const Control& control(std::string_view name) const;
    bool has(std::string_view name) const { return m_.find(name) != nullptr; }
    // The value shown, without surrounding blanks.
    std::string value(std::string_view name) const;
    // The text of a rich-text control (its markup is value()): paragraphs
    // joined by "\n" (rt::plainText).
    std::string plainText(std::string_view name) const;
    bool enabled(std::string_view name) const;
    // Not hidden and, when on a tab page, on the page shown (counting the
    // tabs this step chose).
    bool visible(std::string_view name) const;
    // The tab page (0-based) of the sheet that holds the control; -1 when it
    // belongs to the window itself.
    int page(std::string_view name) const { return control(name).page; }
    bool readOnly(std::string_view name) const;
    // The window's first list or tree (or the one named).
    const Control& list(std::string_view name = {}) const;
    // Rows of the list, each row's cells without surrounding blanks.
    std::vector<std::vector<std::string>> rows(std::string_view listName = {}) const;
    std::string cell(int row, int column, std::string_view listName = {}) const;
    RowColors colors(int row, std::string_view listName = {}) const;
    int selected(std::string_view listName = {}) const { return list(listName).selected; }
    // The text of the control with the focus.
    std::string focused() const;

    WindowView& set(std::string_view name, std::string_view text);
    WindowView& press(std::string_view name);
    WindowView& key(int keyCode, std::string_view name = {});
    WindowView& focus(std::string_view name);
    WindowView& choose(int row, std::string_view listName = {});
    WindowView& doubleClick(int row, std::string_view listName = {});
    // Clicks the expand or collapse box of a tree's row (the row must show
    // one: Collapsed to expand, Expanded to collapse).
    WindowView& expand(int row, std::string_view treeName = {});
    WindowView& collapse(int row, std::string_view treeName = {});
    // A tree row's depth (1 for a top node) and state.
    int level(int row, std::string_view treeName = {}) const;
    Node node(int row, std::string_view treeName = {}) const;
    // A tree's rows as an outline: each row's first cell after one '.' per
    // level below the top ("A", ".A1", "..A1x").
    std::vector<std::string> outline(std::string_view treeName = {}) const;
    // Chooses a tab of the sheet named (or of the window's last sheet); the
    // controls on that page can be acted on from now on.
    WindowView& tab(int index, std::string_view sheetName = {});
    WindowView& header(int column, std::string_view listName = {});
    WindowView& locate(std::string_view text, std::string_view listName = {});
    WindowView& popup(std::string_view item, std::string_view listName = {}, std::string_view text2 = {});
    WindowView& columns(std::string_view widths, std::string_view listName = {});
    WindowView& toolbar(unsigned action);
    WindowView& move(const rt::WindowGeometry& g);
    WindowView& close();
    // The user comes back to the window from another one.
    WindowView& activate();
    WindowView& cancel();
    WindowView& user(int code);
    // Edits a cell of a list in place (the column must be editable); a tick
    // column takes "1" or "0".
    WindowView& edit(int row, int column, std::string_view text, std::string_view listName = {});
    // The window's timer runs out now.
    WindowView& timer();

    const std::vector<Input>& inputs() const { return inputs_; }
    const std::vector<std::string>& problems() const { return problems_; }

private:
    const Control* usable(std::string_view name, bool forInput) ;
    const Control* listControl(std::string_view name) const;
    // Clicks a tree row's expand (Input::Expand) or collapse box.
    WindowView& box(int row, std::string_view treeName, Input::Kind kind);
    // WindowModel::onShownPage with the tabs chosen in this step.
    bool onShownPage(const Control& c) const;
    const WindowModel& m_;
    std::map<int, int> pages_;  // sheet id -> tab chosen in this step
    std::vector<Input> inputs_;
    mutable std::vector<std::string> problems_;
};

// What a script saw, in order.
struct Shown {
    enum Kind { Window, Poll, Message, File, Date, Help, Beep, Output, Opened, Closed };
    Kind kind = Window;
    WindowModel model;      // Window, Poll, Opened, Closed
    rt::Message message;    // Message
    std::string text;       // File / Date title, Help topic, Output document name
    int pages = 0;          // Output: number of pages
    report::OutputChoice choice;  // Output
};

class Script {
public:
    using WindowAct = std::function<void(WindowView&)>;
    using MessageAnswer = std::function<int(const rt::Message&)>;

    // A window of this procedure (or with this caption) and what to do in it.
    Script& window(std::string procedureOrCaption, WindowAct act);
    // A message box; answer returns the button (0: its default button).
    Script& message(MessageAnswer answer);
    // A message box whose title or text contains `expected`, answered with
    // `answer` (0: its default button).
    Script& message(std::string expected, int answer = 0);
    // A file or folder dialog answered with a path, or cancelled (nullopt).
    Script& file(std::optional<std::string> answer);
    Script& date(std::optional<int32_t> answer);
    // What the user does in every print preview this script meets: changes
    // the settings it opened with (window, zoom), which are then kept. Not a
    // step: without it a preview is recorded and closed unchanged.
    Script& onPreview(std::function<void(report::PreviewSettings&)> user);

    std::vector<Shown> shown() const;
    std::vector<rt::Message> messages() const;
    // Captions of the windows the steps answered, in order.
    std::vector<std::string> captions() const;
    // Progress polls and answered snapshots of one window (procedure name).
    std::vector<WindowModel> snapshots(std::string_view procedure) const;
    size_t stepsLeft() const;

private:
    friend class ScriptedDriver;
    struct Step {
        enum Kind { Window, Message, File, Date } kind = Window;
        std::string target;
        WindowAct act;
        MessageAnswer answer;
        std::string expected;
        std::optional<std::string> fileAnswer;
        std::optional<int32_t> dateAnswer;
        std::string describe() const;
    };
    mutable std::mutex m_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    std::map<int, std::vector<Input>> pending_;  // by window id, in order
    std::vector<Shown> shown_;
    std::function<void(report::PreviewSettings&)> preview_;
};

class ScriptedDriver : public FrontEnd {
public:
    // Becomes the process's front end and message sink until destroyed.
    ScriptedDriver();
    ~ScriptedDriver() override;

    // A procedure running in its own thread; join() waits for it and returns
    // the response it left in GLOBALRESPONSE.
    class Running {
    public:
        int join();
        Running(Running&&) = default;
        Running& operator=(Running&&) = default;
        ~Running();

    private:
        friend class ScriptedDriver;
        Running() = default;
        ScriptedDriver* driver_ = nullptr;
        Script* script_ = nullptr;
        rt::ThreadHandle handle_;
        std::shared_ptr<int> response_;
        bool joined_ = false;
    };
    Running start(Procedure p, Script& script, int request = NoRequest);
    // start() and join().
    int run(Procedure p, Script& script, int request = NoRequest);

    // Failures so far, and where they go as they happen (tests pass a
    // function that reports a test failure; the default only keeps them).
    std::vector<std::string> failures() const;
    void onFailure(std::function<void(const std::string&)> report);
    void fail(const std::string& what);

    // ---- FrontEnd ----
    void opened(const WindowModel& model) override;
    std::optional<Input> next(const WindowModel& model, int waitMs) override;
    void closed(const WindowModel& model) override;
    int message(const rt::Message& m) override;
    std::optional<std::string> askFile(const FileRequest& r) override;
    std::optional<int32_t> askDate(const DateRequest& r) override;
    void showHelp(const std::string& file, const std::string& topic) override;
    void beep(Beep kind) override;
    void deliver(const report::Document& document, const report::OutputChoice& choice) override;
    report::PreviewSettings preview(const report::Document& document, const report::OutputChoice& choice) override;
    // The rest of the step's actions for that window are dropped.
    void refused(const WindowModel& model) override;

private:
    Script* script(const char* what);
    mutable std::mutex m_;
    std::vector<std::string> failures_;
    std::function<void(const std::string&)> report_;
    std::unique_ptr<ScopedFrontEnd> scoped_;
};

}  // namespace dh::ui
