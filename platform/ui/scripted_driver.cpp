// The scripted driver. See scripted_driver.h.
#include "platform/ui/scripted_driver.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/rt/rich_text.h"
#include "platform/rt/shared_globals.h"
#include "platform/rt/text.h"

namespace dh::ui {

namespace {

thread_local Script* t_script = nullptr;

std::string trimmed(std::string_view s) { return rt::trim(s); }

std::string messageLine(const rt::Message& m) {
    std::string s = "message";
    if (m.number) s += " " + std::to_string(m.number);
    s += " \"" + m.title + "\": \"" + m.text + "\"";
    if (!m.captions.empty()) {
        s += " [";
        for (size_t i = 0; i < m.captions.size(); ++i) s += (i ? "|" : "") + m.captions[i];
        s += "]";
    }
    return s;
}

// The answer that ends a question without doing anything.
int cancelAnswer(const rt::Message& m) {
    if (!m.captions.empty()) return static_cast<int>(m.captions.size());
    for (unsigned b : {rt::button::Cancel, rt::button::No, rt::button::Ok})
        if (m.buttons & b) return static_cast<int>(b);
    return m.defaultButton;
}

bool contains(std::string_view hay, std::string_view needle) { return hay.find(needle) != std::string_view::npos; }

}  // namespace

// ---- WindowView ----

const Control* WindowView::usable(std::string_view name, bool forInput) {
    const Control* c = m_.find(name);
    if (!c) {
        problems_.push_back("no control \"" + std::string(name) + "\" in " + m_.describe());
        return nullptr;
    }
    if (forInput && (c->hidden || !c->enabled)) {
        problems_.push_back("control \"" + std::string(name) + "\" is " + (c->hidden ? "hidden" : "disabled") +
                            " in " + m_.describe());
        return nullptr;
    }
    if (forInput && !onShownPage(*c)) {
        problems_.push_back("control \"" + std::string(name) + "\" is on tab " + std::to_string(c->page) +
                            ", which is not shown, in " + m_.describe());
        return nullptr;
    }
    return c;
}

bool WindowView::onShownPage(const Control& c) const {
    const Control* at = &c;
    for (size_t steps = 0; at->sheet != 0 && steps <= m_.controls.size(); ++steps) {
        const Control* sheet = m_.find(at->sheet);
        if (!sheet || sheet->kind != ControlKind::Sheet) return true;
        auto chosen = pages_.find(sheet->id);
        const int shown = chosen != pages_.end() ? chosen->second : std::atoi(sheet->value.c_str());
        if (sheet->hidden || shown != at->page) return false;
        at = sheet;
    }
    return true;
}

const Control& WindowView::control(std::string_view name) const {
    static const Control blank;
    const Control* c = m_.find(name);
    if (!c) {
        problems_.push_back("no control \"" + std::string(name) + "\" in " + m_.describe());
        return blank;
    }
    return *c;
}

std::string WindowView::value(std::string_view name) const { return trimmed(control(name).value); }
bool WindowView::enabled(std::string_view name) const { return control(name).enabled; }
bool WindowView::visible(std::string_view name) const {
    return has(name) && !control(name).hidden && onShownPage(control(name));
}

std::string WindowView::plainText(std::string_view name) const { return rt::plainTextOfRtf(control(name).value); }
bool WindowView::readOnly(std::string_view name) const { return control(name).readOnly; }

const Control* WindowView::listControl(std::string_view name) const {
    if (!name.empty()) {
        const Control* c = m_.find(name);
        if (c && (c->kind == ControlKind::List || c->kind == ControlKind::Tree)) return c;
    } else {
        for (const Control& c : m_.controls)
            if (c.kind == ControlKind::List || c.kind == ControlKind::Tree) return &c;
    }
    problems_.push_back("no list \"" + std::string(name) + "\" in " + m_.describe());
    return nullptr;
}

const Control& WindowView::list(std::string_view name) const {
    static const Control blank;
    const Control* c = listControl(name);
    return c ? *c : blank;
}

std::vector<std::vector<std::string>> WindowView::rows(std::string_view listName) const {
    std::vector<std::vector<std::string>> out;
    for (const ListRow& r : list(listName).rows) {
        std::vector<std::string> cells;
        for (const std::string& c : r.cells) cells.push_back(trimmed(c));
        out.push_back(std::move(cells));
    }
    return out;
}

std::string WindowView::cell(int row, int column, std::string_view listName) const {
    const Control& l = list(listName);
    if (row < 0 || row >= static_cast<int>(l.rows.size()) || column < 0 ||
        column >= static_cast<int>(l.rows[static_cast<size_t>(row)].cells.size())) {
        problems_.push_back("no cell " + std::to_string(row) + "," + std::to_string(column) + " in " + m_.describe());
        return {};
    }
    return trimmed(l.rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)]);
}

