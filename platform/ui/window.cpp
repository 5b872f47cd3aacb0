// The window manager and its accept loop. See window.h.
#include "platform/ui/window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/rt/shared_globals.h"
#include "platform/db/file_manager.h"
#include "platform/db/view.h"
#include "platform/rt/expr.h"
#include "platform/rt/picture.h"
#include "platform/rt/rich_text.h"
#include "platform/rt/text.h"

namespace dh::ui {

namespace {

thread_local std::vector<WindowManager*> t_windows;
std::atomic<int> g_nextWindowId{1};

// The kind letter of a picture ('n', 'e', 'd', 't', 's', 'p'; 0 for none).
char pictureKind(std::string_view picture) {
    size_t i = 0;
    if (i < picture.size() && picture[i] == '@') ++i;
    if (i >= picture.size()) return 0;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(picture[i])));
    return c;
}

std::string withoutAmp(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return out;
}

bool sameChoice(std::string_view a, std::string_view b) {
    return rt::upper(rt::trim(withoutAmp(a))) == rt::upper(rt::trim(withoutAmp(b)));
}

}  // namespace

// ---- bindings ----

Binding Binding::of(db::Field& f) {
    Binding b;
    b.get = [&f] { return f.text(); };
    b.set = [&f](std::string_view s) { f.setText(s); };
    b.numeric = f.isNumeric();
    b.name = f.fullName();
    return b;
}

Binding Binding::of(std::string& v, std::string name) {
    Binding b;
    b.get = [&v] { return v; };
    b.set = [&v](std::string_view s) { v = std::string(s); };
    b.name = std::move(name);
    return b;
}

Binding Binding::of(int& v, std::string name) {
    Binding b;
    b.get = [&v] { return std::to_string(v); };
    b.set = [&v](std::string_view s) { v = static_cast<int>(std::strtod(std::string(s).c_str(), nullptr)); };
    b.numeric = true;
    b.name = std::move(name);
    return b;
}

Binding Binding::of(long& v, std::string name) {
    Binding b;
    b.get = [&v] { return std::to_string(v); };
    b.set = [&v](std::string_view s) { v = static_cast<long>(std::strtod(std::string(s).c_str(), nullptr)); };
    b.numeric = true;
    b.name = std::move(name);
    return b;
}

Binding Binding::of(double& v, std::string name) {
    Binding b;
    b.get = [&v] { return rt::numberText(v); };
    b.set = [&v](std::string_view s) { v = std::strtod(std::string(s).c_str(), nullptr); };
    b.numeric = true;
    b.name = std::move(name);
    return b;
}

std::string showValue(const Binding& b, std::string_view picture) {
    if (!b.bound()) return {};
    std::string raw = b.get();
    if (picture.empty()) return b.numeric ? raw : rt::clip(raw);
    try {
        char k = pictureKind(picture);
        if (!b.numeric) return rt::format(std::string_view(raw), picture);
        if (k == 'd' || k == 't') return rt::format(static_cast<long long>(std::strtod(raw.c_str(), nullptr)), picture);
        if (k == 'n' || k == 'e') return rt::format(rt::Decimal::parse(raw.empty() ? "0" : raw), picture);
        return rt::format(std::string_view(raw), picture);
    } catch (const std::exception&) {
        return raw;
    }
}

void takeValue(const Binding& b, std::string_view picture, std::string_view typed) {
    if (!b.set) return;
    const char k = pictureKind(picture);
    const bool numberPicture = k == 'n' || k == 'e' || k == 'd' || k == 't';
    if (b.numeric) {
        if (k == 'd' || k == 't') {
            b.set(rt::numberText(rt::deformat(typed, picture, true)));
        } else if (k == 'n' || k == 'e') {
            b.set(rt::deformatDecimal(typed, picture, true).toString());
        } else {
            // No number picture: a plain number, or nothing.
            const std::string t = rt::trim(typed);
            if (!t.empty() && !rt::isNumericText(t))
                throw rt::PictureError("\"" + std::string(typed) + "\" is not a number");
            b.set(t);
        }
        return;
    }
    if (numberPicture && !rt::trim(typed).empty()) {
        b.set(rt::numberText(rt::deformat(typed, picture, true)));
        return;
    }
    // A text picture holds as many characters as it shows: what is stored
    // is what the entry and the prints show.
    if (k == 's') {
        b.set(rt::sub(typed, 1, static_cast<long>(rt::pictureWidth(picture))));
        return;
    }
    b.set(typed);
}

