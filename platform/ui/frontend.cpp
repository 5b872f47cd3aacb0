// The process-wide front end, the headless one used when none is set, the
// message sink that routes the runtime's messages to the front end, and the
// message-box conveniences.
#include "platform/ui/frontend.h"

#include <atomic>

namespace dh::ui {

namespace {

// Without a front end nothing can be shown: windows close at once, messages
// take their default button, dialogs are cancelled.
class HeadlessFrontEnd : public FrontEnd {
public:
    void opened(const WindowModel&) override {}
    std::optional<Input> next(const WindowModel&, int waitMs) override {
        if (waitMs == 0) return std::nullopt;
        Input in;
        in.kind = Input::Close;
        return in;
    }
    void closed(const WindowModel&) override {}
    int message(const rt::Message& m) override { return m.defaultButton; }
    std::optional<std::string> askFile(const FileRequest&) override { return std::nullopt; }
    std::optional<int32_t> askDate(const DateRequest&) override { return std::nullopt; }
    void showHelp(const std::string&, const std::string&) override {}
    void beep(Beep) override {}
    void deliver(const report::Document&, const report::OutputChoice&) override {}
};

HeadlessFrontEnd g_headless;
std::atomic<FrontEnd*> g_frontEnd{nullptr};

}  // namespace

void setFrontEnd(FrontEnd* fe) { g_frontEnd.store(fe); }

FrontEnd& frontEnd() {
    FrontEnd* fe = g_frontEnd.load();
    return fe ? *fe : g_headless;
}

int FrontEndMessageSink::show(const rt::Message& m) {
    return frontEnd().message(m);
}

ScopedFrontEnd::ScopedFrontEnd(FrontEnd& fe) : previous_(g_frontEnd.exchange(&fe)), scoped_(sink_) {}

ScopedFrontEnd::~ScopedFrontEnd() { g_frontEnd.store(previous_); }

int Message(std::string_view text, std::string_view title, rt::Icon icon, std::string_view captions,
            int defaultButton, bool beep, unsigned buttons) {
    rt::Message m;
    m.text = std::string(text);
    m.title = std::string(title);
    m.icon = icon;
    m.beep = beep;
    if (!captions.empty()) {
        size_t start = 0;
        for (;;) {
            size_t bar = captions.find('|', start);
            m.captions.emplace_back(captions.substr(start, bar == std::string_view::npos ? bar : bar - start));
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        m.defaultButton = defaultButton;
    } else {
        m.buttons = buttons;
        m.defaultButton = defaultButton == 1 && !(buttons & rt::button::Ok) ? static_cast<int>(buttons & -buttons)
                                                                            : defaultButton;
    }
    return rt::showMessage(m);
}

void Refuse(std::string_view text, std::string_view title) {
    Message(text, title, rt::Icon::Exclamation, {}, static_cast<int>(rt::button::Ok), true);
}

void Sound(Beep kind) { frontEnd().beep(kind); }

std::optional<std::string> FileDialog(const FileRequest& r) { return frontEnd().askFile(r); }

std::optional<int32_t> DateDialog(int32_t day, std::string_view title) {
    DateRequest r;
    r.day = day;
    r.title = std::string(title);
    return frontEnd().askDate(r);
}

}  // namespace dh::ui
