// The VAT return's XML file: written byte for byte as the hand-made fixture
// for a return with amounts in every section, well-formed for an XML parser,
// and its rules one by one: whole amounts rounded half away from zero, totals
// formed from the amounts kept in cents, elements of zero annex amounts left
// out, the tax period kind, an empty e-mail as a start and an end tag, and an
// empty file without the payer record.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/payroll/payer.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_return_fixture.h"
#include "modules/vat/vat_return.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/paths.h"
#include "platform/testing/fixture_support.h"
#include "platform/ui/library.h"

using namespace dh::ui;
using returntest::Amounts;

namespace {

const char* kFile = "C:\\MORVANTA\\_PDV.XML";

int32_t d(int day, int month) { return dh::rt::date(month, day, 2024); }

using dh::testing::readFileBytes;

std::string fixture(const std::string& name) { return dh::testing::sourceFileBytes("modules/vat/tests/fixtures/" + name); }

std::string isoToday() {
    const int32_t t = dh::rt::today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", dh::rt::year(t), dh::rt::month(t), dh::rt::day(t));
    return buf;
}

// A computed return as the return window leaves it: its positions and the
// annex rows (every template row, the amounts given, the rest 0).
struct Computed {
    std::map<int, double> positions;
    std::map<int, Amounts> annex;
};

// The return with amounts in every section (the fixture file's return).
Computed FullReturn() {
    Computed c;
    c.positions = {{1, 0.40}, {2, 0.40}, {3, 2500.49}, {104, 500.10}, {6, 1000},   {7, 200.50}, {8, 300.25},
                   {106, 200}, {107, 16.04}, {108, -1234.50}, {5, 99999}, {110, 77777}};
    c.annex = {
        {1, {555, 0, 0, 0, 0}},       {2, {100, 0, 0, 0, 0}},         {4, {0.40, 0, 0, 0, 0}},
        {8, {7, 0, 0, 0, 0}},         {10, {10, 0, 0, 0, 0}},         {16, {16.50, 0, 0, 0, 0}},
        {18, {999, 100, 1000, 10, 200}}, {26, {0, 0, 5, 0, 0}},       {27, {0, 100, 1005, 10, 200}},
        {29, {0, 0, 0, 2, 20}},       {37, {0, 0, 0, 0, 20}},         {40, {40, 0, 0, 0, 0}},
        {42, {42, 0, 0, 0, 0}},       {43, {43, 0, 0, 0, 0}},         {45, {0, 4.50, 45, 0, 0}},
        {47, {0, 0, 47, 0, 0}},       {48, {0, 0, 0, 4.80, 48}},      {50, {2500.49, 0, 0, 0, 0}},
        {56, {500.10, 0, 0, 0, 0}},   {58, {58, 0, 0, 0, 0}},         {60, {0, 6, 60, 0, 0}},
        {62, {0, 62, 0, 0, 0}},       {63, {63, 0, 0, 0, 0}},         {64, {64, 0, 0, 0, 0}},
        {66, {66, 0, 0, 0, 0}},       {67, {153.83, 0, 0, 0, 0}},     {68, {68, 0, 0, 0, 0}},
        {69, {16.04, 0, 0, 0, 0}},    {72, {0, 72, 720, 7.20, 144}},  {79, {0, 0, 0, 0, -79.50}},
        {81, {0, 8, 81, 0, 0}},       {87, {0, 87, 0, 0, 0}},         {89, {89, 0, 0, 0, 0}},
        {92, {92, 0, 0, 0, 0}},       {94, {0, 0, 94, 0, 0}},         {98, {0, 98, 0, 0, 0}},
        {99, {99, 0, 0, 0, 0}},       {100, {5, 0, 0, 0, 0}},         {101, {101, 0, 0, 0, 0}},
        {103, {103, 0, 0, 0, 0}},     {104, {104, 0, 0, 0, 0}},       {106, {106, 0, 0, 0, 0}},
        {111, {111, 0, 0, 0, 0}},     {112, {112, 0, 0, 0, 0}},       {114, {114, 0, 0, 0, 0}},
        {117, {117, 0, 0, 0, 0}},     {118, {118, 0, 0, 0, 0}},       {120, {120, 0, 0, 0, 0}},
        {122, {122, 0, 0, 0, 0}},
    };
    return c;
}

// Puts the return into the work tables of a return window made in the
// running thread, then writes the file.
void WriteWith(const Computed& c) {
    dh::taxbook::ReturnTables tables;
    ASSERT_TRUE(tables.Open());
    for (const auto& [p, v] : c.positions) {
        REK.clear();
        REK.AOP_01 = static_cast<int16_t>(p);
        REK.IZNOS = v;
        ASSERT_EQ(ACCESS_REKAOP->Insert(), 0);
    }
    for (const TemplateRow& t : popdvTemplate()) {
        const auto it = c.annex.find(t.redbr);
        const Amounts a = it == c.annex.end() ? Amounts{} : it->second;
        PO.clear();
        PO.REDBR = static_cast<int16_t>(t.redbr);
        PO.ID = t.code;
        PO.NAZIV = t.text;
        PO.IZNOS = a[0];
        PO.OSNOVA1 = a[1];
        PO.OSNOVA2 = a[2];
        PO.PDV1 = a[3];
        PO.PDV2 = a[4];
        ASSERT_EQ(ACCESS_POPDVX->Insert(), 0);
    }
    KREIRAJPDVXML();
}

}  // namespace

class VatReturnXmlTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        std::filesystem::remove(dh::rt::mapPath(kFile));
        ODDATUMA = d(1, 1);
        DODATUMA = d(31, 3);
        MESTO = "Čačak";
    }
    void TearDown() override {
        dh::taxbook::Library().Ini().DeleteSection("KREIRAJPDVXML");
        VatTest::TearDown();
    }
    // Writes the return expecting the completion message; returns the file.
    std::string run(const Computed& c, const std::string& name = kFile) {
        Script s;
        s.message("Kreiran je XML datoteka:   " + name);
        driver.run([&] { WriteWith(c); }, s);
        EXPECT_EQ(s.stepsLeft(), 0u);
        return readFileBytes(dh::rt::mapPath(name));
    }
    // The lines of a file without their CR LF.
    static std::vector<std::string> lines(const std::string& file) {
        std::vector<std::string> out;
        std::istringstream in(file);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(l);
        }
        return out;
    }
    static std::string lineOf(const std::string& file, const std::string& tag) {
        for (const std::string& l : lines(file))
            if (l.rfind("<" + tag + ">", 0) == 0) return l;
        return "(none)";
    }
    returntest::Payer payer{.pib = "101234567", .email = "pdv@firma.rs", .name = "Petar Đorđević & Žika Šćepanović"};
};

TEST_F(VatReturnXmlTest, FullReturnIsWrittenByteForByteAsTheFixture) {
    returntest::addPayer(payer);
    const std::string file = run(FullReturn());
    std::string expected = fixture("vat_return.xml");
    expected.replace(expected.find("{DANAS}"), 7, isoToday());
    EXPECT_EQ(file, expected);
    if (file != expected) {
        const auto a = lines(file), b = lines(expected);
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "line " << i + 1 << ": " << a[i] << " != " << b[i];
                break;
            }
    }
    // Well-formed, in windows-1250, with the amounts where the schema has them.
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_buffer(file.data(), file.size());
    ASSERT_TRUE(ok) << ok.description();
    const pugi::xml_node root = doc.child("ns1:EPPPDV");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root.first_attribute().name(), "xmlns:ns1");
    EXPECT_STREQ(root.first_attribute().next_attribute().name(), "xmlns:xsi");
    const pugi::xml_node content = root.child("envelopa").child("sadrzaj");
    EXPECT_STREQ(content.child_value("Iznos_110"), "1519");
    EXPECT_STREQ(content.child_value("OdgovornoLice"), "Petar \xD0or\xF0" "evi\xE6 & \x8Eika \x8A\xE6" "epanovi\xE6");
    EXPECT_EQ(std::distance(root.child("envelopa").child("obracuni").begin(),
                            root.child("envelopa").child("obracuni").end()),
              13);
}

