// The builders of the kinds of controls but the list and the tree
// (list_builder.cpp). See
// control_builders.h.
#include "gui/control_builders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/button_icons.h"
#include "gui/window_view.h"
#include "platform/rt/paths.h"
#include "platform/rt/picture.h"

namespace dh::gui {

using dh::ui::Control;
using dh::ui::ControlKind;
using dh::ui::Input;
using dh::ui::WindowModel;

QString qs(const std::string& s) { return QString::fromStdString(s); }

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

QColor colorOf(long rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }

const ControlBuilder& listBuilder();  // list_builder.cpp
const ControlBuilder& treeBuilder();  // list_builder.cpp
const ControlBuilder& richTextBuilder();  // rich_text_editor.cpp

namespace {

// Choice texts compare without trailing blanks and access-key marks.
bool sameText(const std::string& a, const std::string& b) {
    auto clip = [](std::string s) {
        s = withoutTrailingBlanks(std::move(s));
        s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
        return s;
    };
    return clip(a) == clip(b);
}

// Typed text that differs from what the window shows.
std::optional<std::string> differing(const std::string& typed, const Control& shown) {
    if (withoutTrailingBlanks(typed) == withoutTrailingBlanks(shown.value)) return std::nullopt;
    return typed;
}

class PromptBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* prompt = new QLabel(qs(c.text), &v);
        v.attach(prompt, c);
        v.holdPrompt(prompt);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control*) const override {
        static_cast<QLabel*>(w)->setText(qs(c.text));
    }
};

// A typed value under a picture. A text picture holds no more characters
// than it shows, so the field takes no more.
class EntryBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* le = new QLineEdit(&v);
        v.attach(le, c);
        try {
            const std::string p = c.picture;
            const size_t at = !p.empty() && p[0] == '@' ? 1 : 0;
            if (p.size() > at && (p[at] == 's' || p[at] == 'S')) le->setMaxLength(int(dh::rt::pictureWidth(p)));
        } catch (const dh::rt::PictureError&) {
        }
        const int id = c.id;
        QObject::connect(le, &QLineEdit::editingFinished, &v, [&v, le, id] { v.sendValue(id, le->text().toStdString()); });
        QObject::connect(le, &QLineEdit::returnPressed, &v, [&v, id] {
            Input in;
            in.kind = Input::Key;
            in.control = id;
            in.keyCode = dh::ui::key::Enter;
            v.send(in);  // the typed text first
        });
        v.addField(le, c);
    }
    // A text picture pads the value with blanks to its width; shown as they
    // are, the cursor would land after them and what the user types would
    // be cut off at the width. The field shows the value without its
    // trailing blanks, and text the user is typing is not overwritten when
    // the window shows itself again unchanged (its timer, for one). Text the
    // window refused goes back to the value it kept, unless the user has
    // typed on since.
    void show(WindowView& v, QWidget* w, const Control& c, const Control* before) const override {
        auto* le = static_cast<QLineEdit*>(w);
        le->setReadOnly(c.readOnly);
        const bool valueChanged = !before || before->value != c.value;
        const QString text = qs(withoutTrailingBlanks(c.value));
        const auto sent = v.answered(c.id);
        const bool refused = sent && le->text().toStdString() == *sent;
        if ((valueChanged || refused || !le->hasFocus()) && le->text() != text) le->setText(text);
    }
    std::optional<std::string> pending(QWidget* w, const Control& shown) const override {
        auto* le = static_cast<QLineEdit*>(w);
        if (le->isReadOnly()) return std::nullopt;
        return differing(le->text().toStdString(), shown);
    }
    bool takesPrompt() const override { return true; }
};

class TextBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* te = new QPlainTextEdit(&v);
        te->setTabChangesFocus(true);
        v.attach(te, c);  // leaving it hands the text over
        v.addField(te, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control* before) const override {
        auto* te = static_cast<QPlainTextEdit*>(w);
        te->setReadOnly(c.readOnly);
        if (!before || before->value != c.value) te->setPlainText(qs(c.value));
    }
    std::optional<std::string> pending(QWidget* w, const Control& shown) const override {
        auto* te = static_cast<QPlainTextEdit*>(w);
        const std::string text = te->toPlainText().toStdString();
        if (te->isReadOnly() || text == shown.value) return std::nullopt;
        return text;
    }
    bool takesPrompt() const override { return true; }
};

class StringBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* l = new QLabel(&v);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v.attach(l, c);
        v.addField(l, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control*) const override {
        static_cast<QLabel*>(w)->setText(qs(c.value));
    }
    // A prompt in front of a shown value labels it in the same row.
    bool takesPrompt() const override { return true; }
};

