// The rich-text control through the Qt front end on the offscreen platform:
// rich text goes into a QTextDocument and comes back unchanged; the editor
// shows the window's markup, a format set with the toolbar reaches the
// window as markup when the user goes on, and in view mode the text is
// read-only and the toolbar disabled; a narrow editor wraps its tools.
//
// With DH_SCREENSHOT_DIR set, the window is also saved there as
// rich_text_editor.png, to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <cstdlib>
#include <string>

#include "gui/qt_frontend.h"
#include "gui/rich_text_document.h"
#include "gui/rich_text_editor.h"
#include "gui/tests/gui_test_support.h"
#include "platform/rt/rich_text.h"
#include "platform/testing/rich_text_samples.h"
#include "platform/ui/window.h"

namespace dh::gui {
namespace {

using dh::testing::richFormat;
using dh::testing::richParagraph;

using dh::gui::testing::ensureApp;
using dh::gui::testing::waitFor;
using dh::gui::testing::WindowThread;
using dh::rt::RichAlign;
using dh::rt::RichFormat;
using dh::rt::RichList;
using dh::rt::RichParagraph;
using dh::rt::RichRun;
using dh::rt::RichText;




// Narrower than its toolbar, the editor wraps the tools onto further rows
// above the text: every tool whole, none over another or over the text, and
// the editor asks for no more width than its widest tool.
TEST(RichTextToolbar, ANarrowEditorWrapsItsToolsAboveTheText) {
    ensureApp();
    std::vector<std::string> names;
    for (const auto& t : dh::ui::richTools()) names.push_back(t.name);
    RichTextEditor editor(names);
    editor.resize(260, 300);
    editor.show();
    QApplication::processEvents();
    EXPECT_LT(editor.minimumSizeHint().width(), 260);
    auto* text = editor.findChild<QTextEdit*>("richText");
    ASSERT_NE(text, nullptr);
    const QRect textAt(text->mapTo(&editor, QPoint(0, 0)), text->size());
    std::vector<QRect> tools;
    for (const std::string& n : names) {
        auto* w = editor.findChild<QWidget*>(QString::fromStdString(n));
        ASSERT_NE(w, nullptr) << n;
        const QRect at(w->mapTo(&editor, QPoint(0, 0)), w->size());
        EXPECT_TRUE(editor.rect().contains(at)) << n << " is cut";
        EXPECT_LE(at.bottom(), textAt.top()) << n << " stands over the text";
        for (const QRect& other : tools) EXPECT_FALSE(at.intersects(other)) << n << " covers another tool";
        tools.push_back(at);
    }
    EXPECT_GT(tools.back().top(), tools.front().top()) << "the tools wrap onto further rows";
}

TEST(RichTextDocument, RichTextGoesIntoAQtDocumentAndBackUnchanged) {
    ensureApp();
    RichFormat b = richFormat("Times New Roman", 28);
    b.bold = true;
    RichFormat styled = richFormat("Courier New", 17, 0);
    styled.italic = styled.underline = true;
    styled.color = 0x800000;
    styled.highlight = 0xFFFF00;
    RichParagraph indented = richParagraph({{"uvučeno\tsa tabom", richFormat()}}, RichAlign::Justify);
    indented.leftIndent = 720;
    indented.rightIndent = 360;
    indented.firstIndent = -360;
    indented.tabs = {1440, 5000};
    const std::vector<std::pair<const char*, RichText>> cases{
        {"empty", RichText{}},
        {"serbian text", RichText{{richParagraph({{"Račun je plaćen: čćžšđ ČĆŽŠĐ", richFormat()}})}}},
        {"formats", RichText{{richParagraph({{"Naslov", b}}, RichAlign::Center),
                              richParagraph({{"obično ", richFormat()}, {"oblikovano", styled}, {" i Жж", richFormat("Arial", 24, 204)}}),
                              richParagraph({}), richParagraph({{"desno\nnovi red", richFormat()}}, RichAlign::Right)}}},
        {"indents and tabs", RichText{{indented, richParagraph({{"posle", richFormat()}})}}},
        {"lists", RichText{{richParagraph({{"a", richFormat()}}, RichAlign::Left, RichList::Bullet),
                            richParagraph({{"b", richFormat()}}, RichAlign::Left, RichList::Bullet),
                            richParagraph({{"jedan", richFormat()}}, RichAlign::Left, RichList::Arabic),
                            richParagraph({{"i", richFormat()}}, RichAlign::Left, RichList::LowerRoman),
                            richParagraph({{"A", richFormat()}}, RichAlign::Left, RichList::UpperLetter),
                            richParagraph({{"kraj", richFormat()}})}}},
    };
    for (const auto& [name, doc] : cases) {
        QTextDocument q;
        fillDocument(q, doc);
        EXPECT_EQ(documentText(q), doc) << name << "\n" << dh::rt::writeRtf(documentText(q)) << "\n"
                                        << dh::rt::writeRtf(doc);
    }
}

// A window with a name and a note, the note in view mode when asked.
class NoteWindow : public dh::ui::WindowManager {
public:
    NoteWindow(std::string markup, bool view) : WindowManager("TestNote", "NAPOMENA"), text(std::move(markup)) {
        name = AddEntry("NAZIV:", dh::ui::Binding::of(title, "NAZIV"), "@s20");
        dh::ui::RichTextOptions o;
        o.maxChars = 2047;
        o.emptyValue = ".";
        note = AddRichText(dh::ui::Binding::of(text, "NAPOMENA"), o);
        if (view) SetReadOnly(note);
        ok = AddButton("&OK");
        model_.geometry = {0, 0, 900, 420};
    }
    void TakeAccepted(int control) override {
        if (control == ok) Close(dh::ui::RequestCompleted);
    }
    std::string title, text;
    int name = 0, note = 0, ok = 0;
};

struct RichTextGui : ::testing::Test {
    static void SetUpTestSuite() { ensureApp(); }
    QtFrontEnd fe;
    std::unique_ptr<dh::ui::ScopedFrontEnd> scoped = std::make_unique<dh::ui::ScopedFrontEnd>(fe);