TEST_F(VatReturnXmlTest, AmountsAndTotalsFollowTheRoundingRules) {
    returntest::addPayer(payer);
    struct Case {
        const char* name;
        std::map<int, double> positions;
        std::map<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"CentsAddUpBeforeTheWholeNumber", {{1, 0.40}, {2, 0.40}},
         {{"Iznos_001", "0"}, {"Iznos_002", "0"}, {"Iznos_005", "1"}}},
        {"MissingPositionIsZero", {{104, 250}}, {{"Iznos_103", "0"}, {"Iznos_105", "250"}}},
        {"HalvesAwayFromZero", {{3, -1234.50}, {4, 2500.49}, {103, 0.5}},
         {{"Iznos_003", "-1235"}, {"Iznos_004", "2500"}, {"Iznos_103", "1"}, {"Iznos_005", "1266"}}},
        {"InputVatAboveOutputVatGivesANegativeBalance", {{103, 10}, {108, 30.60}},
         {{"Iznos_109", "31"}, {"Iznos_110", "-21"}}},
        {"StoredTotalsAreNotRead", {{5, 1000}, {110, 9}}, {{"Iznos_005", "0"}, {"Iznos_110", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = run({c.positions, {}});
        for (const auto& [tag, value] : c.expected) EXPECT_EQ(lineOf(file, tag), "<" + tag + ">" + value + "</" + tag + ">");
    }
}

TEST_F(VatReturnXmlTest, AnnexElementOfAZeroAmountIsLeftOutAndEverySectionWritten) {
    returntest::addPayer(payer);
    const std::string file = run({{}, {{2, {0.40, 0, 0, 0, 0}}, {3, {0.004, 9, 9, 9, 9}}, {4, {13, 0, 0, 0, 0}}}});
    const auto l = lines(file);
    const auto at = std::find(l.begin(), l.end(), "<POPDV1>");
    ASSERT_NE(at, l.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 4),
              (std::vector<std::string>{"<POPDV1>", "<Iznos_11>0</Iznos_11>", "<Iznos_13>13</Iznos_13>", "</POPDV1>"}));
    for (const char* s : {"POPDV2", "POPDV3", "POPDV3a", "POPDV4", "POPDV5", "POPDV6", "POPDV7", "POPDV8", "POPDV9",
                          "POPDV9a", "POPDV10", "POPDV11"}) {
        const auto open = std::find(l.begin(), l.end(), std::string("<") + s + ">");
        ASSERT_NE(open, l.end()) << s;
        EXPECT_EQ(*(open + 1), std::string("</") + s + ">");
    }
}

TEST_F(VatReturnXmlTest, TaxPeriodKindFromThePayerOrThePeriodLength) {
    struct Case {
        int pdvPeriod;
        int32_t from, to;
        const char* expected;
    };
    const Case cases[] = {
        {0, d(1, 1), d(31, 1), "1"}, {0, d(1, 1), d(1, 2), "1"}, {0, d(1, 1), d(2, 2), "3"},
        {0, d(1, 1), d(31, 3), "3"}, {3, d(1, 1), d(31, 1), "3"}, {1, d(1, 1), d(31, 3), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pdvPeriod) + " " + std::to_string(c.to - c.from));
        vattest::inThread([] { dh::db::OpenTables o(ACCESS_XEISPLAT); ACCESS_XEISPLAT->Sql("DELETE FROM XEISPLAT", {}); });
        returntest::Payer p = payer;
        p.pdvPeriod = c.pdvPeriod;
        returntest::addPayer(p);
        ODDATUMA = c.from;
        DODATUMA = c.to;
        EXPECT_EQ(lineOf(run({}), "PeriodPOB"), std::string("<PeriodPOB>") + c.expected + "</PeriodPOB>");
    }
}

TEST_F(VatReturnXmlTest, BlankEmailIsAStartAndAnEndTag) {
    payer.email = "";
    returntest::addPayer(payer);
    EXPECT_EQ(lineOf(run({}), "ElektronskaPosta"), "<ElektronskaPosta></ElektronskaPosta>");
}

TEST_F(VatReturnXmlTest, WithoutThePayerTheFileIsEmptyAndTheUserIsTold) {
    Script s;
    s.message("Nisu uneti podaci o isplatiocu!");
    driver.run([] { WriteWith({{{3, 100}}, {}}); }, s);
    EXPECT_EQ(s.stepsLeft(), 0u);
    ASSERT_TRUE(std::filesystem::exists(dh::rt::mapPath(kFile)));
    EXPECT_EQ(std::filesystem::file_size(dh::rt::mapPath(kFile)), 0u);
}

TEST_F(VatReturnXmlTest, FileIsNamedByTheLibrarySetting) {
    returntest::addPayer(payer);
    dh::taxbook::Library().Ini().Update("KREIRAJPDVXML", "Datoteka", "C:\\PDV\\prijava.xml");
    const std::string file = run({}, "C:\\PDV\\prijava.xml");
    EXPECT_EQ(lines(file).front(), "<?xml version=\"1.0\" encoding=\"windows-1250\"?>");
    EXPECT_FALSE(std::filesystem::exists(dh::rt::mapPath(kFile)));
}
