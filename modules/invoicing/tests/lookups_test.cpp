// The values the invoice windows look up by SQL: the stock of an article on
// a day, the price and discount of its last invoice line to a customer, its
// last purchase price, and the euro rate in force; each against a small hand-computed fixture.
// The SQL lookups work under a progress window and show a failed statement.
#include "datalib/system/partners.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"
#include "platform/testing/fixture_support.h"

namespace bb = dh::billbook;

class LookupsTest : public BillbookTest {
protected:
    // Runs the lookups as a window of the caller's would, recording their
    // progress windows.
    void look(const std::function<void()>& f) {
        dh::ui::Script s;
        driver.run(f, s);
    }
    void SetUp() override {
        BillbookTest::SetUp();
        dh::testing::ensureTables({"RMPROMET", "FAKTURE", "FPROMET", "KURS"});
        // Article A1 of warehouse 001: +10 on day 100, -3 on day 110, +5 on
        // day 120; article A1 of warehouse 002 and A2 of 001 beside it.
        for (auto [mag, art, datum, ulaz, izlaz, recno] :
             {std::tuple{"001", "A1", 100, 10.0, 0.0, "r1"}, std::tuple{"001", "A1", 110, 0.0, 3.0, "r2"},
              std::tuple{"001", "a1", 120, 5.0, 0.0, "r3"}, std::tuple{"002", "A1", 100, 7.0, 0.0, "r4"},
              std::tuple{"001", "A2", 100, 9.0, 0.0, "r5"}})
            execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, DUGPOT, RECNO, ULAZ,"
                    " IZLAZ) VALUES (0, ?, ?, 'K', '1', " + std::to_string(datum) + ", 'D', ?, ?, ?)",
                    {std::string(art), std::string(mag), std::string(recno), ulaz, izlaz});
        // Invoices of warehouse 001: 00001 to 00001 on day 100 (A1 at 10, 5 %),
        // 00002 to 00001 on day 120 (A1 at 12, 7 %), 00003 to 00002 on day
        // 110 (A1 at 99), 00004 to 00001 on day 130 (A1 at 15).
        for (auto [broj, kupac, datum] : {std::tuple{"00001", "00001", 100}, std::tuple{"00002", "00001", 120},
                                          std::tuple{"00003", "00002", 110}, std::tuple{"00004", "00001", 130}})
            execSql("INSERT INTO FAKTURE (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, DATUM, KUPAC) VALUES (0, '001', 'F', ?, " +
                        std::to_string(datum) + ", ?)",
                    {std::string(broj), std::string(kupac)});
        for (auto [broj, rbr, art, cena, rabat] :
             {std::tuple{"00001", "1", "A1", 10.0, 5.0}, std::tuple{"00002", "1", "A1", 12.0, 7.0},
              std::tuple{"00002", "2", "A2", 50.0, 0.0}, std::tuple{"00003", "1", "A1", 99.0, 0.0},
              std::tuple{"00004", "1", "A1", 15.0, 1.0}})
            execSql("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, FAK_CENA, RABAT)"
                    " VALUES (0, ?, '001', 'F', ?, ?, ?, ?)",
                    {std::string(rbr), std::string(broj), std::string(art), cena, rabat});
    }
};

TEST_F(LookupsTest, StockIsReceivedLessIssuedUpToTheDay) {
    const struct {
        const char* mag;
        const char* art;
        int32_t date;
        double stock;
    } cases[] = {{"001", "A1", 99, 0},  {"001", "A1", 100, 10}, {"001", "A1", 115, 7},
                 {"001", "A1", 120, 12}, {"002", "A1", 200, 7}, {"001", "A9", 200, 0}};
    look([&] {
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(bb::STANJEARTFAK(c.mag, c.art, c.date), c.stock) << c.mag << " " << c.art << " " << c.date;
    });
}

