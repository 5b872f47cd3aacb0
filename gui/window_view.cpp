// The widgets of one open window. See window_view.h.
#include "gui/window_view.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

#include "gui/button_row.h"
#include "gui/control_builders.h"
#include "gui/pair_grid.h"
#include "platform/rt/picture.h"

namespace dh::gui {

using dh::ui::Control;
using dh::ui::ControlKind;
using dh::ui::Input;
using dh::ui::WindowModel;

namespace {

// A Qt key press as the window engine's key code (virtual-key number plus
// modifier bits); 0 for keys the window is not told about.
int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    int code = 0;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) code = dh::ui::key::F1 + (k - Qt::Key_F1);
    else if (k >= Qt::Key_A && k <= Qt::Key_Z) code = 'A' + (k - Qt::Key_A);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9) code = '0' + (k - Qt::Key_0);
    else {
        switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter: code = dh::ui::key::Enter; break;
        case Qt::Key_Escape: code = dh::ui::key::Esc; break;
        case Qt::Key_Insert: code = dh::ui::key::Insert; break;
        case Qt::Key_Delete: code = dh::ui::key::Delete; break;
        case Qt::Key_PageUp: code = dh::ui::key::PageUp; break;
        case Qt::Key_PageDown: code = dh::ui::key::PageDown; break;
        case Qt::Key_Home: code = dh::ui::key::Home; break;
        case Qt::Key_End: code = dh::ui::key::End; break;
        case Qt::Key_Plus: code = dh::ui::key::KeypadPlus; break;
        case Qt::Key_Minus: code = dh::ui::key::KeypadMinus; break;
        case Qt::Key_Left: code = dh::ui::key::Left; break;
        case Qt::Key_Right: code = dh::ui::key::Right; break;
        case Qt::Key_Up: code = dh::ui::key::Up; break;
        case Qt::Key_Down: code = dh::ui::key::Down; break;
        default: return 0;
        }
    }
    const auto mods = e->modifiers();
    if (mods & Qt::ControlModifier) code += dh::ui::key::Ctrl;
    if (mods & Qt::AltModifier) code += dh::ui::key::Alt;
    if (mods & Qt::ShiftModifier) code += dh::ui::key::Shift;
    return code;
}

// Keys that go to the window as alert keys rather than to the widget:
// function keys, Ctrl with a letter or digit, Insert and Delete in lists.
bool isAlertKey(int code, bool inList) {
    const int base = code & 0xFF;
    if (base >= dh::ui::key::F1 && base <= dh::ui::key::F1 + 11) return true;
    if ((code & dh::ui::key::Ctrl) && ((base >= 'A' && base <= 'Z') || (base >= '0' && base <= '9'))) {
        // The clipboard keys stay with the entry fields.
        return !(base == 'C' || base == 'V' || base == 'X' || base == 'A' || base == 'Z');
    }
    if (inList && (base == dh::ui::key::Insert || base == dh::ui::key::Delete || base == dh::ui::key::Enter)) return true;
    return false;
}

// The keys a tree leaves to its window, which moves the chosen row and
// expands and collapses nodes itself (the model stays the one truth).
bool isTreeKey(int code) {
    switch (code) {
    case dh::ui::key::Left:
    case dh::ui::key::Right:
    case dh::ui::key::Ctrl + dh::ui::key::Left:
    case dh::ui::key::Ctrl + dh::ui::key::Right:
    case dh::ui::key::KeypadPlus:
    case dh::ui::key::KeypadMinus:
    case dh::ui::key::Up:
    case dh::ui::key::Down:
    case dh::ui::key::PageUp:
    case dh::ui::key::PageDown:
    case dh::ui::key::Home:
    case dh::ui::key::End: return true;
    default: return false;
    }
}

// The window's fields, scrolled when the window is smaller than they need:
// every control keeps at least its natural (minimum) size instead of being
// squeezed (an option group's buttons pushed out of sight), and otherwise
// the fields fill the window as before (a list takes the height left). The
// contents are sized here rather than by QScrollArea's resizing, which
// would hold a list and its totals at their preferred height. The area wants
// what its contents want, not the few rows a scroll area asks for by default.
class FieldsArea : public QScrollArea {
public:
    FieldsArea(QWidget* parent, QWidget* contents) : QScrollArea(parent) {
        setObjectName("fields");
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);  // the fields take the focus, not the area
        setWidget(contents);
        contents->installEventFilter(this);
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }

