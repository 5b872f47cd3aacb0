// The widgets of one open window: a window model shown in Qt, and what the
// user does there sent back to the window thread as input.
//
// Each kind of control is made and shown by its own builder (control_builders.h);
// the view lays the builders' widgets out (entries in rows with their prompts,
// the controls of one line side by side, a run of shown values with their
// prompts side by side, buttons in a row below that wraps when it does not
// fit, lists and sheets across the window, tab pages),
// keeps the state the builders share and sends the input.
//
// Two rules keep what the user does from being lost:
//   - typed text is handed over before anything else the user does: every
//     input other than a value or a focus change first sends the text typed
//     into an entry (a text, a combo, a spin) that the window has not been
//     given yet, and so does leaving the field;
//   - the view moves the focus only when the window moved it (the model's
//     focusMoves changed), never because a model lags behind a focus change
//     the user already made; a click on a button is therefore never undone
//     by the window showing itself again while the mouse is down.
// Used in the main thread only.
#pragma once
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/model.h"

class QFormLayout;
class QLabel;
class QMdiSubWindow;
class QScrollArea;
class QVBoxLayout;

namespace dh::gui {

class ButtonRow;
class PairGrid;

class WindowView : public QWidget {
public:
    WindowView(const dh::ui::WindowModel& m, std::function<void(const dh::ui::Input&)> send);

    int windowId = 0, thread = 0, parentId = 0;
    QMdiSubWindow* sub = nullptr;

    // The widget of a control, nullptr when it has none.
    QWidget* widgetOf(int id) const;
    // Shows the model's state: caption, status, values, states, rows, and
    // the focus when the window moved it.
    void update(const dh::ui::WindowModel& m);
    // Sends the text typed into the window's fields that the window has not
    // been given yet (before a toolbar action or the close box).
    void commitPending();

    // ---- for the control builders ----
    // Names the widget after the control, watches its focus and keys.
    void attach(QWidget* w, const dh::ui::Control& c);
    // A field row: the held prompt (or the control's label) and the widget.
    void addField(QWidget* w, const dh::ui::Control& c);
    // A widget across the window (lists, sheets), with its stretch.
    void addWide(QWidget* w, int stretch = 0);
    // A button: in the row below the window, or in its page's rows.
    void addButton(QWidget* w, const dh::ui::Control& c);
    // The prompt that goes in front of the next field.
    void holdPrompt(QLabel* prompt);
    // Controls placed on page `page` of sheet `sheet` go into that layout.
    void addPage(int sheet, int page, QVBoxLayout* layout);
    // Sends input; every kind but a value or a focus change first hands
    // over pending typed text.
    void send(const dh::ui::Input& in);
    // Sends a typed value unless it is what the model shows (trailing
    // blanks aside): leaving a field unchanged is no input.
    void sendValue(int id, const std::string& text);
    // While a model is shown: the text sent for the control that this model
    // answers (the window took it, or refused it and kept its value).
    std::optional<std::string> answered(int id) const;
    // The control as the last model shown it, nullptr when there is none.
    const dh::ui::Control* shown(int id) const;
    // True while the view shows a model (signals then come from the view).
    bool updating() const { return updating_; }
    // True while the view shows its first model.
    bool first() const { return first_; }

    // What the layout wants, and never less than the window's minimum.
    QSize sizeHint() const override;
    // How much taller than its size hint the window must be at this width
    // for the further rows its buttons wrap onto (0 when they fit one row).
    int wrapHeight(int width) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build(const dh::ui::WindowModel& m);
    void showControl(const dh::ui::Control& c, const dh::ui::Control* before);
    void flushPrompt();
    void flushPairs();
    void flushRow();
    void addToRow(QWidget* w, const dh::ui::Control& c);
    QFormLayout* fieldForm();
    void widenGrids();
    void chainTabs(const dh::ui::WindowModel& m);
    void showStatus(std::vector<std::string> zones);
    void tickElapsed();
    void commitPendingOf(int id);

    std::function<void(const dh::ui::Input&)> send_;
    std::map<int, QWidget*> widgets_;
    QScrollArea* fields_ = nullptr;  // what the window shows above its buttons, scrolled
    QVBoxLayout* body_ = nullptr;
    QVBoxLayout* lower_ = nullptr;   // the buttons and the status below the fields
    QFormLayout* form_ = nullptr;
    ButtonRow* buttons_ = nullptr;
    std::vector<int> barButtons_;  // the buttons in the row below the window
    QLabel* prompt_ = nullptr;
    // Shown values with their prompts not placed yet: a run of them goes
    // into one PairGrid, side by side.
    struct Pair {
        QLabel* prompt = nullptr;
        QWidget* value = nullptr;
        int width = 0;
    };
    std::vector<Pair> pairs_;
    std::vector<std::pair<PairGrid*, QVBoxLayout*>> grids_;  // with the body that holds each
    // The line of controls being filled (Control::row; 0: none) and its
    // widgets in order; a prompt held for the next entry of the line.
    int rowId_ = 0;
    std::vector<QWidget*> rowItems_;
    QLabel* rowPrompt_ = nullptr;
    bool onPage_ = false;
    // The body and field layout of the window ({0, -1}) and of each tab page
    // ({sheet id, page}); used while the widgets are made.
    struct Area {
        QVBoxLayout* body = nullptr;
        QFormLayout* form = nullptr;
    };
    std::map<std::pair<int, int>, Area> areas_;
    QLabel* status_ = nullptr;
    dh::ui::WindowModel last_;
    std::map<int, std::string> sent_;      // values sent since the last model, by control
    std::map<int, std::string> answered_;  // while a model is shown: those it answers
    int userFocus_ = 0;   // the control that has the focus last
    int askedFocus_ = 0;  // the control the window gave the focus, until the user moves it
    bool updating_ = false;
    bool first_ = true;
};

}  // namespace dh::gui
