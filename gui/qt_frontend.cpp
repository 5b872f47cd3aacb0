// The Qt front end of the window engine. See qt_frontend.h.
#include "gui/qt_frontend.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

#include "gui/message_box.h"
#include "gui/report_render.h"
#include "platform/rt/date.h"
#include "platform/rt/paths.h"

namespace dh::gui {

using dh::ui::Control;
using dh::ui::ControlKind;
using dh::ui::Input;
using dh::ui::WindowModel;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QColor colorOf(long rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }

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

// A list's rows paint their own highlight colours when the window gives them.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int SelectedText = Qt::UserRole + 1;
    static constexpr int SelectedBack = Qt::UserRole + 2;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        if (opt.state & QStyle::State_Selected) {
            const QVariant st = index.data(SelectedText), sb = index.data(SelectedBack);
            if (sb.isValid()) opt.palette.setColor(QPalette::Highlight, sb.value<QColor>());
            if (st.isValid()) opt.palette.setColor(QPalette::HighlightedText, st.value<QColor>());
        }
        QStyledItemDelegate::paint(p, opt, index);
    }
};

// The list popup item that saves the list's format under a name the user
// gives (the window engine's caption of it).
constexpr const char* kSaveListFormat = "Save List Format";

// A list column shows its width in characters as that many digits plus
// this padding; a width the user drags is read back the same way.
constexpr int kColumnPadding = 10;
int charWidth(const QWidget* w) { return std::max(1, w->fontMetrics().horizontalAdvance(QLatin1Char('0'))); }

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

QIcon iconNamed(const std::string& name) {
    if (name.empty()) return {};
    try {
        const auto path = dh::rt::mapPath(name);
        if (std::filesystem::exists(path)) return QIcon(qs(path.string()));
    } catch (const std::exception&) {
    }
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

}  // namespace

// ---- one window's widgets ----

class WindowView : public QWidget {
public:
    WindowView(const WindowModel& m, std::function<void(const Input&)> send)
        : send_(std::move(send)) {
        windowId = m.id;
        thread = m.thread;
        parentId = m.parent;
        setObjectName(QString("window%1").arg(m.id));
        setProperty("dhProcedure", qs(m.procedure));
        build(m);
        update(m);
    }

    int windowId = 0, thread = 0, parentId = 0;
    QMdiSubWindow* sub = nullptr;
    bool closingByModel = false;

    QWidget* widgetOf(int id) const {
        auto it = widgets_.find(id);
        return it == widgets_.end() ? nullptr : it->second;
    }

    // Shows the model's state: caption, values, states, rows, focus.
    void update(const WindowModel& m) {
        updating_ = true;
        const QString title = qs(m.caption);
        setWindowTitle(title);
        if (sub) sub->setWindowTitle(title);
        if (status_) {
            QStringList zones;
            for (const auto& z : m.status) zones << qs(z);
            status_->setText(zones.join("   |   "));
            status_->setVisible(!m.status.empty());
        }
        for (const Control& c : m.controls) updateControl(c, findLast(c.id));
        if (m.focus != last_.focus || first_) {
            if (QWidget* w = widgetOf(m.focus)) w->setFocus();
        }
        last_ = m;
        first_ = false;
        updating_ = false;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && !updating_) {
            const int id = o->property("dhControl").toInt();
            if (id && id != last_.focus) {
                last_.focus = id;
                Input in;
                in.kind = Input::Focus;
                in.control = id;
                send_(in);
            }
        }
        if (e->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(e);
            const int id = o->property("dhControl").toInt();
            const Control* c = findLast(id);
            const bool inList = c && c->kind == ControlKind::List;
            const int code = keyCodeOf(ke);
            if (code == dh::ui::key::Esc) {
                Input in;
                in.kind = Input::Close;
                send_(in);
                return true;
            }
            if (code && isAlertKey(code, inList)) {
                if (auto* le = qobject_cast<QLineEdit*>(o)) commitLine(id, le);
                Input in;
                in.kind = Input::Key;
                in.control = id;
                in.keyCode = code;
                send_(in);
                return true;
            }
            if (inList && c) {
                const QString t = ke->text();
                if (ke->key() == Qt::Key_Backspace && !c->locator.empty()) {
                    QString loc = qs(c->locator);
                    loc.chop(1);
                    sendLocator(id, loc);
                    return true;
                }
                if (!t.isEmpty() && t.at(0).isPrint() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                    sendLocator(id, qs(c->locator) + t);
                    return true;
                }
            }
        }
        return QWidget::eventFilter(o, e);
    }