std::string refusalText(std::string_view picture, std::string_view typed) {
    const char k = pictureKind(picture);
    const std::string shown = "\"" + rt::trim(typed) + "\"";
    if (k == 'd') return "Neispravan datum: " + shown + ".";
    if (k == 't') return "Neispravno vreme: " + shown + ".";
    return "Neispravan broj: " + shown + ".";
}

// ---- building ----

WindowManager::WindowManager(std::string procedure, std::string caption) : procedure_(std::move(procedure)) {
    model_.procedure = procedure_;
    model_.caption = std::move(caption);
    model_.id = g_nextWindowId++;
}

WindowManager::~WindowManager() {
    // A window left by an exception still leaves the thread's stack and the
    // error handler's procedure list.
    auto it = std::find(t_windows.begin(), t_windows.end(), this);
    if (it != t_windows.end()) t_windows.erase(it);
    if (named_) {
        try {
            ErrorHandler().SetProcedureName();
        } catch (...) {
        }
    }
}

int WindowManager::add(Control c, Binding b) {
    c.id = static_cast<int>(model_.controls.size()) + 1;
    if (c.name.empty()) c.name = b.name;
    if (tabSheet_ != 0 && c.sheet == 0) {
        c.sheet = tabSheet_;
        c.page = tabPage_;
    }
    const bool wide = c.kind == ControlKind::List || c.kind == ControlKind::Tree || c.kind == ControlKind::Sheet ||
                      c.kind == ControlKind::RichText;
    if (row_ != 0 && c.row == 0 && !wide) c.row = row_;
    model_.controls.push_back(std::move(c));
    bindings_.push_back(std::move(b));
    choiceValues_.emplace_back();
    return model_.controls.back().id;
}

int WindowManager::AddPrompt(std::string_view text) {
    Control c;
    c.kind = ControlKind::Prompt;
    c.text = std::string(text);
    c.value = c.text;
    return add(std::move(c));
}

int WindowManager::AddEntry(std::string_view prompt, Binding b, std::string_view picture) {
    if (!prompt.empty()) AddPrompt(prompt);
    Control c;
    c.kind = ControlKind::Entry;
    c.label = std::string(prompt);
    c.picture = std::string(picture);
    return add(std::move(c), std::move(b));
}

int WindowManager::AddString(Binding b, std::string_view picture) {
    Control c;
    c.kind = ControlKind::String;
    c.picture = std::string(picture);
    return add(std::move(c), std::move(b));
}

int WindowManager::AddText(std::string_view prompt, Binding b) {
    if (!prompt.empty()) AddPrompt(prompt);
    Control c;
    c.kind = ControlKind::Text;
    c.label = std::string(prompt);
    return add(std::move(c), std::move(b));
}

int WindowManager::AddButton(std::string_view text, int hotKey) {
    Control c;
    c.kind = ControlKind::Button;
    c.text = std::string(text);
    c.hotKey = hotKey;
    return add(std::move(c));
}

int WindowManager::AddCheck(std::string_view text, Binding b, std::string trueValue, std::string falseValue) {
    Control c;
    c.kind = ControlKind::Check;
    c.text = std::string(text);
    int id = add(std::move(c), std::move(b));
    choiceValues_[static_cast<size_t>(id - 1)] = {{"1", std::move(trueValue)}, {"0", std::move(falseValue)}};
    return id;
}

int WindowManager::AddOption(std::string_view text, Binding b, std::vector<std::pair<std::string, std::string>> radios) {
    Control c;
    c.kind = ControlKind::Option;
    c.text = std::string(text);
    for (const auto& r : radios) c.choices.push_back(r.first);
    int id = add(std::move(c), std::move(b));
    choiceValues_[static_cast<size_t>(id - 1)] = std::move(radios);
    return id;
}

int WindowManager::AddDropList(std::string_view prompt, Binding b,
                               std::vector<std::pair<std::string, std::string>> choices, bool combo) {
    if (!prompt.empty()) AddPrompt(prompt);
    Control c;
    c.kind = combo ? ControlKind::Combo : ControlKind::DropList;
    c.label = std::string(prompt);
    for (const auto& r : choices) c.choices.push_back(r.first);
    int id = add(std::move(c), std::move(b));
    choiceValues_[static_cast<size_t>(id - 1)] = std::move(choices);
    return id;
}