protected:
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::Resize) fit();
        return QScrollArea::viewportEvent(e);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == widget() && e->type() == QEvent::LayoutRequest) fit();
        return QScrollArea::eventFilter(o, e);
    }

private:
    void fit() { widget()->resize(viewport()->size().expandedTo(widget()->minimumSizeHint())); }
};

}  // namespace

WindowView::WindowView(const WindowModel& m, std::function<void(const Input&)> send) : send_(std::move(send)) {
    windowId = m.id;
    thread = m.thread;
    parentId = m.parent;
    setObjectName(QString("window%1").arg(m.id));
    setProperty("dhProcedure", qs(m.procedure));
    build(m);
    update(m);
}

QWidget* WindowView::widgetOf(int id) const {
    auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

const Control* WindowView::shown(int id) const {
    if (id < 1 || id > static_cast<int>(last_.controls.size())) return nullptr;
    return &last_.controls[static_cast<size_t>(id - 1)];
}

void WindowView::update(const WindowModel& m) {
    updating_ = true;
    const QString title = qs(m.caption);
    setWindowTitle(title);
    if (sub) sub->setWindowTitle(title);
    showStatus(m.status);
    WindowModel before = std::move(last_);
    last_ = m;
    answered_ = std::move(sent_);
    sent_.clear();
    for (const Control& c : m.controls) {
        const Control* b = c.id >= 1 && c.id <= static_cast<int>(before.controls.size())
                               ? &before.controls[static_cast<size_t>(c.id - 1)]
                               : nullptr;
        showControl(c, b);
    }
    // The focus follows the window only where the window moved it; a
    // leaving field hands its typed text over (the model above is already
    // the one it is compared with).
    if (first_ || m.focusMoves != before.focusMoves) {
        if (QWidget* w = widgetOf(m.focus)) {
            userFocus_ = m.focus;
            if (!first_) askedFocus_ = m.focus;
            w->setFocus();
        }
    }
    if (first_) widenGrids();
    first_ = false;
    updating_ = false;
    answered_.clear();
}

// A run of shown values opens as wide as what stands above or below it (a
// list, once it shows its columns), within the screen.
void WindowView::widenGrids() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableSize().width() : 1024;
    for (auto& [grid, body] : grids_) {
        int wanted = 0;
        for (int i = 0; i < body->count(); ++i)
            if (QLayoutItem* item = body->itemAt(i); item && item->layout() != grid)
                wanted = std::max(wanted, item->sizeHint().width());
        grid->setPreferredWidth(std::min(wanted, screenWidth));
    }
}

QSize WindowView::sizeHint() const { return QWidget::sizeHint().expandedTo(minimumSize()); }

int WindowView::wrapHeight(int width) const {
    if (!buttons_ || !lower_) return 0;
    const QMargins m = lower_->contentsMargins();
    return std::max(0, buttons_->heightForWidth(width - m.left() - m.right()) - buttons_->sizeHint().height());
}

void WindowView::showStatus(std::vector<std::string> zones) {
    if (!status_) return;
    QStringList shown;
    for (const auto& z : zones) shown << qs(z);
    status_->setText(shown.join("   |   "));
    status_->setVisible(!zones.empty());
}

// A progress window's elapsed time, counted here from when its work started:
// the window thread shows it only between steps, and one step may be a long
// statement.
void WindowView::tickElapsed() {
    if (!last_.startedMs || last_.status.empty()) return;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    std::vector<std::string> zones = last_.status;
    zones[0] = dh::rt::format(static_cast<long long>((now - last_.startedMs) / 10) + 1, "@t4");
    showStatus(zones);
}

std::optional<std::string> WindowView::answered(int id) const {
    auto it = answered_.find(id);
    if (it == answered_.end()) return std::nullopt;
    return it->second;
}

void WindowView::showControl(const Control& c, const Control* before) {
    QWidget* w = widgetOf(c.id);
    if (!w) return;
    w->setEnabled(c.enabled);
    w->setHidden(c.hidden);
    if (c.textColor != dh::ui::kDefaultColor || c.backColor != dh::ui::kDefaultColor) {
        QPalette pal = w->palette();
        if (c.textColor != dh::ui::kDefaultColor) {
            pal.setColor(QPalette::WindowText, colorOf(c.textColor));
            pal.setColor(QPalette::Text, colorOf(c.textColor));
            pal.setColor(QPalette::ButtonText, colorOf(c.textColor));
        }
        if (c.backColor != dh::ui::kDefaultColor) {
            pal.setColor(QPalette::Base, colorOf(c.backColor));
            pal.setColor(QPalette::Window, colorOf(c.backColor));
            w->setAutoFillBackground(true);
        }
        w->setPalette(pal);
    }
    builderOf(c.kind).show(*this, w, c, before);
}

