// Library start and stop (DATAHALL_INIT / DATAHALL_KILL) and the per-thread
// life of the table objects: made once per thread, separate per thread,
// destroyed in the right order.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/runtime/runtime.h"
#include "datalib/runtime/thread_managers.h"
#include "platform/db/registry.h"
#include "platform/rt/errors.h"
#include "platform/rt/ini.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"
#include "platform/rt/threads.h"

namespace fs = std::filesystem;
using dh::db::TableInfo;

// Two small tables of the test: a text file (usable without a database) and
// an alias of it, registered in the first and the last group.
static std::string g_lifeFile = "C:\\MORVANTA\\LIFE.TXT";

struct LIFETEST : dh::db::Table {
    dh::db::FixedText RED{this, "RED", 40};
    explicit LIFETEST(const TableInfo& d = def()) : Table(d) {}
    static const TableInfo& def() {
        static const TableInfo d{.label = "LIFETEST", .prefix = "LIF", .driver = dh::db::DriverKind::TextFile,
                                 .nameGlobal = [] { return g_lifeFile; }, .attributes = 0x14};
        return d;
    }
};
struct LIFETESTAlias : LIFETEST {
    LIFETESTAlias() : LIFETEST(aliasDef()) {}
    static const TableInfo& def() { return aliasDef(); }
    static const TableInfo& aliasDef() {
        static const TableInfo d{.label = "LIFETESTAlias", .prefix = "LIFA", .driver = dh::db::DriverKind::TextFile,
                                 .nameGlobal = [] { return g_lifeFile; }, .attributes = 0x14,
                                 .aliasOf = "LIFETEST"};
        return d;
    }
};
DH_DECLARE_TABLE(LIFETEST, LIF)
DH_DECLARE_TABLE(LIFETESTAlias, LIFA)
DH_DEFINE_TABLE(LIFETEST, LIF, 0)
DH_DEFINE_TABLE(LIFETESTAlias, LIFA, 24)

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "dh_life_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        dh::rt::setBaseDir(dir_);
        dh::rt::setWorkingDir(dir_ / "work");
        dh::datalib::setLifecycleTrace([this](int thread, std::string_view step) {
            std::lock_guard lock(m_);
            steps_.push_back({thread, std::string(step)});
            if (step == "~ThreadErrorStatus") tablesGoneBeforeManagers_ = !ACCESS_LIFETEST && !RELATE_LIFETEST;
        });
        dh::datalib::load();
    }
    void TearDown() override {
        dh::datalib::unload();
        dh::datalib::setLifecycleTrace(nullptr);
        dh::rt::setWorkingDir({});
        dh::rt::setBaseDir({});
        fs::remove_all(dir_);
    }
    std::vector<std::string> stepsOf(int thread) {
        std::lock_guard lock(m_);
        std::vector<std::string> out;
        for (const auto& [t, s] : steps_)
            if (t == thread) out.push_back(s);
        return out;
    }
    // Runs body in a thread started with the runtime's hooks; returns its number.
    int inThread(const std::function<void()>& body) {
        dh::rt::ThreadHandle h = dh::rt::startThread(body);
        int n = h.number();
        h.join();
        return n;
    }

    fs::path dir_;
    std::mutex m_;
    std::vector<std::pair<int, std::string>> steps_;
    bool tablesGoneBeforeManagers_ = false;
    dh::rt::RecordingMessageSink processSink_;
    dh::rt::ScopedMessageSink scoped_{processSink_};
};

}  // namespace

