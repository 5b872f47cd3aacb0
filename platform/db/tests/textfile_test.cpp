// The text-file driver: lines in windows-1250 with CR LF, the "> LF" record
// end, creation that replaces, names read at every open.
#include "platform/db/textfile_driver.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rt/paths.h"

namespace fs = std::filesystem;
using namespace dh::db;

namespace {

std::string g_fileName;  // stands for a name global such as EXP_DAT

const TableInfo& exportInfo() {
    static const TableInfo d{.label = "Export", .prefix = "EXP", .driver = DriverKind::TextFile,
                             .nameGlobal = [] { return g_fileName; }, .nameGlobalLabel = "EXP_DAT",
                             .attributes = 0x14};
    return d;
}
const TableInfo& xmlInfo() {
    static const TableInfo d{.label = "ExpXML", .prefix = "EXML", .driver = DriverKind::TextFile,
                             .nameGlobal = [] { return g_fileName; }, .nameGlobalLabel = "EXP_DAT",
                             .options = "/ENDOFRECORD=2,62,10", .attributes = 0x14};
    return d;
}
const TableInfo& pairInfo() {
    static const TableInfo d{.label = "PAIR", .prefix = "PR", .driver = DriverKind::TextFile,
                             .name = "C:\\MORVANTA\\PAIR.TXT", .attributes = 0x34};
    return d;
}

struct LineTable : Table {
    FixedText RED{this, "RED", 1024};
    explicit LineTable(const TableInfo& d) : Table(d) {}
};
struct PairTable : Table {
    FixedText CODE{this, "CODE", 3};
    Text NAME{this, "NAME", 7};
    PairTable() : Table(pairInfo()) {}
};

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "dh_textfile_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        dh::rt::setBaseDir(dir_);
        dh::rt::setWorkingDir(dir_ / "work");
        g_fileName = "C:\\MORVANTA\\EXPORT.TXT";
    }
    void TearDown() override {
        dh::rt::setWorkingDir({});
        dh::rt::setBaseDir({});
        fs::remove_all(dir_);
    }
    fs::path real(const std::string& name) { return dh::rt::mapPath(name); }
    std::string bytesOf(const std::string& name) {
        std::ifstream in(real(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeBytes(const std::string& name, const std::string& bytes) {
        fs::create_directories(real(name).parent_path());
        std::ofstream(real(name), std::ios::binary) << bytes;
    }
    // Every record of the table from the start, without trailing blanks.
    std::vector<std::string> readAll(LineTable& t, Driver& d) {
        std::vector<std::string> out;
        d.set(nullptr, false);
        while (d.next()) {
            std::string v = t.RED.value();
            EXPECT_EQ(v.size() >= 1024, true);
            out.push_back(t.RED.clipped());
        }
        return out;
    }
    fs::path dir_;
};

void writeLines(LineTable& t, Driver& d, const std::vector<std::string>& lines) {
    d.create();
    d.open();
    for (const auto& l : lines) {
        t.RED = l;
        d.insert();
    }
    d.close();
}

}  // namespace

TEST_F(TextFileTest, RoundTripKeepsSerbianLettersAndWritesWindows1250WithCrLf) {
    LineTable t(exportInfo());
    auto d = makeTextFileDriver(t);
    writeLines(t, *d, {"Šifra;Naziv;Mesto", "00001;Đurđević Žarko;Čačak   ", "", "ćao"});

    EXPECT_EQ(bytesOf(g_fileName),
              "\x8A" "ifra;Naziv;Mesto\r\n"
              "00001;\xD0ur\xF0" "evi\xE6 \x8E" "arko;\xC8" "a\xE8" "ak\r\n"
              "\r\n"
              "\xE6" "ao\r\n");
    d->open();
    EXPECT_EQ(readAll(t, *d),
              (std::vector<std::string>{"Šifra;Naziv;Mesto", "00001;Đurđević Žarko;Čačak", "", "ćao"}));
}

TEST_F(TextFileTest, ALineShorterThanTheRecordArrivesPaddedAndALongerOneCut) {
    writeBytes(g_fileName, "kratko\n" + std::string(1100, 'x') + "\r\nposlednji bez kraja");
    LineTable t(exportInfo());
    auto d = makeTextFileDriver(t);
    d->open();
    d->set(nullptr, false);
    ASSERT_TRUE(d->next());
    EXPECT_EQ(t.RED.value(), "kratko" + std::string(1018, ' '));
    ASSERT_TRUE(d->next());
    EXPECT_EQ(t.RED.value(), std::string(1024, 'x'));
    ASSERT_TRUE(d->next());
    EXPECT_EQ(t.RED.clipped(), "poslednji bez kraja");
    EXPECT_FALSE(d->next());
    EXPECT_EQ(d->records(), 3);
}

TEST_F(TextFileTest, CreateReplacesAnEarlierFile) {
    LineTable t(exportInfo());
    auto d = makeTextFileDriver(t);
    writeLines(t, *d, {"prvi", "drugi", "treći"});
    writeLines(t, *d, {"samo ovaj"});
    d->open();
    EXPECT_EQ(readAll(t, *d), std::vector<std::string>{"samo ovaj"});
}

TEST_F(TextFileTest, XmlRecordsEndAtAngleBracketAndLineFeedOnly) {
    // A CR LF after ">" does not end a record; neither does a LF after other text.
    writeBytes(g_fileName,
               "<?xml version=\"1.0\"?>\n"
               "<ItemId><![CDATA[8600001]]></ItemId>\n"
               "<Price>12,5</Price>\r\n"
               "<Qty\n"
               ">\n"
               "bez kraja");
    LineTable t(xmlInfo());
    auto d = makeTextFileDriver(t);
    d->open();
    EXPECT_EQ(readAll(t, *d), (std::vector<std::string>{
                                  "<?xml version=\"1.0\"?",
                                  "<ItemId><![CDATA[8600001]]></ItemId",
                                  "<Price>12,5</Price>\r\n<Qty\n",
                                  "bez kraja",
                              }));
}

TEST_F(TextFileTest, XmlRecordsWrittenEndWithTheirRecordEnd) {
    LineTable t(xmlInfo());
    auto d = makeTextFileDriver(t);
    writeLines(t, *d, {"<a", "<b>x</b"});
    EXPECT_EQ(bytesOf(g_fileName), "<a>\n<b>x</b>\n");
}

TEST_F(TextFileTest, TheNameIsReadAtEveryOpen) {
    writeBytes("C:\\MORVANTA\\A.TXT", "iz A\r\n");
    writeBytes("C:\\MORVANTA\\B.TXT", "iz B\r\n");
    LineTable t(exportInfo());
    auto d = makeTextFileDriver(t);
    g_fileName = "C:\\MORVANTA\\A.TXT";
    d->open();
    EXPECT_EQ(readAll(t, *d), std::vector<std::string>{"iz A"});
    d->close();
    g_fileName = "c:/morvanta/../MORVANTA/B.TXT";
    d->open();
    EXPECT_EQ(readAll(t, *d), std::vector<std::string>{"iz B"});
}

TEST_F(TextFileTest, FieldsAreLaidOutSideBySideByWidth) {
    PairTable t;
    auto d = makeTextFileDriver(t);
    d->create();
    d->open();
    t.CODE = "7";
    t.NAME = "Niš";
    d->insert();
    d->close();
    EXPECT_EQ(bytesOf(pairInfo().name), "7  Ni\x9A\r\n");
    d->open();
    d->set(nullptr, false);
    ASSERT_TRUE(d->next());
    EXPECT_EQ(t.CODE.value(), "7  ");
    EXPECT_EQ(t.NAME.value(), "Niš");
}

TEST_F(TextFileTest, RegetReadsALineReadBeforeAgain) {
    LineTable t(exportInfo());
    auto d = makeTextFileDriver(t);
    writeLines(t, *d, {"jedan", "dva", "tri"});
    d->open();
    d->set(nullptr, false);
    ASSERT_TRUE(d->next());
    ASSERT_TRUE(d->next());
    RowId second = d->current();
    ASSERT_TRUE(d->next());
    ASSERT_TRUE(d->reget(second));
    EXPECT_EQ(t.RED.clipped(), "dva");
    ASSERT_TRUE(d->next());
    EXPECT_EQ(t.RED.clipped(), "tri");
}

TEST_F(TextFileTest, ErrorsAreClear) {
    LineTable t(exportInfo());
    auto d = makeTextFileDriver(t);
    g_fileName = "C:\\MORVANTA\\NEMA.TXT";
    try {
        d->open();
        FAIL() << "a missing file opened";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isMissingTable());
    }
    EXPECT_FALSE(d->exists());

    g_fileName = "";  // a blank name is refused before anything is made
    EXPECT_THROW(d->create(), DbError);

    g_fileName = "C:\\MORVANTA\\X.TXT";
    d->create();
    d->open();
    t.RED = "znak € je u 1250, a ⌘ nije";
    try {
        d->insert();
        FAIL() << "a character outside windows-1250 was written";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code, kErrNotCp1250);
    }
    EXPECT_EQ(d->records(), 0);  // nothing half-written

    auto expectNotSupported = [](auto&& op) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.code, kErrNotSupported);
        }
    };
    expectNotSupported([&] { d->update(); });
    expectNotSupported([&] { d->erase(); });
    expectNotSupported([&] { d->previous(); });
}
