// Crop-charge debts of wholesale invoices, on both engines: the debt order a
// posting writes for an invoice to a grower, the warehouse letters of the
// order numbers, and the rebuild of every posted invoice's order
// (PROVERAZADUZENJAZAD) with its question, its idempotence and its
// all-or-nothing failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/tables/cooperative/debt_orders.h"
#include "modules/invoicing/posting/crop_charges.h"
#include "modules/invoicing/tests/wholesale_steps_fixture.h"

namespace {

using steptest::line;
namespace posting = dh::billbook::posting;

const int32_t kDispatch = posttest::day(9, 3);
const std::string kDay = std::to_string(kDispatch);

// A stored debt line and its order, left by an earlier run.
void addOrder(const std::string& nalog) {
    steptest::put("ZNALOG", [&] {
        ZNA.clear();
        ZNA.NALOG = nalog;
        ZNA.OPIS = "staro";
    });
    steptest::put("ZSTAVKE", [&] {
        ZST.clear();
        ZST.NALOG = nalog;
        ZST.ARTIKAL = "OLD";
        ZST.RECNO = "old" + nalog;
    });
}

}  // namespace

class CropChargesTest : public WholesaleFixture {
protected:
    // A crop-charge invoice of warehouse `mag` charged against crop 001/K1
    // (`crop` false: without the crop article), in state `posted`, with one
    // line of A1: `qty` at 10.00 with VAT 20 %.
    void cropInvoice(const std::string& mag, const std::string& broj, int posted, double qty, bool crop = true) {
        invoice({.mag = mag, .broj = broj, .proknjizeno = posted},
                "ZAD = 1, SIFRAMAGP = '001', ARTIKAL = ?, DATUM_OTPREM = ?, TM = '000009'",
                {std::string(crop ? "K1" : ""), int64_t{kDispatch}});
        posttest::addLine(line(mag, broj, "1", "A1", qty, 10, 0, qty * 2));
        execSql("UPDATE FPROMET SET STOPA = 20, KOLICINAP = ? WHERE MAGACIN = ? AND BROJ = ?", {qty / 2, mag, broj});
    }

    std::vector<std::string> lines() {
        return rows("SELECT NALOG, DATUM, TIP, ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, IZNOS, ZMAG, ZART, PARITET, "
                    "DUGUJE, JEDMERE, PDV1, POTRAZUJE, TM FROM ZSTAVKE ORDER BY NALOG, ARTIKAL");
    }
    std::vector<std::string> orders() { return rows("SELECT NALOG, OPIS, DATUM, COMP FROM ZNALOG ORDER BY NALOG"); }

    // Runs the rebuild answering its question with `answer` (1 "Da", 2 "Ne")
    // and then `more`.
    std::vector<std::string> rebuild(int answer, const std::vector<std::string>& more = {}) {
        dh::ui::Script s;
        s.message("Provara zaduženja kooperanata po fakturama?", answer);
        for (const std::string& m : more) s.message(m);
        driver.run(dh::billbook::PROVERAZADUZENJAZAD, s);
        std::vector<std::string> shown;
        for (const auto& m : s.messages()) shown.push_back(m.text);
        progressShown = false;
        for (const auto& w : s.shown())
            progressShown = progressShown || (w.kind == dh::ui::Shown::Opened && w.model.caption == "PROVERA ZADUZENJA U ZADRUZI...");
        return shown;
    }
    bool progressShown = false;
};

TEST_F(CropChargesTest, OrderNumbersTakeTheWarehouseLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"001", "A1234"}, {"003", "C1234"}, {"011", "K1234"}, {"012", "L1234"},
        {"070", "U1234"}, {"099", "M1234"}, {"013", "q1234"}, {"020", "q1234"},
    };
    for (const auto& [mag, number] : cases) EXPECT_EQ(posting::CropOrderNumber(mag, "01234"), number) << mag;
}

// The posting writes one debt line per line with an article (net amount,
// VAT, gross debit, price less the discount share, parity, euro mark) and
// the order's header; posting again after a change replaces them.
TEST_F(CropChargesTest, PostingWritesTheGrowersDebtOrder) {
    invoice({.broj = "01234"}, "ZAD = 1, SIFRAMAGP = '001', ARTIKAL = 'K1', DATUM_OTPREM = ?", {int64_t{kDispatch}});
    posttest::addLine(line("001", "01234", "1", "A1", 10, 100, 100, 180));
    posttest::addLine(line("001", "01234", "2", "", 0, 0, 0, 0));
    posttest::addLine(line("001", "01234", "3", "A2", 0, 10, 0, 0, "07001"));
    execSql("UPDATE FPROMET SET STOPA = 20, KOLICINAP = 5 WHERE RBR = '1'");
    execSql("UPDATE FPROMET SET STOPA = 10, LASTUSER = 1 WHERE RBR = '3'");
    addOrder("A1234");
    ASSERT_EQ(post("01234"), 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "A1234|" + kDay + "|99|00007|001|A1|10.00|90.00|900.00|001|K1|5.00|1080.00||180.00|0.00|000000",
                           "A1234|" + kDay + "|99|00007|001|A2|0.00|10.00|0.00|001|K1|0.00|0.00|EUR|0.00|0.00|000000"}));
    EXPECT_EQ(orders(), std::vector<std::string>{"A1234|01234/001 - Kupac doo|" + kDay + "|0"});

    execSql("UPDATE FPROMET SET KOLICINA = 20, IZNOS = 2000, IZN_RABATA = 0, IZNOS_POREZA = 400 WHERE RBR = '1'");
    execSql("DELETE FROM FPROMET WHERE RBR = '3'");
    ASSERT_EQ(post("01234"), 0);
    EXPECT_EQ(lines(), std::vector<std::string>{
                           "A1234|" + kDay + "|99|00007|001|A1|20.00|100.00|2000.00|001|K1|5.00|2400.00||400.00|0.00|000000"});
    EXPECT_EQ(orders().size(), 1u);
}