TEST_F(LifecycleTest, LoadingGivesThreadOneItsTablesOnceAndTheLibrarysOwnObjects) {
    ASSERT_EQ(dh::rt::threadNumber(), 1);
    ASSERT_TRUE(ACCESS_LIFETEST);
    ASSERT_TRUE(RELATE_LIFETEST);
    EXPECT_EQ(RELATE_LIFETEST->Me, ACCESS_LIFETEST.get());
    EXPECT_EQ(ACCESS_LIFETESTAlias->AliasedFile(), ACCESS_LIFETEST.get());
    EXPECT_EQ(ACCESS_LIFETEST->Errors(), dh::datalib::LibraryErrorHandler());
    EXPECT_EQ(dh::datalib::SharedErrorHandler(), dh::datalib::LibraryErrorHandler());
    EXPECT_EQ(dh::datalib::SharedIniManager(), dh::datalib::LibraryIniManager());
    EXPECT_EQ(dh::datalib::LibraryIniManager()->FileName(), dir_ / "work" / "datahall.INI");
    EXPECT_FALSE(dh::datalib::InitDone());
    EXPECT_FALSE(dh::datalib::KillDone());

    dh::db::FileManager* before = ACCESS_LIFETEST.get();
    dh::rt::runThreadStartHooksForMainThread();  // as the host does once libraries are loaded
    dh::datalib::load();                          // and a second load changes nothing
    EXPECT_EQ(ACCESS_LIFETEST.get(), before);
    EXPECT_EQ(stepsOf(1), (std::vector<std::string>{"AttachThreadFiles", "InitThreadAuditManager",
                                                    "InitThreadChangeManager", "ThreadErrorStatus",
                                                    "InitAllTableGroups"}));
}

TEST_F(LifecycleTest, InitWithAHandlerMovesTheCallingThreadsTablesToIt) {
    // Before DATAHALL_INIT a table error goes to the library's own handler.
    EXPECT_EQ(ACCESS_LIFETEST->Next(), dh::db::LevelFailed);  // used before it was opened
    ASSERT_EQ(processSink_.count(), 1u);
    EXPECT_EQ(processSink_.last().number, 45);

    dh::rt::ErrorClass caller;
    caller.Init();
    dh::rt::RecordingMessageSink callerSink;
    caller.SetSink(&callerSink);
    DATAHALL_INIT(&caller, nullptr);
    EXPECT_TRUE(dh::datalib::InitDone());
    EXPECT_EQ(dh::datalib::SharedErrorHandler(), &caller);
    EXPECT_EQ(dh::datalib::SharedIniManager(), dh::datalib::LibraryIniManager());
    EXPECT_EQ(ACCESS_LIFETESTAlias->Errors(), &caller);

    EXPECT_EQ(ACCESS_LIFETEST->Next(), dh::db::LevelFailed);
    EXPECT_EQ(callerSink.count(), 1u);
    EXPECT_EQ(processSink_.count(), 1u);

    // A second DATAHALL_INIT changes nothing, whatever it passes.
    dh::rt::ErrorClass other;
    other.Init();
    dh::rt::IniManager otherIni;
    DATAHALL_INIT(&other, &otherIni);
    EXPECT_EQ(dh::datalib::SharedErrorHandler(), &caller);
    EXPECT_EQ(dh::datalib::SharedIniManager(), dh::datalib::LibraryIniManager());
    EXPECT_EQ(ACCESS_LIFETEST->Errors(), &caller);
}

TEST_F(LifecycleTest, InitWithOnlyAnIniManagerKeepsTheLibrarysHandler) {
    dh::rt::IniManager ini;
    DATAHALL_INIT(nullptr, &ini);
    EXPECT_EQ(dh::datalib::SharedIniManager(), &ini);
    EXPECT_EQ(dh::datalib::SharedErrorHandler(), dh::datalib::LibraryErrorHandler());
    EXPECT_EQ(ACCESS_LIFETEST->Errors(), dh::datalib::LibraryErrorHandler());
}

TEST_F(LifecycleTest, KillFreesNothingAndMayComeBeforeInit) {
    DATAHALL_KILL();
    DATAHALL_KILL();
    EXPECT_TRUE(dh::datalib::KillDone());
    EXPECT_FALSE(dh::datalib::InitDone());

    // Table work after the stop signal still succeeds.
    ASSERT_EQ(ACCESS_LIFETEST->CreateTable(), 0);
    ASSERT_EQ(ACCESS_LIFETEST->Open(), 0);
    LIF.RED = "posle KILL";
    EXPECT_EQ(ACCESS_LIFETEST->Insert(), 0);
    EXPECT_EQ(ACCESS_LIFETEST->Close(), 0);
    EXPECT_EQ(processSink_.count(), 0u);

    dh::rt::ErrorClass caller;
    caller.Init();
    DATAHALL_INIT(&caller, nullptr);  // still takes effect once
    EXPECT_EQ(ACCESS_LIFETEST->Errors(), &caller);
}