// A button; one the window names by an icon file shows that icon (with the
// window's tool tip), or the name without its extension when it has none.
class ButtonBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* b = new QPushButton(&v);
        v.attach(b, c);
        QObject::connect(b, &QPushButton::clicked, &v, [&v, id = c.id] {
            Input in;
            in.kind = Input::Press;
            in.control = id;
            v.send(in);
        });
        v.addButton(b, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control* before) const override {
        auto* b = static_cast<QPushButton*>(w);
        if (!before || before->text != c.text) {
            const QIcon icon = iconForName(c.text);
            b->setIcon(icon);
            b->setText(!icon.isNull() ? QString() : isIconName(c.text) ? captionForIconName(c.text) : qs(c.text));
        }
        b->setDefault(c.isDefault);
    }
};

class CheckBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* cb = new QCheckBox(qs(c.text), &v);
        v.attach(cb, c);
        QObject::connect(cb, &QCheckBox::clicked, &v, [&v, id = c.id](bool on) { v.sendValue(id, on ? "1" : "0"); });
        v.addField(cb, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control*) const override {
        auto* cb = static_cast<QCheckBox*>(w);
        cb->setText(qs(c.text));
        cb->setChecked(c.value == "1");
        cb->setAttribute(Qt::WA_TransparentForMouseEvents, c.readOnly);
    }
};

class OptionBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        // In a line of controls the group's text and its radios stand side
        // by side, without a frame, as high as the line's entries.
        auto* box = new QGroupBox(c.row ? QString() : qs(c.text), &v);
        QBoxLayout* lay = nullptr;
        if (c.row) {
            box->setFlat(true);
            box->setStyleSheet("QGroupBox { border: 0; margin: 0; padding: 0; }");
            lay = new QHBoxLayout(box);
            lay->setContentsMargins(0, 0, 0, 0);
            lay->addWidget(new QLabel(qs(c.text), box));
        } else {
            lay = new QVBoxLayout(box);
        }
        auto* group = new QButtonGroup(box);
        for (size_t i = 0; i < c.choices.size(); ++i) {
            auto* r = new QRadioButton(qs(c.choices[i]), box);
            r->setObjectName(QString("c%1_%2").arg(c.id).arg(i));
            group->addButton(r, static_cast<int>(i));
            lay->addWidget(r);
        }
        v.attach(box, c);
        QObject::connect(group, &QButtonGroup::idClicked, &v, [&v, id = c.id, choices = c.choices](int i) {
            if (i >= 0 && i < static_cast<int>(choices.size())) v.sendValue(id, choices[size_t(i)]);
        });
        v.addField(box, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control*) const override {
        int i = 0;
        for (QRadioButton* r : static_cast<QGroupBox*>(w)->findChildren<QRadioButton*>()) {
            r->setChecked(i < static_cast<int>(c.choices.size()) && sameText(c.choices[size_t(i)], c.value));
            r->setAttribute(Qt::WA_TransparentForMouseEvents, c.readOnly);
            ++i;
        }
    }
};

// A drop list, and a combo that also takes typed text.
class ChoiceBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* cb = new QComboBox(&v);
        cb->setEditable(c.kind == ControlKind::Combo);
        v.attach(cb, c);
        const int id = c.id;
        QObject::connect(cb, &QComboBox::activated, &v, [&v, cb, id](int) { v.sendValue(id, cb->currentText().toStdString()); });
        if (cb->lineEdit())
            QObject::connect(cb->lineEdit(), &QLineEdit::editingFinished, &v,
                             [&v, cb, id] { v.sendValue(id, cb->currentText().toStdString()); });
        v.addField(cb, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control* before) const override {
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
    }
    std::optional<std::string> pending(QWidget* w, const Control& shown) const override {
        auto* cb = static_cast<QComboBox*>(w);
        if (!cb->isEditable()) return std::nullopt;
        return differing(cb->currentText().toStdString(), shown);
    }
    bool takesPrompt() const override { return true; }
};

class SpinBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* sb = new QSpinBox(&v);
        sb->setRange(c.low, c.high);
        v.attach(sb, c);
        QObject::connect(sb, &QSpinBox::editingFinished, &v,
                         [&v, sb, id = c.id] { v.sendValue(id, std::to_string(sb->value())); });
        v.addField(sb, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control* before) const override {
        auto* sb = static_cast<QSpinBox*>(w);
        sb->setRange(c.low, c.high);
        sb->setReadOnly(c.readOnly);
        if (!before || before->value != c.value || !sb->hasFocus()) sb->setValue(qs(c.value).trimmed().toInt());
    }
    std::optional<std::string> pending(QWidget* w, const Control& shown) const override {
        auto* sb = static_cast<QSpinBox*>(w);
        const std::string typed = std::to_string(sb->value());
        if (sb->isReadOnly() || qs(shown.value).trimmed().toStdString() == typed) return std::nullopt;
        return typed;
    }
    bool takesPrompt() const override { return true; }
};