    RichTextEditor* open(NoteWindow& w, WindowThread& t) {
        if (!waitFor([&] { return !fe.openWindows().empty(); })) return nullptr;
        QWidget* root = fe.windowWidget(fe.openWindows().back());
        RichTextEditor* e = nullptr;
        waitFor([&] {
            e = root ? root->findChild<RichTextEditor*>(QString("c%1").arg(w.note)) : nullptr;
            return e && !e->edit()->toPlainText().isEmpty();
        });
        return e;
    }
};

std::string boldThenPlain() {
    RichFormat b = richFormat();
    b.bold = true;
    return dh::rt::writeRtf(RichText{{richParagraph({{"Račun", b}, {" plaćen.", richFormat()}}),
                                      richParagraph({{"prva stavka", richFormat()}}, RichAlign::Left, RichList::Bullet),
                                      richParagraph({{"druga stavka", richFormat()}}, RichAlign::Left, RichList::Bullet),
                                      richParagraph({{"desno poravnato", richFormat()}}, RichAlign::Right)}});
}

TEST_F(RichTextGui, TheEditorShowsTheNoteAndAFormatSetWithTheToolbarReachesTheWindow) {
    NoteWindow w(boldThenPlain(), false);
    WindowThread t(fe, [&] { w.Run(); });
    RichTextEditor* e = open(w, t);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->edit()->toPlainText().toStdString(), "Račun plaćen.\nprva stavka\ndruga stavka\ndesno poravnato");
    EXPECT_EQ(e->edit()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(e->isEnabled());
    for (const dh::ui::RichTool& tool : dh::ui::richTools()) EXPECT_NE(e->tool(tool.name), nullptr) << tool.name;
    EXPECT_TRUE(e->tool("RTFTOOLBOLD")->isEnabled());
    if (const char* dir = std::getenv("DH_SCREENSHOT_DIR")) {
        e->window()->resize(900, 420);
        QApplication::processEvents();
        e->window()->grab().save(QString(dir) + "/rich_text_editor.png");
    }

    // The user selects the first paragraph and makes it italic, then OK.
    e->edit()->setFocus();
    QTextCursor c(e->edit()->document());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    e->edit()->setTextCursor(c);
    static_cast<QToolButton*>(e->tool("RTFTOOLITALIC"))->click();
    QWidget* root = fe.windowWidget(fe.openWindows().back());
    auto* ok = root->findChild<QPushButton*>(QString("c%1").arg(w.ok));
    ASSERT_NE(ok, nullptr);
    ok->click();
    ASSERT_TRUE(t.join());
    const RichText stored = dh::rt::readRtf(w.text);
    EXPECT_EQ(dh::rt::plainText(stored), "Račun plaćen.\nprva stavka\ndruga stavka\ndesno poravnato");
    ASSERT_EQ(stored.paragraphs.size(), 4u);
    for (const RichRun& r : stored.paragraphs[0].runs) EXPECT_TRUE(r.format.italic) << r.text;
    EXPECT_TRUE(stored.paragraphs[0].runs[0].format.bold) << w.text;
    EXPECT_FALSE(stored.paragraphs[1].runs[0].format.italic);
    EXPECT_EQ(stored.paragraphs[1].list, RichList::Bullet);
    EXPECT_EQ(stored.paragraphs[3].align, RichAlign::Right);
    EXPECT_EQ(w.text, dh::rt::writeRtf(stored)) << "stored as the platform writes it";
}

TEST_F(RichTextGui, AnUntouchedNoteIsNotSentBackAndAnEmptiedOneIsStoredAsADot) {
    // Markup of another writer stays as it was when the user only looks.
    const std::string foreign = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 Tekst\\par}";
    {
        NoteWindow w(foreign, false);
        WindowThread t(fe, [&] { w.Run(); });
        RichTextEditor* e = open(w, t);
        ASSERT_NE(e, nullptr);
        e->edit()->setFocus();
        fe.windowWidget(fe.openWindows().back())->findChild<QPushButton*>(QString("c%1").arg(w.ok))->click();
        ASSERT_TRUE(t.join());
        EXPECT_EQ(w.text, foreign);
    }
    {
        NoteWindow w(foreign, false);
        WindowThread t(fe, [&] { w.Run(); });
        RichTextEditor* e = open(w, t);
        ASSERT_NE(e, nullptr);
        e->edit()->setFocus();
        static_cast<QToolButton*>(e->tool("RTFTOOLNEW"))->click();
        fe.windowWidget(fe.openWindows().back())->findChild<QPushButton*>(QString("c%1").arg(w.ok))->click();
        ASSERT_TRUE(t.join());
        EXPECT_EQ(w.text, ".");
    }
}

TEST_F(RichTextGui, InViewModeTheTextIsReadOnlyAndTheToolbarDisabled) {
    NoteWindow w(boldThenPlain(), true);
    WindowThread t(fe, [&] { w.Run(); });
    RichTextEditor* e = open(w, t);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->edit()->isReadOnly());
    EXPECT_FALSE(e->tool("RTFTOOLBOLD")->isEnabled());
    EXPECT_FALSE(e->tool("RTFTOOLFONTNAME")->isEnabled());
    EXPECT_FALSE(e->tool("RTFTOOLNEW")->isEnabled());
    auto* count = e->findChild<QLabel*>("richCount");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->text().endsWith(" / 2047")) << count->text().toStdString();
    fe.windowWidget(fe.openWindows().back())->findChild<QPushButton*>(QString("c%1").arg(w.ok))->click();
    ASSERT_TRUE(t.join());
}

}  // namespace
}  // namespace dh::gui
