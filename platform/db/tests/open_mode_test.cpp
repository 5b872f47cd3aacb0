// Open modes across users (threads with connections of their own), the
// lock-recovery retry of a refused open, and the aliased table's file
// manager standing in for an alias that is not open when a transaction
// enlists it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/db/localfile_driver.h"
#include "platform/db/open_registry.h"
#include "platform/db/tests/table_fixture.h"
#include "platform/rt/paths.h"

using namespace dh::db;
namespace fs = std::filesystem;

// ---- tables of the alias tests: parent, lines, an alias of the lines, and
// a table that refers to the parent under restrict ----

struct OPAR : Table {
    FixedText SIFRA{this, "SIFRA", 4};
    Text OPIS{this, "OPIS", 21};
    Key PO_SIFRI{this, "PO_SIFRI", KeyPrimary | KeyNoCase, {&SIFRA}};
    OPAR() : Table(def()) {}
    static const TableInfo& def();
};
DH_DECLARE_TABLE(OPAR, OPA)

struct OCHI : Table {
    FixedText SIFRA{this, "SIFRA", 4};
    Short RB{this, "RB"};
    Key PO_PAR{this, "PO_PAR", KeyPrimary | KeyNoCase, {&SIFRA, &RB}};
    explicit OCHI(const TableInfo& d = def()) : Table(d) {}
    static const TableInfo& def();
};
DH_DECLARE_TABLE(OCHI, OCH)

struct OCHIAlias : OCHI {
    OCHIAlias() : OCHI(def()) {}
    static const TableInfo& def();
};
DH_DECLARE_TABLE(OCHIAlias, OCA)

struct OREF : Table {
    Long ID{this, "ID"};
    FixedText SIFRA{this, "SIFRA", 4};
    Key PO_ID{this, "PO_ID", KeyPrimary, {&ID}};
    Key PO_SIFRI{this, "PO_SIFRI", KeyDuplicates | KeyNoCase, {&SIFRA}};
    OREF() : Table(def()) {}
    static const TableInfo& def();
};
DH_DECLARE_TABLE(OREF, ORF)

namespace {
std::string owner() { return tbltest::g_owner; }
}  // namespace

const TableInfo& OPAR::def() {
    static const TableInfo d{.label = "OPAR", .prefix = "OPA", .name = "OPAR", .owner = &owner};
    return d;
}
const TableInfo& OCHI::def() {
    static const TableInfo d{.label = "OCHI", .prefix = "OCH", .name = "OCHI", .owner = &owner};
    return d;
}
const TableInfo& OCHIAlias::def() {
    static const TableInfo d{
        .label = "OCHIAlias", .prefix = "OCA", .name = "OCHI", .owner = &owner, .aliasOf = "OCHI"};
    return d;
}
const TableInfo& OREF::def() {
    static const TableInfo d{.label = "OREF", .prefix = "ORF", .name = "OREF", .owner = &owner};
    return d;
}

DH_DEFINE_TABLE(OPAR, OPA, 3)
DH_DEFINE_TABLE(OCHI, OCH, 3)
DH_DEFINE_TABLE(OCHIAlias, OCA, 3)
DH_DEFINE_TABLE(OREF, ORF, 3)

DH_TABLE_RELATIONS(OPAR) {
    rm.AddRelation(*RELATE_OCHIAlias, RuleCascade, RuleRestrict, OCA.PO_PAR, {{&OPA.SIFRA, &OCA.SIFRA}});
    rm.AddRelation(*RELATE_OREF, RuleRestrict, RuleRestrict, ORF.PO_SIFRI, {{&OPA.SIFRA, &ORF.SIFRA}});
}
DH_TABLE_RELATIONS(OCHIAlias) { rm.AddRelation(*RELATE_OPAR); }
DH_TABLE_RELATIONS(OREF) { rm.AddRelation(*RELATE_OPAR); }

namespace {

// Another user: a thread with its own table objects and connection that
// does one step at a time what the test asks. It ends the way the runtime
// ends a thread: objects killed, connections closed.
class OtherUser {
public:
    explicit OtherUser(std::vector<std::string> tables) : tables_(std::move(tables)) {
        thread_ = std::thread([this] { loop(); });
        run([this] { tbltest::startTables(tables_); });
    }
    ~OtherUser() { end(); }

