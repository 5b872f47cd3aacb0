// The rich-text editor and the builder of the rich-text control. See
// rich_text_editor.h and control_builders.h.
#include "gui/rich_text_editor.h"

#include "gui/button_row.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/button_icons.h"
#include "gui/control_builders.h"
#include "gui/rich_text_document.h"
#include "gui/window_view.h"
#include "platform/rt/rich_text.h"

namespace dh::gui {

using dh::ui::Control;
using dh::ui::WindowModel;

namespace {

constexpr double kPixelsPerCm = 96 / 2.54;

const dh::ui::RichTool* toolInfo(const std::string& name) {
    for (const dh::ui::RichTool& t : dh::ui::richTools())
        if (name == t.name) return &t;
    return nullptr;
}

// A small square of a colour for the colour lists.
QIcon swatch(int32_t rgb) {
    QPixmap pm(12, 12);
    if (rgb == dh::rt::kAutoColor) {
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.drawRect(0, 0, 11, 11);
        p.drawLine(0, 11, 11, 0);
    } else {
        pm.fill(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    }
    return QIcon(pm);
}

QTextListFormat::Style styleOfChoice(int index) {
    static const QTextListFormat::Style styles[] = {QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,
                                                    QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
                                                    QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
    return styles[std::clamp(index, 0, 5)];
}

int choiceOfStyle(QTextListFormat::Style s) {
    for (int i = 0; i < 6; ++i)
        if (styleOfChoice(i) == s) return i;
    return 0;
}

std::string markupOf(const QTextDocument& doc) { return dh::rt::writeRtf(documentText(doc)); }

}  // namespace

RichTextEditor::RichTextEditor(const std::vector<std::string>& tools, QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    bar_ = new QWidget(this);
    bar_->setObjectName("richToolbar");
    // The tools wrap onto further rows when the editor is narrower than
    // they are, so that a narrow window neither cuts nor scrolls them.
    auto* barLay = new ButtonRow(Qt::AlignLeft, 1);
    bar_->setLayout(barLay);
    barLay->setContentsMargins(0, 0, 0, 0);
    barLay->setSpacing(1);
    edit_ = new QTextEdit(this);
    edit_->setObjectName("richText");
    edit_->setAcceptRichText(true);
    edit_->setContextMenuPolicy(Qt::NoContextMenu);
    edit_->document()->setDefaultFont(QFont("Arial", 10));
    for (const std::string& t : tools) addTool(t);
    bar_->setVisible(!tools.empty());
    count_ = new QLabel(this);
    count_->setObjectName("richCount");
    lay->addWidget(bar_);
    lay->addWidget(edit_, 1);
    lay->addWidget(count_);
    connect(edit_, &QTextEdit::currentCharFormatChanged, this, [this] { showFormat(); });
    connect(edit_, &QTextEdit::cursorPositionChanged, this, [this] { showFormat(); });
    connect(edit_->document(), &QTextDocument::contentsChanged, this, [this] { countMarkup(); });
    countMarkup();
}

QWidget* RichTextEditor::tool(const std::string& name) const {
    for (const auto& [n, w] : tools_)
        if (n == name) return w;
    return nullptr;
}

void RichTextEditor::addTool(const std::string& name) {
    const dh::ui::RichTool* info = toolInfo(name);
    if (!info) return;
    QWidget* w = nullptr;
    auto button = [&](std::function<void()> act, bool checkable = false) {
        auto* b = new QToolButton(bar_);
        const QIcon icon = iconForName(info->icon);
        if (icon.isNull()) b->setText(captionForIconName(info->icon));
        else b->setIcon(icon);
        b->setCheckable(checkable);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [act = std::move(act)] { act(); });
        w = b;
        return b;
    };
    auto combo = [&](QComboBox* c, std::function<void(int)> act) {
        c->setFocusPolicy(Qt::NoFocus);
        connect(c, &QComboBox::activated, this, [this, act = std::move(act)](int i) {
            if (!showing_) act(i);
            edit_->setFocus();
        });
        w = c;
    };
    auto align = [this](Qt::Alignment a) { return [this, a] { edit_->setAlignment(a); showFormat(); }; };
    if (name == "RTFTOOLNEW")
        button([this] {
            edit_->clear();
            edit_->document()->setModified(true);  // a change the window is to get
        });
    else if (name == "RTFTOOLOPEN") button([this] { openFile(); });
    else if (name == "RTFTOOLSAVE") button([this] { saveFile(); });
    else if (name == "RTFTOOLPRINT") button([this] { printDocument(); });
    else if (name == "RTFTOOLFIND") button([this] { findText(); });
    else if (name == "RTFTOOLFINDANDREPLACE") button([this] { replaceText(); });
    else if (name == "RTFTOOLCUT") button([this] { edit_->cut(); });
    else if (name == "RTFTOOLCOPY") button([this] { edit_->copy(); });
    else if (name == "RTFTOOLPASTE") button([this] { edit_->paste(); });
    else if (name == "RTFTOOLUNDO") button([this] { edit_->undo(); });
    else if (name == "RTFTOOLREDO") button([this] { edit_->redo(); });
    else if (name == "RTFTOOLTABS") button([this] { editTabs(); });
    else if (name == "RTFTOOLPARA") button([this] { editIndents(); });
    else if (name == "RTFTOOLLEFT") left_ = button(align(Qt::AlignLeft | Qt::AlignAbsolute), true);
    else if (name == "RTFTOOLCENTER") center_ = button(align(Qt::AlignHCenter), true);
    else if (name == "RTFTOOLRIGHT") right_ = button(align(Qt::AlignRight | Qt::AlignAbsolute), true);
    else if (name == "RTFTOOLJUSTIFY") justify_ = button(align(Qt::AlignJustify), true);
    else if (name == "RTFTOOLBULLETS") button([this] { toggleList(); });
    else if (name == "RTFTOOLBOLD")
        bold_ = button([this] {
            const bool on = bold_->isChecked();
            changeFormat([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
        }, true);
    else if (name == "RTFTOOLITALIC")
        italic_ = button([this] {
            const bool on = italic_->isChecked();
            changeFormat([on](QTextCharFormat& f) { f.setFontItalic(on); });
        }, true);
    else if (name == "RTFTOOLUNDERLINE")
        underline_ = button([this] {
            const bool on = underline_->isChecked();
            changeFormat([on](QTextCharFormat& f) { f.setFontUnderline(on); });
        }, true);
    else if (name == "RTFTOOLBULLETSTYLE") {
        bulletStyle_ = new QComboBox(bar_);
        bulletStyle_->addItems({"Bullets", "Arabic numbers", "Lower letters", "Upper letters", "Lower Roman numbers",
                                "Upper Roman numbers"});
        combo(bulletStyle_, [this](int i) {
            if (QTextList* l = edit_->textCursor().currentList()) {
                QTextListFormat f = l->format();
                f.setStyle(styleOfChoice(i));
                l->setFormat(f);
            }
        });
    } else if (name == "RTFTOOLFONTNAME") {
        font_ = new QFontComboBox(bar_);
        font_->setMaximumWidth(170);
        combo(font_, [this](int) {
            const QString family = font_->currentFont().family();
            changeFormat([family](QTextCharFormat& f) { f.setFontFamilies({family}); });
        });
    } else if (name == "RTFTOOLFONTSIZE") {
        size_ = new QComboBox(bar_);
        for (int s : dh::rt::richFontSizes()) size_->addItem(QString::number(s));
        combo(size_, [this](int i) {
            const double pt = size_->itemText(i).toDouble();
            changeFormat([pt](QTextCharFormat& f) { f.setFontPointSize(pt); });
        });
    } else if (name == "RTFTOOLFONTSCRIPT") {
        script_ = new QComboBox(bar_);
        for (const dh::rt::RichCharset& cs : dh::rt::richCharsets()) script_->addItem(cs.name, cs.number);
        combo(script_, [this](int i) {
            const int cs = script_->itemData(i).toInt();
            changeFormat([cs](QTextCharFormat& f) { f.setProperty(kCharsetProperty, cs); });
        });
    } else if (name == "RTFTOOLFONTCOLOR" || name == "RTFTOOLFONTBKCOLOR") {
        const bool back = name == "RTFTOOLFONTBKCOLOR";
        auto* c = new QComboBox(bar_);
        for (const dh::rt::RichColor& rc : dh::rt::richColors()) c->addItem(swatch(rc.rgb), rc.name, rc.rgb);
        (back ? highlight_ : color_) = c;
        combo(c, [this, c, back](int i) {
            const int32_t rgb = c->itemData(i).toInt();
            changeFormat([rgb, back](QTextCharFormat& f) {
                const auto property = back ? QTextFormat::BackgroundBrush : QTextFormat::ForegroundBrush;
                if (rgb == dh::rt::kAutoColor) f.clearProperty(property);
                else f.setProperty(property, QBrush(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)));
            });
        });
    }
    if (!w) return;
    // The usual keys of bold, italic and underline work in the text.
    if (name == "RTFTOOLBOLD" || name == "RTFTOOLITALIC" || name == "RTFTOOLUNDERLINE") {
        const QKeySequence keys = name == "RTFTOOLBOLD"     ? QKeySequence::Bold
                                  : name == "RTFTOOLITALIC" ? QKeySequence::Italic
                                                            : QKeySequence::Underline;
        auto* b = static_cast<QToolButton*>(w);
        new QShortcut(keys, edit_, [b] { b->click(); }, Qt::WidgetShortcut);
    }
    w->setObjectName(QString::fromStdString(name));
    w->setToolTip(QString::fromUtf8(info->tip));
    bar_->layout()->addWidget(w);
    tools_.emplace_back(name, w);
}

// Changes the character format of the selection (or of the word at the
// cursor), character by character so that a property can also be taken
// away, and the format the next typed text takes.
void RichTextEditor::changeFormat(const std::function<void(QTextCharFormat&)>& change) {
    QTextCursor c = edit_->textCursor();
    if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
    if (c.hasSelection()) {
        const int start = c.selectionStart(), end = c.selectionEnd();
        QTextCursor at(edit_->document());
        at.beginEditBlock();
        for (int pos = start; pos < end; ++pos) {
            at.setPosition(pos);
            at.setPosition(pos + 1, QTextCursor::KeepAnchor);
            QTextCharFormat f = at.charFormat();
            change(f);
            at.setCharFormat(f);
        }
        at.endEditBlock();
    }
    // Without a selection the format is the one the next typed text takes
    // (with one, Qt would put the format at the cursor over all of it).
    if (!edit_->textCursor().hasSelection()) {
        QTextCharFormat typing = edit_->currentCharFormat();
        change(typing);
        edit_->setCurrentCharFormat(typing);
    }
    edit_->setFocus();
}

// The tools show the format at the cursor.
void RichTextEditor::showFormat() {
    showing_ = true;
    const QTextCharFormat f = edit_->currentCharFormat();
    const dh::rt::RichFormat r = richFormatOf(f, *edit_->document());
    if (bold_) bold_->setChecked(r.bold);
    if (italic_) italic_->setChecked(r.italic);
    if (underline_) underline_->setChecked(r.underline);
    const Qt::Alignment a = edit_->alignment() & Qt::AlignHorizontal_Mask;
    if (left_) left_->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    if (center_) center_->setChecked(a & Qt::AlignHCenter);
    if (right_) right_->setChecked(a & Qt::AlignRight);
    if (justify_) justify_->setChecked(a & Qt::AlignJustify);
    if (font_) font_->setCurrentFont(QFont(QString::fromStdString(r.font)));
    if (size_) {
        const QString s = QString::number(r.halfPoints / 2.0);
        const int i = size_->findText(s);
        if (i >= 0) size_->setCurrentIndex(i);
    }
    if (script_) script_->setCurrentIndex(std::max(0, script_->findData(r.charset)));
    if (color_) color_->setCurrentIndex(std::max(0, color_->findData(r.color)));
    if (highlight_) highlight_->setCurrentIndex(std::max(0, highlight_->findData(r.highlight)));
    if (bulletStyle_)
        if (QTextList* l = edit_->textCursor().currentList()) bulletStyle_->setCurrentIndex(choiceOfStyle(l->format().style()));
    showing_ = false;
}

void RichTextEditor::countMarkup() {
    if (!count_) return;
    const size_t n = markupOf(*edit_->document()).size();
    QString text = QString("Znakova: %1").arg(n);
    if (limit_ > 0) text += QString(" / %1").arg(limit_);
    count_->setText(text);
    QPalette pal = count_->palette();
    pal.setColor(QPalette::WindowText, limit_ > 0 && n > static_cast<size_t>(limit_) ? Qt::red : palette().color(QPalette::WindowText));
    count_->setPalette(pal);
}

// Bullets on or off for the paragraphs of the selection, in the style the
// bullet-style list shows.
void RichTextEditor::toggleList() {
    QTextCursor c = edit_->textCursor();
    c.beginEditBlock();
    if (QTextList* l = c.currentList()) {
        QTextBlock b = edit_->document()->findBlock(c.selectionStart());
        const QTextBlock last = edit_->document()->findBlock(c.selectionEnd());
        for (;; b = b.next()) {
            if (b.textList() == l) l->remove(b);
            QTextCursor bc(b);
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(0);
            bc.setBlockFormat(f);
            if (b == last || !b.isValid()) break;
        }
    } else {
        QTextListFormat lf;
        lf.setStyle(styleOfChoice(bulletStyle_ ? bulletStyle_->currentIndex() : 0));
        lf.setIndent(1);
        QTextBlock b = edit_->document()->findBlock(c.selectionStart());
        const QTextBlock last = edit_->document()->findBlock(c.selectionEnd());
        QTextCursor first(b);
        QTextList* list = first.createList(lf);
        for (b = b.next(); b.isValid() && b.position() <= last.position(); b = b.next()) list->add(b);
    }
    c.endEditBlock();
    edit_->setFocus();
}

void RichTextEditor::findText() {
    bool ok = false;
    const QString what = QInputDialog::getText(this, "Find", "Traži:", QLineEdit::Normal, edit_->textCursor().selectedText(), &ok);
    if (!ok || what.isEmpty()) return;
    if (!edit_->find(what)) {
        // From the start once more.
        QTextCursor c = edit_->textCursor();
        c.movePosition(QTextCursor::Start);
        edit_->setTextCursor(c);
        if (!edit_->find(what)) QApplication::beep();
    }
}

void RichTextEditor::replaceText() {
    QDialog d(this);
    d.setWindowTitle("Find and Replace");
    auto* form = new QFormLayout(&d);
    auto* what = new QLineEdit(edit_->textCursor().selectedText(), &d);
    auto* with = new QLineEdit(&d);
    auto* matchCase = new QCheckBox("Razlikuj velika i mala slova", &d);
    form->addRow("Traži:", what);
    form->addRow("Zameni sa:", with);
    form->addRow(matchCase);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    buttons->button(QDialogButtonBox::Ok)->setText("Zameni sve");
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted || what->text().isEmpty()) return;
    QTextDocument* doc = edit_->document();
    const QTextDocument::FindFlags flags = matchCase->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    QTextCursor c(doc);
    c.beginEditBlock();
    for (QTextCursor f = doc->find(what->text(), 0, flags); !f.isNull(); f = doc->find(what->text(), f, flags))
        f.insertText(with->text());
    c.endEditBlock();
}

void RichTextEditor::openFile() {
    const QString path = QFileDialog::getOpenFileName(this, "Open", QString(), "RTF (*.rtf);;Svi fajlovi (*)");
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    fillDocument(*edit_->document(), dh::rt::readRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
    edit_->document()->setModified(true);
    countMarkup();
}

void RichTextEditor::saveFile() {
    const QString path = QFileDialog::getSaveFileName(this, "Save", QString(), "RTF (*.rtf)");
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    const std::string m = markupOf(*edit_->document());
    f.write(m.data(), static_cast<qint64>(m.size()));
}

void RichTextEditor::printDocument() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) edit_->document()->print(&printer);
}

// Tab stops of the paragraphs at the cursor, in centimetres.
void RichTextEditor::editTabs() {
    QStringList now;
    for (const QTextOption::Tab& t : edit_->textCursor().blockFormat().tabPositions())
        now << QString::number(t.position / kPixelsPerCm, 'f', 2);
    bool ok = false;
    const QString typed = QInputDialog::getText(this, "Tab stops", "Tab stopovi (cm, odvojeni sa ;):", QLineEdit::Normal,
                                                now.join("; "), &ok);
    if (!ok) return;
    QList<QTextOption::Tab> tabs;
    for (const QString& part : typed.split(';', Qt::SkipEmptyParts)) {
        bool number = false;
        const double cm = QString(part).replace(',', '.').trimmed().toDouble(&number);
        if (number && cm > 0) tabs.append(QTextOption::Tab(cm * kPixelsPerCm, QTextOption::LeftTab));
    }
    std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    QTextBlockFormat f;
    f.setTabPositions(tabs);
    edit_->textCursor().mergeBlockFormat(f);
}

// Left, right and first-line indents of the paragraphs at the cursor, in
// centimetres.
void RichTextEditor::editIndents() {
    const QTextBlockFormat now = edit_->textCursor().blockFormat();
    QDialog d(this);
    d.setWindowTitle("Paragraph indents");
    auto* form = new QFormLayout(&d);
    auto spin = [&](double px, double low) {
        auto* s = new QDoubleSpinBox(&d);
        s->setRange(low, 50);
        s->setDecimals(2);
        s->setSingleStep(0.25);
        s->setSuffix(" cm");
        s->setValue(px / kPixelsPerCm);
        return s;
    };
    auto* left = spin(now.leftMargin(), 0);
    auto* right = spin(now.rightMargin(), 0);
    auto* first = spin(now.textIndent(), -50);
    form->addRow("Levo:", left);
    form->addRow("Desno:", right);
    form->addRow("Prvi red:", first);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted) return;
    QTextBlockFormat f;
    f.setLeftMargin(left->value() * kPixelsPerCm);
    f.setRightMargin(right->value() * kPixelsPerCm);
    f.setTextIndent(first->value() * kPixelsPerCm);
    edit_->textCursor().mergeBlockFormat(f);
}