TEST_F(LifecycleTest, ThreadsStartedAfterInitTakeTheCallersHandlerOlderOnesKeepTheirs) {
    std::promise<void> started, initDone;
    std::shared_future<void> initDoneF = initDone.get_future().share();
    dh::rt::ErrorClass* olderHandler = nullptr;
    dh::rt::ThreadHandle older = dh::rt::startThread([&] {
        started.set_value();  // the body runs once the thread's tables exist
        initDoneF.wait();
        olderHandler = ACCESS_LIFETEST->Errors();
    });

    started.get_future().wait();
    dh::rt::ErrorClass caller;
    caller.Init();
    DATAHALL_INIT(&caller, nullptr);
    initDone.set_value();
    older.join();
    EXPECT_EQ(olderHandler, dh::datalib::LibraryErrorHandler());

    dh::rt::ErrorClass* newerHandler = nullptr;
    inThread([&] { newerHandler = ACCESS_LIFETEST->Errors(); });
    EXPECT_EQ(newerHandler, &caller);
}

TEST_F(LifecycleTest, ANewThreadHasItsOwnTablesBuffersAndRequestVariables) {
    LIF.RED = "glavna nit";
    GLOBALREQUEST = 4;
    GLOBALRESPONSE = 2;
    VCRREQUEST = 9;
    dh::db::FileManager* mine = ACCESS_LIFETEST.get();
    struct Seen {
        dh::db::FileManager* access = nullptr;
        std::string red;
        int request = -1, response = -1, vcr = -1;
        bool managers = false;
    } seen;
    inThread([&] {
        seen.access = ACCESS_LIFETEST.get();
        seen.red = LIF.RED.clipped();
        seen.request = GLOBALREQUEST;
        seen.response = GLOBALRESPONSE;
        seen.vcr = VCRREQUEST;
        seen.managers = dh::datalib::ThreadAuditManager() && dh::datalib::ThreadChangeManager() &&
                        dh::datalib::ThreadErrorStatus();
        LIF.RED = "druga nit";
    });
    EXPECT_NE(seen.access, nullptr);
    EXPECT_NE(seen.access, mine);
    EXPECT_EQ(seen.red, "");
    EXPECT_EQ(seen.request, 0);
    EXPECT_EQ(seen.response, 0);
    EXPECT_EQ(seen.vcr, 0);
    EXPECT_TRUE(seen.managers);
    EXPECT_EQ(LIF.RED.clipped(), "glavna nit");
    EXPECT_EQ(ACCESS_LIFETEST.get(), mine);  // the other thread's end left ours alone
    GLOBALREQUEST = GLOBALRESPONSE = 0;
    VCRREQUEST = 0;
}

TEST_F(LifecycleTest, AThreadMakesTheObjectsOfOnlyTheTablesItUses) {
    struct Seen {
        size_t atStart = 99;
        bool usable = false;
        std::vector<std::string> afterUse;
        size_t afterEnd = 99;
    } seen;
    inThread([&] {
        seen.atStart = dh::db::threadTablesMade().size();
        seen.usable = dh::db::findTable("LIFETEST")->created();
        EXPECT_EQ(ACCESS_LIFETESTAlias->AliasedFile(), ACCESS_LIFETEST.get());  // the aliased table first
        for (const dh::db::TableEntry* e : dh::db::threadTablesMade()) seen.afterUse.push_back(e->label());
        dh::datalib::KillAllTableGroups();
        seen.afterEnd = dh::db::threadTablesMade().size();
        EXPECT_FALSE(ACCESS_LIFETEST);  // nothing is made once the thread's tables are done with
    });
    EXPECT_EQ(seen.atStart, 0u);
    EXPECT_TRUE(seen.usable);
    EXPECT_EQ(seen.afterUse, (std::vector<std::string>{"LIFETEST", "LIFETESTAlias"}));
    EXPECT_EQ(seen.afterEnd, 0u);
}