void WindowView::send(const Input& in) {
    if (in.kind != Input::Value && in.kind != Input::Focus && in.kind != Input::Columns &&
        in.kind != Input::Geometry)
        commitPending();
    send_(in);
}

void WindowView::sendValue(int id, const std::string& text) {
    const Control* c = shown(id);
    if (c && withoutTrailingBlanks(c->value) == withoutTrailingBlanks(text)) return;
    // Sent once until the window shows itself again.
    if (auto it = sent_.find(id); it != sent_.end() && it->second == text) return;
    sent_[id] = text;
    Input in;
    in.kind = Input::Value;
    in.control = id;
    in.text = text;
    send_(in);
}

void WindowView::commitPendingOf(int id) {
    const Control* c = shown(id);
    QWidget* w = widgetOf(id);
    if (!c || !w) return;
    if (auto text = builderOf(c->kind).pending(w, *c)) sendValue(id, *text);
}

void WindowView::commitPending() {
    // The field the user is in first, then any other holding typed text.
    if (userFocus_) commitPendingOf(userFocus_);
    for (const auto& [id, w] : widgets_)
        if (id != userFocus_) commitPendingOf(id);
}

bool WindowView::eventFilter(QObject* o, QEvent* e) {
    const int id = o->property("dhControl").toInt();
    if (e->type() == QEvent::FocusOut && id) commitPendingOf(id);
    if (e->type() == QEvent::FocusIn && id) {
        // A field taking the focus is scrolled into sight.
        if (fields_ && fields_->isAncestorOf(static_cast<QWidget*>(o)))
            fields_->ensureWidgetVisible(static_cast<QWidget*>(o));
        // The focus the window asked for stays where it is until the user
        // moves it: Qt giving the focus back to an older widget when the
        // window is activated again (after a message box) does not count.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        const bool byUser = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                            reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        if (byUser) {
            askedFocus_ = 0;
        } else if (askedFocus_ && askedFocus_ != id && !updating_) {
            if (QWidget* asked = widgetOf(askedFocus_); asked && asked->isVisible() && asked->isEnabled()) {
                QMetaObject::invokeMethod(asked, [asked] { asked->setFocus(); }, Qt::QueuedConnection);
                return QWidget::eventFilter(o, e);
            }
        }
        userFocus_ = id;
        if (!updating_ && id != last_.focus) {
            last_.focus = id;
            Input in;
            in.kind = Input::Focus;
            in.control = id;
            send(in);
        }
    }
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        const Control* c = shown(id);
        const bool inTree = c && c->kind == ControlKind::Tree;
        const bool inList = c && (c->kind == ControlKind::List || inTree);
        const int code = keyCodeOf(ke);
        if (code == dh::ui::key::Esc) {
            Input in;
            in.kind = Input::Close;
            send(in);
            return true;
        }
        if (code && (isAlertKey(code, inList) || (inTree && isTreeKey(code)))) {
            Input in;
            in.kind = Input::Key;
            in.control = id;
            in.keyCode = code;
            send(in);
            return true;
        }
        if (inList && !inTree && c) {
            const QString t = ke->text();
            Input in;
            in.kind = Input::Locator;
            in.control = id;
            if (ke->key() == Qt::Key_Backspace && !c->locator.empty()) {
                QString loc = qs(c->locator);
                loc.chop(1);
                in.text = loc.toStdString();
                send(in);
                return true;
            }
            if (!t.isEmpty() && t.at(0).isPrint() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                in.text = (qs(c->locator) + t).toStdString();
                send(in);
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

void WindowView::attach(QWidget* w, const Control& c) {
    w->setObjectName(QString("c%1").arg(c.id));
    w->setProperty("dhControl", c.id);
    w->setProperty("dhKind", qs(std::string(dh::ui::kindName(c.kind))));
    w->setProperty("dhName", qs(c.name));
    if (!c.tip.empty()) w->setToolTip(qs(c.tip));
    if (c.skip) w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() & ~Qt::TabFocus));
    w->installEventFilter(this);
    widgets_[c.id] = w;
}

