// Shared globals: kinds, widths, load values, whole-width writes, lookup by
// name, and safety under concurrent writers and readers.
#include "datalib/runtime/globals.h"
#include "platform/rt/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

using dh::datalib::findGlobal;
using dh::datalib::Global;
using dh::datalib::GlobalKind;

namespace {

class GlobalsTest : public ::testing::Test {
protected:
    void SetUp() override { dh::datalib::InitGlobalVariables(); }
    void TearDown() override { dh::datalib::InitGlobalVariables(); }
};

struct GlobalCase {
    const char* name;
    GlobalKind kind;
    size_t width;
    std::string loadText;  // value right after load, whole width
};

std::string blanks(size_t n) { return std::string(n, ' '); }
std::string padded(const std::string& s, size_t n) { return s + std::string(n - s.size(), ' '); }

}  // namespace

TEST_F(GlobalsTest, KindsWidthsAndLoadValues) {
    const std::vector<GlobalCase> cases = {
        {"NAZIVFIRME", GlobalKind::FixedText, 255, blanks(255)},
        {"OP_SISTEM", GlobalKind::FixedText, 50, blanks(50)},
        {"MSBASE", GlobalKind::FixedText, 35, blanks(35)},
        {"CON", GlobalKind::FixedText, 175, blanks(175)},
        {"SMSCON", GlobalKind::FixedText, 140, blanks(140)},
        {"GLO:NAME", GlobalKind::FixedText, 35, blanks(35)},
        {"GLO:COMPUTERNAME", GlobalKind::Text, 36, ""},
        {"GLO:NALOG", GlobalKind::Text, 11, ""},
        {"VERZIJA", GlobalKind::Text, 10, ""},
        {"COMPORT", GlobalKind::Text, 6, ""},
        {"GLO:LIMIT", GlobalKind::Byte, 1, "0"},
        {"BROJKOPIJAD", GlobalKind::Byte, 1, "0"},
        {"GLOVAGA", GlobalKind::Short, 2, "0"},
        {"BROJKOPIJA", GlobalKind::Short, 2, "0"},
        {"RAD_GOD", GlobalKind::Long, 4, "0"},
        {"DODATUMA", GlobalKind::Long, 4, "0"},
        {"EMPORT", GlobalKind::Long, 4, "0"},
        {"JMBG_IZD", GlobalKind::FixedText, 13, blanks(13)},
        {"QUERYRESULT", GlobalKind::FixedText, 8092, blanks(8092)},
        {"IMEDATOTEKE", GlobalKind::FixedText, 1024, blanks(1024)},
        {"GLO:ANALITIKA", GlobalKind::FixedText, 5, blanks(5)},
        {"ZAP_OSN", GlobalKind::FixedText, 9, "Zaposleni"},
        {"AINC_DAT", GlobalKind::FixedText, 40, blanks(40)},
        {"VGSTA_PAR_SVE_DAT", GlobalKind::FixedText, 60, blanks(60)},
        {"EXP_DAT", GlobalKind::FixedText, 128, blanks(128)},
        {"PLA_OBRACUNI_DAT", GlobalKind::FixedText, 40, padded("PLA_OBRACUNI", 40)},
        {"PLA_RANIJE_DAT", GlobalKind::FixedText, 40, padded("PLA_RANIJE", 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Global* g = findGlobal(c.name);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->name(), c.name);
        EXPECT_EQ(g->kind(), c.kind);
        EXPECT_EQ(g->width(), c.width);
        EXPECT_EQ(g->text(), c.loadText);
    }
}

TEST_F(GlobalsTest, EveryFixedTextIsBlankAtLoadExceptTheNamedOnes) {
    int fixed = 0, tableNames = 0;
    for (Global* g : dh::datalib::allGlobals()) {
        const std::string& n = g->name();
        if (n.size() > 4 && n.ends_with("_DAT")) ++tableNames;
        if (g->kind() != GlobalKind::FixedText) continue;
        ++fixed;
        std::string v = g->text();
        EXPECT_EQ(v.size(), g->width()) << n;  // ASCII blanks: bytes == characters
        bool isBlank = std::all_of(v.begin(), v.end(), [](char c) { return c == ' '; });
        bool hasLoadValue = n == "COPYRIGHT" || n == "ZAP_OSN" || n.starts_with("PLA_");
        EXPECT_EQ(isBlank, !hasLoadValue) << n;
    }
    EXPECT_EQ(tableNames, 125);
    EXPECT_GT(fixed, 180);
    EXPECT_EQ(COPYRIGHT.text().size(), 30u);
}

TEST_F(GlobalsTest, FixedTextWriteIsCutOrPaddedToTheWholeWidth) {
    MSBASE = "PRIMERFIRMA_ZA_KOJU_JE_IME_PREDUGACKO_2024";
    EXPECT_EQ(MSBASE.get(), "PRIMERFIRMA_ZA_KOJU_JE_IME_PREDUGAC");  // 35 characters
    MSBASE = "DH_2024";
    EXPECT_EQ(MSBASE.get(), padded("DH_2024", 35));  // nothing of the longer value remains
    EXPECT_TRUE(MSBASE == "DH_2024");
    EXPECT_EQ(MSBASE.clip(), "DH_2024");

    AINC_DAT = "zzz_ainc";
    EXPECT_EQ(AINC_DAT.get(), padded("zzz_ainc", 40));
    AINC_DAT = "#z";
    EXPECT_EQ(AINC_DAT.get(), padded("#z", 40));
}

TEST_F(GlobalsTest, WidthsCountCharactersNotBytes) {
    GLO_MAGACIN = "ČĆŽŠĐ";  // fixed text 3
    EXPECT_EQ(GLO_MAGACIN.get(), "ČĆŽ");
    GLO_MAGACIN = "š";
    EXPECT_EQ(GLO_MAGACIN.get(), "š  ");
    GLO_NALOG = "ćććććććććććććć";  // text 11 holds ten characters
    EXPECT_EQ(GLO_NALOG.get(), "ćććććććććć");
}

TEST_F(GlobalsTest, TextHoldsOneCharacterLessThanItsWidthAndIsNotPadded) {
    VERZIJA = "1.2.3.4.5.6.7";
    EXPECT_EQ(VERZIJA.get(), "1.2.3.4.5");
    VERZIJA = "2.0";
    EXPECT_EQ(VERZIJA.get(), "2.0");
    STARTSIMBOL = "ab";  // text 2: one character
    EXPECT_EQ(STARTSIMBOL.get(), "a");
}

TEST_F(GlobalsTest, GenericAccessByNameReadsAndWritesTheSameGlobal) {
    ASSERT_EQ(findGlobal("GLO:NAME"), findGlobal("glo_name"));
    ASSERT_EQ(findGlobal("GLO:NAME"), static_cast<Global*>(&GLO_NAME));
    EXPECT_EQ(findGlobal("rad_god"), static_cast<Global*>(&RAD_GOD));
    EXPECT_EQ(findGlobal("NEPOSTOJI"), nullptr);
    EXPECT_EQ(findGlobal("GLO:"), nullptr);

    findGlobal("RAD_GOD")->setText("2024");
    EXPECT_EQ(RAD_GOD, 2024);
    EXPECT_EQ(findGlobal("RAD_GOD")->number(), 2024.0);
    findGlobal("GLO:NAME")->setText("marko");
    EXPECT_EQ(GLO_NAME.clip(), "marko");
    EXPECT_EQ(findGlobal("GLO:NAME")->text(), padded("marko", 35));
}

TEST_F(GlobalsTest, NumbersStoredFromTextOrRealsTakeTheGlobalsType) {
    struct Case {
        Global* g;
        const char* in;
        const char* out;
    } cases[] = {
        {&RAD_GOD, "2024.9", "2024"},  // truncated toward zero
        {&RAD_GOD, "-7.5", "-7"},
        {&RAD_GOD, "abc", "0"},
        {&BROJKOPIJA, "2", "2"},
        {&PORTID, "-1", "-1"},
        {&GLO_LIMIT, "1", "1"},
        {&GLO_LIMIT, "257", "1"},  // a byte keeps its low eight bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.g->name()) + " <- " + c.in);
        c.g->setText(c.in);
        EXPECT_EQ(c.g->text(), c.out);
    }
    GLO_NALOG.setNumber(42);
    EXPECT_EQ(GLO_NALOG.get(), "42");
}

TEST_F(GlobalsTest, InitGlobalVariablesRestoresLoadValues) {
    NAZIVFIRME = "Firma d.o.o.";
    ZAP_OSN = "";
    PLA_KARTON_DAT = "";
    DODATUMA = 80000;
    dh::datalib::InitGlobalVariables();
    EXPECT_TRUE(NAZIVFIRME.blank());
    EXPECT_TRUE(ZAP_OSN == "Zaposleni");
    EXPECT_TRUE(PLA_KARTON_DAT == "PLA_KARTON");
    EXPECT_EQ(DODATUMA, 0);
}

TEST_F(GlobalsTest, AValueStoredInOneThreadIsSeenByAnotherAtOnce) {
    std::thread([] { DODATUMA = 81234; QUERYRESULT = "NAZ:ANALITIKA = '00001'"; }).join();
    EXPECT_EQ(DODATUMA, 81234);
    EXPECT_TRUE(QUERYRESULT == "NAZ:ANALITIKA = '00001'");
}

TEST_F(GlobalsTest, RequestVariablesAreZeroInANewThreadWhateverAnotherStored) {
    GLOBALREQUEST = 4;
    GLOBALRESPONSE = 1;
    VCRREQUEST = 7;
    int seen[3] = {-1, -1, -1};
    std::thread([&] {
        seen[0] = GLOBALREQUEST;
        seen[1] = GLOBALRESPONSE;
        seen[2] = VCRREQUEST;
        GLOBALREQUEST = 2;
    }).join();
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[2], 0);
    EXPECT_EQ(GLOBALREQUEST, 4);  // the other thread's store stayed its own
    GLOBALREQUEST = GLOBALRESPONSE = 0;
    VCRREQUEST = 0;
}