    // Runs f in the other user's thread and waits for it.
    template <class F>
    auto run(F f) -> decltype(f()) {
        using R = decltype(f());
        if constexpr (std::is_void_v<R>) {
            post([&] { f(); });
        } else {
            R result{};
            post([&] { result = f(); });
            return result;
        }
    }

    void end() {
        if (!thread_.joinable()) return;
        run([this] {
            tbltest::stopTables(tables_);
            closeThreadConnections();
        });
        {
            std::lock_guard lock(m_);
            quit_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    void post(std::function<void()> job) {
        std::unique_lock lock(m_);
        job_ = std::move(job);
        done_ = false;
        cv_.notify_all();
        cv_.wait(lock, [this] { return done_; });
    }
    void loop() {
        std::unique_lock lock(m_);
        for (;;) {
            cv_.wait(lock, [this] { return quit_ || job_; });
            if (job_) {
                auto job = std::move(job_);
                job_ = nullptr;
                lock.unlock();
                job();
                lock.lock();
                done_ = true;
                cv_.notify_all();
                continue;
            }
            if (quit_) return;
        }
    }

    std::vector<std::string> tables_;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    std::function<void()> job_;
    bool done_ = false;
    bool quit_ = false;
};

class OpenModeTest : public TableTest {
protected:
    // Creates TGRAD (the test's own thread, closed again).
    void createTowns() {
        ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
        ASSERT_EQ(ACCESS_TGRAD->Records(), 0);
        ACCESS_TGRAD->Close();
    }
};

}  // namespace

TEST(OpenModes, WhichModesExcludeEachOther) {
    const struct {
        int a, b;
        bool conflict;
    } cases[] = {
        {0x42, 0x42, false},  // shared read-write opens never conflict
        {0x40, 0x42, false},
        {0x12, 0x42, true},   // exclusive against any open
        {0x12, 0x40, true},
        {0x12, 0x12, true},
        {0x22, 0x42, true},   // deny write keeps other writers out ...
        {0x22, 0x22, true},
        {0x22, 0x40, false},  // ... but lets readers in
        {0x32, 0x40, true},   // deny read keeps readers out
        {0x32, 0x41, false},  // but not a writer that does not read
        {0x02, 0x40, true},   // the old compatibility mode shares with nobody
    };
    for (const auto& c : cases) {
        EXPECT_EQ(openModesConflict(c.a, c.b), c.conflict) << std::hex << c.a << " / " << c.b;
        EXPECT_EQ(openModesConflict(c.b, c.a), c.conflict) << std::hex << c.b << " / " << c.a;
    }
}

TEST_F(OpenModeTest, ExclusiveOpenFailsAtOnceWhileAnotherUserHasTheTableOpen) {
    createTowns();
    ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
    EXPECT_EQ(ACCESS_TGRAD->Records(), 0);  // physically open: the mark is taken

    OtherUser other({"TGRAD"});
    other.run([] {
        EXPECT_EQ(ACCESS_TGRAD->TryOpen(kOpenExclusive), LevelFailed);
        EXPECT_EQ(ACCESS_TGRAD->LastError().code, dh::rt::errcode::AccessDenied);
        EXPECT_EQ(ACCESS_TGRAD->LastError().text, "Access Denied");
        EXPECT_EQ(ACCESS_TGRAD->UseCount(), 0) << "a refused open counts no use";
        EXPECT_FALSE(ACCESS_TGRAD->IsOpen());
    });
    EXPECT_TRUE(shown().empty()) << "TryOpen shows nothing: the caller reports";

    // A use counted but not yet physical leaves no mark.
    ACCESS_TGRAD->Close();
    ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
    other.run([] {
        EXPECT_EQ(ACCESS_TGRAD->TryOpen(kOpenExclusive), LevelOk);
        ACCESS_TGRAD->Close();
    });
    ACCESS_TGRAD->Close();
}

TEST_F(OpenModeTest, NobodyOpensATableHeldExclusively) {
    createTowns();
    OtherUser other({"TGRAD"});
    ASSERT_EQ(other.run([] { return ACCESS_TGRAD->TryOpen(kOpenExclusive); }), LevelOk);

    // The lazy open fails at the first real use: write access refused
    // (message 2), then read-only access refused too (the open message).
    ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
    TGR.SIFRA = "11000";
    EXPECT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelFailed);
    ASSERT_EQ(shown(), (std::vector<int>{2, 29}));
    EXPECT_NE(sink.last().text.find("TGRAD"), std::string::npos);
    EXPECT_NE(sink.last().text.find("Access Denied"), std::string::npos) << sink.last().text;
    EXPECT_EQ(ACCESS_TGRAD->LastError().code, dh::rt::errcode::AccessDenied);
    ACCESS_TGRAD->Close();
    // Every mode is refused, through an alias of the table too.
    for (int mode : {kOpenReadWriteShared, kOpenReadOnlyShared, kOpenReadWriteDenyWrite, kOpenExclusive}) {
        EXPECT_EQ(ACCESS_TGRAD->TryOpen(mode), LevelFailed) << std::hex << mode;
        EXPECT_EQ(ACCESS_TGRAD->LastError().code, dh::rt::errcode::AccessDenied);
    }
    EXPECT_EQ(ACCESS_TGRADAlias->TryOpen(), LevelFailed);
    EXPECT_EQ(shown().size(), 2u) << "the quiet opens show nothing";