void WindowView::holdPrompt(QLabel* prompt) {
    if (rowId_) {
        rowItems_.push_back(prompt);
        rowPrompt_ = prompt;
        return;
    }
    flushPrompt();
    prompt_ = prompt;
}

// A control of the line being filled: after its prompt (or its label, for a
// kind that takes one); an entry as wide as its picture.
void WindowView::addToRow(QWidget* w, const Control& c) {
    const bool takesPrompt = builderOf(c.kind).takesPrompt();
    if (rowPrompt_ && takesPrompt) {
        rowPrompt_->setBuddy(w);
    } else if (takesPrompt && !c.label.empty()) {
        rowItems_.push_back(new QLabel(qs(c.label), this));
    }
    rowPrompt_ = nullptr;
    if (auto* le = qobject_cast<QLineEdit*>(w); le && !c.picture.empty()) {
        try {
            const int chars = std::max(2, int(dh::rt::pictureWidth(c.picture)));
            le->setFixedWidth(chars * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 16);
        } catch (const dh::rt::PictureError&) {
        }
    }
    // A button in a line is as wide as its text (a lookup's "..." stays
    // small beside its code).
    if (auto* b = qobject_cast<QPushButton*>(w))
        b->setFixedWidth(std::max(b->fontMetrics().horizontalAdvance(qs(c.text)) + 24, 32));
    rowItems_.push_back(w);
}

// The line's widgets side by side, as one row of the fields' form: a
// leading prompt stands in the prompts' column, the rest after it, packed
// to the left.
void WindowView::flushRow() {
    rowPrompt_ = nullptr;
    if (rowItems_.empty()) return;
    std::vector<QWidget*> items = std::move(rowItems_);
    rowItems_.clear();
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    auto* lead = qobject_cast<QLabel*>(items.front());
    if (lead && lead->property("dhKind").toString() != "prompt") lead = nullptr;
    for (size_t i = lead ? 1 : 0; i < items.size(); ++i) line->addWidget(items[i]);
    line->addStretch(1);
    if (lead) fieldForm()->addRow(lead, line);
    else fieldForm()->addRow(line);
}

void WindowView::flushPrompt() {
    if (!prompt_) return;
    flushPairs();
    fieldForm()->addRow(prompt_);
    prompt_ = nullptr;
}

// The form of field rows being filled, started below what the body holds.
QFormLayout* WindowView::fieldForm() {
    if (!form_) {
        form_ = new QFormLayout;
        form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        body_->addLayout(form_);
    }
    return form_;
}

// A run of two or more shown values with prompts goes into a grid of its
// own, side by side; a lone one is a row of the fields' form.
void WindowView::flushPairs() {
    if (pairs_.empty()) return;
    std::vector<Pair> run = std::move(pairs_);
    pairs_.clear();
    if (run.size() == 1) {
        fieldForm()->addRow(run[0].prompt, run[0].value);
        return;
    }
    auto* grid = new PairGrid;
    for (const Pair& p : run) grid->addPair(p.prompt, p.value, p.width);
    body_->addLayout(grid);
    grids_.emplace_back(grid, body_);
    form_ = nullptr;  // fields after the run start a form below it
}

void WindowView::addField(QWidget* w, const Control& c) {
    if (rowId_) {
        addToRow(w, c);
        return;
    }
    if (c.kind == ControlKind::String && (prompt_ || !c.label.empty())) {
        QLabel* prompt = prompt_ ? prompt_ : new QLabel(qs(c.label), this);
        prompt_ = nullptr;
        prompt->setBuddy(w);
        // The value's column holds its picture's width; numbers stand right.
        int width = 0;
        try {
            if (!c.picture.empty())
                width = int(dh::rt::pictureWidth(c.picture)) * fontMetrics().horizontalAdvance(QLatin1Char('0')) + 4;
        } catch (const dh::rt::PictureError&) {
        }
        const size_t at = !c.picture.empty() && c.picture[0] == '@' ? 1 : 0;
        if (auto* label = qobject_cast<QLabel*>(w); label && c.picture.size() > at &&
                                                   (c.picture[at] == 'n' || c.picture[at] == 'N'))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pairs_.push_back({prompt, w, width});
        return;
    }
    flushPairs();
    QFormLayout* form = fieldForm();
    if (prompt_) {
        prompt_->setBuddy(w);
        form->addRow(prompt_, w);
        prompt_ = nullptr;
    } else if (!c.label.empty()) {
        form->addRow(qs(c.label), w);
    } else {
        form->addRow(w);
    }
}