void RichTextEditor::showMarkup(const std::string& markup) {
    if (markup == markup_) return;
    fillDocument(*edit_->document(), dh::rt::readRtf(markup));
    markup_ = markup;
    edit_->document()->setModified(false);
    countMarkup();
    showFormat();
}

std::optional<std::string> RichTextEditor::changedMarkup(const std::string& shown) {
    if (edit_->isReadOnly() || !edit_->document()->isModified()) return std::nullopt;
    std::string m = markupOf(*edit_->document());
    if (m == shown) return std::nullopt;
    // The window will show this markup when it takes it.
    markup_ = m;
    return m;
}

void RichTextEditor::setEditable(bool on) {
    edit_->setReadOnly(!on);
    bar_->setEnabled(on);
}

void RichTextEditor::setLimit(int maxChars) {
    if (limit_ == maxChars) return;
    limit_ = maxChars;
    countMarkup();
}

namespace {

// The rich-text control: the editor across the window, or its tab page.
class RichTextBuilder : public ControlBuilder {
    void make(WindowView& v, const Control& c, const WindowModel&) const override {
        auto* e = new RichTextEditor(c.tools, &v);
        v.attach(e, c);
        // The text itself is the control to the view: its focus and keys.
        QTextEdit* text = e->edit();
        text->setProperty("dhControl", c.id);
        text->installEventFilter(&v);
        e->setFocusProxy(text);
        v.addWide(e, 1);
    }
    void show(WindowView&, QWidget* w, const Control& c, const Control* before) const override {
        auto* e = static_cast<RichTextEditor*>(w);
        e->setEditable(c.enabled && !c.readOnly);
        e->setLimit(c.high);
        if (!before || before->value != c.value) e->showMarkup(c.value);
    }
    std::optional<std::string> pending(QWidget* w, const Control& shown) const override {
        return static_cast<RichTextEditor*>(w)->changedMarkup(shown.value);
    }
};

}  // namespace

const ControlBuilder& richTextBuilder() {
    static const RichTextBuilder builder;
    return builder;
}

}  // namespace dh::gui