TEST_F(LifecycleTest, AThreadEndsTablesFirstThenManagersThenFiles) {
    int n = inThread([] {});
    EXPECT_EQ(stepsOf(n), (std::vector<std::string>{
                              "AttachThreadFiles", "InitThreadAuditManager", "InitThreadChangeManager",
                              "ThreadErrorStatus", "InitAllTableGroups", "KillAllTableGroups",
                              "~ThreadErrorStatus", "~ThreadChangeManager", "~ThreadAuditManager",
                              "closeThreadConnections", "ReleaseThreadFiles"}));
    EXPECT_TRUE(tablesGoneBeforeManagers_);
}

TEST_F(LifecycleTest, UnloadEmptiesBothSharedReferencesAndEndsThreadOne) {
    dh::rt::ErrorClass caller;
    caller.Init();
    DATAHALL_INIT(&caller, nullptr);
    dh::datalib::unload();
    EXPECT_EQ(dh::datalib::SharedErrorHandler(), nullptr);
    EXPECT_EQ(dh::datalib::SharedIniManager(), nullptr);
    EXPECT_EQ(dh::datalib::LibraryErrorHandler(), nullptr);
    EXPECT_FALSE(ACCESS_LIFETEST);
    EXPECT_FALSE(RELATE_LIFETESTAlias);
    EXPECT_EQ(dh::datalib::ThreadChangeManager(), nullptr);
    auto steps = stepsOf(1);
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps.back(), "ReleaseThreadFiles");

    dh::datalib::load();  // a fresh start
    EXPECT_FALSE(dh::datalib::InitDone());
    EXPECT_EQ(ACCESS_LIFETEST->Errors(), dh::datalib::LibraryErrorHandler());
}

TEST_F(LifecycleTest, LoadingOutsideTheFirstThreadIsRefused) {
    dh::datalib::unload();
    std::exception_ptr error;
    std::thread([&] {
        try {
            dh::datalib::load();
        } catch (...) {
            error = std::current_exception();
        }
    }).join();
    EXPECT_THROW(std::rethrow_exception(error), std::logic_error);
    EXPECT_FALSE(dh::datalib::isLoaded());
}

TEST_F(LifecycleTest, ChangeManagerReportsOnlyTheFieldsThatDiffer) {
    dh::datalib::DbChangeManager* cm = dh::datalib::ThreadChangeManager();
    ASSERT_NE(cm, nullptr);
    LIF.RED = "prvo";
    cm->snapshot(LIF);
    EXPECT_TRUE(cm->Changes(LIF).empty());
    LIF.RED = "drugo";
    auto changes = cm->Changes(LIF);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].field, "LIF:RED");
    EXPECT_EQ(dh::rt::clip(changes[0].before), "prvo");

    // No audit log is registered, so the audit manager writes nothing.
    cm->changed(LIF);
    EXPECT_EQ(dh::datalib::ThreadAuditManager()->Reports(), 0);
    dh::datalib::ThreadAuditManager()->AddLog("LIFETEST");
    cm->changed(LIF);
    EXPECT_EQ(dh::datalib::ThreadAuditManager()->Reports(), 1);
}

TEST_F(LifecycleTest, MbasePasswordComesFromTheEnvironmentOrTheLibrarysSettings) {
    unsetenv("DH_MBASE_PASSWORD");
    EXPECT_EQ(dh::datalib::MbasePassword(), "");
    dh::datalib::LibraryIniManager()->Update("MBASE", "Password", "izIni1");
    EXPECT_EQ(dh::datalib::MbasePassword(), "izIni1");
    setenv("DH_MBASE_PASSWORD", "izEnv1", 1);
    EXPECT_EQ(dh::datalib::MbasePassword(), "izEnv1");
    unsetenv("DH_MBASE_PASSWORD");
}
