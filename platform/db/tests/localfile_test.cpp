// The local file drivers: keyed reads and ordered reading, unique keys
// without regard to case, changes seen across table objects, and the
// enciphered file (round trip, wrong or missing password, tampering).
#include "platform/db/localfile_driver.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/rt/paths.h"

namespace fs = std::filesystem;
using namespace dh::db;

namespace {

std::string g_password;  // stands for the installation's password setting

const TableInfo& keyedInfo() {
    static const TableInfo d{.label = "CHKVER", .prefix = "CHK", .driver = DriverKind::LocalKeyed,
                             .name = "CHKVER", .attributes = 0x14};
    return d;
}
const TableInfo& companiesInfo() {
    static const TableInfo d{.label = "MBASE", .prefix = "M", .driver = DriverKind::LocalData,
                             .name = "MBASE.DAT", .owner = [] { return g_password; }, .attributes = 0x17};
    return d;
}
const TableInfo& memoInfo() {
    static const TableInfo d{.label = "POPUNJEN", .prefix = "POP", .driver = DriverKind::LocalData,
                             .name = "FIN\\POPUNJEN", .attributes = 0x3C};
    return d;
}

struct Keyed : Table {
    Byte REDBR{this, "REDBR"};
    Long DATUM{this, "DATUM"};
    FixedText VERZIJA{this, "VERZIJA", 20};
    DecimalField IZNOS{this, "IZNOS", 6, 2};
    Key PO_RB{this, "PO_RB", KeyPrimary | KeyNoCase, {&REDBR}};
    Key PO_DATUMU{this, "PO_DATUMU", KeyDuplicates | KeyNoCase, {Descending(&DATUM), &VERZIJA}};
    Keyed() : Table(keyedInfo()) {}
};

struct Companies : Table {
    FixedText NAZIVFIRME{this, "NAZIVFIRME", 50};
    FixedText SERVERNAME{this, "SERVERNAME", 50};
    FixedText FOLDERNAME{this, "FOLDERNAME", 20};
    FieldArray<FixedText> R{this, "R", 15, 50};
    Key PO_NAZIVU{this, "PO_NAZIVU", KeyPrimary | KeyNoCase, {&NAZIVFIRME}};
    Key PO_FOLDERU{this, "PO_FOLDERU", KeyNoCase, {&FOLDERNAME}};
    Companies() : Table(companiesInfo()) {}
};

struct Memo : Table {
    Long RB{this, "RB"};
    BlobField POZICIJA{this, "POZICIJA"};
    Key PO_RB{this, "PO_RB", KeyDuplicates, {&RB}};
    Memo() : Table(memoInfo()) {}
};

class LocalFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "dh_localfile_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        dh::rt::setBaseDir(dir_);
        dh::rt::setWorkingDir(dir_ / "work");
        fs::create_directories(dir_ / "work");
        g_password = "tajna1";
    }
    void TearDown() override {
        dh::rt::setWorkingDir({});
        dh::rt::setBaseDir({});
        fs::remove_all(dir_);
    }
    std::string bytesOf(const std::string& name) {
        std::ifstream in(dh::rt::mapPath(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir_;
};

std::string codeOf(const DbError& e) { return e.code; }

// Adds rows (REDBR, DATUM, VERZIJA) to an open keyed table.
void addRows(Keyed& t, Driver& d, std::initializer_list<std::tuple<int, int, const char*>> rows) {
    for (const auto& [rb, datum, ver] : rows) {
        t.clear();
        t.REDBR = rb;
        t.DATUM = datum;
        t.VERZIJA = ver;
        t.IZNOS = dh::rt::Decimal::parse("1234.5");
        d.insert();
    }
}

}  // namespace

TEST_F(LocalFileTest, KeyedReadsAndReadingInKeyOrder) {
    Keyed t;
    auto d = makeLocalFileDriver(t);
    EXPECT_FALSE(d->exists());
    d->create();
    d->open();
    addRows(t, *d, {{3, 80100, "1.3"}, {1, 80300, "1.1"}, {2, 80200, "1.2"}, {4, 80200, "1.0"}});

    t.clear();
    t.REDBR = 2;
    ASSERT_TRUE(d->fetch(t.PO_RB));
    EXPECT_EQ(t.VERZIJA.clipped(), "1.2");
    EXPECT_EQ(t.IZNOS.value(), dh::rt::Decimal::parse("1234.50"));
    t.REDBR = 9;
    t.VERZIJA = "ostaje";
    EXPECT_FALSE(d->fetch(t.PO_RB));
    EXPECT_EQ(t.VERZIJA.clipped(), "ostaje");  // a miss leaves the buffer alone

    auto order = [&](const Key* key, bool fromBuffer, bool forward) {
        std::vector<int> seen;
        d->set(key, fromBuffer);
        while (forward ? d->next() : d->previous()) seen.push_back(t.REDBR);
        return seen;
    };
    EXPECT_EQ(order(&t.PO_RB, false, true), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(order(&t.PO_RB, false, false), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(order(nullptr, false, true), (std::vector<int>{3, 1, 2, 4}));  // storage order
    // Date descending, then version: 80300, 80200 "1.0", 80200 "1.2", 80100.
    EXPECT_EQ(order(&t.PO_DATUMU, false, true), (std::vector<int>{1, 4, 2, 3}));
    t.REDBR = 2;
    EXPECT_EQ(order(&t.PO_RB, true, true), (std::vector<int>{2, 3, 4}));
    t.REDBR = 2;
    EXPECT_EQ(order(&t.PO_RB, true, false), (std::vector<int>{2, 1}));
    EXPECT_EQ(d->records(), 4);
}

TEST_F(LocalFileTest, UpdateEraseAndDuplicates) {
    Keyed t;
    auto d = makeLocalFileDriver(t);
    d->create();
    d->open();
    addRows(t, *d, {{1, 80000, "a"}, {2, 80000, "b"}});

    t.REDBR = 1;
    ASSERT_TRUE(d->fetch(t.PO_RB));
    t.VERZIJA = "promenjeno";
    d->update();
    t.REDBR = 2;
    try {
        d->update();  // would give row 1 the key of row 2
        FAIL() << "duplicate accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isDuplicateKey()) << codeOf(e);
    }
    t.clear();
    t.REDBR = 2;
    try {
        d->insert();
        FAIL() << "duplicate accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isDuplicateKey()) << codeOf(e);
    }
    ASSERT_TRUE(d->fetch(t.PO_RB));
    d->erase();
    EXPECT_EQ(d->records(), 1);
    t.REDBR = 1;
    ASSERT_TRUE(d->fetch(t.PO_RB));
    EXPECT_EQ(t.VERZIJA.clipped(), "promenjeno");
}

TEST_F(LocalFileTest, ChangesOfOneTableObjectAreSeenByAnother) {
    Keyed a, b;
    auto da = makeLocalFileDriver(a);
    auto db = makeLocalFileDriver(b);
    da->create();
    da->open();
    db->open();
    addRows(a, *da, {{1, 80000, "prvi"}});
    b.REDBR = 1;
    ASSERT_TRUE(db->fetch(b.PO_RB));
    EXPECT_EQ(b.VERZIJA.clipped(), "prvi");

    a.REDBR = 1;
    ASSERT_TRUE(da->fetch(a.PO_RB));
    da->erase();
    b.VERZIJA = "drugi";
    try {
        db->update();  // b's current row is gone
        FAIL() << "update of a removed row";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, kErrRowChanged);
    }
}

TEST_F(LocalFileTest, ConcurrentInsertsFromSeveralThreadsAreAllKept) {
    {
        Keyed t;
        auto d = makeLocalFileDriver(t);
        d->create();
    }
    std::vector<std::thread> threads;
    for (int w = 0; w < 4; ++w)
        threads.emplace_back([w] {
            Keyed t;
            auto d = makeLocalFileDriver(t);
            d->open();
            for (int i = 0; i < 20; ++i) {
                t.clear();
                t.REDBR = w * 20 + i;
                d->insert();
            }
        });
    for (auto& th : threads) th.join();
    Keyed t;
    auto d = makeLocalFileDriver(t);
    d->open();
    EXPECT_EQ(d->records(), 80);
}

TEST_F(LocalFileTest, MissingFileAndCreateThatReplaces) {
    Keyed t;
    auto d = makeLocalFileDriver(t);
    try {
        d->open();
        FAIL() << "a missing file opened";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isMissingTable());
    }
    d->create();
    d->open();
    addRows(t, *d, {{1, 1, "x"}});
    d->create();
    EXPECT_EQ(d->records(), 0);
    EXPECT_TRUE(fs::exists(dir_ / "work" / "CHKVER"));
}

TEST_F(LocalFileTest, LargeObjectsAndFoldersInTheName) {
    Memo t;
    auto d = makeLocalFileDriver(t);
    d->create();
    d->open();
    t.RB = 5;
    t.POZICIJA = std::vector<unsigned char>{0, 1, 2, 255, 'a'};
    d->insert();
    t.clear();
    t.RB = 5;
    ASSERT_TRUE(d->fetch(t.PO_RB));
    EXPECT_EQ(t.POZICIJA.bytes(), (std::vector<unsigned char>{0, 1, 2, 255, 'a'}));
    EXPECT_TRUE(fs::exists(dir_ / "work" / "FIN" / "POPUNJEN"));
}

TEST_F(LocalFileTest, EncipheredFileRoundTripAndCaseInsensitiveKeys) {
    Companies t;
    auto d = makeLocalFileDriver(t);
    d->create();
    d->open();
    t.NAZIVFIRME = "Žitopromet Čačak";
    t.SERVERNAME = "srv01";
    t.FOLDERNAME = "ZITO";
    t.R[15] = "poslednje polje";
    d->insert();

    std::string raw = bytesOf("MBASE.DAT");
    EXPECT_EQ(raw.find("srv01"), std::string::npos);
    EXPECT_EQ(raw.find("ZITO"), std::string::npos);

    Companies u;
    auto du = makeLocalFileDriver(u);
    du->open();
    u.NAZIVFIRME = "ŽITOPROMET ČAČAK";
    ASSERT_TRUE(du->fetch(u.PO_NAZIVU));
    EXPECT_EQ(u.SERVERNAME.clipped(), "srv01");
    EXPECT_EQ(u.R[15].clipped(), "poslednje polje");

    struct Case {
        const char* name;
        const char* folder;
    } duplicates[] = {{"žitopromet čačak", "DRUGI"}, {"Druga firma", "zito"}};
    for (const auto& c : duplicates) {
        u.clear();
        u.NAZIVFIRME = c.name;
        u.FOLDERNAME = c.folder;
        try {
            du->insert();
            ADD_FAILURE() << c.name << " / " << c.folder << " accepted";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isDuplicateKey()) << e.what();
        }
    }
}

