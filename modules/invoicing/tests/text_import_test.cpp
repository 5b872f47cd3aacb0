// Invoice lines from a text file of fixed columns: each line becomes an
// invoice line of the article with that bar code (or "!!!" when the
// warehouse has none), numbers read with their grouping commas, a short
// line reading blanks; a line that does not read is named by its number and
// nothing of the file is written, the file kept; a good file is deleted.
#include <filesystem>
#include <fstream>

#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/paths.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
namespace bb = dh::billbook;

class TextImportTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        dh::testing::ensureTables({"FAKTURE", "FPROMET"});
        billtest::addArticle({"001", "A1", "Cement", "020", 100, "8600000000011"});
        billtest::addArticle({"002", "B1", "Drugi", "020", 100, "8600000000028"});
        path_ = dh::rt::mapPath("STAVKE.TXT");
        std::filesystem::create_directories(path_.parent_path());
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        BillbookTest::TearDown();
    }
    // One line: bar code in 1-13, quantity in 14-31, price in 33-50.
    static std::string line(const std::string& code, const std::string& qty, const std::string& price) {
        std::string l = code;
        l.resize(13, ' ');
        l += qty;
        l.resize(31, ' ');
        l += ' ';
        l += price;
        return l;
    }
    void write(const std::vector<std::string>& lines) {
        std::ofstream out(path_, std::ios::binary);
        for (const auto& l : lines) out << l << "\r\n";
    }
    // The invoice 001/F/00004 in the FAK buffer.
    static void onInvoice() {
        FAK.clear();
        FAK.MAGACIN = "001";
        FAK.VRSTAKNJIZ = "F";
        FAK.BROJ = "00004";
        FAK.PORUKA = "#STAVKE.TXT";
    }
    std::vector<std::vector<std::string>> lines() {
        std::vector<std::vector<std::string>> out;
        auto cur = conn->query("SELECT RBR, ARTIKAL, NAZIV, JMR, TARIFA, STOPA, KOLICINA, FAK_CENA, ROB_CENA, IZNOS "
                               "FROM FPROMET ORDER BY RBR");
        while (cur->next()) {
            std::vector<std::string> row;
            for (int i = 0; i < cur->columnCount(); ++i) {
                const auto v = cur->value(i);
                if (const auto* d = std::get_if<double>(&v)) row.push_back(std::to_string(*d).substr(0, std::to_string(*d).find('.') + 3));
                else if (const auto* n = std::get_if<int64_t>(&v)) row.push_back(std::to_string(*n));
                else if (const auto* s = std::get_if<std::string>(&v)) row.push_back(*s);
                else row.push_back("");
            }
            out.push_back(row);
        }
        return out;
    }
    std::filesystem::path path_;
};

TEST_F(TextImportTest, EachLineBecomesAnInvoiceLineAndTheFileIsDeleted) {
    write({line("8600000000011", "1,250.50", "10.00"), line("8600000000028", "2", "3"), "8600000000011     4"});
    bb::TextImportResult r;
    billtest::inThread([&] {
        onInvoice();
        r = bb::ImportInvoiceLines("STAVKE.TXT");
    });
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(r.badLine, 0) << r.problem;
    // The second bar code belongs to warehouse 002: "!!!" with tariff 002.
    EXPECT_EQ(lines(), (std::vector<std::vector<std::string>>{
                           {"00004txt0001", "A1", "Cement", "kom", "00020", "20.00", "1250.50", "10.00", "10.00", "12505.00"},
                           {"00004txt0002", "", "!!!", "!!!", "00002", "0.00", "2.00", "3.00", "3.00", "6.00"},
                           {"00004txt0003", "A1", "Cement", "kom", "00020", "20.00", "4.00", "0.00", "0.00", "0.00"},
                       }));
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(TextImportTest, ABadLineIsNamedAndNothingOfTheFileIsWritten) {
    const struct {
        std::vector<std::string> file;
        int bad;
    } cases[] = {
        {{line("8600000000011", "1", "1"), line("8600000000011", "1x5", "1"), line("8600000000011", "1", "1")}, 2},
        {{line("8600000000011", "1", "1"), line("8600000000011", "1", "1"), line("8600000000011", "1", "1.2.3")}, 3},
        {{line("8600000000011", "5-", "1")}, 1},
    };
    for (const auto& c : cases) {
        write(c.file);
        Script s;
        s.message("Red " + std::to_string(c.bad) + " datoteke STAVKE.TXT nije ispravan", 0);
        driver.run(
            [] {
                onInvoice();
                bb::PUNI_STAVKE_TXT();
            },
            s);
        EXPECT_EQ(s.stepsLeft(), 0u) << c.bad;
        EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 0) << c.bad;
        EXPECT_TRUE(std::filesystem::exists(path_)) << c.bad;
    }
}

TEST_F(TextImportTest, AnEmptyFileAddsNothingAndIsDeleted) {
    write({});
    Script s;
    driver.run(
        [] {
            onInvoice();
            bb::PUNI_STAVKE_TXT();
        },
        s);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 0);
    EXPECT_FALSE(std::filesystem::exists(path_));
}