RowColors WindowView::colors(int row, std::string_view listName) const {
    const Control& l = list(listName);
    if (row < 0 || row >= static_cast<int>(l.rows.size())) {
        problems_.push_back("no row " + std::to_string(row) + " in " + m_.describe());
        return {};
    }
    return l.rows[static_cast<size_t>(row)].colors;
}

std::string WindowView::focused() const {
    const Control* c = m_.find(m_.focus);
    if (!c) return {};
    return !c->label.empty() ? c->label : !c->text.empty() ? c->text : c->name;
}

WindowView& WindowView::set(std::string_view name, std::string_view text) {
    if (const Control* c = usable(name, true)) {
        if (c->readOnly) {
            problems_.push_back("control \"" + std::string(name) + "\" is read-only in " + m_.describe());
            return *this;
        }
        Input in;
        in.kind = Input::Value;
        in.control = c->id;
        in.text = std::string(text);
        inputs_.push_back(std::move(in));
    }
    return *this;
}

WindowView& WindowView::press(std::string_view name) {
    if (const Control* c = usable(name, true)) {
        Input in;
        in.kind = Input::Press;
        in.control = c->id;
        inputs_.push_back(std::move(in));
    }
    return *this;
}

WindowView& WindowView::key(int keyCode, std::string_view name) {
    Input in;
    in.kind = Input::Key;
    in.keyCode = keyCode;
    if (!name.empty()) {
        const Control* c = usable(name, true);
        if (!c) return *this;
        in.control = c->id;
    }
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::focus(std::string_view name) {
    if (const Control* c = usable(name, true)) {
        Input in;
        in.kind = Input::Focus;
        in.control = c->id;
        inputs_.push_back(std::move(in));
    }
    return *this;
}

WindowView& WindowView::choose(int row, std::string_view listName) {
    if (const Control* c = listControl(listName)) {
        if (row < 0 || row >= static_cast<int>(c->rows.size())) {
            problems_.push_back("no row " + std::to_string(row) + " to choose in " + m_.describe());
            return *this;
        }
        Input in;
        in.kind = Input::Row;
        in.control = c->id;
        in.index = row;
        inputs_.push_back(std::move(in));
    }
    return *this;
}

WindowView& WindowView::doubleClick(int row, std::string_view listName) {
    choose(row, listName);
    if (!inputs_.empty() && inputs_.back().kind == Input::Row && inputs_.back().index == row)
        inputs_.back().kind = Input::DoubleClick;
    return *this;
}

WindowView& WindowView::tab(int index, std::string_view sheetName) {
    const Control* sheet = nullptr;
    if (!sheetName.empty()) {
        sheet = usable(sheetName, true);
    } else {
        for (const Control& c : m_.controls)
            if (c.kind == ControlKind::Sheet) sheet = &c;
        if (!sheet) problems_.push_back("no sheet in " + m_.describe());
    }
    if (sheet && (index < 0 || index >= static_cast<int>(sheet->choices.size()))) {
        problems_.push_back("no tab " + std::to_string(index) + " in " + m_.describe());
        return *this;
    }
    if (sheet) {
        pages_[sheet->id] = index;
        Input in;
        in.kind = Input::Tab;
        in.control = sheet->id;
        in.index = index;
        inputs_.push_back(std::move(in));
    }
    return *this;
}

namespace {
Input listInput(Input::Kind k, int control) {
    Input in;
    in.kind = k;
    in.control = control;
    return in;
}
}  // namespace

WindowView& WindowView::header(int column, std::string_view listName) {
    if (const Control* c = listControl(listName)) {
        Input in = listInput(Input::Header, c->id);
        in.index = column;
        inputs_.push_back(std::move(in));
    }
    return *this;
}

WindowView& WindowView::locate(std::string_view text, std::string_view listName) {
    if (const Control* c = listControl(listName)) {
        Input in = listInput(Input::Locator, c->id);
        in.text = std::string(text);
        inputs_.push_back(std::move(in));
    }
    return *this;
}

WindowView& WindowView::popup(std::string_view item, std::string_view listName, std::string_view text2) {
    if (const Control* c = listControl(listName)) {
        auto it = std::find_if(c->popup.begin(), c->popup.end(), [&](const PopupItem& p) { return p.text == item; });
        if (it == c->popup.end() || it->hidden || !it->enabled) {
            problems_.push_back("popup item \"" + std::string(item) + "\" is not offered in " + m_.describe());
            return *this;
        }
        Input in = listInput(Input::Popup, c->id);
        in.text = std::string(item);
        in.text2 = std::string(text2);
        inputs_.push_back(std::move(in));
    }
    return *this;
}

WindowView& WindowView::columns(std::string_view widths, std::string_view listName) {
    if (const Control* c = listControl(listName)) {
        Input in = listInput(Input::Columns, c->id);
        in.text = std::string(widths);
        inputs_.push_back(std::move(in));
    }
    return *this;
}

namespace {
// The tree row a script names, or nullptr (with the problem noted).
const ListRow* treeRow(const Control* c, int row, const WindowModel& m, std::vector<std::string>& problems) {
    if (!c) return nullptr;
    if (c->kind != ControlKind::Tree) {
        problems.push_back("control #" + std::to_string(c->id) + " is not a tree in " + m.describe());
        return nullptr;
    }
    if (row < 0 || row >= static_cast<int>(c->rows.size())) {
        problems.push_back("no tree row " + std::to_string(row) + " in " + m.describe());
        return nullptr;
    }
    return &c->rows[static_cast<size_t>(row)];
}
}  // namespace

WindowView& WindowView::expand(int row, std::string_view treeName) {
    return box(row, treeName, Input::Expand);
}

WindowView& WindowView::collapse(int row, std::string_view treeName) {
    return box(row, treeName, Input::Collapse);
}

WindowView& WindowView::box(int row, std::string_view treeName, Input::Kind kind) {
    const Control* c = listControl(treeName);
    if (const ListRow* r = treeRow(c, row, m_, problems_)) {
        const bool expand = kind == Input::Expand;
        if (r->node != (expand ? Node::Collapsed : Node::Expanded)) {
            problems_.push_back("tree row " + std::to_string(row) + " shows no " + (expand ? "expand" : "collapse") +
                                " box in " + m_.describe());
            return *this;
        }
        Input in = listInput(kind, c->id);
        in.index = row;
        inputs_.push_back(std::move(in));
    }
    return *this;
}

int WindowView::level(int row, std::string_view treeName) const {
    const ListRow* r = treeRow(listControl(treeName), row, m_, problems_);
    return r ? r->level : 0;
}

Node WindowView::node(int row, std::string_view treeName) const {
    const ListRow* r = treeRow(listControl(treeName), row, m_, problems_);
    return r ? r->node : Node::Leaf;
}

std::vector<std::string> WindowView::outline(std::string_view treeName) const {
    std::vector<std::string> out;
    const Control& t = list(treeName);
    for (int i = 0; i < static_cast<int>(t.rows.size()); ++i)
        out.push_back(std::string(static_cast<size_t>(std::max(0, level(i, treeName) - 1)), '.') +
                      cell(i, 0, treeName));
    return out;
}

WindowView& WindowView::toolbar(unsigned action) {
    Input in;
    in.kind = Input::Toolbar;
    in.index = static_cast<int>(action);
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::move(const rt::WindowGeometry& g) {
    Input in;
    in.kind = Input::Geometry;
    in.geometry = g;
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::close() {
    Input in;
    in.kind = Input::Close;
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::activate() {
    Input in;
    in.kind = Input::Activate;
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::cancel() {
    Input in;
    in.kind = Input::Cancel;
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::user(int code) {
    Input in;
    in.kind = Input::User;
    in.index = code;
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::edit(int row, int column, std::string_view text, std::string_view listName) {
    const Control* c = listControl(listName);
    if (!c) return *this;
    if (c->hidden || !c->enabled || c->readOnly || !onShownPage(*c)) {
        problems_.push_back("the list cannot be edited in " + m_.describe());
        return *this;
    }
    if (row < 0 || row >= static_cast<int>(c->rows.size()) || column < 0 ||
        column >= static_cast<int>(c->columns.size())) {
        problems_.push_back("no cell " + std::to_string(row) + "," + std::to_string(column) + " to edit in " +
                            m_.describe());
        return *this;
    }
    if (!c->columns[static_cast<size_t>(column)].editable) {
        problems_.push_back("column " + std::to_string(column) + " is not edited in place in " + m_.describe());
        return *this;
    }
    Input in = listInput(Input::Edit, c->id);
    in.index = row;
    in.keyCode = column;
    in.text = std::string(text);
    inputs_.push_back(std::move(in));
    return *this;
}

WindowView& WindowView::timer() {
    Input in;
    in.kind = Input::Timer;
    inputs_.push_back(std::move(in));
    return *this;
}

// ---- Script ----

std::string Script::Step::describe() const {
    switch (kind) {
    case Window: return "window " + target;
    case Message: return expected.empty() ? "a message" : "message \"" + expected + "\"";
    case File: return "a file dialog";
    case Date: return "a date dialog";
    }
    return "?";
}

Script& Script::window(std::string target, WindowAct act) {
    Step s;
    s.kind = Step::Window;
    s.target = std::move(target);
    s.act = std::move(act);
    std::lock_guard l(m_);
    steps_.push_back(std::move(s));
    return *this;
}

Script& Script::message(MessageAnswer answer) {
    Step s;
    s.kind = Step::Message;
    s.answer = std::move(answer);
    std::lock_guard l(m_);
    steps_.push_back(std::move(s));
    return *this;
}

Script& Script::message(std::string expected, int answer) {
    Step s;
    s.kind = Step::Message;
    s.expected = std::move(expected);
    s.answer = [answer](const rt::Message&) { return answer; };
    std::lock_guard l(m_);
    steps_.push_back(std::move(s));
    return *this;
}

Script& Script::file(std::optional<std::string> answer) {
    Step s;
    s.kind = Step::File;
    s.fileAnswer = std::move(answer);
    std::lock_guard l(m_);
    steps_.push_back(std::move(s));
    return *this;
}

Script& Script::date(std::optional<int32_t> answer) {
    Step s;
    s.kind = Step::Date;
    s.dateAnswer = answer;
    std::lock_guard l(m_);
    steps_.push_back(std::move(s));
    return *this;
}

Script& Script::onPreview(std::function<void(report::PreviewSettings&)> user) {
    std::lock_guard l(m_);
    preview_ = std::move(user);
    return *this;
}

std::vector<Shown> Script::shown() const {
    std::lock_guard l(m_);
    return shown_;
}

std::vector<rt::Message> Script::messages() const {
    std::vector<rt::Message> out;
    for (const Shown& s : shown())
        if (s.kind == Shown::Message) out.push_back(s.message);
    return out;
}

std::vector<std::string> Script::captions() const {
    std::vector<std::string> out;
    for (const Shown& s : shown())
        if (s.kind == Shown::Window) out.push_back(s.model.caption);
    return out;
}

std::vector<WindowModel> Script::snapshots(std::string_view procedure) const {
    std::vector<WindowModel> out;
    for (const Shown& s : shown())
        if ((s.kind == Shown::Window || s.kind == Shown::Poll) && s.model.procedure == procedure)
            out.push_back(s.model);
    return out;
}

size_t Script::stepsLeft() const {
    std::lock_guard l(m_);
    return steps_.size() - next_;
}

// ---- ScriptedDriver ----

ScriptedDriver::ScriptedDriver() { scoped_ = std::make_unique<ScopedFrontEnd>(*this); }

ScriptedDriver::~ScriptedDriver() { scoped_.reset(); }

void ScriptedDriver::onFailure(std::function<void(const std::string&)> report) {
    std::lock_guard l(m_);
    report_ = std::move(report);
}

void ScriptedDriver::fail(const std::string& what) {
    std::function<void(const std::string&)> report;
    {
        std::lock_guard l(m_);
        failures_.push_back(what);
        report = report_;
    }
    if (report) report(what);
}

std::vector<std::string> ScriptedDriver::failures() const {
    std::lock_guard l(m_);
    return failures_;
}

ScriptedDriver::Running ScriptedDriver::start(Procedure p, Script& script, int request) {
    Running r;
    r.driver_ = this;
    r.script_ = &script;
    r.response_ = std::make_shared<int>(0);
    auto response = r.response_;
    r.handle_ = rt::startThread([this, p = std::move(p), &script, request, response] {
        t_script = &script;
        GLOBALREQUEST = static_cast<uint8_t>(request);
        GLOBALRESPONSE = 0;
        try {
            p();
        } catch (const ScriptAborted&) {
        } catch (const std::exception& e) {
            fail(std::string("the procedure ended with an exception: ") + e.what());
        }
        *response = GLOBALRESPONSE;
        t_script = nullptr;
    });
    return r;
}

int ScriptedDriver::run(Procedure p, Script& script, int request) {
    Running r = start(std::move(p), script, request);
    return r.join();
}

int ScriptedDriver::Running::join() {
    if (joined_) return *response_;
    joined_ = true;
    try {
        handle_.join();
    } catch (const std::exception& e) {
        driver_->fail(std::string("the procedure's thread failed: ") + e.what());
    }
    std::string left;
    {
        std::lock_guard l(script_->m_);
        for (size_t i = script_->next_; i < script_->steps_.size(); ++i) left += "\n  " + script_->steps_[i].describe();
        for (const auto& [id, inputs] : script_->pending_)
            if (!inputs.empty())
                left += "\n  " + std::to_string(inputs.size()) + " input(s) not taken by window #" + std::to_string(id);
    }
    if (!left.empty()) driver_->fail("the procedure ended before the script:" + left);
    return *response_;
}

ScriptedDriver::Running::~Running() {
    if (!joined_ && driver_ && handle_.joinable()) join();
}

Script* ScriptedDriver::script(const char* what) {
    if (!t_script) fail(std::string(what) + " in a thread that runs no script");
    return t_script;
}

void ScriptedDriver::opened(const WindowModel& model) {
    if (Script* s = t_script) {
        std::lock_guard l(s->m_);
        Shown sh;
        sh.kind = Shown::Opened;
        sh.model = model;
        s->shown_.push_back(std::move(sh));
    }
}

void ScriptedDriver::closed(const WindowModel& model) {
    if (Script* s = t_script) {
        std::lock_guard l(s->m_);
        Shown sh;
        sh.kind = Shown::Closed;
        sh.model = model;
        s->shown_.push_back(std::move(sh));
        s->pending_.erase(model.id);
    }
}

std::optional<Input> ScriptedDriver::next(const WindowModel& model, int waitMs) {
    Script* s = script(("window " + model.procedure).c_str());
    if (!s) throw ScriptAborted("no script");
    Script::Step step;
    {
        std::lock_guard l(s->m_);
        auto& pending = s->pending_[model.id];
        if (!pending.empty()) {
            Input in = pending.front();
            pending.erase(pending.begin());
            return in;
        }
        bool match = s->next_ < s->steps_.size() && s->steps_[s->next_].kind == Script::Step::Window &&
                     (rt::upper(s->steps_[s->next_].target) == rt::upper(model.procedure) ||
                      s->steps_[s->next_].target == model.caption);
        if (!match) {
            if (waitMs == 0) {
                Shown sh;
                sh.kind = Shown::Poll;
                sh.model = model;
                s->shown_.push_back(std::move(sh));
                return std::nullopt;
            }
            std::string expected =
                s->next_ < s->steps_.size() ? s->steps_[s->next_].describe() : std::string("nothing more");
            // Report outside the lock.
            std::string what = "unexpected " + model.describe() + "the script expected " + expected;
            s->m_.unlock();
            fail(what);
            s->m_.lock();
            throw ScriptAborted(what);
        }
        step = s->steps_[s->next_];
    }
    WindowView view(model);
    step.act(view);
    {
        // A poll that the step leaves alone does not use the step up.
        std::lock_guard l(s->m_);
        const bool poll = waitMs == 0 && view.inputs().empty();
        Shown sh;
        sh.kind = poll ? Shown::Poll : Shown::Window;
        sh.model = model;
        s->shown_.push_back(std::move(sh));
        if (poll && view.problems().empty()) return std::nullopt;
        ++s->next_;
    }
    for (const std::string& p : view.problems()) fail("script step for " + model.procedure + ": " + p);
    if (view.inputs().empty()) {
        if (waitMs == 0) return std::nullopt;
        fail("the script step for " + model.procedure + " did nothing in " + model.describe());
        throw ScriptAborted("empty step");
    }
    std::lock_guard l(s->m_);
    auto& pending = s->pending_[model.id];
    pending.insert(pending.end(), view.inputs().begin() + 1, view.inputs().end());
    return view.inputs().front();
}

void ScriptedDriver::refused(const WindowModel& model) {
    if (Script* s = t_script) {
        std::lock_guard l(s->m_);
        s->pending_.erase(model.id);
    }
}

int ScriptedDriver::message(const rt::Message& m) {
    Script* s = script(messageLine(m).c_str());
    if (!s) return cancelAnswer(m);
    Script::Step step;
    {
        std::lock_guard l(s->m_);
        Shown sh;
        sh.kind = Shown::Message;
        sh.message = m;
        s->shown_.push_back(std::move(sh));
        bool match = s->next_ < s->steps_.size() && s->steps_[s->next_].kind == Script::Step::Message;
        if (match) {
            step = s->steps_[s->next_++];
        } else {
            std::string expected =
                s->next_ < s->steps_.size() ? s->steps_[s->next_].describe() : std::string("nothing more");
            s->m_.unlock();
            fail("unexpected " + messageLine(m) + "; the script expected " + expected);
            s->m_.lock();
            return cancelAnswer(m);
        }
    }
    if (!step.expected.empty() && !contains(m.title, step.expected) && !contains(m.text, step.expected))
        fail("expected a message with \"" + step.expected + "\", got " + messageLine(m));
    int answer = step.answer ? step.answer(m) : 0;
    return answer == 0 ? m.defaultButton : answer;
}

std::optional<std::string> ScriptedDriver::askFile(const FileRequest& r) {
    Script* s = script("file dialog");
    if (!s) return std::nullopt;
    std::unique_lock l(s->m_);
    Shown sh;
    sh.kind = Shown::File;
    sh.text = r.title;
    s->shown_.push_back(std::move(sh));
    if (s->next_ < s->steps_.size() && s->steps_[s->next_].kind == Script::Step::File)
        return s->steps_[s->next_++].fileAnswer;
    l.unlock();
    fail("unexpected file dialog \"" + r.title + "\"");
    return std::nullopt;
}

std::optional<int32_t> ScriptedDriver::askDate(const DateRequest& r) {
    Script* s = script("date dialog");
    if (!s) return std::nullopt;
    std::unique_lock l(s->m_);
    Shown sh;
    sh.kind = Shown::Date;
    sh.text = r.title;
    s->shown_.push_back(std::move(sh));
    if (s->next_ < s->steps_.size() && s->steps_[s->next_].kind == Script::Step::Date)
        return s->steps_[s->next_++].dateAnswer;
    l.unlock();
    fail("unexpected date dialog \"" + r.title + "\"");
    return std::nullopt;
}

void ScriptedDriver::showHelp(const std::string& file, const std::string& topic) {
    if (Script* s = t_script) {
        std::lock_guard l(s->m_);
        Shown sh;
        sh.kind = Shown::Help;
        sh.text = file + "#" + topic;
        s->shown_.push_back(std::move(sh));
    }
}

void ScriptedDriver::beep(Beep) {
    if (Script* s = t_script) {
        std::lock_guard l(s->m_);
        Shown sh;
        sh.kind = Shown::Beep;
        s->shown_.push_back(std::move(sh));
    }
}

void ScriptedDriver::deliver(const report::Document& document, const report::OutputChoice& choice) {
    if (Script* s = t_script) {
        std::lock_guard l(s->m_);
        Shown sh;
        sh.kind = Shown::Output;
        sh.text = document.name;
        sh.pages = static_cast<int>(document.pages.size());
        sh.choice = choice;
        s->shown_.push_back(std::move(sh));
    }
}

}  // namespace dh::ui

namespace dh::ui {

report::PreviewSettings ScriptedDriver::preview(const report::Document& document, const report::OutputChoice& choice) {
    deliver(document, choice);
    report::PreviewSettings s = choice.preview;
    std::function<void(report::PreviewSettings&)> user;
    if (Script* sc = t_script) {
        std::lock_guard l(sc->m_);
        user = sc->preview_;
    }
    if (user) user(s);
    return s;
}

}  // namespace dh::ui
