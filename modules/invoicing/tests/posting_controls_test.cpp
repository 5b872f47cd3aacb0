// The entered-versus-posted controls CHK_FAK, CHK_IRN_ROB and CHK_IRN_PRO:
// every planted difference is listed (an amount changed after posting, a
// posting row deleted, a document never posted, a posting whose lines were
// deleted), differences under half a unit are not, warehouses from "099" on
// stay outside the warehouse controls, a clean set lists nothing, and the
// work table is gone after the window closes.
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "modules/invoicing/posting/controls.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

class PostingControlsTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        OP_SISTEM = "";
        dh::testing::ensureTables({"FPROMET", "RMPROMET", "PRIRACUN", "PRARTPRO"});
    }
    void line(const std::string& mag, const std::string& kind, const std::string& broj, double amount) {
        execSql("INSERT INTO FPROMET (RBR, MAGACIN, VRSTAKNJIZ, BROJ, IZNOS) VALUES (?, ?, ?, ?, ?)",
                {std::to_string(++rbr_), mag, kind, broj, amount});
    }
    void stock(const std::string& mag, const std::string& kind, const std::string& nalog, double debit,
               double credit) {
        execSql("INSERT INTO RMPROMET (ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DUGUJE, POTRAZUJE, RECNO) "
                "VALUES ('A', ?, ?, ?, ?, ?, ?)",
                {mag, kind, nalog, debit, credit, std::to_string(++rbr_)});
    }
    void internalLine(const std::string& mag, const std::string& broj, double purchase, double retail) {
        execSql("INSERT INTO PRIRACUN (RBR, MAGACIN, VRSTAKNJIZ, BROJ, NABVREDROBE, PRODVREDROBE) "
                "VALUES (?, ?, 'R', ?, ?, ?)",
                {std::to_string(++rbr_), mag, broj, purchase, retail});
    }
    void card(int simbol, const std::string& nalog, double debit) {
        execSql("INSERT INTO PRARTPRO (SIFRAMAG, ARTIKAL, SIFRAPRO, VRSTAKNJIZ, NALOG, SIMBOL, DUGUJE, RECNO) "
                "VALUES ('099', 'A', '005', 'R', ?, ?, ?, ?)",
                {nalog, static_cast<int64_t>(simbol), debit, std::to_string(++rbr_)});
    }
    // The control's rows as "SH/VK/NALOG UNETO KNJIZENO", and its three totals.
    std::vector<std::string> run(void (*proc)(), const std::string& title, std::string* totals = nullptr) {
        std::vector<std::string> rows;
        Script s;
        s.window(title, [&](WindowView& w) {
            for (size_t r = 0; r < w.rows().size(); ++r)
                rows.push_back(w.cell(r, 0) + "/" + w.cell(r, 1) + "/" + w.cell(r, 2) + " " + w.cell(r, 3) + " " +
                               w.cell(r, 4));
            if (totals) *totals = w.value("UNETO") + " " + w.value("KNJIZENO") + " [" + w.value("BROJ") + "]";
            w.close();
        });
        driver.run(proc, s);
        return rows;
    }
    int rbr_ = 0;
};

}  // namespace

TEST_F(PostingControlsTest, WholesaleControlListsEveryPlantedDifference) {
    line("001", "F", "00001", 100.40);  // posted, amount changed after: 100 against 101
    stock("001", "F", "00001", 0, 100.60);
    line("001", "F", "00002", 100.60);  // 101 against 101: agrees
    stock("001", "F", "00002", 0, 101.40);
    line("001", "F", "00003", 30);      // a posting row deleted
    line("001", "F", "00003", 20);
    stock("001", "F", "00003", 0, 30);
    line("001", "F", "00004", 50);      // never posted
    stock("001", "F", "00005", 0, 70);  // posted, lines deleted
    line("001", "F", "00006", 10);      // posted clean
    stock("001", "F", "00006", 0, 10);
    line("099", "F", "00007", 10);      // outside: "099" and the shops
    line("105", "1", "00007", 10);
    stock("105", "F", "00008", 0, 10);
    std::string totals;
    const auto rows = run(bb::CHK_FAK, "KONTROLA (FAKTURE VELEPRODAJA)", &totals);
    EXPECT_EQ(rows, (std::vector<std::string>{"001/F/00001 100.40 100.60", "001/F/00003 50.00 30.00",
                                              "001/F/00004 50.00 0.00", "001/F/00005 0.00 70.00"}));
    EXPECT_EQ(totals, "200.40 200.60 [4]");
}

