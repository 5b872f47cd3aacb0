// The write steps of the wholesale invoice posting against small invoices
// whose rows are computed by hand: ledger lines, partner rows with advance
// netting, VAT records and shop-sale lines, on both engines. Every case is
// posted twice: the second posting must give the same rows, and a voucher
// that should balance must balance.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "modules/invoicing/tests/wholesale_steps_fixture.h"

namespace {

using steptest::line;

// One case: an invoice, what its posting writes, and the messages it shows.
struct Case {
    const char* name;
    std::string mag, broj;
    std::function<void()> setup;
    std::vector<std::string> ledger;    // SINTETIKA|ANALITIKA|DUGUJE|POTRAZUJE
    std::vector<std::string> partner;   // SINTETIKA|ANALITIKA|DUGPOT|IZNOS|DUGUJE|POTRAZUJE|OPIS
    std::vector<std::string> vatBook;   // TIP|DOKUMENT|IZNOS|OSNOVA1|PDV1|OSNOVA2|PDV2|KOMITENT|PIB
    std::vector<std::string> salesTax;  // SINTPOR|OPSTINA|TARIFA|IZNOS|CEO_IZNOS|TIP
    std::vector<std::string> messages;  // texts the posting shows, in order
    bool balanced = true;
};

}  // namespace

class WholesaleStepsTest : public WholesaleFixture {
protected:
    void check(const Case& c) {
        const std::string kind = (c.mag[0] == '0' ? "F" : "M") + c.mag.substr(1, 2);
        const dh::db::Params voucher = {kind, "F" + c.broj};
        EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ? "
                       "ORDER BY SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE",
                       voucher),
                  c.ledger);
        EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGPOT, IZNOS, DUGUJE, POTRAZUJE, OPIS FROM SKPROMET "
                       "WHERE NALOG = ? AND VRSTAVEZE = 'F' AND VEZA = ? AND SIMBOL = 120 "
                       "ORDER BY SINTETIKA, DUGPOT, IZNOS",
                       {"F" + c.broj, "0" + c.broj + c.mag}),
                  c.partner);
        EXPECT_EQ(rows("SELECT TIP, DOKUMENT, IZNOS, OSNOVA1, PDV1, OSNOVA2, PDV2, KOMITENT, PIB FROM PDVEVID "
                       "WHERE DOKUMENT = ?",
                       {kind + "F" + c.broj}),
                  c.vatBook);
        EXPECT_EQ(rows("SELECT SINTPOR, OPSTINA, TARIFA, IZNOS, CEO_IZNOS, TIP FROM PRPROMET WHERE VRSTAVEZE = 'F' "
                       "AND VEZA = ? ORDER BY OPSTINA, TARIFA",
                       {"0" + c.broj + c.mag}),
                  c.salesTax);
        if (c.ledger.empty()) {
            // A voucher without lines disappears.
            EXPECT_TRUE(rows("SELECT DOKUMENT FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?", voucher).empty());
        } else if (c.balanced) {
            EXPECT_EQ(rows("SELECT SUM(DUGUJE) - SUM(POTRAZUJE) FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
                           voucher),
                      std::vector<std::string>{"0.00"});
            EXPECT_EQ(rows("SELECT DUGUJE - POTRAZUJE FROM NALOZI WHERE VRSTA = ? AND DOKUMENT = ?", voucher),
                      std::vector<std::string>{"0.00"});
        }
    }

    int postCase(const Case& c) {
        dh::ui::Script s;
        for (const std::string& m : c.messages) s.message(m);
        const int result = post(s, c.broj, 0, c.mag);
        std::vector<std::string> shown;
        for (const auto& m : s.messages()) shown.push_back(m.text);
        EXPECT_EQ(shown, c.messages);
        return result;
    }

    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            c.setup();
            ASSERT_EQ(postCase(c), 0);
            check(c);
            const auto first = posttest::snapshot(posttest::postedTables());
            ASSERT_EQ(postCase(c), 0);
            check(c);
            EXPECT_EQ(posttest::snapshot(posttest::postedTables()), first) << "re-posting changed rows";
        }
    }
};

