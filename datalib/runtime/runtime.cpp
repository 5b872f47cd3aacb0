// The data library's start and stop and the per-thread life of its tables.
// See runtime.h.
#include "datalib/runtime/runtime.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/runtime/thread_managers.h"
#include "platform/db/engine.h"
#include "platform/db/file_manager.h"
#include "platform/db/localfile_driver.h"
#include "platform/db/registry.h"
#include "platform/db/textfile_driver.h"
#include "platform/rt/threads.h"

namespace dh::datalib {

namespace {

// ---- process-wide state (touched by the loading thread, and by
// DATAHALL_INIT / DATAHALL_KILL in the caller's main thread) ----
struct Library {
    std::unique_ptr<dh::rt::ErrorClass> errorHandler;
    std::unique_ptr<dh::rt::IniManager> iniManager;
    std::atomic<bool> loaded{false};
    std::atomic<bool> initDone{false};
    std::atomic<bool> killDone{false};
    int filesHooks = 0;
    int threadHooks = 0;
};

Library& lib() {
    static Library l;
    return l;
}

std::mutex g_traceMutex;
std::function<void(int, std::string_view)> g_trace;

void trace(std::string_view step) {
    std::function<void(int, std::string_view)> t;
    {
        std::lock_guard lock(g_traceMutex);
        t = g_trace;
    }
    if (t) t(dh::rt::threadNumber(), step);
}

// ---- per-thread state ----
thread_local bool t_filesAttached = false;
thread_local bool t_started = false;
thread_local std::vector<const dh::db::TableEntry*> t_files;  // records in use, in the order they were made
thread_local std::unique_ptr<dh::rt::ErrorStatus> t_errorStatus;
thread_local std::unique_ptr<DbAuditManager> t_audit;
thread_local std::unique_ptr<DbChangeManager> t_change;

// The error status LibraryErrorHandler works with: the running thread's
// ThreadErrorStatus, or the runtime's own per-thread status in a thread that
// was not started through the thread hooks.
dh::rt::ErrorStatus& threadStatus() {
    if (t_errorStatus) return *t_errorStatus;
    return dh::rt::ErrorStatus::forThisThread();
}

void registerFileDrivers() {
    dh::db::registerDriver(dh::db::DriverKind::TextFile, &dh::db::makeTextFileDriver);
    dh::db::registerDriver(dh::db::DriverKind::LocalData, &dh::db::makeLocalFileDriver);
    dh::db::registerDriver(dh::db::DriverKind::LocalKeyed, &dh::db::makeLocalFileDriver);
}

// Library start (the library start handler).
void DataLibraryStartup() {
    Library& l = lib();
    l.errorHandler->Init(&threadStatus);
    l.iniManager->Init(".\\datahall.INI", 0, 0);
    dh::rt::setSharedIniManager(l.iniManager.get());
    if (!dh::db::sharedErrorHandler()) dh::db::setSharedErrorHandler(l.errorHandler.get());
    InitAllTableGroups();
}

// Library end (the library end handler).
void DataLibraryShutdown() {
    Library& l = lib();
    if (l.iniManager) l.iniManager->Kill();
    dh::rt::setSharedIniManager(nullptr);
    dh::db::setSharedErrorHandler(nullptr);
}

}  // namespace

// ---- tables ----

void InitAllTableGroups() {
    trace("InitAllTableGroups");
    dh::db::startThreadTables();
}

void KillAllTableGroups() {
    trace("KillAllTableGroups");
    // The records of the tables the thread used are let go of at its very end.
    for (const dh::db::TableEntry* e : dh::db::threadTablesMade())
        if (std::find(t_files.begin(), t_files.end(), e) == t_files.end()) t_files.push_back(e);
    dh::db::endThreadTables();
}

// ---- thread steps ----

void AttachThreadFiles() {
    if (t_filesAttached) return;
    t_filesAttached = true;
    trace("AttachThreadFiles");
    // Each table's record object is made on the thread's first use of it.
}

void ThreadStart() {
    if (t_started) return;
    t_started = true;
    // InitThreadAuditManager
    trace("InitThreadAuditManager");
    t_audit = std::make_unique<DbAuditManager>();
    t_audit->Init(dh::db::sharedErrorHandler());
    // InitThreadChangeManager
    trace("InitThreadChangeManager");
    t_change = std::make_unique<DbChangeManager>();
    t_change->Init(t_audit.get());
    dh::db::setThreadChangeObserver(t_change.get());

    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    VCRREQUEST = 0;

    trace("ThreadErrorStatus");
    t_errorStatus = std::make_unique<dh::rt::ErrorStatus>();
    // InitThreadTableObjects: thread 1 gets its table objects from the library start.
    if (dh::rt::threadNumber() != 1) InitAllTableGroups();
}

void ThreadEnd() {
    if (!t_started) return;
    t_started = false;
    KillAllTableGroups();  // KillThreadTableObjects, thread 1 included
    trace("~ThreadErrorStatus");
    t_errorStatus.reset();
    trace("~ThreadChangeManager");
    dh::db::setThreadChangeObserver(nullptr);
    if (t_change && !t_change->Killed()) t_change->Kill();
    t_change.reset();
    trace("~ThreadAuditManager");
    if (t_audit) t_audit->Kill();
    t_audit.reset();
    // The thread's database connections go with its tables (open work
    // tables and transactions of the thread end here).
    trace("closeThreadConnections");
    dh::db::closeThreadConnections();
}

void ReleaseThreadFiles() {
    if (!t_filesAttached) return;
    t_filesAttached = false;
    trace("ReleaseThreadFiles");
    // The file structures are the thread's own objects of the table types;
    // the runtime destroys them when the thread exits, in the reverse order
    // of their making. Here the thread lets go of those it used, last made
    // first.
    for (auto it = t_files.rbegin(); it != t_files.rend(); ++it) (*it)->record().clear();
    t_files.clear();
}

// ---- load and unload ----

void load() {
    Library& l = lib();
    if (l.loaded) return;
    if (dh::rt::threadNumber() != 1)
        throw std::logic_error("the data library must be loaded in the process's first thread");
    registerFileDrivers();
    // 1. the loading thread's file structures
    AttachThreadFiles();
    // 2. module start: globals, then the library's own objects
    InitGlobalVariables();
    l.errorHandler = std::make_unique<dh::rt::ErrorClass>();
    l.iniManager = std::make_unique<dh::rt::IniManager>();
    l.initDone = false;
    l.killDone = false;
    // 3. thread start of the loading thread (no table objects: thread 1)
    ThreadStart();
    // 4. library start
    DataLibraryStartup();
    l.filesHooks = dh::rt::addThreadHooks("datahall files", &AttachThreadFiles, &ReleaseThreadFiles);
    l.threadHooks = dh::rt::addThreadHooks("datahall thread", &ThreadStart, &ThreadEnd);
    l.loaded = true;
}

void unload() {
    Library& l = lib();
    if (!l.loaded) return;
    dh::rt::removeThreadHooks(l.threadHooks);
    dh::rt::removeThreadHooks(l.filesHooks);
    // 1. library end
    DataLibraryShutdown();
    // 2. thread end of the unloading thread
    ThreadEnd();
    ReleaseThreadFiles();
    // 3. module end
    l.iniManager.reset();
    l.errorHandler.reset();
    l.loaded = false;
}

bool isLoaded() { return lib().loaded; }

LoadedLibrary::LoadedLibrary() : loadedHere_(!isLoaded()) { load(); }

LoadedLibrary::~LoadedLibrary() {
    if (loadedHere_) unload();
}

// ---- accessors ----

dh::rt::ErrorClass* LibraryErrorHandler() { return lib().errorHandler.get(); }
dh::rt::IniManager* LibraryIniManager() { return lib().iniManager.get(); }
dh::rt::ErrorClass* SharedErrorHandler() { return dh::db::sharedErrorHandler(); }
dh::rt::IniManager* SharedIniManager() { return dh::rt::sharedIniManager(); }
bool InitDone() { return lib().initDone; }
bool KillDone() { return lib().killDone; }

dh::rt::ErrorStatus* ThreadErrorStatus() { return t_errorStatus.get(); }
DbAuditManager* ThreadAuditManager() { return t_audit.get(); }
DbChangeManager* ThreadChangeManager() { return t_change.get(); }

void setLifecycleTrace(std::function<void(int, std::string_view)> t) {
    std::lock_guard lock(g_traceMutex);
    g_trace = std::move(t);
}

std::string MbasePassword() {
    if (const char* env = std::getenv("DH_MBASE_PASSWORD"); env && *env) return env;
    if (dh::rt::IniManager* ini = LibraryIniManager(); ini && ini->IsInitialised())
        return ini->Fetch("MBASE", "Password");
    return {};
}

}  // namespace dh::datalib

// ---- exports ----

void DATAHALL_INIT(dh::rt::ErrorClass* errors, dh::rt::IniManager* ini) {
    auto& l = dh::datalib::lib();
    if (l.initDone.exchange(true)) return;
    if (errors) dh::db::setSharedErrorHandler(errors);
    if (ini) dh::rt::setSharedIniManager(ini);
    dh::db::setThreadTablesErrors(dh::db::sharedErrorHandler());
}

void DATAHALL_KILL() { dh::datalib::lib().killDone = true; }