TEST_F(PostingControlsTest, ACleanSetListsNothing) {
    line("001", "F", "00001", 10);
    line("001", "F", "00001", 5);
    stock("001", "F", "00001", 0, 15);
    internalLine("001", "00001", 10, 12);
    stock("001", "R", "00001", -10, 0);
    card(1, "00001", 12);
    std::string totals;
    EXPECT_TRUE(run(bb::CHK_FAK, "KONTROLA (FAKTURE VELEPRODAJA)", &totals).empty());
    EXPECT_EQ(totals, "0.00 0.00 []");
    EXPECT_TRUE(run(bb::CHK_IRN_ROB, "KONTROLA (INTERNI RAČUNI) - MAGACINI").empty());
    EXPECT_TRUE(run(bb::CHK_IRN_PRO, "KONTROLA (INTERNI RAČUNI) - PRODAVNICE").empty());
}

TEST_F(PostingControlsTest, InternalInvoiceControlsCompareBothSidesOfThePosting) {
    internalLine("001", "00001", 100, 150);  // warehouse side changed, shop side agrees
    stock("001", "R", "00001", -90, 0);
    card(1, "00001", 150);
    internalLine("001", "00002", 40, 60);    // a shop card deleted
    internalLine("001", "00002", 40, 60);
    stock("001", "R", "00002", -80, 0);
    card(1, "00002", 60);
    internalLine("002", "00003", 5, 8);      // never posted
    internalLine("101", "00004", 5, 8);      // a shop's own warehouse: shop side only
    EXPECT_EQ(run(bb::CHK_IRN_ROB, "KONTROLA (INTERNI RAČUNI) - MAGACINI"),
              (std::vector<std::string>{"001/R/00001 100.00 90.00", "002/R/00003 5.00 0.00"}));
    EXPECT_EQ(run(bb::CHK_IRN_PRO, "KONTROLA (INTERNI RAČUNI) - PRODAVNICE"),
              (std::vector<std::string>{"1/R/00002 120.00 60.00", "101/R/00004 8.00 0.00", "2/R/00003 8.00 0.00"}));
}

TEST_F(PostingControlsTest, TheWorkTableIsDroppedWhenTheWindowCloses) {
    OP_SISTEM = "       X";
    line("001", "F", "00001", 10);
    EXPECT_EQ(run(bb::CHK_FAK, "KONTROLA (FAKTURE VELEPRODAJA)").size(), 1u);
    std::string name = KKNJIZ_DAT.get();
    name.erase(name.find_last_not_of(' ') + 1);
    EXPECT_EQ(name.rfind("zzz_chk_fak_", 0), 0u) << name;
    EXPECT_EQ(name.size(), 27u);
    EXPECT_ANY_THROW(scalarSql("SELECT COUNT(*) FROM " + name));
}

// A new company's database holds none of the documents' tables yet: the
// control shows an empty list, not the server's complaint.
TEST_F(PostingControlsTest, ANewDatabaseWithoutDocumentsListsNothing) {
    for (const char* t : {"FPROMET", "RMPROMET", "PRIRACUN", "PRARTPRO"}) execSql(std::string("DROP TABLE ") + t);
    EXPECT_TRUE(run(bb::CHK_FAK, "KONTROLA (FAKTURE VELEPRODAJA)").empty());
    EXPECT_TRUE(run(bb::CHK_IRN_PRO, "KONTROLA (INTERNI RAČUNI) - PRODAVNICE").empty());
}