// Tabs. A sheet whose pages hold controls is a tab widget with a page per
// tab, so that only the chosen page's controls show; a sheet without pages
// (a list's sort tabs) is a plain tab bar.
class SheetBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel& m) const override {
        const bool paged = std::any_of(m.controls.begin(), m.controls.end(), [&](const Control& o) { return o.sheet == c.id; });
        const int id = c.id;
        auto choose = [&v, id](int i) {
            if (v.updating() || i < 0) return;
            Input in;
            in.kind = Input::Tab;
            in.control = id;
            in.index = i;
            v.send(in);
        };
        if (paged) {
            auto* pages = new QTabWidget(&v);
            for (size_t i = 0; i < c.choices.size(); ++i) {
                auto* page = new QWidget(pages);
                page->setObjectName(QString("c%1_page%2").arg(c.id).arg(i));
                auto* lay = new QVBoxLayout(page);
                pages->addTab(page, qs(c.choices[i]));
                v.addPage(c.id, static_cast<int>(i), lay);
            }
            v.attach(pages, c);
            QObject::connect(pages, &QTabWidget::currentChanged, &v, choose);
            v.addWide(pages, 1);
            return;
        }
        auto* tabs = new QTabBar(&v);
        for (const auto& tab : c.choices) tabs->addTab(qs(tab));
        v.attach(tabs, c);
        QObject::connect(tabs, &QTabBar::currentChanged, &v, choose);
        v.addWide(tabs);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control* before) const override {
        const int index = qs(c.value).toInt();
        if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            for (size_t i = 0; i < c.choices.size(); ++i) {
                if (static_cast<int>(i) < pages->count()) pages->setTabText(static_cast<int>(i), qs(c.choices[i]));
                else pages->addTab(new QWidget(pages), qs(c.choices[i]));
            }
            pages->setCurrentIndex(index);
            return;
        }
        auto* tabs = static_cast<QTabBar*>(w);
        if (!before || before->choices != c.choices) {
            while (tabs->count()) tabs->removeTab(0);
            for (const auto& tab : c.choices) tabs->addTab(qs(tab));
        }
        tabs->setCurrentIndex(index);
    }
};

class ImageBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* l = new QLabel(&v);
        l->setAlignment(Qt::AlignCenter);
        v.attach(l, c);
        v.addField(l, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control* before) const override {
        if (before && before->value == c.value) return;
        QPixmap pix;
        try {
            if (!c.value.empty()) pix.load(qs(dh::rt::mapPath(c.value).string()));
        } catch (const std::exception&) {
            // A path that cannot be mapped shows no picture.
        }
        static_cast<QLabel*>(w)->setPixmap(pix);
    }
};

class ProgressBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* p = new QProgressBar(&v);
        v.attach(p, c);
        v.addField(p, c);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control*) const override {
        auto* p = static_cast<QProgressBar*>(w);
        p->setRange(c.low, c.high);
        p->setValue(qs(c.value).trimmed().toInt());
    }
};

class RegionBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* f = new QFrame(&v);
        f->setFrameShape(QFrame::StyledPanel);
        v.attach(f, c);
        v.addField(f, c);
    }
    void show(WindowView&, QWidget*, const Control&, const Control*) const override {}
};

}  // namespace

const ControlBuilder& builderOf(ControlKind kind) {
    static const PromptBuilder prompt;
    static const EntryBuilder entry;
    static const TextBuilder text;
    static const StringBuilder string;
    static const ButtonBuilder button;
    static const CheckBuilder check;
    static const OptionBuilder option;
    static const ChoiceBuilder choice;
    static const SpinBuilder spin;
    static const SheetBuilder sheet;
    static const ImageBuilder image;
    static const ProgressBuilder progress;
    static const RegionBuilder region;
    switch (kind) {
    case ControlKind::Prompt: return prompt;
    case ControlKind::Entry: return entry;
    case ControlKind::Text: return text;
    case ControlKind::String: return string;
    case ControlKind::Button: return button;
    case ControlKind::Check: return check;
    case ControlKind::Option: return option;
    case ControlKind::DropList:
    case ControlKind::Combo: return choice;
    case ControlKind::Spin: return spin;
    case ControlKind::List: return listBuilder();
    case ControlKind::Tree: return treeBuilder();
    case ControlKind::Sheet: return sheet;
    case ControlKind::Image: return image;
    case ControlKind::Progress: return progress;
    case ControlKind::Region: return region;
    case ControlKind::RichText: return richTextBuilder();
    }
    return region;
}

}  // namespace dh::gui
