// host: the menu program. It logs in, lets the user pick a company and
// business year, sets the shared globals, starts every library it is linked
// with, shows a menu per module library of the lists, reports and processes a
// user starts (each in a thread of its own), and stops the libraries when its
// frame closes.
//
//   host                 the menu program
//   host --list          prints every exported procedure as "library procedure"
//   host --run LIB PROC  also starts that exported procedure (any, with or
//                        without a menu entry) once the frame is open; an
//                        unknown one is refused before anything starts
//   host --company NAME --year YEAR
//                        on a first start, the new company without asking
//   host --screenshot FILE.png [--delay MS]
//                        saves the frame as a picture and ends (for scripts)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/runtime/runtime.h"
#include "host/menu.h"
#include "host/session.h"
#include "platform/rt/date.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"

#ifdef DH_HAVE_GUI
#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "gui/frame.h"
#include "gui/host_dialogs.h"
#include "gui/qt_frontend.h"
#include "platform/ui/frontend.h"
#endif

namespace {

struct Options {
    bool list = false;
    std::string runLibrary, runProcedure;
    std::string company;
    int year = 0;
    std::string screenshot;
    int delayMs = 1500;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--list") o.list = true;
        else if (a == "--run") {
            if (!value(o.runLibrary) || !value(o.runProcedure)) return false;
        } else if (a == "--company") {
            if (!value(o.company)) return false;
        } else if (a == "--year") {
            if (!value(v)) return false;
            o.year = std::atoi(v.c_str());
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--delay") {
            if (!value(v)) return false;
            o.delayMs = std::atoi(v.c_str());
        } else if (a.rfind("-", 0) == 0) {
            return false;
        }
    }
    return true;
}

int listProcedures() {
    for (const auto& p : dh::datalib::exportedProcedures()) std::printf("%s %s\n", p.library.c_str(), p.name.c_str());
    return 0;
}

#ifdef DH_HAVE_GUI

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Login and the choice of company and year; false when the user cancelled.
bool signIn(dh::host::Settings& settings, const Options& o, dh::host::Login& login) {
    using namespace dh::host;
    const int thisYear = dh::rt::year(dh::rt::today());
    if (settings.firstStart()) {
        auto attempt = [&](const std::string& name, int year) -> std::string {
            try {
                login = firstStart(name, year, settings);
                return {};
            } catch (const std::exception& e) {
                return e.what();
            }
        };
        if (!o.company.empty()) {
            const std::string why = attempt(o.company, o.year ? o.year : thisYear);
            if (why.empty()) return true;
            std::fprintf(stderr, "host: %s\n", why.c_str());
        }
        dh::gui::NewCompanyDialog d(o.year ? o.year : thisYear, attempt);
        return d.exec() == QDialog::Accepted;
    }

    Login last = settings.lastLogin();
    LoginResult found;
    dh::gui::LoginFields fields{last.engine == Engine::Server, last.server, last.database, last.user, {}};
    if (fields.user.empty()) fields.user = systemUserName();
    dh::gui::LoginDialog loginDialog(fields, [&](const dh::gui::LoginFields& f) -> std::string {
        Login l;
        l.engine = f.server ? Engine::Server : Engine::Embedded;
        l.server = f.serverName;
        l.database = f.database;
        l.user = f.user;
        l.password = f.password;
        try {
            found = dh::host::login(l, settings);
            login = l;
            return {};
        } catch (const std::exception& e) {
            return std::string("Prijava nije uspela: ") + e.what();
        }
    });
    if (loginDialog.exec() != QDialog::Accepted) return false;

    // Companies found, with their years.
    std::vector<dh::gui::CompanyOption> options;
    for (const auto& c : found.companies) {
        if (options.empty() || options.back().base != c.base) options.push_back({c.base, c.name, {}});
        options.back().years.push_back(c.year);
    }
    const bool admin = found.administrator;
    dh::gui::CompanyDialog companyDialog(
        options, settings.lastCompany(), settings.lastYear() ? settings.lastYear() : thisYear,
        [&](const std::string& key, bool isNew, int year) -> std::string {
            CompanyYear cy;
            cy.year = year;
            if (isNew) {
                cy.name = trimmed(key);
                cy.base = baseNameFor(cy.name);
            } else {
                cy.base = key;
                cy.name = settings.companyName(key);
                if (cy.name.empty()) cy.name = key;
            }
            bool exists = false;
            for (const auto& c : found.companies)
                if (c.base == cy.base && c.year == year) exists = true;
            if (!exists) {
                const QString q = QString("Baza %1 ne postoji. Napraviti je?").arg(QString::fromStdString(cy.database()));
                if (QMessageBox::question(nullptr, "Nova poslovna godina", q) != QMessageBox::Yes)
                    return "Izaberite postojeću firmu i godinu.";
            }
            try {
                if (isNew) settings.saveCompanyName(cy.base, cy.name);
                openCompany(login, cy, admin, settings, !exists);
                settings.saveLogin(login, cy.base, year);
                return {};
            } catch (const std::exception& e) {
                return e.what();
            }
        });
    return companyDialog.exec() == QDialog::Accepted;
}

