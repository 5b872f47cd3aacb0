// The Qt front end of the window engine: every window model a window thread
// publishes is shown as widgets in the main thread, and what the user does is
// sent back to that window thread as input.
//
// Each call of dh::ui::FrontEnd comes from a window thread; the front end
// hands the work to the main thread and blocks the window thread until it is
// done (opened, closed, dialogs), or until the user's next input arrives
// (next). Windows open as child windows of the frame when one is set, else as
// top-level windows. A window called from another window of the same thread
// (a form from its list) disables its caller until it closes, so windows of
// one thread nest modally while the other threads' windows stay usable.
//
// Must be created in the main thread after the QApplication.
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "gui/frame.h"
#include "platform/ui/frontend.h"

class QWidget;
class QMdiSubWindow;

namespace dh::gui {

// Where a window opens inside a space of the given size: where it was kept,
// at least as large as its contents want and no larger than the space,
// wholly inside it; a window with nothing kept opens at its contents' size
// in the corner.
QRect usableGeometry(const dh::rt::WindowGeometry& kept, QSize wanted, QSize space);

class WindowView;

class QtFrontEnd : public QObject, public dh::ui::FrontEnd {
    Q_OBJECT
public:
    explicit QtFrontEnd(QObject* parent = nullptr);
    ~QtFrontEnd() override;

    // Windows open inside this frame (nullptr: top-level windows). The frame's
    // toolbar then acts on the active window.
    void setFrame(MainFrame* frame);

    // ---- dh::ui::FrontEnd (called from window threads) ----
    void opened(const dh::ui::WindowModel& model) override;
    std::optional<dh::ui::Input> next(const dh::ui::WindowModel& model, int waitMs) override;
    void closed(const dh::ui::WindowModel& model) override;
    int message(const dh::rt::Message& m) override;
    std::optional<std::string> askFile(const dh::ui::FileRequest& r) override;
    std::optional<int32_t> askDate(const dh::ui::DateRequest& r) override;
    void showHelp(const std::string& file, const std::string& topic) override;
    void beep(dh::ui::Beep kind) override;
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override;
    // The print preview opened as the report's kept settings say; returns
    // them as the user left the preview.
    dh::report::PreviewSettings preview(const dh::report::Document& document,
                                        const dh::report::OutputChoice& choice) override;
    // Drops the window's input given before the user answered the refusal.
    void refused(const dh::ui::WindowModel& model) override;

    // ---- main thread ----
    // The widget of an open window (its top widget inside the child window),
    // nullptr when the window is not open.
    QWidget* windowWidget(int windowId) const;
    // Ids of the open windows, in opening order.
    std::vector<int> openWindows() const;
    // Sends input to a window as if the user had given it (tests, toolbar).
    void post(int windowId, const dh::ui::Input& in);
    // Asks every open window to close (innermost first); true when none is open.
    bool closeAll();
    // Removes the windows of a thread that ended without closing them (its
    // procedure failed).
    void dropThreadWindows(int thread);

signals:
    // A window was opened, updated or closed (tests wait on these).
    void windowOpened(int windowId);
    void windowUpdated(int windowId);
    void windowClosed(int windowId);

private:
    // Tells the window that the user came back to it (Input::Activate).
    void activated(int id);
    struct Queue {
        std::mutex m;
        std::condition_variable cv;
        // The user's input in order, each with its number in the order of
        // all input given (posted_ when it was given).
        std::deque<std::pair<uint64_t, dh::ui::Input>> inputs;
        bool gone = false;
    };
    std::shared_ptr<Queue> queueOf(int windowId);
    void runInMain(const std::function<void()>& f);
    void openInMain(const dh::ui::WindowModel& model);
    void closeInMain(int windowId);
    void toolbar(QMdiSubWindow* active, ToolbarButton b);
    bool eventFilter(QObject* o, QEvent* e) override;

    QPointer<MainFrame> frame_;
    std::map<int, WindowView*> views_;  // main thread only
    std::vector<int> order_;            // main thread only
    mutable std::mutex qm_;
    std::map<int, std::shared_ptr<Queue>> queues_;
    uint64_t posted_ = 0;              // input given so far (under qm_)
    std::map<int, uint64_t> answered_;  // by window thread: posted_ when its last message box was answered
};

}  // namespace dh::gui