// Without the crop article, or without the flag, an invoice has no order:
// the one an earlier posting wrote goes.
TEST_F(CropChargesTest, AnInvoiceWithoutACropLosesItsOrder) {
    for (const auto& [broj, set] : std::vector<std::pair<std::string, std::string>>{
             {"01001", "ZAD = 1, SIFRAMAGP = '001', ARTIKAL = ''"}, {"01002", "ZAD = 0, SIFRAMAGP = '001', ARTIKAL = 'K1'"}}) {
        SCOPED_TRACE(broj);
        invoice({.broj = broj}, set);
        posttest::addLine(line("001", broj, "1", "A1", 1, 100, 0, 20));
        addOrder(posting::CropOrderNumber("001", broj));
        ASSERT_EQ(post(broj), 0);
    }
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(orders().empty());
}

// The rebuild takes the posted crop-charge invoices of the warehouses below
// 099: their orders are written anew (the lines without cost centre);
// unposted invoices, the shop warehouse and other invoices keep theirs.
// Two invoices sharing an order number leave the later one's order.
TEST_F(CropChargesTest, TheRebuildRewritesThePostedInvoicesOrders) {
    cropInvoice("001", "01001", 2, 4);
    cropInvoice("001", "11001", 1, 7);  // order A1001 too, later in key order
    cropInvoice("001", "01002", 0, 3);
    cropInvoice("002", "01003", 2, 5, false);
    cropInvoice("099", "01004", 2, 6);
    cropInvoice("020", "01005", 2, 8);
    for (const char* n : {"A1001", "A1002", "B1003", "M1004"}) addOrder(n);

    const auto before = posttest::snapshot({"ZSTAVKE", "ZNALOG"});
    EXPECT_EQ(rebuild(2), std::vector<std::string>{"Provara zaduženja kooperanata po fakturama?"});
    EXPECT_EQ(posttest::snapshot({"ZSTAVKE", "ZNALOG"}), before) << "answering Ne changes nothing";
    EXPECT_FALSE(progressShown);

    EXPECT_EQ(rebuild(1), std::vector<std::string>{"Provara zaduženja kooperanata po fakturama?"});
    EXPECT_TRUE(progressShown) << "the run shows its progress window";
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "A1001|" + kDay + "|99|00007|001|A1|7.00|10.00|70.00|001|K1|3.50|84.00||14.00|0.00|",
                           "A1002|0|0|||OLD|0.00|0.00|0.00|||0.00|0.00||0.00|0.00|",
                           "M1004|0|0|||OLD|0.00|0.00|0.00|||0.00|0.00||0.00|0.00|"}));
    EXPECT_EQ(orders(), (std::vector<std::string>{"A1001|11001/001 - Kupac doo|" + kDay + "|0", "A1002|staro|0|0",
                                                  "M1004|staro|0|0"}));
    const auto once = posttest::snapshot({"ZSTAVKE", "ZNALOG"});
    rebuild(1);
    EXPECT_EQ(posttest::snapshot({"ZSTAVKE", "ZNALOG"}), once) << "a second rebuild gives the same rows";
}

// A failed write undoes the whole rebuild: every order stays as it was.
TEST_F(CropChargesTest, AFailedRebuildLeavesEveryOrderAsItWas) {
    cropInvoice("001", "01001", 2, 4);
    cropInvoice("002", "01003", 2, 5, false);
    for (const char* n : {"A1001", "B1003"}) addOrder(n);
    const auto before = posttest::snapshot({"ZSTAVKE", "ZNALOG"});
    injectFailure("ZNALOG", "INSERT");
    const std::vector<std::string> shown = rebuild(1, {"Transaction Error - "});
    removeFailure();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].rfind("Transaction Error - ", 0), 0u) << shown[1];
    EXPECT_NE(shown[1].find(" #61 "), std::string::npos) << shown[1];
    EXPECT_EQ(posttest::snapshot({"ZSTAVKE", "ZNALOG"}), before);
}
