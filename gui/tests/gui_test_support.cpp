#include "gui/tests/gui_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "gui/qt_frontend.h"
#include "platform/ui/window.h"

namespace dh::gui::testing {

void ensureApp() {
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

bool waitFor(const std::function<bool()>& cond, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p.get())) > 0) out.append(buf.data(), n);
    return out;
}

WindowThread::WindowThread(QtFrontEnd& fe, std::function<void()> body, int request)
    : fe_(fe), handle_(dh::ui::runInThread(
                   [body = std::move(body), d = done_] {
                       try {
                           body();
                       } catch (...) {
                           *d = true;
                           throw;
                       }
                       *d = true;
                   },
                   request)) {}

bool WindowThread::join(int timeoutMs) {
    if (joined_) return true;
    if (!waitFor([&] { return done(); }, timeoutMs)) return false;
    joined_ = true;
    try {
        handle_.join();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the window thread failed: " << e.what();
    }
    return true;
}

WindowThread::~WindowThread() {
    if (joined_) return;
    // The test ended with the procedure still running: answer whatever it
    // waits for until it ends.
    for (int round = 0; round < 200 && !done(); ++round) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
        else if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        fe_.closeAll();
        waitFor([&] { return done(); }, 50);
    }
    if (!join(1000)) {
        ADD_FAILURE() << "a window thread did not end";
        handle_.detach();
    }
}

}  // namespace dh::gui::testing