private:
    const Control* findLast(int id) const {
        if (id < 1 || id > static_cast<int>(last_.controls.size())) return nullptr;
        return &last_.controls[static_cast<size_t>(id - 1)];
    }

    void sendLocator(int id, const QString& text) {
        Input in;
        in.kind = Input::Locator;
        in.control = id;
        in.text = text.toStdString();
        send_(in);
    }

    void sendValue(int id, const std::string& text) {
        if (updating_) return;
        Input in;
        in.kind = Input::Value;
        in.control = id;
        in.text = text;
        send_(in);
    }

    // Sends the typed text of an entry unless it is what the model shows
    // (trailing blanks aside): leaving a field unchanged is no input.
    void commitLine(int id, QLineEdit* le) {
        const Control* c = findLast(id);
        const std::string text = le->text().toStdString();
        if (c && withoutTrailingBlanks(c->value) == withoutTrailingBlanks(text)) return;
        if (Control* lc = const_cast<Control*>(c)) lc->value = text;  // not sent twice
        sendValue(id, text);
    }

    void attach(QWidget* w, const Control& c) {
        w->setObjectName(QString("c%1").arg(c.id));
        w->setProperty("dhControl", c.id);
        w->setProperty("dhKind", qs(std::string(dh::ui::kindName(c.kind))));
        w->setProperty("dhName", qs(c.name));
        if (!c.tip.empty()) w->setToolTip(qs(c.tip));
        w->installEventFilter(this);
        widgets_[c.id] = w;
    }

    QFormLayout* form() {
        if (!form_) {
            form_ = new QFormLayout;
            form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            body_->addLayout(form_);
        }
        return form_;
    }

    void addField(QWidget* w, QLabel*& prompt, const Control& c) {
        if (prompt) {
            prompt->setBuddy(w);
            form()->addRow(prompt, w);
            prompt = nullptr;
        } else if (!c.label.empty()) {
            form()->addRow(qs(c.label), w);
        } else {
            form()->addRow(w);
        }
    }

    void build(const WindowModel& m) {
        auto* outer = new QVBoxLayout(this);
        body_ = new QVBoxLayout;
        outer->addLayout(body_, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        QLabel* prompt = nullptr;
        // Where controls go: the window's own body, or the page of a sheet
        // (a control whose sheet has no page widget stays in the body).
        const std::pair<int, int> windowArea{0, -1};
        areas_[windowArea] = {body_, nullptr};
        std::pair<int, int> area = windowArea;
        for (const Control& c : m.controls) {
            std::pair<int, int> wanted{c.sheet, c.page};
            if (!areas_.count(wanted)) wanted = windowArea;
            if (wanted != area) {
                if (prompt) {
                    form()->addRow(prompt);
                    prompt = nullptr;
                }
                areas_[area].form = form_;
                area = wanted;
                body_ = areas_[area].body;
                form_ = areas_[area].form;
            }
            if (prompt && c.kind != ControlKind::Entry && c.kind != ControlKind::Text && c.kind != ControlKind::Spin &&
                c.kind != ControlKind::DropList && c.kind != ControlKind::Combo) {
                form()->addRow(prompt);
                prompt = nullptr;
            }
            switch (c.kind) {
            case ControlKind::Prompt: {
                prompt = new QLabel(qs(c.text), this);
                attach(prompt, c);
                break;
            }
            case ControlKind::Entry: {
                auto* le = new QLineEdit(this);
                attach(le, c);
                connect(le, &QLineEdit::editingFinished, this, [this, le, id = c.id] { commitLine(id, le); });
                connect(le, &QLineEdit::returnPressed, this, [this, id = c.id] {
                    Input in;
                    in.kind = Input::Key;
                    in.control = id;
                    in.keyCode = dh::ui::key::Enter;
                    send_(in);
                });
                addField(le, prompt, c);
                break;
            }
            case ControlKind::Text: {
                auto* te = new QPlainTextEdit(this);
                te->setTabChangesFocus(true);
                attach(te, c);
                te->installEventFilter(new FocusOutSender(te, [this, te, id = c.id] {
                    const Control* lc = findLast(id);
                    const std::string text = te->toPlainText().toStdString();
                    if (lc && lc->value == text) return;
                    sendValue(id, text);
                }));
                addField(te, prompt, c);
                break;
            }
            case ControlKind::String: {
                auto* l = new QLabel(this);
                l->setTextInteractionFlags(Qt::TextSelectableByMouse);
                attach(l, c);
                addField(l, prompt, c);
                break;
            }
            case ControlKind::Button: {
                auto* b = new QPushButton(qs(c.text), this);
                attach(b, c);
                connect(b, &QPushButton::clicked, this, [this, id = c.id] {
                    Input in;
                    in.kind = Input::Press;
                    in.control = id;
                    send_(in);
                });
                if (area == windowArea) buttons->addWidget(b);
                else addField(b, prompt, c);  // a button of its own page
                break;
            }
            case ControlKind::Check: {
                auto* cb = new QCheckBox(qs(c.text), this);
                attach(cb, c);
                connect(cb, &QCheckBox::clicked, this, [this, id = c.id](bool on) { sendValue(id, on ? "1" : "0"); });
                addField(cb, prompt, c);
                break;
            }
            case ControlKind::Option: {
                auto* box = new QGroupBox(qs(c.text), this);
                auto* lay = new QVBoxLayout(box);
                auto* group = new QButtonGroup(box);
                for (size_t i = 0; i < c.choices.size(); ++i) {
                    auto* r = new QRadioButton(qs(c.choices[i]), box);
                    r->setObjectName(QString("c%1_%2").arg(c.id).arg(i));
                    group->addButton(r, static_cast<int>(i));
                    lay->addWidget(r);
                }
                attach(box, c);
                connect(group, &QButtonGroup::idClicked, this, [this, c](int i) {
                    if (i >= 0 && i < static_cast<int>(c.choices.size())) sendValue(c.id, c.choices[size_t(i)]);
                });
                addField(box, prompt, c);
                break;
            }
            case ControlKind::DropList:
            case ControlKind::Combo: {
                auto* cb = new QComboBox(this);
                cb->setEditable(c.kind == ControlKind::Combo);
                attach(cb, c);
                connect(cb, &QComboBox::activated, this, [this, cb, id = c.id](int) {
                    sendValue(id, cb->currentText().toStdString());
                });
                if (cb->lineEdit())
                    connect(cb->lineEdit(), &QLineEdit::editingFinished, this, [this, cb, id = c.id] {
                        const Control* lc = findLast(id);
                        const std::string t = cb->currentText().toStdString();
                        if (lc && withoutTrailingBlanks(lc->value) != withoutTrailingBlanks(t)) sendValue(id, t);
                    });
                addField(cb, prompt, c);
                break;
            }
            case ControlKind::Spin: {
                auto* sb = new QSpinBox(this);
                sb->setRange(c.low, c.high);
                attach(sb, c);
                connect(sb, &QSpinBox::editingFinished, this, [this, sb, id = c.id] {
                    const Control* lc = findLast(id);
                    const std::string t = std::to_string(sb->value());
                    if (lc && QString::fromStdString(lc->value).trimmed().toStdString() != t) sendValue(id, t);
                });
                addField(sb, prompt, c);
                break;
            }
            case ControlKind::List: {
                form_ = nullptr;
                auto* t = new QTableWidget(this);
                t->setSelectionBehavior(QAbstractItemView::SelectRows);
                t->setSelectionMode(QAbstractItemView::SingleSelection);
                t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
                t->verticalHeader()->hide();
                t->horizontalHeader()->setHighlightSections(false);  // captions keep their width
                t->setItemDelegate(new RowDelegate(t));
                t->setContextMenuPolicy(Qt::CustomContextMenu);
                attach(t, c);
                const int id = c.id;
                connect(t, &QTableWidget::currentCellChanged, this, [this, id](int row, int, int prev, int) {
                    if (updating_ || row < 0 || row == prev) return;
                    Input in;
                    in.kind = Input::Row;
                    in.control = id;
                    in.index = row;
                    send_(in);
                });
                connect(t, &QTableWidget::cellDoubleClicked, this, [this, id](int row, int col) {
                    const Control* lc = findLast(id);
                    if (lc && col >= 0 && col < static_cast<int>(lc->columns.size()) && lc->columns[size_t(col)].editable)
                        return;  // edited in place instead
                    Input in;
                    in.kind = Input::DoubleClick;
                    in.control = id;
                    in.index = row;
                    send_(in);
                });
                connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, id](int col) {
                    Input in;
                    in.kind = Input::Header;
                    in.control = id;
                    in.index = col;
                    send_(in);
                });
                // Columns the user widens or narrows: their widths in
                // characters go to the window (it keeps them in its list
                // formats), once the user has stopped dragging.
                auto* columnsTimer = new QTimer(t);
                columnsTimer->setSingleShot(true);
                columnsTimer->setInterval(300);
                connect(t->horizontalHeader(), &QHeaderView::sectionResized, this, [this, columnsTimer] {
                    if (!updating_) columnsTimer->start();
                });
                connect(columnsTimer, &QTimer::timeout, this, [this, t, id] {
                    const int cw = charWidth(t);
                    std::string widths;
                    for (int i = 0; i < t->columnCount(); ++i) {
                        const int chars = std::max(1, (t->columnWidth(i) - kColumnPadding + cw / 2) / cw);
                        widths += (i ? "," : "") + std::to_string(chars);
                    }
                    Input in;
                    in.kind = Input::Columns;
                    in.control = id;
                    in.text = widths;
                    send_(in);
                });
                connect(t, &QTableWidget::itemChanged, this, [this, id](QTableWidgetItem* item) {
                    if (updating_) return;
                    Input in;
                    in.kind = Input::Edit;
                    in.control = id;
                    in.index = item->row();
                    in.keyCode = item->column();
                    in.text = item->text().toStdString();
                    send_(in);
                });
                connect(t, &QWidget::customContextMenuRequested, this, [this, t, id](const QPoint& at) {
                    const Control* lc = findLast(id);
                    if (!lc || lc->popup.empty()) return;
                    QMenu menu(t);
                    for (const auto& item : lc->popup) {
                        if (item.hidden) continue;
                        if (item.text == "-") {
                            menu.addSeparator();
                            continue;
                        }
                        QAction* a = menu.addAction(qs(item.text));
                        a->setEnabled(item.enabled);
                        a->setData(qs(item.text));
                    }
                    if (QAction* chosen = menu.exec(t->viewport()->mapToGlobal(at))) {
                        Input in;
                        in.kind = Input::Popup;
                        in.control = id;
                        in.text = chosen->data().toString().toStdString();
                        // Saving the list's format asks the name it is kept under.
                        if (in.text == kSaveListFormat) {
                            bool ok = false;
                            const QString name =
                                QInputDialog::getText(this, qs(kSaveListFormat), "Name:", QLineEdit::Normal, {}, &ok);
                            if (!ok || name.trimmed().isEmpty()) return;
                            in.text2 = name.trimmed().toStdString();
                        }
                        send_(in);
                    }
                });
                body_->addWidget(t, 1);
                auto* locator = new QLabel(this);
                locator->setObjectName(QString("c%1_locator").arg(id));
                locator->hide();
                body_->addWidget(locator);
                locators_[id] = locator;
                break;
            }
            case ControlKind::Sheet: {
                form_ = nullptr;
                const bool paged = std::any_of(m.controls.begin(), m.controls.end(),
                                               [&](const Control& o) { return o.sheet == c.id; });
                if (paged) {
                    // Tab pages: each page a widget of its own holding its
                    // controls, so only the chosen page's controls show.
                    auto* pages = new QTabWidget(this);
                    for (size_t i = 0; i < c.choices.size(); ++i) {
                        auto* page = new QWidget(pages);
                        page->setObjectName(QString("c%1_page%2").arg(c.id).arg(i));
                        auto* lay = new QVBoxLayout(page);
                        pages->addTab(page, qs(c.choices[i]));
                        areas_[{c.id, static_cast<int>(i)}] = {lay, nullptr};
                    }
                    attach(pages, c);
                    connect(pages, &QTabWidget::currentChanged, this, [this, id = c.id](int i) {
                        if (updating_ || i < 0) return;
                        Input in;
                        in.kind = Input::Tab;
                        in.control = id;
                        in.index = i;
                        send_(in);
                    });
                    body_->addWidget(pages, 1);
                    break;
                }
                auto* tabs = new QTabBar(this);
                for (const auto& tab : c.choices) tabs->addTab(qs(tab));
                attach(tabs, c);
                connect(tabs, &QTabBar::currentChanged, this, [this, id = c.id](int i) {
                    if (updating_ || i < 0) return;
                    Input in;
                    in.kind = Input::Tab;
                    in.control = id;
                    in.index = i;
                    send_(in);
                });
                body_->addWidget(tabs);
                break;
            }
            case ControlKind::Image: {
                auto* l = new QLabel(this);
                l->setAlignment(Qt::AlignCenter);
                attach(l, c);
                addField(l, prompt, c);
                break;
            }
            case ControlKind::Progress: {
                auto* p = new QProgressBar(this);
                attach(p, c);
                addField(p, prompt, c);
                break;
            }
            case ControlKind::Region: {
                auto* f = new QFrame(this);
                f->setFrameShape(QFrame::StyledPanel);
                attach(f, c);
                addField(f, prompt, c);
                break;
            }
            }
        }
        if (prompt) form()->addRow(prompt);
        // Page fields stay at the top of their page.
        for (auto& [key, a] : areas_)
            if (key.first != 0) a.body->addStretch(1);
        body_ = areas_[windowArea].body;
        form_ = areas_[windowArea].form;
        outer->addLayout(buttons);
        status_ = new QLabel(this);
        status_->setObjectName("status");
        status_->hide();
        outer->addWidget(status_);
    }

    // Tells the owner when a widget loses the focus.
    class FocusOutSender : public QObject {
    public:
        FocusOutSender(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::FocusOut) f_();
            return false;
        }

    private:
        std::function<void()> f_;
    };

    void updateControl(const Control& c, const Control* before) {
        QWidget* w = widgetOf(c.id);
        if (!w) return;
        w->setEnabled(c.enabled);
        w->setHidden(c.hidden);
        const bool valueChanged = !before || before->value != c.value;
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
        switch (c.kind) {
        case ControlKind::Prompt: static_cast<QLabel*>(w)->setText(qs(c.text)); break;
        case ControlKind::Entry: {
            // A text picture pads the value with blanks to its width; shown
            // as they are, the cursor would land after them and what the user
            // types would be cut off at the width. The field shows the value
            // without its trailing blanks, and text the user is typing is not
            // overwritten when the window shows itself again unchanged (its
            // timer, for one).
            auto* le = static_cast<QLineEdit*>(w);
            le->setReadOnly(c.readOnly);
            const QString shown = qs(withoutTrailingBlanks(c.value));
            if ((valueChanged || !le->hasFocus()) && le->text() != shown) le->setText(shown);
            break;
        }
        case ControlKind::Text: {
            auto* te = static_cast<QPlainTextEdit*>(w);
            te->setReadOnly(c.readOnly);
            if (valueChanged) te->setPlainText(qs(c.value));
            break;
        }
        case ControlKind::String: static_cast<QLabel*>(w)->setText(qs(c.value)); break;
        case ControlKind::Button: {
            auto* b = static_cast<QPushButton*>(w);
            b->setText(qs(c.text));
            b->setDefault(c.isDefault);
            break;
        }
        case ControlKind::Check: {
            auto* cb = static_cast<QCheckBox*>(w);
            cb->setText(qs(c.text));
            const bool on = c.value == "1";
            cb->setChecked(on);
            cb->setAttribute(Qt::WA_TransparentForMouseEvents, c.readOnly);
            break;
        }
        case ControlKind::Option: {
            auto* box = static_cast<QGroupBox*>(w);
            int i = 0;
            for (QRadioButton* r : box->findChildren<QRadioButton*>()) {
                r->setChecked(i < static_cast<int>(c.choices.size()) && sameText(c.choices[size_t(i)], c.value));
                r->setAttribute(Qt::WA_TransparentForMouseEvents, c.readOnly);
                ++i;
            }
            break;
        }
        case ControlKind::DropList:
        case ControlKind::Combo: {
            auto* cb = static_cast<QComboBox*>(w);
            if (!before || before->choices != c.choices) {
                cb->clear();
                for (const auto& ch : c.choices) cb->addItem(qs(ch));
            }
            int at = -1;
            for (size_t i = 0; i < c.choices.size(); ++i)
                if (sameText(c.choices[i], c.value)) at = static_cast<int>(i);
            if (at >= 0) cb->setCurrentIndex(at);
            else if (cb->isEditable()) cb->setEditText(qs(withoutTrailingBlanks(c.value)));
            else cb->setCurrentIndex(-1);
            break;
        }
        case ControlKind::Spin: {
            auto* sb = static_cast<QSpinBox*>(w);
            sb->setRange(c.low, c.high);
            sb->setReadOnly(c.readOnly);
            if (valueChanged || !sb->hasFocus()) sb->setValue(QString::fromStdString(c.value).trimmed().toInt());
            break;
        }
        case ControlKind::List: updateList(static_cast<QTableWidget*>(w), c, before); break;
        case ControlKind::Sheet: {
            if (auto* pages = qobject_cast<QTabWidget*>(w)) {
                for (size_t i = 0; i < c.choices.size(); ++i) {
                    if (static_cast<int>(i) < pages->count()) pages->setTabText(static_cast<int>(i), qs(c.choices[i]));
                    else pages->addTab(new QWidget(pages), qs(c.choices[i]));
                }
                pages->setCurrentIndex(QString::fromStdString(c.value).toInt());
                break;
            }
            auto* tabs = static_cast<QTabBar*>(w);
            if (!before || before->choices != c.choices) {
                while (tabs->count()) tabs->removeTab(0);
                for (const auto& tab : c.choices) tabs->addTab(qs(tab));
            }
            tabs->setCurrentIndex(QString::fromStdString(c.value).toInt());
            break;
        }
        case ControlKind::Image: {
            if (!valueChanged) break;
            auto* l = static_cast<QLabel*>(w);
            QPixmap pix;
            try {
                if (!c.value.empty()) pix.load(qs(dh::rt::mapPath(c.value).string()));
            } catch (const std::exception&) {
            }
            l->setPixmap(pix);
            break;
        }
        case ControlKind::Progress: {
            auto* p = static_cast<QProgressBar*>(w);
            p->setRange(c.low, c.high);
            p->setValue(QString::fromStdString(c.value).trimmed().toInt());
            break;
        }
        case ControlKind::Region: break;
        }
    }

    static bool sameText(const std::string& a, const std::string& b) {
        auto clip = [](std::string s) {
            while (!s.empty() && s.back() == ' ') s.pop_back();
            s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
            return s;
        };
        return clip(a) == clip(b);
    }

    void updateList(QTableWidget* t, const Control& c, const Control* before) {
        bool hasGroups = false;
        for (const auto& col : c.columns)
            if (!col.group.empty()) hasGroups = true;
        const bool columnsChanged = !before || before->columns.size() != c.columns.size() || first_;
        if (columnsChanged || !before || !sameHeaders(before->columns, c.columns)) {
            t->setColumnCount(static_cast<int>(c.columns.size()));
            QStringList headers;
            std::string lastGroup;
            for (size_t i = 0; i < c.columns.size(); ++i) {
                const auto& col = c.columns[i];
                QString h = qs(col.header);
                if (hasGroups) h = (col.group != lastGroup ? qs(col.group) : QString()) + "\n" + h;
                lastGroup = col.group;
                headers << h;
            }
            t->setHorizontalHeaderLabels(headers);
            for (size_t i = 0; i < c.columns.size(); ++i) {
                const auto& col = c.columns[i];
                // At least as wide as its header, so that no caption is cut.
                const int headerWidth =
                    t->horizontalHeader()->fontMetrics().horizontalAdvance(headers[int(i)].section('\n', -1));
                if (col.width > 0)
                    t->setColumnWidth(int(i), std::max({24, col.width * charWidth(t) + kColumnPadding,
                                                        headerWidth + kColumnPadding + 6}));
                t->horizontalHeader()->setSectionResizeMode(
                    int(i), col.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
                if (!col.tip.empty()) t->horizontalHeaderItem(int(i))->setToolTip(qs(col.tip));
            }
        }
        t->setRowCount(static_cast<int>(c.rows.size()));
        std::vector<int> iconColumns;
        for (size_t i = 0; i < c.columns.size(); ++i)
            if (c.columns[i].icon) iconColumns.push_back(static_cast<int>(i));
        for (size_t r = 0; r < c.rows.size(); ++r) {
            const auto& row = c.rows[r];
            for (size_t k = 0; k < c.columns.size(); ++k) {
                const auto& col = c.columns[k];
                auto* item = t->item(int(r), int(k));
                if (!item) {
                    item = new QTableWidgetItem;
                    t->setItem(int(r), int(k), item);
                }
                item->setText(k < row.cells.size() ? qs(row.cells[k]) : QString());
                item->setTextAlignment((col.align == 'R' ? Qt::AlignRight : col.align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
                Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
                if (col.editable && !c.readOnly) flags |= Qt::ItemIsEditable;
                item->setFlags(flags);
                std::string icon;
                if (col.icon) {
                    if (row.icons.size() == c.columns.size()) icon = row.icons[k];
                    else {
                        const auto at = std::find(iconColumns.begin(), iconColumns.end(), int(k)) - iconColumns.begin();
                        if (size_t(at) < row.icons.size()) icon = row.icons[size_t(at)];
                    }
                }
                item->setIcon(iconNamed(icon));
                item->setData(Qt::UserRole + 3, qs(icon));
                const bool paint = col.colored || !hasColoredColumns(c);
                item->setData(Qt::ForegroundRole, paint && row.colors.text != dh::ui::kDefaultColor
                                                      ? QVariant(colorOf(row.colors.text)) : QVariant());
                item->setData(Qt::BackgroundRole, paint && row.colors.back != dh::ui::kDefaultColor
                                                      ? QVariant(colorOf(row.colors.back)) : QVariant());
                item->setData(RowDelegate::SelectedText, paint && row.colors.selectedText != dh::ui::kDefaultColor
                                                             ? QVariant(colorOf(row.colors.selectedText)) : QVariant());
                item->setData(RowDelegate::SelectedBack, paint && row.colors.selectedBack != dh::ui::kDefaultColor
                                                             ? QVariant(colorOf(row.colors.selectedBack)) : QVariant());
            }
        }
        if (c.selected >= 0 && c.selected < t->rowCount()) t->setCurrentCell(c.selected, std::max(0, t->currentColumn()));
        else t->clearSelection();
        if (QLabel* loc = locators_[c.id]) {
            loc->setText(qs(c.locator));
            loc->setVisible(!c.locator.empty());
        }
    }

    static bool hasColoredColumns(const Control& c) {
        for (const auto& col : c.columns)
            if (col.colored) return true;
        return false;
    }

    static bool sameHeaders(const std::vector<dh::ui::Column>& a, const std::vector<dh::ui::Column>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].header != b[i].header || a[i].group != b[i].group || a[i].width != b[i].width) return false;
        return true;
    }

    std::function<void(const Input&)> send_;
    std::map<int, QWidget*> widgets_;
    std::map<int, QLabel*> locators_;
    QVBoxLayout* body_ = nullptr;
    QFormLayout* form_ = nullptr;
    // The body and field layout of the window ({0, -1}) and of each tab page
    // ({sheet id, page}); used while the widgets are made.
    struct Area {
        QVBoxLayout* body = nullptr;
        QFormLayout* form = nullptr;
    };
    std::map<std::pair<int, int>, Area> areas_;
    QLabel* status_ = nullptr;
    WindowModel last_;
    bool updating_ = false;
    bool first_ = true;
};