TEST_F(LookupsTest, TheLastInvoiceLineToTheCustomerGivesPriceAndDiscount) {
    const struct {
        const char* art;
        int32_t date;
        const char* customer;
        double price, discount;
    } cases[] = {
        {"A1", 99, "00001", 0, 0},    {"A1", 100, "00001", 10, 5}, {"A1", 125, "00001", 12, 7},
        {"A1", 200, "00001", 15, 1},  {"A1", 115, "00002", 99, 0}, {"A2", 200, "00001", 50, 0},
        {"A1", 200, "00009", 0, 0},
    };
    look([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.art) + " " + std::to_string(c.date) + " " + c.customer);
            EXPECT_DOUBLE_EQ(bb::POSLEDNJACENAFAKKOM("001", c.art, c.date, c.customer), c.price);
            EXPECT_DOUBLE_EQ(bb::POSLEDNJIRABATFAKKOM("001", c.art, c.date, c.customer), c.discount);
        }
        EXPECT_DOUBLE_EQ(bb::POSLEDNJACENAFAKKOM("002", "A1", 200, "00001"), 0);
    });
}

// Purchase lines of warehouse 001: A1 at 50 on day 100, 55 on day 120 (two
// documents that day: 00003 at 56 wins over 00002), A1 of warehouse 002 at 70.
TEST_F(LookupsTest, ThePurchasePriceIsTheLatestCostingLineOnOrBeforeTheDay) {
    dh::testing::ensureTables({"PRULKALK"});
    for (auto [mag, broj, rbr, art, datum, cena] :
         {std::tuple{"001", "00001", "1", "A1", 100, 50.0}, std::tuple{"001", "00002", "1", "A1", 120, 55.0},
          std::tuple{"001", "00003", "1", "a1", 120, 56.0}, std::tuple{"002", "00001", "1", "A1", 90, 70.0},
          std::tuple{"001", "00004", "1", "A2", 90, 9.0}})
        execSql("INSERT INTO PRULKALK (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, DATUM, NAB_CENA)"
                " VALUES (0, ?, ?, 'K', ?, ?, " + std::to_string(datum) + ", ?)",
                {std::string(rbr), std::string(mag), std::string(broj), std::string(art), cena});
    const struct {
        const char* mag;
        int32_t date;
        double price;
    } cases[] = {{"001", 99, 0}, {"001", 100, 50}, {"001", 119, 50}, {"001", 120, 56}, {"002", 200, 70}, {"003", 200, 0}};
    look([&] {
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(bb::NABARTFAK(c.mag, "A1", c.date), c.price) << c.mag << " " << c.date;
    });
}

TEST_F(LookupsTest, TheEuroRateInForceIsTheLatestOnOrBeforeTheDay) {
    execSql("INSERT INTO KURS (DATUM, KURS) VALUES (100, 117.2), (110, 117.5)");
    billtest::inThread([] {
        EXPECT_DOUBLE_EQ(bb::ODREDIKURSFAK(99), 0);
        EXPECT_DOUBLE_EQ(bb::ODREDIKURSFAK(105), 117.2);
        EXPECT_DOUBLE_EQ(bb::ODREDIKURSFAK(110), 117.5);
    });
}

// Each SQL lookup shows "Executing query..." under its own name while it
// works; a statement the engine refuses is shown as code, " A " and text,
// and the value is 0.
TEST_F(LookupsTest, TheLookupsShowProgressAndAFailedStatement) {
    const struct {
        const char* procedure;
        std::function<double()> call;
    } cases[] = {
        {"STANJEARTFAK", [] { return bb::STANJEARTFAK("001", "A1", 200); }},
        {"POSLEDNJACENAFAKKOM", [] { return bb::POSLEDNJACENAFAKKOM("001", "A1", 200, "00001"); }},
        {"POSLEDNJIRABATFAKKOM", [] { return bb::POSLEDNJIRABATFAKKOM("001", "A1", 200, "00001"); }},
    };
    for (const auto& c : cases) {
        dh::ui::Script s;
        driver.run([&] { EXPECT_NE(c.call(), 0); }, s);
        const auto polls = s.snapshots(c.procedure);
        ASSERT_FALSE(polls.empty()) << c.procedure;
        EXPECT_EQ(polls.back().caption, "Executing query...");
    }
    execSql("DROP TABLE FPROMET");
    execSql("DROP TABLE RMPROMET");
    for (const auto& c : cases) {
        dh::ui::Script s;
        s.message(" A ", 0);
        driver.run([&] { EXPECT_EQ(c.call(), 0); }, s);
        EXPECT_EQ(s.stepsLeft(), 0u) << c.procedure;
    }
}