namespace {
// An enciphered MBASE.DAT with one company in it.
void writeOneCompany() {
    Companies t;
    auto d = makeLocalFileDriver(t);
    d->create();
    d->open();
    t.NAZIVFIRME = "Firma";
    d->insert();
}
}  // namespace

TEST_F(LocalFileTest, WrongOrMissingPasswordGivesAClearErrorAndNoData) {
    writeOneCompany();
    for (const char* pw : {"tajna2", ""}) {
        g_password = pw;
        Companies t;
        auto d = makeLocalFileDriver(t);
        try {
            d->open();
            ADD_FAILURE() << "opened with password '" << pw << "'";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code, kErrFilePassword) << e.what();
        }
        EXPECT_TRUE(t.NAZIVFIRME.clipped().empty());
    }

    // A changed byte is found out, never read as data.
    g_password = "tajna1";
    std::string raw = bytesOf("MBASE.DAT");
    raw[raw.size() - 3] ^= 0x01;
    std::ofstream(dh::rt::mapPath("MBASE.DAT"), std::ios::binary) << raw;
    Companies t;
    auto d = makeLocalFileDriver(t);
    EXPECT_THROW(d->open(), DbError);
}

// The key-derivation count in the header is read before the file is
// authenticated: a changed count is refused at once as a damaged file (a
// count of two thousand million would make the key derivation run for about
// an hour), and a count within bounds but not the one written fails to
// authenticate like any other changed byte.
TEST_F(LocalFileTest, ChangedKeyDerivationCountIsRefusedAtOnce) {
    writeOneCompany();
    const std::string written = bytesOf("MBASE.DAT");
    struct Case {
        uint32_t iterations;
        const char* code;
    };
    const Case cases[] = {
        {2000000000u, kErrFileAccess}, {0xFFFFFFFFu, kErrFileAccess}, {0, kErrFileAccess},
        {999, kErrFileAccess},         {1000001, kErrFileAccess},     {100001, kErrFilePassword},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        std::string raw = written;
        for (int i = 0; i < 4; ++i) raw[8 + i] = static_cast<char>((c.iterations >> (8 * i)) & 0xFF);
        std::ofstream(dh::rt::mapPath("MBASE.DAT"), std::ios::binary | std::ios::trunc) << raw;
        Companies t;
        auto d = makeLocalFileDriver(t);
        try {
            d->open();
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code, c.code) << e.what();
            if (c.code == std::string(kErrFileAccess))
                EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(t.NAZIVFIRME.clipped().empty());
    }
}

TEST_F(LocalFileTest, PlainAndEncipheredFilesAreNotTakenForEachOther) {
    {
        Companies t;
        auto d = makeLocalFileDriver(t);
        d->create();
    }
    fs::copy_file(dh::rt::mapPath("MBASE.DAT"), dir_ / "work" / "CHKVER");
    Keyed k;
    auto d = makeLocalFileDriver(k);
    try {
        d->open();
        FAIL() << "an enciphered file opened as a plain one";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, kErrFilePassword);
    }
}