void WindowManager::FillDropList(int control, db::View& view, std::vector<std::pair<const db::Field*, std::string>> shown,
                                 const db::Field& value, size_t limit) {
    std::vector<std::pair<std::string, std::string>> choices;
    std::vector<db::RecordImage> saved;
    auto rows = view.page(limit);
    for (const auto& row : rows) {
        // Load the row to read its texts, then put the buffers back.
        std::vector<std::pair<db::Table*, db::RecordImage>> keep;
        for (const auto& s : shown) keep.emplace_back(&s.first->table(), s.first->table().save());
        keep.emplace_back(&value.table(), value.table().save());
        view.load(row);
        std::string text;
        for (const auto& s : shown) {
            Binding b = Binding::of(const_cast<db::Field&>(*s.first));
            if (!text.empty()) text += " ";
            text += showValue(b, s.second);
        }
        choices.emplace_back(text, value.text());
        for (auto it = keep.rbegin(); it != keep.rend(); ++it) it->first->restore(it->second);
    }
    Control& c = C(control);
    c.choices.clear();
    for (const auto& ch : choices) c.choices.push_back(ch.first);
    choiceValues_[static_cast<size_t>(control - 1)] = std::move(choices);
}

int WindowManager::AddSpin(std::string_view prompt, Binding b, int low, int high) {
    if (!prompt.empty()) AddPrompt(prompt);
    Control c;
    c.kind = ControlKind::Spin;
    c.label = std::string(prompt);
    c.low = low;
    c.high = high;
    return add(std::move(c), std::move(b));
}

int WindowManager::AddSheet(std::vector<std::string> tabs) {
    Control c;
    c.kind = ControlKind::Sheet;
    c.choices = std::move(tabs);
    c.value = "0";
    return add(std::move(c));
}

int WindowManager::AddImage(Binding fileName) {
    Control c;
    c.kind = ControlKind::Image;
    return add(std::move(c), std::move(fileName));
}

int WindowManager::AddProgress(int low, int high) {
    Control c;
    c.kind = ControlKind::Progress;
    c.low = low;
    c.high = high;
    c.value = std::to_string(low);
    return add(std::move(c));
}

int WindowManager::AddRichText(Binding b, RichTextOptions options) {
    Control c;
    c.kind = ControlKind::RichText;
    c.high = static_cast<int>(options.maxChars);
    if (options.toolbar)
        for (const RichTool& t : richTools()) c.tools.emplace_back(t.name);
    int id = add(std::move(c), std::move(b));
    richText_[id] = std::move(options);
    return id;
}

bool WindowManager::takeRichText(const Control& c, std::string_view markup) {
    const RichTextOptions& o = richText_.at(c.id);
    const Binding& b = bindings_[static_cast<size_t>(c.id - 1)];
    const rt::RichText doc = rt::readRtf(markup);
    if (doc.blank()) {
        if (b.set) b.set(o.emptyValue);
        return true;
    }
    std::string written = rt::writeRtf(doc);
    if (o.maxChars > 0 && written.size() > o.maxChars) {
        Select(c.id);
        Refuse("Tekst je predugačak: sa oblikovanjem zauzima " + std::to_string(written.size()) +
               " znakova, a polje prima najviše " + std::to_string(o.maxChars) +
               ". Skratite tekst ili uprostite oblikovanje.");
        frontEnd().refused(model_);
        return false;
    }
    if (b.set) b.set(written);
    return true;
}

int WindowManager::AddList() {
    Control c;
    c.kind = ControlKind::List;
    return add(std::move(c));
}

int WindowManager::AddTree(std::vector<Column> columns) {
    Control c;
    c.kind = ControlKind::Tree;
    c.columns = std::move(columns);
    return add(std::move(c));
}

void WindowManager::OnTab(int sheet, int page) {
    if (sheet < 1 || sheet > static_cast<int>(model_.controls.size()) || C(sheet).kind != ControlKind::Sheet)
        throw std::invalid_argument("control " + std::to_string(sheet) + " of " + procedure_ + " is not a sheet");
    if (page < 0 || page >= static_cast<int>(C(sheet).choices.size()))
        throw std::invalid_argument("sheet " + std::to_string(sheet) + " of " + procedure_ + " has no tab " +
                                    std::to_string(page));
    tabSheet_ = sheet;
    tabPage_ = page;
}

