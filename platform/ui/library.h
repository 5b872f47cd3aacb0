// The module library object: what every module library (ledgerline,
// taxbook, partnerbook ...) is to the platform. It owns the library's own
// error handler and INI manager (made when the library is loaded, the INI
// manager on ".\<name>.INI" in the working folder, bound at first use),
// keeps the objects in force, starts and stops the library once, and hands
// the objects to every window of the library.
//
// A library's header declares its start, stop and object in one line,
//
//     DH_DECLARE_MODULE_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL)
//
// and its start file is a few lines: the library's table list, the definition
// and the export,
//
//     constexpr std::string_view kTables[] = {"EDOPUNE", "AKCPRO", ...};
//     DH_DEFINE_MODULE_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL, kTables,
//                              dh::ui::ViewModeCalls::WithholdForms)
//     DH_EXPORT_LIBRARY(ledgerline, LEDGERLINE_INIT, LEDGERLINE_KILL);
//
// A window of it runs as `dh::ledgerline::Library().Run(w)`. The library
// also holds the module's choice of what its lists withhold in view mode
// (ViewModeCalls, browse.h), which Run gives every list.
//
// Start protocol (every library's <NAME>:INIT): only the first call has any
// effect, also after a Stop; it makes the caller's non-null objects the ones
// in force (a null argument keeps the library's own) and attaches the error
// handler in force to the calling thread's file managers of the library's
// tables, in the order given. Attaching opens nothing, so a table that does
// not exist yet is no error. Stop only marks the library stopped: the windows
// stay usable with the same objects. The caller owns what it passes and keeps
// it alive until the library is unloaded.
//
// The caller must hold: Start and Stop run in the thread that starts the
// libraries, before the library's first window and after its last.
#pragma once
#include <atomic>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/errors.h"
#include "platform/rt/ini.h"

namespace dh::ui {

class WindowManager;
class WindowReportUi;
enum class ViewModeCalls;  // browse.h

class Library {
public:
    // name: the library's name ("ledgerline"), which also names its own INI
    // file; tables: the labels of the tables whose file managers take the
    // error handler at start, in order; viewCalls: what the library's lists
    // withhold in view mode (browse.h), as its documentation says.
    Library(std::string name, std::vector<std::string_view> tables, ViewModeCalls viewCalls);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // <NAME>:INIT and <NAME>:KILL (see above). Each answers true for the
    // call that took effect (the first), false for every later one, so that
    // a library that starts or stops other libraries does so once.
    bool Start(rt::ErrorClass* errors, rt::IniManager* ini);
    bool Stop();
    bool Started() const { return started_; }
    bool Stopped() const { return stopped_; }

    const std::string& Name() const { return name_; }
    // The error handler and the INI manager in force.
    rt::ErrorClass& Errors();
    rt::IniManager& Ini();

    // Hands the objects in force to a window (before it runs), and to a list
    // the library's choice of view-mode calls.
    void Use(WindowManager& w);
    // Hands the INI manager in force to a report's windows (order, target,
    // progress and preview keep their settings in it).
    void Use(WindowReportUi& ui);
    // Hands them over and runs the window; returns its response.
    int Run(WindowManager& w);

private:
    std::string name_;
    std::vector<std::string_view> tables_;
    ViewModeCalls viewCalls_;
    rt::ErrorClass ownErrors_;
    rt::IniManager ownIni_;
    std::once_flag iniBound_;
    std::atomic<rt::ErrorClass*> errors_{nullptr};
    std::atomic<rt::IniManager*> ini_{nullptr};
    std::atomic<bool> started_{false};
    std::atomic<bool> stopped_{false};
};

}  // namespace dh::ui

// Declares a module library's start and stop procedures (NAME:INIT and
// NAME:KILL under their C++ names) and its library object dh::<name>::Library().
#define DH_DECLARE_MODULE_LIBRARY(NAME, INIT, KILL)                 \
    void INIT(::dh::rt::ErrorClass* errors, ::dh::rt::IniManager* ini); \
    void KILL();                                                    \
    namespace dh::NAME {                                            \
    ::dh::ui::Library& Library();                                   \
    }

// Defines the library object alone (made at first use) over the library's
// table list (an array of labels) with its view-mode choice; for a library
// whose start and stop do more than start and stop the object.
#define DH_DEFINE_MODULE_LIBRARY_OBJECT(NAME, TABLES, VIEWCALLS)                                \
    ::dh::ui::Library& dh::NAME::Library() {                                                     \
        static ::dh::ui::Library lib(#NAME, {std::begin(TABLES), std::end(TABLES)}, VIEWCALLS);  \
        return lib;                                                                              \
    }

// Defines the object, and INIT and KILL that start and stop it.
#define DH_DEFINE_MODULE_LIBRARY(NAME, INIT, KILL, TABLES, VIEWCALLS)                                    \
    DH_DEFINE_MODULE_LIBRARY_OBJECT(NAME, TABLES, VIEWCALLS)                                              \
    void INIT(::dh::rt::ErrorClass* errors, ::dh::rt::IniManager* ini) { dh::NAME::Library().Start(errors, ini); } \
    void KILL() { dh::NAME::Library().Stop(); }