TEST_F(WholesaleStepsTest, EachKindOfInvoicePostsItsHandComputedRows) {
    const std::vector<Case> cases = {
        {"domestic invoice with a discount, two rate groups", "001", "00001",
         [&] {
             invoice({.broj = "00001"});
             posttest::addLine(line("001", "00001", "1", "A1", 10, 100, 100, 180));
             posttest::addLine(line("001", "00001", "2", "A2", 5, 40, 0, 20, "07001"));
         },
         {"132|00001|0.00|1200.00", "202|00000|1300.00|0.00", "470|07002|0.00|180.00", "471|07001|0.00|20.00",
          "501|10001|1200.00|0.00", "502|10001|100.00|0.00", "604|17001|0.00|200.00", "604|17002|0.00|1000.00"},
         {"202|00007|D|1300.00|1300.00|0.00|"},
         {"1|F01F00001|1300.00|200.00|20.00|900.00|180.00|Kupac doo|101234567"},
         {"471|07|001|20.00|1300.00|2", "470|07|002|180.00|1300.00|2"}},
        {"planned prices: the discount credited negative, the margin credited", "002", "00002",
         [&] {
             invoice({.mag = "002", .broj = "00002"});
             posttest::Line l = line("002", "00002", "1", "A1", 10, 100, 100, 180);
             l.robCena = 70;
             posttest::addLine(l);
         },
         {"131|10002|0.00|-100.00", "132|00001|0.00|700.00", "133|10002|0.00|100.00", "202|00000|1080.00|0.00",
          "470|07002|0.00|180.00", "501|10002|700.00|0.00", "604|17002|0.00|900.00"},
         {"202|00007|D|1080.00|1080.00|0.00|"},
         {"1|F02F00002|1080.00|0.00|0.00|900.00|180.00|Kupac doo|101234567"},
         {"470|07|002|180.00|1080.00|2"}},
        {"services: their own revenue line, no stock", "001", "00003",
         [&] {
             invoice({.broj = "00003"});
             posttest::addLine(line("001", "00003", "1", "A1", 10, 100, 100, 180));
             posttest::addLine(line("001", "00003", "2", "%US", 1, 300, 0, 60));
         },
         {"132|00001|0.00|1000.00", "202|00000|1440.00|0.00", "470|07002|0.00|240.00", "501|10001|1000.00|0.00",
          "502|10001|100.00|0.00", "604|17002|0.00|1000.00", "614|10001|0.00|300.00"},
         {"202|00007|D|1440.00|1440.00|0.00|"},
         {"1|F01F00003|1440.00|0.00|0.00|1200.00|240.00|Kupac doo|101234567"},
         {"470|07|002|240.00|1440.00|2"}},
        {"advance deducted and netted on an account kept per partner", "001", "00004",
         [&] {
             invoice({.broj = "00004"});
             posttest::addLine(line("001", "00004", "1", "A1", 1, 150, 0, 30));
             posttest::addLine(line("001", "00004", "2", "AV", 1, -50, 0, -10, "07002", "AVANS"));
         },
         {"132|00001|0.00|150.00", "202|00000|60.00|60.00", "202|00000|120.00|0.00", "430|10000|60.00|0.00",
          "470|07002|0.00|20.00", "479|10000|0.00|10.00", "501|10001|150.00|0.00", "604|17002|0.00|150.00"},
         {"202|00007|D|180.00|180.00|0.00|", "202|00007|P|60.00|0.00|60.00|AVANSIRANO", "430|00007|D|60.00|60.00|0.00|"},
         {"1|F01F00004|120.00|0.00|0.00|150.00|20.00|Kupac doo|101234567"},
         {"470|07|002|20.00|120.00|2"}},
        {"foreign currency: amounts at the rate, the currency row in the invoice's currency", "001", "00005",
         [&] {
             invoice({.broj = "00005", .porez = "Nema", .val = "EUR", .kurs = 117.5});
             posttest::addLine(line("001", "00005", "1", "A1", 2, 50, 0, 0));
         },
         {"132|00001|0.00|11750.00", "202|00000|11750.00|0.00", "501|10001|11750.00|0.00", "605|17000|0.00|11750.00"},
         {"202|00007|D|11750.00|11750.00|0.00|"},
         {"1|F01F00005|11750.00|0.00|0.00|11750.00|0.00|Kupac doo|101234567"},
         {}},
        {"account 999: no receivable, partner or VAT rows, and a warning after the commit", "001", "00006",
         [&] {
             invoice({.broj = "00006", .konto = "999"});
             posttest::addLine(line("001", "00006", "1", "A1", 10, 100, 100, 180));
         },
         {"132|00001|0.00|1000.00", "501|10001|1000.00|0.00", "502|10001|100.00|0.00", "604|17002|0.00|1000.00"},
         {},
         {},
         {},
         {"Nalog nije zatvoren!", "PDV po ovoj fakturi nije evidentiran."},
         false},
        {"A-reference: no receivable and no partner row", "001", "00007",
         [&] {
             invoice({.broj = "00007", .brojOtprem = "A-7"});
             posttest::addLine(line("001", "00007", "1", "A1", 10, 100, 100, 180));
         },
         {"132|00001|0.00|1000.00", "470|07002|0.00|180.00", "501|10001|1000.00|0.00", "502|10001|100.00|0.00",
          "604|17002|0.00|1000.00"},
         {},
         {"1|F01F00007|1080.00|0.00|0.00|900.00|180.00|Kupac doo|101234567"},
         {"470|07|002|180.00|1080.00|2"},
         {"Nalog nije zatvoren!"},
         false},
        {"transit warehouse: no stock and no cost line", "003", "00008",
         [&] {
             invoice({.mag = "003", .broj = "00008"});
             posttest::addLine(line("003", "00008", "1", "A1", 10, 100, 100, 180));
         },
         {"202|00000|1080.00|0.00", "470|07002|0.00|180.00", "502|10003|100.00|0.00", "604|17002|0.00|1000.00"},
         {"202|00007|D|1080.00|1080.00|0.00|"},
         {"1|F03F00008|1080.00|0.00|0.00|900.00|180.00|Kupac doo|101234567"},
         {"470|07|002|180.00|1080.00|2"}},
        {"shop-sale warehouse 099: shop settlement against the receivable", "099", "00009",
         [&] {
             invoice({.mag = "099", .broj = "00009", .brojOtprem = "3/15", .iznosZaNap = 240});
             posttest::addLine(line("099", "00009", "1", "A1", 2, 100, 0, 40));
             posttest::addLine(line("099", "00009", "2", "A2", 0, 10, 0, 0, "07001"));
         },
         {"202|00000|240.00|0.00", "243|00012|-240.00|0.00"},
         {"202|00007|D|240.00|240.00|0.00|3/15"},
         {},
         {}},
    };
    run(cases);
    // The shop-sale invoice issued its lines from the shop's cards (a line
    // without quantity at retail price 0) and gave the shop the articles.
    EXPECT_EQ(rows("SELECT SIFRAPRO, SIFRAMAG, ARTIKAL, NALOG, SIMBOL, DUGPOT, KOLICINA, IZLAZ, POTRAZUJE, MPCENA "
                   "FROM PRARTPRO WHERE VRSTAKNJIZ = 'F' ORDER BY ARTIKAL",
                   {}),
              (std::vector<std::string>{"003|099|A1|00009|199|P|2.00|2.00|240.00|120.00",
                                        "003|099|A2|00009|199|P|0.00|0.00|0.00|0.00"}));
    EXPECT_EQ(rows("SELECT SIFRAPRO, SIFRAMAG, ARTIKAL, BARCODE, NAZIV, TARIFA FROM ARTPROD ORDER BY ARTIKAL", {}),
              (std::vector<std::string>{"003|099|A1|099A1|ROBA 1|002", "003|099|A2|099A2|ROBA 2|001"}));
    // The foreign-currency invoice's row in its currency.
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DBROJ, OZNAKA, OPIS, DUGUJE, VRSTAVEZE, VEZA FROM DSKPROM", {}),
              std::vector<std::string>{"202|00007|F010005|EUR|00005|100.00|F|000005001"});
    // Analytic accounts the lines named are created once, to be named later.
    EXPECT_EQ(rows("SELECT NAZIV, COUNT(*) FROM ANALITIK WHERE SINTETIKA = '604' AND ANALITIKA = '17002' GROUP BY NAZIV",
                   {}),
              std::vector<std::string>{"Unesi naziv ?|1"});
}