void WindowManager::EndTab() {
    tabSheet_ = 0;
    tabPage_ = -1;
}

void WindowManager::BeginRow() { row_ = ++rows_; }

void WindowManager::EndRow() { row_ = 0; }

Control& WindowManager::C(int id) {
    if (id < 1 || id > static_cast<int>(model_.controls.size()))
        throw std::out_of_range("no control " + std::to_string(id) + " in " + procedure_);
    return model_.controls[static_cast<size_t>(id - 1)];
}

const Control& WindowManager::C(int id) const { return const_cast<WindowManager*>(this)->C(id); }

int WindowManager::Find(std::string_view name) const {
    const Control* c = model_.find(name);
    return c ? c->id : 0;
}

const Binding& WindowManager::BindingOf(int id) const {
    C(id);
    return bindings_[static_cast<size_t>(id - 1)];
}

void WindowManager::Select(int id) {
    model_.focus = id;
    ++model_.focusMoves;
    if (id < 1 || id > static_cast<int>(model_.controls.size())) return;
    // Bring the control's page to the front, and the pages holding its sheet.
    const Control* at = &C(id);
    for (size_t steps = 0; at->sheet != 0 && steps <= model_.controls.size(); ++steps) {
        if (at->sheet < 1 || at->sheet > static_cast<int>(model_.controls.size())) break;
        Control& sheet = C(at->sheet);
        if (sheet.kind != ControlKind::Sheet) break;
        sheet.value = std::to_string(at->page);
        at = &sheet;
    }
}

void WindowManager::Post(EventKind kind, int control, int code) {
    Event e;
    e.kind = kind;
    e.control = control;
    e.keyCode = code;
    e.index = code;
    posted_.push_back(std::move(e));
}

void WindowManager::Close(int response) {
    Response = response;
    closing_ = true;
}

const WindowModel& WindowManager::Display() {
    BeforeDisplay();
    for (size_t i = 0; i < model_.controls.size(); ++i) {
        Control& c = model_.controls[i];
        const Binding& b = bindings_[i];
        if (!b.bound()) continue;
        const auto& values = choiceValues_[i];
        switch (c.kind) {
        case ControlKind::Check: {
            std::string raw = rt::clip(b.get());
            c.value = !values.empty() && raw == rt::clip(values[0].second) ? "1" : "0";
            break;
        }
        case ControlKind::RichText: {
            // The empty value shows as an empty document.
            std::string raw = rt::clip(b.get());
            const std::string& empty = richText_.at(c.id).emptyValue;
            c.value = !empty.empty() && raw == rt::clip(empty) ? std::string() : std::move(raw);
            break;
        }
        case ControlKind::Option:
        case ControlKind::DropList:
        case ControlKind::Combo: {
            std::string raw = rt::clip(b.get());
            c.value = c.kind == ControlKind::Combo ? raw : "";
            for (const auto& v : values)
                if (rt::clip(v.second) == raw || (b.numeric && rt::isNumericText(raw) && rt::isNumericText(v.second) &&
                                                  std::strtod(raw.c_str(), nullptr) == std::strtod(v.second.c_str(), nullptr)))
                    c.value = v.first;
            break;
        }
        default:
            c.value = showValue(b, c.picture);
        }
    }
    return model_;
}

// ---- running ----

WindowManager* WindowManager::Current() { return t_windows.empty() ? nullptr : t_windows.back(); }

rt::ErrorClass& WindowManager::ErrorHandler() const {
    if (Errors) return *Errors;
    if (rt::ErrorClass* e = db::sharedErrorHandler()) return *e;
    static rt::ErrorClass fallback;
    return fallback;
}

rt::IniManager* WindowManager::IniManager() const {
    if (Ini) return Ini;
    return rt::sharedIniManager();
}

int WindowManager::Run() {
    int rc = Init();
    if (rc != 0) {
        Kill();
        GLOBALRESPONSE = static_cast<uint8_t>(Response);
        return Response;
    }
    try {
        Ask();
    } catch (...) {
        Kill();
        throw;
    }
    Kill();
    GLOBALRESPONSE = static_cast<uint8_t>(Response);
    return Response;
}

int WindowManager::Init() {
    model_.thread = rt::threadNumber();
    model_.parent = t_windows.empty() ? 0 : t_windows.back()->model_.id;
    t_windows.push_back(this);
    ErrorHandler().SetProcedureName(procedure_);
    named_ = true;
    if (rt::IniManager* ini = IniManager()) {
        if (auto g = ini->FetchWindow(procedure_)) model_.geometry = *g;
    }
    return 0;
}

