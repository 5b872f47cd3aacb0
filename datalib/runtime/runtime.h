// The data library's start and stop, and the per-thread life of its tables.
//
// Loading. The program loads the library once, in the process's first
// thread (thread number 1), before any procedure of a module runs, by
// calling dh::datalib::load() (the host and the station programs do it first
// thing in main; tests through dh::datalib::LoadedLibrary). load():
//   1. AttachThreadFiles: the loading thread's file structures (each made on first use);
//   2. InitGlobalVariables, then the library's own error handler and INI
//      manager (".\datahall.INI");
//   3. ThreadStart for the loading thread (its table objects are not made
//      here: it is thread 1);
//   4. DataLibraryStartup: the error handler bound to the per-thread error
//      status, the INI manager initialised, SharedIniManager and
//      SharedErrorHandler set to the library's own, InitAllTableGroups for
//      the loading thread.
// It also registers the thread hooks, so every thread started with
// dh::rt::startThread runs AttachThreadFiles and ThreadStart before its body
// and ThreadEnd, then the release of its file structures, after it.
//
// Unloading (dh::datalib::unload(), at program exit, in the same thread):
// DataLibraryShutdown (INI manager killed, both shared references emptied),
// ThreadEnd for the unloading thread, then the library's own error handler
// and INI manager destroyed. load() after unload() starts afresh.
//
// Every step runs at most once per thread: a thread's table objects are
// made once, on its first use of each table, also when the program runs the
// start hooks for thread 1 after load().
#pragma once
#include <functional>
#include <string_view>

#include "platform/rt/errors.h"
#include "platform/rt/ini.h"

// DATAHALL:INIT. Hands the caller's error handler and INI manager to the
// library; either may be null. Only the first call has any effect: it sets
// SharedErrorHandler and SharedIniManager to the non-null arguments and
// gives every file manager of the calling thread, made or still to be made,
// SharedErrorHandler. Other threads that already exist keep the handler they
// started with; threads started later take the new one. The
// caller keeps ownership and must keep both objects alive until the library
// is unloaded.
void DATAHALL_INIT(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini);
// DATAHALL:KILL. Notes that the caller is done (the first call sets the flag
// KillDone); frees and closes nothing: the tables stay usable until unload.
void DATAHALL_KILL();

namespace dh::datalib {

// Loads the library in the calling thread, which must be the process's first
// thread (throws std::logic_error otherwise). A second call while loaded does
// nothing.
void load();
// Unloads the library in the calling thread. Does nothing when not loaded.
void unload();
bool isLoaded();

// Loads the library for the life of the object (unloads it at the end when
// this object loaded it). For tests and small programs.
class LoadedLibrary {
public:
    LoadedLibrary();
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

private:
    bool loadedHere_;
};

// ---- process-wide objects and flags ----
// The library's own error handler and INI manager (null when not loaded).
dh::rt::ErrorClass* LibraryErrorHandler();
dh::rt::IniManager* LibraryIniManager();
// The handler every file manager reports to and the INI manager in force
// (null before load and after unload).
dh::rt::ErrorClass* SharedErrorHandler();
dh::rt::IniManager* SharedIniManager();
// Set by the first DATAHALL_INIT / DATAHALL_KILL after load.
bool InitDone();
bool KillDone();

// ---- per thread ----
// The running thread's error status, audit manager and change manager
// (null outside the span from ThreadStart to ThreadEnd).
dh::rt::ErrorStatus* ThreadErrorStatus();
class DbAuditManager;
class DbChangeManager;
DbAuditManager* ThreadAuditManager();
DbChangeManager* ThreadChangeManager();

// The thread steps, run by the thread hooks and by load()/unload(). Each
// runs at most once per thread between its start and its end.
void AttachThreadFiles();   // the thread's file structures (each made on first use)
void ThreadStart();         // managers, request variables, error status, tables in use (not thread 1)
void ThreadEnd();           // table objects killed, status and managers destroyed, connections closed
void ReleaseThreadFiles();  // the file structures used, in reverse order of their making

// Puts the running thread's tables in use, or ends that use. Every
// registered table is usable from InitAllTableGroups on, but its record, file
// manager and relation manager are made only when the thread first uses the
// table (an alias's aliased table first), so a window thread that uses ten
// tables makes ten, however many the system has. KillAllTableGroups kills
// and frees what the thread made, in group order.
void InitAllTableGroups();
void KillAllTableGroups();

// For tests: a function told each lifecycle step as it happens in any
// thread ("AttachThreadFiles", "InitThreadAuditManager",
// "InitThreadChangeManager", "ThreadErrorStatus", "InitAllTableGroups",
// "KillAllTableGroups", "~ThreadErrorStatus", "~ThreadChangeManager",
// "~ThreadAuditManager", "closeThreadConnections", "ReleaseThreadFiles"),
// with the thread's number.
// Null to stop. Set it only while no other thread starts or ends.
void setLifecycleTrace(std::function<void(int thread, std::string_view step)> trace);

// The password of the enciphered company-database list (MBASE), for its
// table definition's owner: the environment variable DH_MBASE_PASSWORD when
// set, else the key Password of section [MBASE] in the library's INI file
// (".\datahall.INI"); empty when neither gives one (opening the file then
// fails with a clear error). No password is built in.
std::string MbasePassword();

}  // namespace dh::datalib
