// The locking dialogs ZakljucajFAK, ZakljucajFAKM and ZakljucajIRN: posted
// documents of the warehouse in the number range become locked, of every
// kind letter; entered and locked ones, other warehouses and numbers outside
// the range stay; Cancel changes nothing.
#include <string>

#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/shop/shop_register.h"
#include "modules/invoicing/posting/locking.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

class LockingTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        dh::testing::ensureTables({"FAKTURE", "IRACUNI"});
    }
    // A document header with its state, straight into the table.
    void add(const std::string& table, const std::string& mag, const std::string& kind, const std::string& broj,
             int state) {
        execSql("INSERT INTO " + table + " (MAGACIN, VRSTAKNJIZ, BROJ, PROKNJIZENO) VALUES (?, ?, ?, ?)",
                {mag, kind, broj, static_cast<int64_t>(state)});
    }
    std::string state(const std::string& table, const std::string& mag, const std::string& kind,
                      const std::string& broj) {
        return scalarSql("SELECT PROKNJIZENO FROM " + table + " WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                         {mag, kind, broj});
    }
    // Runs a dialog with MAG:SIFRA (and PRO:SIFRA) as the calling list leaves
    // them, typing the range and pressing `button`.
    void lock(void (*proc)(), const std::string& caption, const std::string& mag, const std::string& shop,
              const char* from, const char* to, const char* button = "&OK") {
        Script s;
        s.window(caption, [&](WindowView& w) {
            EXPECT_EQ(w.value("MAG:SIFRA"), mag);
            w.set("ODBROJA", from).set("DOBROJA", to).press(button);
        });
        driver.run(
            [&] {
                MAG.clear();
                MAG.SIFRA = mag;
                PRO.clear();
                PRO.SIFRA = shop;
                proc();
            },
            s);
    }
};

}  // namespace

TEST_F(LockingTest, LocksThePostedInvoicesOfTheWarehouseInTheRangeOfEveryKind) {
    add("FAKTURE", "001", "F", "00001", 1);
    add("FAKTURE", "001", "F", "00002", 1);
    add("FAKTURE", "001", "I", "00002", 1);  // a storno keeps the number it cancels
    add("FAKTURE", "001", "F", "00003", 0);  // entered
    add("FAKTURE", "001", "F", "00004", 2);  // locked already
    add("FAKTURE", "001", "F", "00151", 1);  // after the range
    add("FAKTURE", "002", "F", "00001", 1);  // another warehouse
    lock(bb::ZakljucajFAK, "ZAKLJUČAVANJE FAKTURA", "001", "", "1", "150");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00001"), "2");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00002"), "2");
    EXPECT_EQ(state("FAKTURE", "001", "I", "00002"), "2");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00003"), "0");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00004"), "2");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00151"), "1");
    EXPECT_EQ(state("FAKTURE", "002", "F", "00001"), "1");
}

TEST_F(LockingTest, AnEmptyTurnedOrCancelledRangeLocksNothing) {
    add("FAKTURE", "001", "F", "00000", 1);
    add("FAKTURE", "001", "F", "00005", 1);
    lock(bb::ZakljucajFAK, "ZAKLJUČAVANJE FAKTURA", "001", "", "9", "2");
    lock(bb::ZakljucajFAK, "ZAKLJUČAVANJE FAKTURA", "001", "", "1", "9", "&Cancel");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00005"), "1");
    // Both numbers left empty are both 00000.
    lock(bb::ZakljucajFAK, "ZAKLJUČAVANJE FAKTURA", "001", "", "", "");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00000"), "2");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00005"), "1");
}

TEST_F(LockingTest, TheShopDialogLocksTheInvoicesKeptUnderTheShopsWarehouseCode) {
    add("FAKTURE", "105", "1", "00007", 1);
    add("FAKTURE", "105", "I", "00007", 1);
    add("FAKTURE", "005", "1", "00007", 1);
    lock(bb::ZakljucajFAKM, "ZAKLJUČAVANJE FAKTURA MALOPRODAJE", "105", "005", "7", "7");
    EXPECT_EQ(state("FAKTURE", "105", "1", "00007"), "2");
    EXPECT_EQ(state("FAKTURE", "105", "I", "00007"), "2");
    EXPECT_EQ(state("FAKTURE", "005", "1", "00007"), "1");
}

TEST_F(LockingTest, TheInternalInvoiceDialogLocksInternalInvoicesOnly) {
    add("IRACUNI", "001", "R", "00003", 1);
    add("IRACUNI", "001", "R", "00004", 1);
    add("FAKTURE", "001", "F", "00003", 1);
    lock(bb::ZakljucajIRN, "ZAKLJUČAVANJE INTERNIH RAČUNA", "001", "", "3", "3");
    EXPECT_EQ(state("IRACUNI", "001", "R", "00003"), "2");
    EXPECT_EQ(state("IRACUNI", "001", "R", "00004"), "1");
    EXPECT_EQ(state("FAKTURE", "001", "F", "00003"), "1");
    // A wider range takes the rest; the locked one stays locked.
    lock(bb::ZakljucajIRN, "ZAKLJUČAVANJE INTERNIH RAČUNA", "001", "", "3", "4");
    EXPECT_EQ(state("IRACUNI", "001", "R", "00004"), "2");
}