// The frame's menu: File, Edit, one menu per module library with the windows
// a user starts (host/menu.h), Window.
dh::gui::FrameDescription hostFrame(dh::host::ProcedureRunner& runner, dh::gui::QtFrontEnd& fe, dh::rt::IniManager& ini) {
    using dh::gui::MenuItem;
    using dh::gui::StandardAction;
    dh::gui::FrameDescription d;
    d.title = NAZIVFIRME.clip() + " (" + std::to_string(RAD_GOD.get()) + ")";
    d.ini = &ini;
    d.geometrySection = "Main";
    d.menus.push_back(MenuItem::menu("&File", {MenuItem::standardItem("&Print Setup ...", StandardAction::PrintSetup),
                                               MenuItem::separatorItem(),
                                               MenuItem::standardItem("E&xit", StandardAction::Exit)}));
    d.menus.push_back(MenuItem::menu("&Edit", {MenuItem::standardItem("Cu&t", StandardAction::Cut),
                                               MenuItem::standardItem("&Copy", StandardAction::Copy),
                                               MenuItem::standardItem("&Paste", StandardAction::Paste)}));
    for (const auto& module : dh::host::moduleMenus()) {
        std::vector<MenuItem> groups;
        for (const auto& group : module.groups) {
            std::vector<MenuItem> commands;
            for (const auto& c : group.commands)
                commands.push_back(MenuItem::actionItem(
                    c.caption, [&runner, lib = c.library, name = c.procedure] { runner.start(lib, name); },
                    c.library + ":" + c.procedure));
            groups.push_back(MenuItem::menu(group.caption, std::move(commands)));
        }
        d.menus.push_back(MenuItem::menu(module.caption, std::move(groups)));
    }
    d.menus.push_back(MenuItem::menu("&Window", {MenuItem::standardItem("T&ile", StandardAction::Tile),
                                                 MenuItem::standardItem("&Cascade", StandardAction::Cascade),
                                                 MenuItem::standardItem("&Arrange Icons", StandardAction::ArrangeIcons)}));
    return d;
}

int runGui(int argc, char** argv, const Options& o) {
    // Without a display Qt would abort; say what to do instead.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "host: no display found. Start it in a desktop session, under xvfb-run, "
                     "or with QT_QPA_PLATFORM=offscreen.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("host");

    dh::rt::IniManager ini;
    ini.Init(dh::host::kSettingsFile);
    dh::rt::ErrorClass errors;
    errors.Init();
    dh::gui::QtFrontEnd frontEnd;
    dh::ui::ScopedFrontEnd scoped(frontEnd);

    dh::host::Settings settings(ini);
    dh::host::Login login;
    if (!signIn(settings, o, login)) return 0;

    dh::datalib::startExportedLibraries(&errors, &ini);
    int rc = 0;
    {
        dh::host::ProcedureRunner runner;
        // A procedure that ended (or failed) leaves no window behind.
        runner.onEnd = [&frontEnd](int thread) {
            QMetaObject::invokeMethod(&frontEnd, [&frontEnd, thread] { frontEnd.dropThreadWindows(thread); });
        };
        bool* closingFlag = nullptr;
        auto description = hostFrame(runner, frontEnd, ini);
        description.canClose = [&frontEnd, &closingFlag] {
            if (closingFlag) *closingFlag = true;
            return frontEnd.closeAll();
        };
        dh::gui::MainFrame frame(std::move(description));
        frontEnd.setFrame(&frame);
        // Closing the frame first asks the open windows to close; the frame
        // closes once the last of them has.
        bool closing = false;
        closingFlag = &closing;
        QObject::connect(&frontEnd, &dh::gui::QtFrontEnd::windowClosed, &frame, [&] {
            if (closing && frontEnd.openWindows().empty()) frame.close();
        });
        frame.restoreGeometryFromIni();
        frame.show();
        if (!o.runProcedure.empty()) {
            QTimer::singleShot(0, &frame, [&] { runner.start(o.runLibrary, o.runProcedure); });
        }
        if (!o.screenshot.empty()) {
            QTimer::singleShot(o.delayMs, &frame, [&] {
                const QPixmap shot = frame.grab();
                if (!shot.save(QString::fromStdString(o.screenshot), "PNG")) {
                    std::fprintf(stderr, "host: cannot write %s\n", o.screenshot.c_str());
                    rc = 1;
                }
                frontEnd.closeAll();
                QTimer::singleShot(200, &frame, [&] { frame.close(); });
            });
        }
        const int loop = app.exec();
        if (rc == 0) rc = loop;
        frontEnd.closeAll();
        for (int i = 0; i < 200 && runner.running() > 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 50);
        runner.joinAll();
        frontEnd.setFrame(nullptr);
    }
    dh::datalib::stopExportedLibraries();
    return rc;
}

#endif

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: host [--list] [--run LIBRARY PROCEDURE] [--company NAME --year YEAR] "
                             "[--screenshot FILE.png [--delay MS]]\n");
        return 2;
    }
    if (o.list) return listProcedures();
    if (!o.runProcedure.empty() && !dh::datalib::findExportedProcedure(o.runLibrary, o.runProcedure)) {
        std::fprintf(stderr, "host: %s exports no procedure %s (host --list prints every exported procedure)\n",
                     o.runLibrary.c_str(), o.runProcedure.c_str());
        return 2;
    }
#ifdef DH_HAVE_GUI
    dh::datalib::load();
    int rc = runGui(argc, argv, o);
    dh::datalib::unload();
    return rc;
#else
    std::fprintf(stderr, "host: built without the Qt front end; only --list is available\n");
    return 1;
#endif
}