void WindowView::addWide(QWidget* w, int stretch) {
    flushRow();
    flushPairs();
    form_ = nullptr;
    body_->addWidget(w, stretch);
}

void WindowView::addButton(QWidget* w, const Control& c) {
    if (rowId_) addToRow(w, c);
    else if (onPage_) addField(w, c);  // a button of its own page
    else {
        buttons_->addWidget(w);
        barButtons_.push_back(c.id);
    }
}

// Tab follows the window's own order of its controls rather than the order
// Qt made the widgets in, with the buttons of the row below the window last.
// A control the window leaves out of the chain (skip) was taken out when it
// was attached; hidden and disabled widgets Qt passes over by itself.
void WindowView::chainTabs(const WindowModel& m) {
    std::vector<QWidget*> chain, bar;
    auto take = [](std::vector<QWidget*>& into, QWidget* w) {
        if (w->focusPolicy() & Qt::TabFocus) {
            into.push_back(w);
            return;
        }
        // A group (an option box) is passed through its own buttons.
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->focusPolicy() & Qt::TabFocus) into.push_back(child);
    };
    for (const Control& c : m.controls) {
        QWidget* w = widgetOf(c.id);
        if (!w || c.skip) continue;
        const bool onBar = std::find(barButtons_.begin(), barButtons_.end(), c.id) != barButtons_.end();
        take(onBar ? bar : chain, w);
    }
    chain.insert(chain.end(), bar.begin(), bar.end());
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void WindowView::addPage(int sheet, int page, QVBoxLayout* layout) { areas_[{sheet, page}] = {layout, nullptr}; }

void WindowView::build(const WindowModel& m) {
    // The fields scroll across the whole window; the buttons and the status
    // below them keep the window's margins and stay in sight. The fields'
    // margins are the window's, so that they stand where they would
    // without the scroll area.
    auto* outer = new QVBoxLayout(this);
    const QMargins margins = outer->contentsMargins();
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content->setObjectName("fieldsContent");
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    fields_ = new FieldsArea(this, content);
    outer->addWidget(fields_, 1);
    lower_ = new QVBoxLayout;
    lower_->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    outer->addLayout(lower_);
    buttons_ = new ButtonRow;
    // Where controls go: the window's own body, or the page of a sheet (a
    // control whose sheet has no page widget stays in the body).
    const std::pair<int, int> windowArea{0, -1};
    areas_[windowArea] = {body_, nullptr};
    std::pair<int, int> area = windowArea;
    for (const Control& c : m.controls) {
        std::pair<int, int> wanted{c.sheet, c.page};
        if (!areas_.count(wanted)) wanted = windowArea;
        if (wanted != area || c.row != rowId_) {
            flushRow();
            flushPrompt();
            flushPairs();
            rowId_ = c.row;
        }
        if (wanted != area) {
            areas_[area].form = form_;
            area = wanted;
            body_ = areas_[area].body;
            form_ = areas_[area].form;
            onPage_ = area != windowArea;
        }
        const ControlBuilder& builder = builderOf(c.kind);
        if (c.kind != ControlKind::Prompt && !builder.takesPrompt()) flushPrompt();
        builder.make(*this, c, m);
    }
    flushRow();
    rowId_ = 0;
    flushPrompt();
    flushPairs();
    // Page fields stay at the top of their page.
    for (auto& [key, a] : areas_)
        if (key.first != 0) a.body->addStretch(1);
    body_ = areas_[windowArea].body;
    form_ = areas_[windowArea].form;
    onPage_ = false;
    lower_->addLayout(buttons_);
    chainTabs(m);
    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->hide();
    lower_->addWidget(status_);
    if (m.progress) {
        // A progress window is wide enough for its caption, the title bar's
        // buttons beside it, and the elapsed time with a step text.
        constexpr int kProgressWidth = 360, kTitleButtons = 120;
        setMinimumWidth(std::max(kProgressWidth, fontMetrics().horizontalAdvance(qs(m.caption)) + kTitleButtons));
        auto* clock = new QTimer(this);
        clock->setObjectName("elapsedTimer");
        clock->setInterval(500);
        connect(clock, &QTimer::timeout, this, [this] { tickElapsed(); });
        clock->start();
    }
}

}  // namespace dh::gui
