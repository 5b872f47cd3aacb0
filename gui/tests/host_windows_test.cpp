// The host's own windows and the frame on the offscreen platform: a failed
// login shows the engine's reason and stays open; message boxes get the
// message's lines, buttons and default; the frame's hidden items, Window
// menu and geometry per section.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "gui/tests/gui_test_support.h"
#include "gui/frame.h"
#include "gui/host_dialogs.h"
#include "gui/message_box.h"

namespace dh::gui {
namespace {

using dh::gui::testing::ensureApp;

TEST(HostWindows, FailedLoginShowsWhyAndLetsTheUserTryAgain) {
    ensureApp();
    int tries = 0;
    LoginFields seen;
    LoginDialog d(LoginFields{true, "db:5432", "knjige", "pera", {}}, [&](const LoginFields& f) -> std::string {
        seen = f;
        return ++tries == 1 ? "password authentication failed for user \"pera\"" : "";
    });
    d.password->setText("pogresna");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected);  // still open
    EXPECT_TRUE(d.errorText().contains("password authentication failed"));
    EXPECT_TRUE(seen.server);
    EXPECT_EQ(seen.serverName, "db:5432");
    EXPECT_EQ(seen.database, "knjige");
    EXPECT_EQ(seen.password, "pogresna");
    d.password->setText("dobra");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(tries, 2);
    EXPECT_TRUE(d.password->text().isEmpty()) << "the typed password is not kept";
}

TEST(HostWindows, EmbeddedEngineAsksNoServerButAPassword) {
    ensureApp();
    LoginDialog d(LoginFields{}, nullptr);
    EXPECT_FALSE(d.server->isEnabled());
    EXPECT_TRUE(d.password->isEnabled());
    EXPECT_FALSE(d.note->isHidden());
    EXPECT_TRUE(d.note->text().contains("prvi korisnik, administrator"));
    d.engine->setCurrentIndex(1);
    EXPECT_TRUE(d.server->isEnabled());
    EXPECT_TRUE(d.password->isEnabled());
    EXPECT_TRUE(d.note->isHidden());
}

TEST(HostWindows, NewCompanyNeedsAName) {
    ensureApp();
    std::string name;
    int year = 0;
    NewCompanyDialog d(2024, [&](const std::string& n, int y) {
        name = n;
        year = y;
        return std::string();
    });
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.errorText(), "Unesite naziv firme.");
    d.name->setText("  Moja Firma ");
    d.year->setValue(2023);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(name, "Moja Firma");
    EXPECT_EQ(year, 2023);
}

TEST(MessageBoxes, CaptionsTextIconAndDefault) {
    ensureApp();
    dh::rt::Message m;
    m.title = "POMOC NA DALJINU";
    m.text = "Pokreni pomoć na daljinu?|Izaberite program.";
    m.icon = dh::rt::Icon::Question;
    m.captions = {"Quick Assist", "AnyDesk"};
    m.defaultButton = 2;
    std::unique_ptr<QMessageBox> box(makeMessageBox(m));
    EXPECT_EQ(box->windowTitle(), "POMOC NA DALJINU");
    EXPECT_EQ(box->text(), "Pokreni pomoć na daljinu?\nIzaberite program.");
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    ASSERT_EQ(box->buttons().size(), 2);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "AnyDesk");
    EXPECT_EQ(box->defaultButton()->property("dhAnswer").toInt(), 2);
}

TEST(MessageBoxes, StandardButtonsAnswerTheirValue) {
    ensureApp();
    dh::rt::Message m;
    m.text = "Brisanje?";
    m.buttons = dh::rt::button::Yes | dh::rt::button::No;
    m.defaultButton = dh::rt::button::No;
    m.icon = dh::rt::Icon::Stop;
    std::unique_ptr<QMessageBox> box(makeMessageBox(m));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->button(QMessageBox::Yes)->property("dhAnswer").toInt(), int(dh::rt::button::Yes));
}

TEST(Frame, MenusHiddenItemsWindowMenuAndGeometry) {
    ensureApp();
    QTemporaryDir dir;
    dh::rt::IniManager ini;
    ini.Init((dir.path() + "/frame.INI").toStdString());
    int started = 0;
    FrameDescription d;
    d.title = "VAGA";
    d.ini = &ini;
    MenuItem hidden = MenuItem::actionItem("Kreiraj pocetno stanje", [&] { ++started; }, "kreirajPS");
    hidden.hidden = true;
    d.menus = {MenuItem::menu("&File", {hidden, MenuItem::separatorItem(), MenuItem::standardItem("E&xit", StandardAction::Exit)}),
               MenuItem::actionItem("Odvage", [&] { started += 10; }, "odvage")};
    MainFrame* frame = nullptr;
    d.keys = {{"Ctrl+P", [&] { frame->setItemVisible("kreirajPS", true); }}};
    MainFrame f(d);
    frame = &f;
    QStringList bar;
    for (QAction* a : f.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "Odvage", "&Window"})) << "a Window menu is added";
    ASSERT_NE(f.itemAction("kreirajPS"), nullptr);
    EXPECT_FALSE(f.itemAction("kreirajPS")->isVisible());
    EXPECT_TRUE(f.setItemVisible("kreirajPS", true));
    EXPECT_TRUE(f.itemAction("kreirajPS")->isVisible());
    f.itemAction("kreirajPS")->trigger();
    f.itemAction("odvage")->trigger();
    EXPECT_EQ(started, 11);
    EXPECT_FALSE(f.setItemVisible("nema", true));

    f.setGeometry(30, 40, 700, 500);
    f.saveGeometryToIni();
    auto g = ini.FetchWindow("Main");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->width, 700);
    EXPECT_EQ(g->height, 500);
    MainFrame again(d);
    again.restoreGeometryFromIni();
    EXPECT_EQ(again.width(), 700);
    EXPECT_EQ(again.height(), 500);
}

}  // namespace
}  // namespace dh::gui