// ---- the front end ----

QtFrontEnd::QtFrontEnd(QObject* parent) : QObject(parent) {}

QtFrontEnd::~QtFrontEnd() {
    std::lock_guard lock(qm_);
    for (auto& [id, q] : queues_) {
        std::lock_guard ql(q->m);
        q->gone = true;
        q->cv.notify_all();
    }
}

void QtFrontEnd::setFrame(MainFrame* frame) {
    frame_ = frame;
    if (frame) frame->setToolbarHandler([this](QMdiSubWindow* active, ToolbarButton b) { toolbar(active, b); });
}

void QtFrontEnd::runInMain(const std::function<void()>& f) {
    if (QThread::currentThread() == thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(this, f, Qt::BlockingQueuedConnection);
}

std::shared_ptr<QtFrontEnd::Queue> QtFrontEnd::queueOf(int windowId) {
    std::lock_guard lock(qm_);
    auto& q = queues_[windowId];
    if (!q) q = std::make_shared<Queue>();
    return q;
}

void QtFrontEnd::post(int windowId, const Input& in) {
    std::shared_ptr<Queue> q;
    {
        std::lock_guard lock(qm_);
        auto it = queues_.find(windowId);
        if (it == queues_.end()) return;
        q = it->second;
    }
    std::lock_guard ql(q->m);
    q->inputs.push_back(in);
    q->cv.notify_all();
}

void QtFrontEnd::opened(const WindowModel& model) {
    queueOf(model.id);
    runInMain([&] { openInMain(model); });
}

void QtFrontEnd::openInMain(const WindowModel& model) {
    const int id = model.id;
    auto* view = new WindowView(model, [this, id](const Input& in) { post(id, in); });
    views_[id] = view;
    order_.push_back(id);
    // A called window keeps its caller from taking input until it closes.
    if (auto it = views_.find(model.parent); model.parent && it != views_.end()) it->second->setEnabled(false);
    const auto& g = model.geometry;
    if (frame_) {
        QMdiSubWindow* sub = frame_->mdiArea()->addSubWindow(view);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        view->sub = sub;
        sub->setWindowTitle(view->windowTitle());
        sub->installEventFilter(this);
        sub->setProperty("dhWindow", id);
        if (g.width > 0 && g.height > 0) sub->setGeometry(g.x, g.y, g.width, g.height);
        else sub->adjustSize();
        if (g.maximised) sub->showMaximized();
        else sub->show();
        frame_->mdiArea()->setActiveSubWindow(sub);
    } else {
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->setProperty("dhWindow", id);
        view->installEventFilter(this);
        if (g.width > 0 && g.height > 0) view->setGeometry(g.x, g.y, g.width, g.height);
        else view->adjustSize();
        view->show();
    }
    auto* timer = new QTimer(view);
    timer->setSingleShot(true);
    timer->setInterval(400);
    timer->setObjectName("geometryTimer");
    connect(timer, &QTimer::timeout, view, [this, view, id] {
        QWidget* w = view->sub ? static_cast<QWidget*>(view->sub) : view;
        Input in;
        in.kind = Input::Geometry;
        in.geometry = {w->x(), w->y(), w->width(), w->height(), w->isMaximized()};
        post(id, in);
    });
    emit windowOpened(id);
}

std::optional<Input> QtFrontEnd::next(const WindowModel& model, int waitMs) {
    const int id = model.id;
    runInMain([&] {
        auto it = views_.find(id);
        if (it != views_.end()) {
            it->second->update(model);
            emit windowUpdated(id);
        }
    });
    auto q = queueOf(id);
    std::unique_lock lock(q->m);
    auto ready = [&] { return !q->inputs.empty() || q->gone; };
    if (waitMs < 0) q->cv.wait(lock, ready);
    else if (waitMs > 0) q->cv.wait_for(lock, std::chrono::milliseconds(waitMs), ready);
    if (!q->inputs.empty()) {
        Input in = q->inputs.front();
        q->inputs.pop_front();
        return in;
    }
    if (q->gone) {
        Input in;
        in.kind = Input::Close;
        return in;
    }
    return std::nullopt;
}

void QtFrontEnd::closed(const WindowModel& model) {
    const int id = model.id;
    runInMain([&] { closeInMain(id); });
    std::lock_guard lock(qm_);
    queues_.erase(id);
}

void QtFrontEnd::closeInMain(int id) {
    auto it = views_.find(id);
    if (it == views_.end()) return;
    WindowView* view = it->second;
    views_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    if (auto p = views_.find(view->parentId); view->parentId && p != views_.end()) {
        p->second->setEnabled(true);
        if (p->second->sub && frame_) frame_->mdiArea()->setActiveSubWindow(p->second->sub);
    }
    view->closingByModel = true;
    if (view->sub) {
        QMdiSubWindow* sub = view->sub;
        sub->removeEventFilter(this);
        if (frame_) frame_->mdiArea()->removeSubWindow(sub);
        sub->deleteLater();
    } else {
        view->removeEventFilter(this);
        view->hide();
        view->deleteLater();
    }
    emit windowClosed(id);
}

bool QtFrontEnd::eventFilter(QObject* o, QEvent* e) {
    const QVariant idv = o->property("dhWindow");
    if (!idv.isValid()) return QObject::eventFilter(o, e);
    const int id = idv.toInt();
    if (e->type() == QEvent::Close) {
        // The close box asks the window thread; the window closes when its
        // procedure says so.
        e->ignore();
        Input in;
        in.kind = Input::Close;
        post(id, in);
        return true;
    }
    if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
        auto it = views_.find(id);
        if (it != views_.end())
            if (auto* t = it->second->findChild<QTimer*>("geometryTimer")) t->start();
    }
    return QObject::eventFilter(o, e);
}