void WindowManager::Ask() {
    if (model_.focus == 0) model_.focus = NextFocusable(0);
    Display();
    frontEnd().opened(model_);
    opened_ = true;
    Event open;
    open.kind = EventKind::OpenWindow;
    TakeEvent(open);
    while (!closing_) {
        Event e;
        if (!posted_.empty()) {
            e = std::move(posted_.front());
            posted_.pop_front();
        } else {
            Display();
            std::optional<Input> in = frontEnd().next(model_, timer_ > 0 ? timer_ * 10 : -1);
            if (!in) {
                e.kind = EventKind::Timer;
            } else if (!Translate(*in, e)) {
                continue;
            }
        }
        TakeEvent(e);
    }
    Event close;
    close.kind = EventKind::CloseWindow;
    TakeEvent(close);
}

void WindowManager::Kill() {
    if (opened_) {
        if (rt::IniManager* ini = IniManager()) {
            try {
                if (model_.geometry.width > 0 && model_.geometry.height > 0)
                    ini->UpdateWindow(procedure_, model_.geometry);
            } catch (const std::exception&) {
                // A settings file that cannot be written does not keep a window open.
            }
        }
        frontEnd().closed(model_);
        opened_ = false;
    }
    auto it = std::find(t_windows.begin(), t_windows.end(), this);
    if (it != t_windows.end()) t_windows.erase(it);
    if (named_) {
        ErrorHandler().SetProcedureName();
        named_ = false;
    }
}

bool WindowManager::TakeCloseRequest() {
    Close(CloseResponse);
    return true;
}

void WindowManager::TakeEvent(const Event& e) {
    switch (e.kind) {
    case EventKind::OpenWindow: TakeOpen(); break;
    case EventKind::CloseWindow: TakeClosed(); break;
    case EventKind::Accepted: TakeAccepted(e.control); break;
    case EventKind::Selected: TakeSelected(e.control); break;
    case EventKind::NewSelection: TakeNewSelection(e.control); break;
    case EventKind::AlertKey: TakeAlertKey(e.keyCode, e.control); break;
    case EventKind::Timer: TakeTimer(); break;
    case EventKind::User: TakeUser(e.keyCode); break;
    case EventKind::Toolbar: TakeToolbar(static_cast<unsigned>(e.index)); break;
    case EventKind::CloseRefused: TakeCloseRefused(); break;
    case EventKind::Expand: TakeExpand(e.control, e.index); break;
    case EventKind::Collapse: TakeCollapse(e.control, e.index); break;
    case EventKind::Activated: TakeActivated(); break;
    default: break;
    }
}

int WindowManager::NextFocusable(int from) const {
    const int n = static_cast<int>(model_.controls.size());
    for (int i = from + 1; i <= n; ++i) {
        const Control& c = model_.controls[static_cast<size_t>(i - 1)];
        if (c.hidden || !c.enabled || c.readOnly || !model_.onShownPage(c)) continue;
        switch (c.kind) {
        case ControlKind::Entry:
        case ControlKind::Text:
        case ControlKind::Check:
        case ControlKind::Option:
        case ControlKind::DropList:
        case ControlKind::Combo:
        case ControlKind::Spin:
        case ControlKind::List:
        case ControlKind::Tree:
        case ControlKind::RichText:
            return i;
        default:
            break;
        }
    }
    return 0;
}

void WindowManager::pageChanged(int sheet) {
    // The focus leaves a control that went out of sight with its page: it
    // moves to the first control after the sheet that can take it.
    const Control* fc = model_.find(model_.focus);
    if (!fc || model_.onShownPage(*fc)) return;
    int next = NextFocusable(sheet);
    if (next == 0) next = NextFocusable(0);
    if (next != 0) {
        model_.focus = next;
        ++model_.focusMoves;
    }
}