TEST_F(WholesaleStepsTest, LessCommonInvoicesPostTheirHandComputedRows) {
    const std::vector<Case> cases = {
        {"planned prices with a service and an advance: the revenue counts the goods alone", "002", "00010",
         [&] {
             invoice({.mag = "002", .broj = "00010"});
             posttest::Line goods = line("002", "00010", "1", "A1", 2, 100, 0, 40);
             goods.robCena = 60;
             posttest::addLine(goods);
             posttest::addLine(line("002", "00010", "2", "%US", 1, 50, 0, 10));
             posttest::addLine(line("002", "00010", "3", "AV", 1, -100, 0, -20, "07002", "AVANS"));
         },
         {"132|00001|0.00|120.00", "202|00000|120.00|120.00", "202|00000|180.00|0.00", "430|10000|120.00|0.00",
          "470|07002|0.00|30.00", "479|10000|0.00|20.00", "501|10002|120.00|0.00", "604|17002|0.00|200.00",
          "614|10002|0.00|50.00"},
         {"202|00007|D|300.00|300.00|0.00|", "202|00007|P|120.00|0.00|120.00|AVANSIRANO",
          "430|00007|D|120.00|120.00|0.00|"},
         {"1|F02F00010|180.00|0.00|0.00|250.00|30.00|Kupac doo|101234567"},
         {"470|07|002|30.00|180.00|2"}},
        {"no VAT: the payable amount is the bases, revenue on the 000 account, no tax rows", "001", "00011",
         [&] {
             invoice({.broj = "00011", .porez = "Nema"});
             posttest::addLine(line("001", "00011", "1", "A1", 10, 100, 100, 0));
         },
         {"132|00001|0.00|1000.00", "202|00000|900.00|0.00", "501|10001|1000.00|0.00", "502|10001|100.00|0.00",
          "604|17000|0.00|1000.00"},
         {"202|00007|D|900.00|900.00|0.00|"},
         {"1|F01F00011|900.00|0.00|0.00|900.00|0.00|Kupac doo|101234567"},
         {}},
        {"a customer account beginning with 4 is credited with the negative amount", "001", "00012",
         [&] {
             invoice({.broj = "00012", .konto = "435"});
             posttest::addLine(line("001", "00012", "1", "A1", 10, 100, 100, 180));
         },
         {"132|00001|0.00|1000.00", "435|00000|0.00|-1080.00", "470|07002|0.00|180.00", "501|10001|1000.00|0.00",
          "502|10001|100.00|0.00", "604|17002|0.00|1000.00"},
         {"435|00007|P|-1080.00|0.00|-1080.00|"},
         {"1|F01F00012|1080.00|0.00|0.00|900.00|180.00|Kupac doo|101234567"},
         {"470|07|002|180.00|1080.00|2"}},
        {"record type 99 in tariff 009: negative base and amount, no tax", "001", "00013",
         [&] {
             invoice({.broj = "00013"}, "LASTUSER = 99");
             posttest::addLine(line("001", "00013", "1", "A1", 10, 100, 0, 100, "07009"));
         },
         {"132|00001|0.00|1000.00", "202|00000|1100.00|0.00", "471|07009|0.00|100.00", "501|10001|1000.00|0.00",
          "604|17002|0.00|1000.00"},
         {"202|00007|D|1100.00|1100.00|0.00|"},
         {"99|F01F00013|-1100.00|-1000.00|0.00|0.00|0.00|Kupac doo|101234567"},
         {"471|07|009|100.00|1100.00|2"}},
        {"shop sale of a shop that does not exist: the warehouse's transfer account", "099", "00014",
         [&] {
             invoice({.mag = "099", .broj = "00014", .brojOtprem = "7/1", .iznosZaNap = 120});
             posttest::addLine(line("099", "00014", "1", "A1", 1, 100, 0, 20));
         },
         {"202|00000|120.00|0.00", "241|10000|-120.00|0.00"},
         {"202|00007|D|120.00|120.00|0.00|7/1"},
         {},
         {}},
        {"shop sale sent by a method beginning with -: no card rows", "099", "00015",
         [&] {
             invoice({.mag = "099", .broj = "00015", .brojOtprem = "3/2", .iznosZaNap = 60}, "NACIN_OTPREM = '-posta'");
             posttest::addLine(line("099", "00015", "1", "A2", 1, 50, 0, 10, "07001"));
         },
         {"202|00000|60.00|0.00", "243|00012|-60.00|0.00"},
         {"202|00007|D|60.00|60.00|0.00|3/2"},
         {},
         {}},
        {"shop sale with a negative payment term: nothing", "099", "00016",
         [&] {
             invoice({.mag = "099", .broj = "00016", .brojOtprem = "3/3", .rok = -1, .iznosZaNap = 60});
             posttest::addLine(line("099", "00016", "1", "A2", 1, 50, 0, 10, "07001"));
         },
         {},
         {},
         {},
         {}},
        {"foreign currency at planned prices: revenue at the rate, cost of goods in dinars", "002", "00019",
         [&] {
             invoice({.mag = "002", .broj = "00019", .porez = "Nema", .val = "EUR", .kurs = 100});
             posttest::Line goods = line("002", "00019", "1", "A1", 2, 10, 0, 0);
             goods.robCena = 700;
             posttest::addLine(goods);
         },
         {"132|00001|0.00|1400.00", "202|00000|2000.00|0.00", "501|10002|1400.00|0.00", "605|17000|0.00|2000.00"},
         {"202|00007|D|2000.00|2000.00|0.00|"},
         {"1|F02F00019|2000.00|0.00|0.00|2000.00|0.00|Kupac doo|101234567"},
         {}},
        {"an article missing from the warehouse: a message, revenue on the account without tariff", "001", "00020",
         [&] {
             invoice({.broj = "00020"});
             posttest::addLine(line("001", "00020", "1", "ZZ", 1, 100, 0, 20));
         },
         {"132|00001|0.00|100.00", "202|00000|120.00|0.00", "470|07002|0.00|20.00", "501|10001|100.00|0.00",
          "604|17|0.00|100.00"},
         {"202|00007|D|120.00|120.00|0.00|"},
         {"1|F01F00020|120.00|0.00|0.00|100.00|20.00|Kupac doo|101234567"},
         {"470|07|002|20.00|120.00|2"},
         {"Sredi indekse artikala! "}},
        {"second currency on a domestic invoice", "001", "00018",
         [&] {
             invoice({.broj = "00018", .devizno = 1, .obrkurs = 100}, "IZNOSDEV = 10.8");
             posttest::addLine(line("001", "00018", "1", "A1", 10, 100, 100, 180));
         },
         {"132|00001|0.00|1000.00", "202|00000|1080.00|0.00", "470|07002|0.00|180.00", "501|10001|1000.00|0.00",
          "502|10001|100.00|0.00", "604|17002|0.00|1000.00"},
         {"202|00007|D|1080.00|1080.00|0.00|"},
         {"1|F01F00018|1080.00|0.00|0.00|900.00|180.00|Kupac doo|101234567"},
         {"470|07|002|180.00|1080.00|2"}},
    };
    run(cases);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PRARTPRO WHERE NALOG IN ('00014', '00015', '00016')"),
              std::vector<std::string>{"0"});
    // The second-currency value goes with the receivable and the debt row.
    EXPECT_EQ(rows("SELECT DUGEUR, POTEUR FROM GKPROMET WHERE DOKUMENT = 'F00018' AND SINTETIKA = '202'"),
              std::vector<std::string>{"10.80|0.00"});
    EXPECT_EQ(rows("SELECT DEVIZNO, OBRKURS, DUGEUR, POTEUR FROM SKPROMET WHERE NALOG = 'F00018'"),
              std::vector<std::string>{"1|100.00|10.80|0.00"});
}