QWidget* QtFrontEnd::windowWidget(int windowId) const {
    auto it = views_.find(windowId);
    return it == views_.end() ? nullptr : it->second;
}

std::vector<int> QtFrontEnd::openWindows() const { return order_; }

bool QtFrontEnd::closeAll() {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Input in;
        in.kind = Input::Close;
        post(*it, in);
    }
    return order_.empty();
}

void QtFrontEnd::dropThreadWindows(int thread) {
    std::vector<int> ids;
    for (const auto& [id, v] : views_)
        if (v->thread == thread) ids.push_back(id);
    for (int id : ids) {
        closeInMain(id);
        std::lock_guard lock(qm_);
        if (auto q = queues_.find(id); q != queues_.end()) {
            std::lock_guard ql(q->second->m);
            q->second->gone = true;
            q->second->cv.notify_all();
            queues_.erase(q);
        }
    }
}

void QtFrontEnd::toolbar(QMdiSubWindow* active, ToolbarButton b) {
    auto* view = active ? dynamic_cast<WindowView*>(active->widget()) : nullptr;
    if (!view) return;
    // Toolbar buttons act on the innermost window of the active one's thread.
    int target = view->windowId;
    for (int id : order_)
        if (views_[id]->thread == view->thread) target = id;
    Input in;
    switch (b) {
    case ToolbarButton::First: in.index = dh::ui::TbFirst; break;
    case ToolbarButton::PriorPage: in.index = dh::ui::TbPageUp; break;
    case ToolbarButton::Prior: in.index = dh::ui::TbPrevious; break;
    case ToolbarButton::Next: in.index = dh::ui::TbNext; break;
    case ToolbarButton::NextPage: in.index = dh::ui::TbPageDown; break;
    case ToolbarButton::Last: in.index = dh::ui::TbLast; break;
    case ToolbarButton::Select: in.index = dh::ui::TbSelect; break;
    case ToolbarButton::Insert: in.index = dh::ui::TbInsert; break;
    case ToolbarButton::Change: in.index = dh::ui::TbChange; break;
    case ToolbarButton::Delete: in.index = dh::ui::TbDelete; break;
    case ToolbarButton::Help: in.index = dh::ui::TbHelp; break;
    case ToolbarButton::Locate:
    case ToolbarButton::History:
        in.kind = Input::Key;
        in.keyCode = b == ToolbarButton::Locate ? dh::ui::key::CtrlL : dh::ui::key::CtrlH;
        post(target, in);
        return;
    }
    in.kind = Input::Toolbar;
    post(target, in);
}