bool WindowManager::Translate(const Input& in, Event& e) {
    auto usable = [&](int id) -> Control* {
        if (id < 1 || id > static_cast<int>(model_.controls.size())) return nullptr;
        Control& c = model_.controls[static_cast<size_t>(id - 1)];
        // A control on a tab that is not shown is out of the user's reach.
        if (c.hidden || !c.enabled || !model_.onShownPage(c)) return nullptr;
        return &c;
    };
    e = Event{};
    e.control = in.control;
    e.text = in.text;
    e.text2 = in.text2;
    e.index = in.index;
    e.keyCode = in.keyCode;
    switch (in.kind) {
    case Input::Value: {
        Control* c = usable(in.control);
        if (!c || c->readOnly) return false;
        const size_t i = static_cast<size_t>(c->id - 1);
        const Binding& b = bindings_[i];
        const auto& values = choiceValues_[i];
        switch (c->kind) {
        case ControlKind::Check: {
            bool on = in.text == "1" || rt::upper(in.text) == "TRUE" || rt::upper(in.text) == "X";
            if (b.set && values.size() == 2) b.set(on ? values[0].second : values[1].second);
            c->value = on ? "1" : "0";
            break;
        }
        case ControlKind::Option:
        case ControlKind::DropList:
        case ControlKind::Combo: {
            const std::pair<std::string, std::string>* chosen = nullptr;
            for (const auto& v : values)
                if (sameChoice(v.first, in.text)) chosen = &v;
            if (!chosen)
                for (const auto& v : values)
                    if (rt::clip(v.second) == rt::clip(in.text)) chosen = &v;
            if (chosen) {
                if (b.set) b.set(chosen->second);
            } else if (c->kind == ControlKind::Combo) {
                if (b.set) b.set(in.text);
            } else {
                return false;
            }
            break;
        }
        case ControlKind::Sheet:
            c->value = in.text;
            pageChanged(c->id);
            e.kind = EventKind::NewSelection;
            return true;
        case ControlKind::RichText:
            if (!takeRichText(*c, in.text)) return false;
            break;
        default:
            try {
                takeValue(b, c->picture, in.text);
            } catch (const rt::PictureError&) {
                // Text the picture cannot read is refused at the field: the
                // value stays as it was and the field keeps the focus.
                Select(c->id);
                Refuse(refusalText(c->picture, in.text));
                frontEnd().refused(model_);
                return false;
            }
        }
        model_.focus = c->id;
        e.kind = EventKind::Accepted;
        return true;
    }
    case Input::Press: {
        Control* c = usable(in.control);
        if (!c || c->kind != ControlKind::Button) return false;
        e.kind = EventKind::Accepted;
        return true;
    }
    case Input::Focus: {
        Control* c = usable(in.control);
        if (!c) return false;
        model_.focus = c->id;
        e.kind = EventKind::Selected;
        return true;
    }
    case Input::Key: {
        const int focus = in.control ? in.control : model_.focus;
        const Control* fc = usable(focus);
        if (in.keyCode == key::Enter && EnterIsTab && fc && fc->kind != ControlKind::Button &&
            fc->kind != ControlKind::List && fc->kind != ControlKind::Tree) {
            int next = NextFocusable(focus);
            if (next == 0) return false;
            model_.focus = next;
            ++model_.focusMoves;
            e.kind = EventKind::Selected;
            e.control = next;
            return true;
        }
        if (fc && fc->kind == ControlKind::Tree) {
            const int taken = treeKey(*fc, in.keyCode, e);
            if (taken >= 0) {
                if (taken) model_.focus = fc->id;
                return taken == 1;
            }
        }
        for (const Control& c : model_.controls)
            if (c.kind == ControlKind::Button && c.hotKey == in.keyCode && !c.hidden && c.enabled &&
                model_.onShownPage(c)) {
                e.kind = EventKind::Accepted;
                e.control = c.id;
                return true;
            }
        e.kind = EventKind::AlertKey;
        e.control = focus;
        return true;
    }
    case Input::Row:
    case Input::DoubleClick: {
        Control* c = usable(in.control);
        if (!c || (c->kind != ControlKind::List && c->kind != ControlKind::Tree)) return false;
        if (in.index < 0 || in.index >= static_cast<int>(c->rows.size())) return false;
        c->selected = in.index;
        model_.focus = c->id;
        e.kind = in.kind == Input::Row ? EventKind::NewSelection : EventKind::DoubleClick;
        return true;
    }
    case Input::Tab: {
        Control* c = usable(in.control);
        if (!c || c->kind != ControlKind::Sheet) return false;
        if (in.index < 0 || in.index >= static_cast<int>(c->choices.size())) return false;
        c->value = std::to_string(in.index);
        pageChanged(c->id);
        e.kind = EventKind::NewSelection;
        return true;
    }
    case Input::Header: e.kind = EventKind::HeaderClick; return usable(in.control) != nullptr;
    case Input::Locator: e.kind = EventKind::Locator; return usable(in.control) != nullptr;
    case Input::Popup: e.kind = EventKind::Popup; return usable(in.control) != nullptr;
    case Input::Columns: e.kind = EventKind::Columns; return usable(in.control) != nullptr;
    case Input::Edit: e.kind = EventKind::Edit; return usable(in.control) != nullptr;
    case Input::Toolbar:
        if (!(model_.toolbar & static_cast<unsigned>(in.index))) return false;
        e.kind = EventKind::Toolbar;
        return true;
    case Input::Geometry:
        model_.geometry = in.geometry;
        return false;
    case Input::Close:
    case Input::Cancel:
        if (model_.busy) {
            e.kind = EventKind::CloseRefused;
            return true;
        }
        TakeCloseRequest();
        return false;
    case Input::User:
        e.kind = EventKind::User;
        e.keyCode = in.index;
        return true;
    case Input::Timer:
        e.kind = EventKind::Timer;
        return true;
    case Input::Activate:
        e.kind = EventKind::Activated;
        return true;
    case Input::Expand:
    case Input::Collapse: {
        Control* c = usable(in.control);
        if (!c || c->kind != ControlKind::Tree) return false;
        if (in.index < 0 || in.index >= static_cast<int>(c->rows.size())) return false;
        const Node wanted = in.kind == Input::Expand ? Node::Collapsed : Node::Expanded;
        if (c->rows[static_cast<size_t>(in.index)].node != wanted) return false;
        e.kind = in.kind == Input::Expand ? EventKind::Expand : EventKind::Collapse;
        return true;
    }
    }
    return false;
}