// A write of a step that fails rolls the whole posting back: the earlier
// posting stays as it was and the message names the failed step.
TEST_F(WholesaleStepsTest, AFailedStepLeavesTheEarlierPostingUntouched) {
    struct FailCase {
        const char* table;
        std::string mag, broj;
        std::function<void()> setup;
        const char* step;
    };
    auto domestic = [&](const std::string& broj) {
        return [this, broj] {
            invoice({.broj = broj});
            posttest::addLine(line("001", broj, "1", "A1", 10, 100, 100, 180));
        };
    };
    auto crop = [&](const std::string& broj) {
        return [this, broj] {
            invoice({.broj = broj}, "ZAD = 1, SIFRAMAGP = '001', ARTIKAL = 'K1'");
            posttest::addLine(line("001", broj, "1", "A1", 10, 100, 100, 180));
        };
    };
    const std::vector<FailCase> cases = {
        {"GKPROMET", "001", "00001", domestic("00001"), " #20 "},
        {"SKPROMET", "001", "00002", domestic("00002"), " #16 "},
        {"PDVEVID", "001", "00003", domestic("00003"), " #13 "},
        {"DSKPROM", "001", "00004",
         [this] {
             invoice({.broj = "00004", .porez = "Nema", .val = "EUR", .kurs = 117.5});
             posttest::addLine(line("001", "00004", "1", "A1", 2, 50, 0, 0));
         },
         " #18 "},
        {"ZSTAVKE", "001", "00005", crop("00005"), " #30 "},
        {"ZNALOG", "001", "00006", crop("00006"), " #61 "},
        {"PRARTPRO", "099", "00007",
         [this] {
             invoice({.mag = "099", .broj = "00007", .brojOtprem = "3/15", .iznosZaNap = 120});
             posttest::addLine(line("099", "00007", "1", "A1", 1, 100, 0, 20));
         },
         " #51 "},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(c.table);
        c.setup();
        ASSERT_EQ(post(c.broj, 0, c.mag), 0);
        const auto before = posttest::snapshot(posttest::postedTables());
        injectFailure(c.table, "INSERT");
        dh::ui::Script s;
        s.message("Transaction Error - ");
        EXPECT_EQ(post(s, c.broj, 0, c.mag), 1);
        removeFailure();
        ASSERT_EQ(s.messages().size(), 1u);
        EXPECT_NE(s.messages()[0].text.find(c.step), std::string::npos) << s.messages()[0].text;
        EXPECT_EQ(posttest::snapshot(posttest::postedTables()), before);
    }
}