// ---- dialogs ----

int QtFrontEnd::message(const dh::rt::Message& m) {
    int answer = m.defaultButton;
    runInMain([&] { answer = execMessage(m, frame_ ? static_cast<QWidget*>(frame_) : nullptr); });
    return answer;
}

namespace {

// "TXT files|*.txt|All Files|*.*" as Qt's "TXT files (*.txt);;All Files (*.*)".
QString qtFilter(const std::string& masks) {
    const QStringList parts = qs(masks).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return out.join(";;");
}

QString startFolder(const dh::ui::FileRequest& r) {
    try {
        if (!r.folder.empty()) {
            auto p = dh::rt::mapPath(r.folder);
            if (!r.fileName.empty()) p /= r.fileName;
            return qs(p.string());
        }
        if (!r.fileName.empty()) return qs(dh::rt::mapPath(r.fileName).string());
    } catch (const std::exception&) {
    }
    return qs(dh::rt::workingDir().string());
}

}  // namespace

std::optional<std::string> QtFrontEnd::askFile(const dh::ui::FileRequest& r) {
    std::optional<std::string> out;
    runInMain([&] {
        QWidget* parent = frame_ ? static_cast<QWidget*>(frame_) : nullptr;
        QString chosen;
        if (r.folderOnly) chosen = QFileDialog::getExistingDirectory(parent, qs(r.title), startFolder(r));
        else if (r.save) chosen = QFileDialog::getSaveFileName(parent, qs(r.title), startFolder(r), qtFilter(r.masks));
        else chosen = QFileDialog::getOpenFileName(parent, qs(r.title), startFolder(r), qtFilter(r.masks));
        if (!chosen.isEmpty()) out = chosen.toStdString();
    });
    return out;
}