    other.run([] { ACCESS_TGRAD->Close(); });
    ASSERT_EQ(ACCESS_TGRAD->TryOpen(), LevelOk) << "the close ended the sole use";
    ACCESS_TGRAD->Close();
}

TEST_F(OpenModeTest, ThreadEndReleasesItsMarks) {
    createTowns();
    {
        OtherUser other({"TGRAD"});
        ASSERT_EQ(other.run([] { return ACCESS_TGRAD->TryOpen(kOpenExclusive); }), LevelOk);
        ASSERT_EQ(ACCESS_TGRAD->TryOpen(), LevelFailed);
        // The other thread ends without closing the table.
    }
    ASSERT_EQ(ACCESS_TGRAD->TryOpen(kOpenExclusive), LevelOk);
    ACCESS_TGRAD->Close();
}

TEST_F(OpenModeTest, SharedOpensNeverConflictAndOneThreadNeverExcludesItself) {
    createTowns();
    OtherUser other({"TGRAD", "TGRADAlias"});
    ASSERT_EQ(ACCESS_TGRAD->TryOpen(), LevelOk);
    other.run([] {
        ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
        TGR.clear();
        TGR.SIFRA = "34000";
        TGR.NAZIV = "Kragujevac";
        EXPECT_EQ(ACCESS_TGRAD->Insert(), LevelOk);
        EXPECT_EQ(ACCESS_TGRADAlias->TryOpen(kOpenReadOnlyShared), LevelOk);
    });
    EXPECT_EQ(ACCESS_TGRAD->Records(), 1);
    EXPECT_TRUE(shown().empty());
    other.run([] {
        ACCESS_TGRADAlias->Close();
        ACCESS_TGRAD->Close();
    });

    // The table, its alias and a second use in one thread are one user.
    ASSERT_EQ(ACCESS_TGRADAlias->TryOpen(kOpenReadWriteDenyWrite), LevelOk);
    ASSERT_EQ(ACCESS_TGRAD->TryOpen(kOpenExclusive), LevelOk);
    EXPECT_EQ(ACCESS_TGRADAlias->Records(), 1);
    EXPECT_EQ(other.run([] { return ACCESS_TGRAD->TryOpen(kOpenReadOnlyShared); }), LevelFailed);
    ACCESS_TGRAD->Close();
    ACCESS_TGRAD->Close();
    ACCESS_TGRADAlias->Close();
}

// Deny write: the user who holds it writes alone; others may still open
// the table read-only. The statement work tables open so by default.
TEST_F(OpenModeTest, DenyWriteKeepsOtherWritersOutAndLetsReadersIn) {
    ACCESS_TWORK->OpenMode = kOpenReadWriteDenyWrite;
    ASSERT_EQ(ACCESS_TWORK->Open(), LevelOk);
    EXPECT_EQ(ACCESS_TWORK->Records(), 0);  // created and opened in 0x22

    OtherUser other({"TWORK"});
    other.run([] {
        for (int mode : {kOpenReadWriteShared, kOpenReadWriteDenyWrite, kOpenExclusive}) {
            EXPECT_EQ(ACCESS_TWORK->TryOpen(mode), LevelFailed) << std::hex << mode;
            EXPECT_EQ(ACCESS_TWORK->LastError().code, dh::rt::errcode::AccessDenied);
        }
        ASSERT_EQ(ACCESS_TWORK->TryOpen(kOpenReadOnlyShared), LevelOk);
        EXPECT_EQ(ACCESS_TWORK->Records(), 0);
    });
    ACCESS_TWORK->Close();

    // A reader in: deny write may still be taken; a writer in: it may not.
    ASSERT_EQ(ACCESS_TWORK->TryOpen(), LevelOk);
    ACCESS_TWORK->Close();
    other.run([] {
        ACCESS_TWORK->Close();
        ASSERT_EQ(ACCESS_TWORK->TryOpen(kOpenReadWriteShared), LevelOk);
    });
    EXPECT_EQ(ACCESS_TWORK->TryOpen(), LevelFailed);
    EXPECT_EQ(ACCESS_TWORK->TryOpen(kOpenReadOnlyShared), LevelOk);
    ACCESS_TWORK->Close();
    other.run([] { ACCESS_TWORK->Close(); });
}

// A table whose writers another user keeps out is opened read-only by a
// user who asked for writing: message 2 says so, and reading works.
TEST_F(OpenModeTest, WriteAccessRefusedFallsBackToReadOnly) {
    createTowns();
    OtherUser other({"TGRAD"});
    ASSERT_EQ(other.run([] {
        if (int r = ACCESS_TGRAD->TryOpen(kOpenReadWriteDenyWrite)) return r;
        TGR.clear();
        TGR.SIFRA = "11000";
        TGR.NAZIV = "Beograd";
        return ACCESS_TGRAD->Insert();
    }), LevelOk);

    ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
    TGR.clear();
    TGR.SIFRA = "11000";
    EXPECT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
    EXPECT_EQ(TGR.NAZIV.text(), "Beograd");
    ASSERT_EQ(shown(), std::vector<int>{2});
    EXPECT_NE(sink.last().text.find("TGRAD"), std::string::npos) << sink.last().text;
    EXPECT_EQ(ACCESS_TGRAD->OpenMode, kOpenReadWriteShared) << "the setting stays; this open is read-only";
    // The quiet open reports the refusal and does not fall back.
    ACCESS_TGRAD->Close();
    EXPECT_EQ(ACCESS_TGRAD->TryOpen(kOpenReadWriteShared), LevelFailed);
    EXPECT_FALSE(ACCESS_TGRAD->IsOpen());
    EXPECT_EQ(shown().size(), 1u);
    other.run([] { ACCESS_TGRAD->Close(); });
}

// An open table taken for sole use keeps working in its former mode when
// the sole use is refused, and keeps the sole use until the last close.
TEST_F(OpenModeTest, SoleUseOfAnOpenTableLastsUntilItsLastClose) {
    createTowns();
    OtherUser other({"TGRAD"});
    ASSERT_EQ(ACCESS_TGRAD->TryOpen(), LevelOk);
    ASSERT_EQ(other.run([] { return ACCESS_TGRAD->TryOpen(); }), LevelOk);

    EXPECT_EQ(ACCESS_TGRAD->TryOpen(kOpenExclusive), LevelFailed);
    EXPECT_EQ(ACCESS_TGRAD->UseCount(), 1);
    EXPECT_EQ(ACCESS_TGRAD->Records(), 0) << "still open in the former mode";

    other.run([] { ACCESS_TGRAD->Close(); });
    ASSERT_EQ(ACCESS_TGRAD->TryOpen(kOpenExclusive), LevelOk);
    EXPECT_EQ(ACCESS_TGRAD->UseCount(), 2);
    EXPECT_EQ(other.run([] { return ACCESS_TGRAD->TryOpen(); }), LevelFailed);
    ACCESS_TGRAD->Close();
    EXPECT_EQ(other.run([] { return ACCESS_TGRAD->TryOpen(); }), LevelFailed) << "one use is still counted";
    ACCESS_TGRAD->Close();
    EXPECT_EQ(other.run([] { return ACCESS_TGRAD->TryOpen(); }), LevelOk);
    other.run([] { ACCESS_TGRAD->Close(); });
}

TEST_F(OpenModeTest, ConnectionLocalWorkTablesAreNeverShared) {
    tbltest::g_workName = "#zzz_mode";
    ASSERT_EQ(ACCESS_TWORK->TryOpen(kOpenExclusive), LevelOk);
    OtherUser other({"TWORK"});
    EXPECT_EQ(other.run([] { return ACCESS_TWORK->TryOpen(kOpenExclusive); }), LevelOk);
    other.run([] { ACCESS_TWORK->Close(); });
    ACCESS_TWORK->Close();
}

// ---- the lock-recovery retry ----

namespace {

// A driver whose open is refused for access a given number of times; it
// records the commands it is sent.
struct RefusingDriver : Driver {
    explicit RefusingDriver(Table& t) : Driver(t) {}
    static inline int refusals = 0;
    static inline int opens = 0;
    static inline std::vector<std::string> commands;
    bool exists() override { return true; }
    void create() override {}
    void remove() override {}
    void open() override {
        ++opens;
        if (refusals > 0) {
            --refusals;
            throw DbError(kErrAccessDenied, "Access Denied: held by another user");
        }
        open_ = true;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool fetch(const Key&) override { return false; }
    void set(const Key*, bool) override {}
    bool next() override { return false; }
    bool previous() override { return false; }
    RowId current() const override { return {}; }
    bool reget(const RowId&) override { return false; }
    std::any saveState() const override { return {}; }
    void restoreState(const std::any&) override {}
    void insert() override {}
    void update() override {}
    void erase() override {}
    int64_t records() override { return 0; }
    void empty() override {}
    std::string sendCommand(std::string_view c) override {
        commands.emplace_back(c);
        return {};
    }
    bool open_ = false;
};

const TableInfo& refusingInfo() {
    static const TableInfo d{.label = "ODBIJA", .prefix = "ODB", .driver = DriverKind::LocalData, .name = "ODBIJA"};
    return d;
}
struct Refusing : Table {
    Long ID{this, "ID"};
    Key PO_ID{this, "PO_ID", KeyPrimary, {&ID}};
    Refusing() : Table(refusingInfo()) {}
};

const TableInfo& keyedInfo() {
    static const TableInfo d{.label = "CHKVER", .prefix = "CHK", .driver = DriverKind::LocalKeyed,
                             .name = "CHKVER", .attributes = 0x14};
    return d;
}
struct Keyed : Table {
    Byte REDBR{this, "REDBR"};
    FixedText VERZIJA{this, "VERZIJA", 20};
    Key PO_RB{this, "PO_RB", KeyPrimary | KeyNoCase, {&REDBR}};
    Keyed() : Table(keyedInfo()) {}
};

class RecoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "dh_openmode_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        dh::rt::setBaseDir(dir_);
        dh::rt::setWorkingDir(dir_ / "work");
        fs::create_directories(dir_ / "work");
        scoped_ = std::make_unique<dh::rt::ScopedMessageSink>(sink_);
        registerDriver(DriverKind::LocalData, [](Table& t) -> std::unique_ptr<Driver> {
            return std::make_unique<RefusingDriver>(t);
        });
        registerDriver(DriverKind::LocalKeyed, &makeLocalFileDriver);
        RefusingDriver::opens = 0;
        RefusingDriver::commands.clear();
    }
    void TearDown() override {
        registerDriver(DriverKind::LocalData, &makeLocalFileDriver);
        scoped_.reset();
        dh::rt::setWorkingDir({});
        dh::rt::setBaseDir({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
    dh::rt::RecordingMessageSink sink_;
    std::unique_ptr<dh::rt::ScopedMessageSink> scoped_;
};

// A process id that no longer runs.
pid_t deadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void touch(const fs::path& p, std::chrono::seconds age) {
    std::ofstream(p) << "x";
    fs::last_write_time(p, fs::file_time_type::clock::now() - age);
}

}  // namespace

TEST_F(RecoverTest, RefusedOpenSendsTheRecoveryCommandAndTriesOnceMore) {
    const struct {
        int refusals;
        int lockRecover;
        int level;
        int opens;
        std::vector<int> shown;
        int openMode = kOpenReadWriteShared;
    } cases[] = {
        {0, 10, LevelOk, 1, {}},                            // no refusal: no command
        {1, 10, LevelOk, 2, {}},                            // refused once: recovered
        {1, 3, LevelOk, 2, {}},                             // the value set on the manager is sent
        {2, 10, LevelOk, 3, {2}},                           // refused again: opened read-only
        {3, 10, LevelFailed, 3, {2, 29}},                   // read-only refused too
        {2, 10, LevelFailed, 2, {29}, kOpenReadOnlyShared}, // read-only asked: nothing to fall back to
    };
    for (const auto& c : cases) {
        Refusing t;
        FileManager fm(t, nullptr);
        fm.Init();
        fm.UseFile();
        fm.LockRecover = c.lockRecover;
        fm.OpenMode = c.openMode;
        RefusingDriver::refusals = c.refusals;
        RefusingDriver::opens = 0;
        RefusingDriver::commands.clear();
        sink_.clear();
        ASSERT_EQ(fm.Open(), LevelOk);
        EXPECT_EQ(fm.Records(), 0);
        EXPECT_EQ(fm.IsOpen(), c.level == LevelOk) << c.refusals;
        EXPECT_EQ(RefusingDriver::opens, c.opens) << c.refusals;
        const std::vector<std::string> sent =
            c.refusals ? std::vector<std::string>{"Recover=" + std::to_string(c.lockRecover)}
                       : std::vector<std::string>{};
        EXPECT_EQ(RefusingDriver::commands, sent) << c.refusals;
        std::vector<int> shown;
        for (const auto& m : sink_.messages()) shown.push_back(m.number);
        EXPECT_EQ(shown, c.shown) << c.refusals;
        if (c.level == LevelFailed) EXPECT_EQ(fm.LastError().code, dh::rt::errcode::AccessDenied);
        if (c.shown == std::vector<int>{2}) EXPECT_EQ(fm.OpenMode, c.openMode) << "the setting stays as it was";
        fm.Close();
        fm.Kill();
    }
}

TEST_F(RecoverTest, LocalFileHeldByAnotherUserIsRefusedAfterRecoveringLeftovers) {
    Keyed t;
    FileManager fm(t, nullptr);
    fm.Init();
    ASSERT_EQ(fm.TryOpen(kOpenExclusive), LevelOk);  // creates the file
    const fs::path file = dh::rt::mapPath("CHKVER");
    ASSERT_TRUE(fs::exists(file));

    // What writers left: one of a stopped process, old enough; one of a
    // stopped process, too new; one of a process that still runs.
    const std::string base = file.filename().string();
    const fs::path stale = file.parent_path() / (base + ".tmp" + std::to_string(deadPid()) + "_0");
    const fs::path fresh = file.parent_path() / (base + ".tmp" + std::to_string(deadPid()) + "_1");
    const fs::path running = file.parent_path() / (base + ".tmp" + std::to_string(::getpid()) + "_2");
    touch(stale, std::chrono::hours(1));
    touch(fresh, std::chrono::seconds(0));
    touch(running, std::chrono::hours(1));

    int level = -1, code = -1;
    std::thread other([&] {
        Keyed mine;
        FileManager ofm(mine, nullptr);
        ofm.Init();
        level = ofm.TryOpen();
        code = ofm.LastError().code;
        ofm.Kill();
    });
    other.join();
    EXPECT_EQ(level, LevelFailed);
    EXPECT_EQ(code, dh::rt::errcode::AccessDenied);
    EXPECT_FALSE(fs::exists(stale)) << "cleared by the recovery";
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(running));

    fm.Close();
    std::thread again([&] {
        Keyed mine;
        FileManager ofm(mine, nullptr);
        ofm.Init();
        level = ofm.TryOpen(kOpenExclusive);
        ofm.Kill();
    });
    again.join();
    EXPECT_EQ(level, LevelOk);
    fm.Kill();
}

// ---- the aliased table's manager in a transaction ----

namespace {

class AliasTransactionTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        tbltest::startTables(kMine);
    }
    void TearDown() override {
        tbltest::stopTables(kMine);
        TableTest::TearDown();
    }
    void addLine(const char* sifra, int rb) {
        OCH.clear();
        OCH.SIFRA = sifra;
        OCH.RB = rb;
        ASSERT_EQ(ACCESS_OCHI->Insert(), LevelOk);
    }
    // Codes of the lines, read through the aliased table.
    std::vector<std::string> lineCodes() {
        std::vector<std::string> out;
        OCH.clear();
        ACCESS_OCHI->Set(OCH.PO_PAR, false);
        while (ACCESS_OCHI->Next() == LevelOk) out.push_back(OCH.SIFRA.clipped());
        return out;
    }
    static inline const std::vector<std::string> kMine = {"OPAR", "OCHI", "OCHIAlias", "OREF"};
};

}  // namespace