int WindowManager::treeKey(const Control& tree, int keyCode, Event& e) {
    Control& c = C(tree.id);
    const int n = static_cast<int>(c.rows.size());
    const int sel = c.selected;
    const bool onRow = sel >= 0 && sel < n;
    const Node node = onRow ? c.rows[static_cast<size_t>(sel)].node : Node::Leaf;
    e.control = c.id;
    e.index = sel;
    auto moveTo = [&](int row) {
        if (n == 0) return 0;
        row = std::clamp(row, 0, n - 1);
        if (row == sel) return 0;
        c.selected = row;
        e.kind = EventKind::NewSelection;
        e.index = row;
        return 1;
    };
    // Expand asked of a collapsed node, collapse of an expanded one.
    auto box = [&](Node wanted, EventKind kind) {
        if (node != wanted) return 0;
        e.kind = kind;
        return 1;
    };
    switch (keyCode) {
    case key::Right:
    case key::Ctrl + key::Right:
    case key::KeypadPlus: return box(Node::Collapsed, EventKind::Expand);
    case key::Left:
    case key::Ctrl + key::Left:
    case key::KeypadMinus: return box(Node::Expanded, EventKind::Collapse);
    case key::Down: return moveTo(onRow ? sel + 1 : 0);
    case key::Up: return moveTo(onRow ? sel - 1 : 0);
    case key::PageDown: return moveTo(onRow ? sel + TreePageRows : 0);
    case key::PageUp: return moveTo(onRow ? sel - TreePageRows : 0);
    case key::Home: return moveTo(0);
    case key::End: return moveTo(n - 1);
    case key::Enter:
        if (!onRow) return 0;
        e.kind = EventKind::DoubleClick;
        return 1;
    default: return -1;
    }
}

// ---- running procedures ----

int CallProcedure(const Procedure& p, int request) {
    GLOBALREQUEST = static_cast<uint8_t>(request);
    GLOBALRESPONSE = 0;
    VCRREQUEST = 0;
    p();
    return GLOBALRESPONSE;
}

rt::ThreadHandle runInThread(Procedure p, int request) {
    return rt::startThread([p = std::move(p), request] {
        GLOBALREQUEST = static_cast<uint8_t>(request);
        GLOBALRESPONSE = 0;
        p();
    });
}

void NotDefined(std::string_view procedureName) {
    GLOBALREQUEST = 0;
    rt::ErrorClass* e = db::sharedErrorHandler();
    static rt::ErrorClass fallback;
    (e ? *e : fallback).ThrowMessage(rt::msg::ProcedureNotDefined, procedureName);
    GLOBALRESPONSE = RequestCancelled;
}

}  // namespace dh::ui