std::optional<int32_t> QtFrontEnd::askDate(const dh::ui::DateRequest& r) {
    std::optional<int32_t> out;
    runInMain([&] {
        QDialog d(frame_ ? static_cast<QWidget*>(frame_) : nullptr);
        d.setWindowTitle(qs(r.title));
        auto* cal = new QCalendarWidget(&d);
        cal->setObjectName("calendar");
        cal->setGridVisible(true);
        if (r.day > 0) {
            const auto ymd = dh::rt::split(r.day);
            cal->setSelectedDate(QDate(ymd.year, ymd.month, ymd.day));
        }
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
        connect(cal, &QCalendarWidget::activated, &d, &QDialog::accept);
        auto* lay = new QVBoxLayout(&d);
        lay->addWidget(cal);
        lay->addWidget(buttons);
        if (d.exec() == QDialog::Accepted) {
            const QDate q = cal->selectedDate();
            out = dh::rt::date(q.month(), q.day(), q.year());
        }
    });
    return out;
}

void QtFrontEnd::showHelp(const std::string& file, const std::string& topic) {
    runInMain([&] {
        QString path;
        try {
            path = qs(dh::rt::mapPath(file).string());
        } catch (const std::exception&) {
        }
        if (!path.isEmpty() && QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
        QMessageBox::information(frame_ ? static_cast<QWidget*>(frame_) : nullptr, "Pomoć",
                                 QString("Pomoć nije instalirana (%1, %2).").arg(qs(file), qs(topic)));
    });
}

void QtFrontEnd::beep(dh::ui::Beep) {
    runInMain([] { QApplication::beep(); });
}

void QtFrontEnd::deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) {
    runInMain([&] {
        QString error;
        QWidget* parent = frame_ ? static_cast<QWidget*>(frame_) : nullptr;
        if (!deliverReport(document, choice, parent, &error)) {
            dh::rt::Message m;
            m.title = "Štampa";
            m.text = error.isEmpty() ? "Izveštaj nije odštampan." : error.toStdString();
            m.icon = dh::rt::Icon::Exclamation;
            execMessage(m, parent);
        }
    });
}

}  // namespace dh::gui
