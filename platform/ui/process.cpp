// Progress windows, processes over views and the report windows. See process.h.
#include "platform/ui/process.h"

#include "platform/rt/shared_globals.h"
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
    model_.startedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(start_.time_since_epoch()).count();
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
    // A moved window keeps its new place (stored when it closes).
    if (in && in->kind == Input::Geometry) model_.geometry = in->geometry;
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

namespace {

class OrderWindow : public WindowManager {
public:
    explicit OrderWindow(const std::vector<std::string>& orders)
        : WindowManager("SelectOrder", "Select the Order"), orders_(orders) {}
    int Init() override {
        WindowManager::Init();
        AddPrompt("Select the order to process the data.");
        list_ = AddList();
        Control& l = C(list_);
        l.columns.push_back(Column{});
        l.columns.back().width = 30;
        for (const std::string& o : orders_) l.rows.push_back(ListRow{{o}, {""}, {}});
        l.selected = orders_.empty() ? -1 : 0;
        ok_ = AddButton("&OK");
        cancel_ = AddButton("&Cancel");
        C(ok_).isDefault = true;
        model_.focus = list_;
        return 0;
    }
    void TakeAccepted(int c) override {
        if (c == ok_) Take();
        if (c == cancel_) Close(RequestCancelled);
    }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::DoubleClick && e.control == list_) {
            Take();
            return;
        }
        WindowManager::TakeEvent(e);
    }
    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == key::Enter) Take();
        if (keyCode == key::Esc) Close(RequestCancelled);
    }
    int Chosen() const { return chosen_; }

private:
    void Take() {
        chosen_ = C(list_).selected;
        if (chosen_ >= 0) Close(RequestCompleted);
    }
    const std::vector<std::string>& orders_;
    int list_ = 0, ok_ = 0, cancel_ = 0, chosen_ = -1;
};

}  // namespace

std::optional<int> SelectOrder(const std::vector<std::string>& orders) {
    if (orders.empty()) return std::nullopt;
    OrderWindow w(orders);
    if (w.Run() != RequestCompleted || w.Chosen() < 0) return std::nullopt;
    return w.Chosen();
}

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

void WindowReportUi::begin(const report::Report& r) { report_ = r.name; }

std::optional<int> WindowReportUi::chooseOrder(const report::Report& r) { return SelectOrder(r.orders); }

void WindowReportUi::progressOpen(const std::string& title) {
    std::string proc = report_;
    if (proc.empty())
        proc = (WindowManager::Current() ? WindowManager::Current()->Procedure() : std::string("Report")) + "Progress";
    progress_ = std::make_unique<ProgressWindow>(proc, title, "Cancel");
    progress_->Ini = Ini;
    progress_->Open();
}

bool WindowReportUi::progressUpdate(int percent) { return progress_ ? progress_->Step(percent) : true; }

void WindowReportUi::progressClose() { progress_.reset(); }

void WindowReportUi::deliver(report::Document document, const report::OutputChoice& choice) {
    if (choice.target != report::Target::Preview) {
        frontEnd().deliver(document, choice);
        return;
    }
    const std::string name = document.name.empty() ? report_ : document.name;
    report::OutputChoice c = choice;
    c.preview = LoadPreview(name);
    report::PreviewSettings left = frontEnd().preview(document, c);
    if (!(left == c.preview)) StorePreview(name, left);
}

rt::IniManager* WindowReportUi::IniManager() const { return Ini ? Ini : rt::sharedIniManager(); }

report::PreviewSettings WindowReportUi::LoadPreview(const std::string& name) const {
    report::PreviewSettings s;
    rt::IniManager* ini = IniManager();
    if (!ini || name.empty()) return s;
    auto number = [&](const char* key) { return ini->TryFetch(name, key).has_value(); };
    if (number("PreviewWidth") && number("PreviewHeight")) {
        s.geometry.x = static_cast<int>(ini->FetchNumber(name, "PreviewX"));
        s.geometry.y = static_cast<int>(ini->FetchNumber(name, "PreviewY"));
        s.geometry.width = static_cast<int>(ini->FetchNumber(name, "PreviewWidth"));
        s.geometry.height = static_cast<int>(ini->FetchNumber(name, "PreviewHeight"));
    }
    s.geometry.maximised = ini->FetchNumber(name, "PreviewMaximized", 1) != 0;
    s.zoom = static_cast<int>(ini->FetchNumber(name, "PreviewZoom", 0));
    return s;
}

void WindowReportUi::StorePreview(const std::string& name, const report::PreviewSettings& s) const {
    rt::IniManager* ini = IniManager();
    if (!ini || name.empty()) return;
    try {
        if (s.geometry.width > 0 && s.geometry.height > 0) {
            ini->UpdateNumber(name, "PreviewX", s.geometry.x);
            ini->UpdateNumber(name, "PreviewY", s.geometry.y);
            ini->UpdateNumber(name, "PreviewWidth", s.geometry.width);
            ini->UpdateNumber(name, "PreviewHeight", s.geometry.height);
        }
        ini->UpdateNumber(name, "PreviewMaximized", s.geometry.maximised ? 1 : 0);
        ini->UpdateNumber(name, "PreviewZoom", s.zoom);
    } catch (const std::exception&) {
        // A settings file that cannot be written loses the settings, nothing more.
    }
}

}  // namespace dh::ui
