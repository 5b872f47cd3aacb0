// What the Qt tests share: one application on the offscreen platform, an
// event loop that runs until a condition holds, a command's output, and
// procedures run in window threads that never outlive their test.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/rt/threads.h"

namespace dh::gui {
class QtFrontEnd;
}

namespace dh::gui::testing {

// One application for the whole test program, on the offscreen platform
// unless the environment chose another.
void ensureApp();
// Runs the event loop until cond holds; false after timeoutMs, so that a
// hung test fails instead of blocking the suite.
bool waitFor(const std::function<bool()>& cond, int timeoutMs = 10000);
// What a shell command writes to its standard output.
std::string run(const std::string& command);

// A procedure run in a window thread of its own (as the host runs a menu
// window; GLOBALREQUEST of the thread is request). join() keeps the main
// thread's events going until it ends. A test that fails halfway leaves no
// thread behind: the destructor closes the open message boxes and dialogs,
// asks every window of the front end to close and joins the thread, so the
// thread never uses the test's objects after the test.
class WindowThread {
public:
    WindowThread(QtFrontEnd& fe, std::function<void()> body, int request = 0);
    ~WindowThread();
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    // True once the procedure has ended; then joined.
    bool join(int timeoutMs = 20000);
    bool done() const { return done_->load(); }

private:
    QtFrontEnd& fe_;
    std::shared_ptr<std::atomic<bool>> done_ = std::make_shared<std::atomic<bool>>(false);
    dh::rt::ThreadHandle handle_;
    bool joined_ = false;
};

}  // namespace dh::gui::testing
