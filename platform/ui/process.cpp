// Progress windows, processes over views and the report windows. See process.h.
#include "platform/ui/process.h"

#include "platform/rt/picture.h"

namespace dh::ui {

ProgressWindow::ProgressWindow(std::string procedure, std::string caption, std::string cancelText)
    : WindowManager(std::move(procedure), std::move(caption)) {
    BarId = AddProgress(0, 100);
    PercentId = AddString({});
    C(PercentId).name = "PERCENT";
    if (!cancelText.empty()) {
        CancelId = AddButton(cancelText);
        C(CancelId).tip = "Cancel Report";
    }
    model_.progress = true;
}

ProgressWindow::~ProgressWindow() {
    try {
        Shut();
    } catch (...) {
    }
}

void ProgressWindow::Open() {
    if (open_) return;
    Init();
    start_ = std::chrono::steady_clock::now();
    model_.status = {rt::format(1LL, "@t4"), ""};
    C(PercentId).value = "0%";
    frontEnd().opened(model_);
    opened_ = true;
    open_ = true;
}

bool ProgressWindow::Step(int percent, std::string_view stepText) {
    if (!open_) Open();
    if (percent >= 0) percent_ = std::min(100, std::max(0, percent));
    C(BarId).value = std::to_string(percent_);
    C(PercentId).value = std::to_string(percent_) + "%";
    auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
                          .count() / 10;
    model_.status.resize(2);
    model_.status[0] = rt::format(static_cast<long long>(hundredths) + 1, "@t4");
    if (!stepText.empty()) model_.status[1] = std::string(stepText);
    std::optional<Input> in = frontEnd().next(model_, 0);
    if (in && CancelId) {
        if ((in->kind == Input::Press && in->control == CancelId) || in->kind == Input::Cancel ||
            in->kind == Input::Close)
            cancelled_ = true;
    }
    return !cancelled_;
}

void ProgressWindow::Shut() {
    if (!open_) return;
    open_ = false;
    Kill();
}

int Process::Run(db::View& view, const std::function<bool()>& onRow) {
    Open();
    const int64_t total = view.count();
    done_ = 0;
    int shown = -1;
    Step(0);
    bool cancelled = false;
    view.forEach([&] {
        ++done_;
        bool go = onRow();
        int pct = total > 0 ? static_cast<int>(done_ * 100 / total) : 100;
        if (pct != shown) {
            shown = pct;
            if (!Step(pct)) {
                cancelled = true;
                return false;
            }
        }
        return go;
    });
    if (!cancelled) Step(100);
    Shut();
    Response = cancelled ? RequestCancelled : RequestCompleted;
    return Response;
}

// ---- report windows ----

namespace {

class TargetWindow : public WindowManager {
public:
    TargetWindow(std::string& choice) : WindowManager("ReportTargetSelector", "Select Report Target"), choice_(choice) {}
    int Init() override {
        WindowManager::Init();
        AddOption("Target", Binding::of(choice_, "TARGET"), {{"Print Preview", "Preview"}, {"PDF File", "Pdf"}});
        ok_ = AddButton("&OK");
        cancel_ = AddButton("&Cancel");
        C(ok_).isDefault = true;
        return 0;
    }
    void TakeAccepted(int c) override {
        if (c == ok_) Close(RequestCompleted);
        if (c == cancel_) Close(RequestCancelled);
    }

private:
    std::string& choice_;
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

report::OutputChoice WindowReportUi::chooseOutput(const report::Report& r) {
    report::OutputChoice out;
    std::string choice = "Preview";
    TargetWindow w(choice);
    if (w.Run() != RequestCompleted) {
        out.cancelled = true;
        return out;
    }
    if (choice == "Pdf") {
        FileRequest f;
        f.title = "Save As PDF";
        f.masks = "PDF Files|*.pdf";
        f.fileName = r.name + ".pdf";
        f.save = true;
        auto path = FileDialog(f);
        if (!path) {
            out.cancelled = true;
            return out;
        }
        out.target = report::Target::Pdf;
        out.pdfPath = *path;
    }
    return out;
}

void WindowReportUi::progressOpen(const std::string& title) {
    std::string proc = WindowManager::Current() ? WindowManager::Current()->Procedure() : std::string("Report");
    progress_ = std::make_unique<ProgressWindow>(proc + "Progress", title, "Cancel");
    progress_->Open();
}

bool WindowReportUi::progressUpdate(int percent) { return progress_ ? progress_->Step(percent) : true; }

void WindowReportUi::progressClose() { progress_.reset(); }

void WindowReportUi::deliver(report::Document document, const report::OutputChoice& choice) {
    frontEnd().deliver(document, choice);
}

}  // namespace dh::ui