TEST_F(AliasTransactionTest, AliasNotOpenTakesPartThroughTheAliasedTable) {
    // The lines are shown through the aliased table; the parent is changed.
    ASSERT_EQ(ACCESS_OCHI->Open(), LevelOk);
    ASSERT_EQ(ACCESS_OPAR->Open(), LevelOk);
    OPA.SIFRA = "A";
    OPA.OPIS = "prvi";
    ASSERT_EQ(ACCESS_OPAR->Insert(), LevelOk);
    addLine("A", 1);
    addLine("A", 2);

    // A change of no linked field: the alias is enlisted through the
    // aliased table and not opened, so an open of the alias that another
    // user would refuse plays no part.
    {
        OtherUser other({"OCHI"});
        ASSERT_EQ(other.run([] { return ACCESS_OCHI->TryOpen(); }), LevelOk);
        ACCESS_OCHIAlias->OpenMode = kOpenReadWriteDenyWrite;
        RELATE_OPAR->Save();
        OPA.OPIS = "izmenjen";
        ASSERT_EQ(RELATE_OPAR->Update(), LevelOk);
        EXPECT_TRUE(shown().empty());
        EXPECT_FALSE(ACCESS_OCHIAlias->IsOpen());
        EXPECT_EQ(ACCESS_OCHIAlias->TryOpen(), LevelFailed) << "the alias itself could not have been opened";
        ACCESS_OCHIAlias->OpenMode = kOpenReadWriteShared;
    }
    OPA.SIFRA = "A";
    ASSERT_EQ(ACCESS_OPAR->Fetch(OPA.PO_SIFRI), LevelOk);
    EXPECT_EQ(OPA.OPIS.value(), "izmenjen");

    // A cascade through the alias lands in the same transaction: a refusal
    // further on undoes the lines it rewrote.
    ORF.ID = 1;
    ORF.SIFRA = "A";
    ASSERT_EQ(ACCESS_OREF->Open(), LevelOk);
    ASSERT_EQ(ACCESS_OREF->Insert(), LevelOk);
    RELATE_OPAR->Save();
    OPA.SIFRA = "B";
    EXPECT_EQ(RELATE_OPAR->Update(), LevelFailed);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(lineCodes(), (std::vector<std::string>{"A", "A"}));

    // Without the reference the cascade goes through.
    ORF.ID = 1;
    ASSERT_EQ(ACCESS_OREF->Fetch(ORF.PO_ID), LevelOk);
    ASSERT_EQ(RELATE_OREF->Delete(false), LevelOk);
    OPA.SIFRA = "A";
    ASSERT_EQ(ACCESS_OPAR->Fetch(OPA.PO_SIFRI), LevelOk);
    RELATE_OPAR->Save();
    OPA.SIFRA = "B";
    ASSERT_EQ(RELATE_OPAR->Update(), LevelOk);
    EXPECT_EQ(lineCodes(), (std::vector<std::string>{"B", "B"}));
    ACCESS_OREF->Close();
    ACCESS_OPAR->Close();
    ACCESS_OCHI->Close();
}