// Writers store whole values of different lengths while readers read: every
// read must be one whole value that some writer stored (never a mix, never a
// crash); the last write wins.
TEST_F(GlobalsTest, ConcurrentWritersAndReadersSeeOnlyWholeValues) {
    const std::vector<std::string> values = {"kratko", std::string(300, 'x'), "srednje dugačko ime",
                                             std::string(8092, 'Q'), ""};
    std::set<std::string> expectedQuery, expectedName;
    for (const auto& v : values) {
        expectedQuery.insert(dh::rt::fixedText(v, 8092));
        expectedName.insert(dh::rt::fixedText(v, 255));
    }
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < 4; ++w)
        threads.emplace_back([&, w] {
            for (int i = 0; i < 2000; ++i) {
                const std::string& v = values[(i + w) % values.size()];
                QUERYRESULT = v;
                NAZIVFIRME = v;
                RAD_GOD = (i % 2) ? 2024 : 1999;
                ++IQQ;
            }
        });
    for (int r = 0; r < 4; ++r)
        threads.emplace_back([&] {
            while (!stop.load()) {
                if (!expectedQuery.count(QUERYRESULT.get())) ++bad;
                if (!expectedName.count(NAZIVFIRME.get())) ++bad;
                int32_t y = RAD_GOD;
                if (y != 0 && y != 2024 && y != 1999) ++bad;
            }
        });
    for (int w = 0; w < 4; ++w) threads[w].join();
    stop = true;
    for (size_t i = 4; i < threads.size(); ++i) threads[i].join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_EQ(IQQ, static_cast<int16_t>(8000));  // no increment lost

    QUERYRESULT = "ZADNJI";
    EXPECT_TRUE(QUERYRESULT == "ZADNJI");
}

TEST_F(GlobalsTest, WorkTableNamesFollowTheOptionsString) {
    EXPECT_EQ(dh::datalib::WorkTableName("tmpsal_skmp"), "#zzz_tmpsal_skmp");
    OP_SISTEM = "1234567";  // character 8 blank
    EXPECT_EQ(dh::datalib::WorkTableName("tmpsal_skmp"), "#zzz_tmpsal_skmp");

    OP_SISTEM = "       X";
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        std::string n = dh::datalib::WorkTableName("tmpsal_skmp");
        ASSERT_EQ(n.size(), std::string("zzz_tmpsal_skmp_").size() + 15) << n;
        EXPECT_EQ(n.substr(0, 16), "zzz_tmpsal_skmp_");
        EXPECT_EQ(n.find_first_not_of("0123456789", 16), std::string::npos) << n;
        int random = std::stoi(n.substr(n.size() - 3));
        EXPECT_GE(random, 1);
        EXPECT_LE(random, 999);
        names.insert(n);
    }
    // Names made within the same moment still differ by their random part.
    EXPECT_GT(names.size(), 1u);
}
