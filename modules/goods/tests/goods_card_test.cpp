// The goods card of an article (KarticaROB), its prints, its totals by link,
// voucher and partner, and the card by day, over one hand-computed fixture:
// article A1 of warehouse 001 with lines before, in and after March 2024.
#include <algorithm>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/tests/voucher_fixture.h"
#include "modules/partners/sal_support.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
using vouchertest::day;

namespace {

class GoodsCardTest : public GoodsVoucherTest {
protected:
    void SetUp() override {
        GoodsVoucherTest::SetUp();
        dh::testing::ensureTables({"NAZIVI", "KATARTIK"});
        addWarehouse("001", "Glavni", "132", "00001");
        addWarehouse("099", "Katalog");
        addTariff("020", 20);
        addArticle("001", "A1", "ŠEĆER", "020", 100, "8600001000011");
        addArticle("099", "A1", "ŠEĆER", "020", 100);
        addArticle("001", "C3", "AVANS KUPCA", "020", 1);
        execSql("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) VALUES ('00005', 'Kupac Doo')");
        execSql("INSERT INTO NAZIVI (ANALITIKA, NAZIV1) VALUES ('00007', 'Dobavljač')");
        // In March: 05.03 an issue entered before a receipt, 12.03 two
        // issues, 20.03 a receipt without link or partner.
        line("A1", day(28, 2), "D", 10, 1000, "K", "1", "000001", "00007");
        line("A1", day(5, 3), "P", 4, 400, "F", "2", "000002", "00005");
        line("A1", day(5, 3), "D", 6, 600, "U", "3", "", "00007");
        line("A1", day(12, 3), "P", 5, 520, "F", "4", "000002", "00005");
        line("A1", day(12, 3), "P", 1, 100, "F", "4", "000002", "00099");
        line("A1", day(20, 3), "D", 3, 300, "K", "5", "", "");
        line("A1", day(2, 4), "D", 100, 10000, "K", "6", "", "");
        line("C3", day(6, 3), "D", 1, 1, "K", "7", "", "00005");
        ODDATUMA = day(1, 3);
        DODATUMA = day(31, 3);
    }
    void TearDown() override {
        for (const char* p : {"KarticaROBTrMesto", "IspisGPobrazac", "StavkeArtikalaPoVezi", "StavkeArtikalaPoNalogu",
                              "StavkeArtikalaPoKomitentima", "IspisArtikalaPoNalogu"})
            dh::partnerbook::ReplaceExported(p, {});
        GoodsVoucherTest::TearDown();
    }
    // A journal line; its side puts quantity and value on ULAZ/DUGUJE or
    // IZLAZ/POTRAZUJE. Lines are numbered in the order written.
    void line(const std::string& art, int32_t datum, const std::string& dugpot, double qty, double value,
              const std::string& kind, const std::string& nalog, const std::string& veza, const std::string& komit,
              const std::string& mag = "001", const std::string& tm = "000000") {
        const bool d = dugpot == "D";
        char recno[8];
        std::snprintf(recno, sizeof recno, "L%03d", ++lines_);
        execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, VEZA, SINTPOG, GRUPA, "
                "SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, CENAFAK, IZNOS, NIVKOL, KOMIT, RECNO, ULAZ, IZLAZ, DUGUJE, "
                "POTRAZUJE, TM) VALUES (0, ?, ?, ?, ?, ?, ?, '', 0, 1, ?, ?, ?, ?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?)",
                {art, mag, kind, nalog, static_cast<int64_t>(datum), veza, "stavka " + nalog, dugpot, qty,
                 qty != 0 ? value / qty : 0.0, value, komit, std::string(recno), d ? qty : 0.0, d ? 0.0 : qty,
                 d ? value : 0.0, d ? 0.0 : value, tm});
    }
    // A procedure run with the article in the ARTIKLI buffer and its
    // warehouse in the MAGACINI buffer, as the stock lists call the card.
    static std::function<void()> withArticle(const std::string& mag, const std::string& art,
                                             std::function<void()> proc) {
        return inWarehouse(mag, [mag, art, proc] {
            ACCESS_ARTIKLI->Open();
            ART.clear();
            ART.SIFRAMAG = mag;
            ART.ARTIKAL = art;
            ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU);
            ACCESS_ARTIKLI->Close();
            proc();
        });
    }
    static std::vector<std::string> column(const WindowView& w, int c) {
        std::vector<std::string> out;
        for (const auto& r : w.rows()) out.push_back(r[static_cast<size_t>(c)]);
        return out;
    }
    int lines_ = 0;
};

using Strings = std::vector<std::string>;

TEST_F(GoodsCardTest, CardListsThePeriodsLinesReceiptsFirstWithPartnerNamesAndTotals) {
    Script s;
    s.window("KarticaROB", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ROBNA KARTICA");
        EXPECT_EQ(w.value("ART:NAZIV"), "ŠEĆER");
        // The receipt of 05.03 comes before the issue entered earlier.
        EXPECT_EQ(column(w, 2), (Strings{"3", "2", "4", "4", "5"}));
        EXPECT_EQ(w.cell(1, 3), "00005");
        EXPECT_EQ(column(w, 12), (Strings{"Dobavljač", "Kupac Doo", "Kupac Doo", "", ""}));
        EXPECT_EQ(w.cell(0, 9), "");  // IZLAZ of a receipt is blank
        EXPECT_EQ(w.colors(1).text, dh::ui::kRed);
        EXPECT_NE(w.colors(0).text, dh::ui::kRed);
        EXPECT_EQ(w.value("UKULAZ"), "9.00");
        EXPECT_EQ(w.value("UKIZLAZ"), "10.00");
        EXPECT_EQ(w.value("SALDOK"), "-1.00");
        EXPECT_EQ(w.value("UKDUG"), "900.00");
        EXPECT_EQ(w.value("UKPOT"), "1,020.00");
        EXPECT_EQ(w.value("SALDOF"), "-120.00");
        EXPECT_TRUE(w.enabled("ZBIR PO DANU"));
        // A later start: the lines of 05.03 leave the list and the totals.
        w.set("Od:", "10.03.2024");
    });
    s.window("KarticaROB", [](WindowView& w) {
        EXPECT_EQ(column(w, 2), (Strings{"4", "4", "5"}));
        EXPECT_EQ(w.value("SALDOK"), "-3.00");
        EXPECT_EQ(w.value("SALDOF"), "-320.00");
        w.press("Do ...");
    });
    s.date(day(1, 3));  // an end before the start: nothing
    s.window("KarticaROB", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_EQ(w.value("UKULAZ"), "0.00");
        for (const char* b : {"&ISPIS", "ISPIS &KD", "ZBIR PO NALOGU", "ZBIR PO VEZI", "ZBIR PO KOMITENTIMA",
                              "ZBIR PO TM", "GP", "ZBIR PO DANU"})
            EXPECT_FALSE(w.enabled(b)) << b;
        EXPECT_TRUE(w.enabled("&UPIT"));
        w.close();
    });
    driver.run(withArticle("001", "A1", KarticaROB), s);
    // The period changed in the card stays for the next window.
    EXPECT_EQ(ODDATUMA.get(), day(10, 3));
    EXPECT_EQ(DODATUMA.get(), day(1, 3));
}

TEST_F(GoodsCardTest, CardHandsTheArticleToTheAnalysesItCallsByName) {
    std::string seen;
    dh::partnerbook::ReplaceExported("KarticaROBTrMesto", [&] {
        seen = ART.ARTIKAL.clipped() + "/" + RMP.ARTIKAL.clipped() + "/" + MAG.SIFRA.clipped();
    });
    Script s;
    s.window("KarticaROB", [](WindowView& w) { w.press("ZBIR PO TM"); });
    s.window("KarticaROB", [](WindowView& w) { w.close(); });
    driver.run(withArticle("001", "A1", KarticaROB), s);
    EXPECT_EQ(seen, "A1/A1/001");
}

TEST_F(GoodsCardTest, CardPrintRunsTheBalanceFromTheFirstLineOfThePeriod) {
    Script s;
    s.window("KarticaROB", [](WindowView& w) { w.press("&ISPIS"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("kartica.pdf"));
    s.window("KarticaROB", [](WindowView& w) { w.close(); });
    driver.run(withArticle("001", "A1", KarticaROB), s);
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("KARTICA ARTIKLA"), std::string::npos) << text;
    EXPECT_NE(text.find("ŠEĆER"), std::string::npos) << text;
    // Running stock 6, 2, -3, -4, -1 and value 600, 200, -320, -420, -120.
    for (const char* v : {" -3.00", " -4.00", " -320.00", " -420.00", " -120.00", " 1,020.00"})
        EXPECT_NE(text.find(v), std::string::npos) << v << "\n" << text;
    EXPECT_EQ(text.find("10,000.00"), std::string::npos) << text;  // after the period
    EXPECT_EQ(text.find("1,000.00"), std::string::npos) << text;   // before it
}

TEST_F(GoodsCardTest, CardQueryNarrowsTheListAndThePrintsButNotTheTotalsWindows) {
    Script s;
    s.window("KarticaROB", [](WindowView& w) { w.press("&UPIT"); });
    s.window("QueryWindow", [](WindowView& w) { w.set("K-D", "00005").press("&OK"); });
    s.window("KarticaROB", [](WindowView& w) {
        EXPECT_EQ(column(w, 2), (Strings{"2", "4"}));
        EXPECT_EQ(w.value("UKPOT"), "920.00");
        w.press("ISPIS &KD");
    });
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("kd.pdf"));
    s.window("KarticaROB", [](WindowView& w) { w.press("ZBIR PO KOMITENTIMA"); });
    s.window("ZBIR ARTIKALA PO KOMITENTIMA", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 4u);  // every partner of the period
        w.close();
    });
    s.window("KarticaROB", [](WindowView& w) { w.close(); });
    driver.run(withArticle("001", "A1", KarticaROB), s);
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("Kupac Doo"), std::string::npos) << text;
    EXPECT_EQ(text.find("Dobavljač"), std::string::npos) << text;
    EXPECT_NE(text.find("-920.00"), std::string::npos) << text;  // value change of the partner's two issues
    EXPECT_EQ(dh::rt::clip(QUERYRESULT.get()), "");
}

TEST_F(GoodsCardTest, AllCardsPrintGivesEachArticleItsGroupWithSums) {
    addArticle("001", "B2", "BRAŠNO", "020", 50, "8600002000010");
    line("B2", day(7, 3), "D", 2, 90, "K", "8", "", "");
    Script p;
    p.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("sve.pdf"));
    driver.run(inWarehouse("001", IspisKarticaROB), p);
    const std::string text = driver.lastReportText();
    const auto a1 = text.find("ŠEĆER"), b2 = text.find("BRAŠNO");
    ASSERT_NE(a1, std::string::npos) << text;
    ASSERT_NE(b2, std::string::npos) << text;
    EXPECT_LT(a1, b2);
    EXPECT_NE(text.find("AVANS KUPCA"), std::string::npos) << text;  // printed like any other
    EXPECT_NE(text.find(" -120.00"), std::string::npos) << text;     // A1's value change
    EXPECT_NE(text.find(" 90.00"), std::string::npos) << text;
    // Each article's card (A1, B2, C3) on a page of its own, nothing after
    // the last.
    const auto page1 = text.find("Strana   1"), page2 = text.find("Strana   2");
    ASSERT_NE(page2, std::string::npos) << text;
    EXPECT_LT(a1, page1);
    EXPECT_LT(page1, b2);
    EXPECT_LT(b2, page2);
    EXPECT_NE(text.find("Strana   3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Strana   4"), std::string::npos) << text;
}

struct KeyCase {
    const char* name;
    void (*proc)();
    const char* procedure;
    const char* caption;
    Strings keys;
    Strings ulaz, izlaz;
    std::vector<int> red;  // rows drawn in red
    Strings names;  // NAZKOM, shown only by the partner window
};

class CardTotalsTest : public GoodsCardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CardTotalsTest, SumsTheArticlesLinesPerKey) {
    const KeyCase& c = GetParam();
    Script s;
    s.window(c.caption, [&c](WindowView& w) {
        EXPECT_EQ(w.caption(), c.caption);
        EXPECT_EQ(column(w, 0), c.keys);
        const size_t first = c.names.empty() ? 1 : 2;
        EXPECT_EQ(column(w, static_cast<int>(first)), c.ulaz);
        EXPECT_EQ(column(w, static_cast<int>(first + 1)), c.izlaz);
        if (!c.names.empty()) EXPECT_EQ(column(w, 1), c.names);
        for (int i = 0; i < static_cast<int>(c.keys.size()); ++i)
            EXPECT_EQ(w.colors(i).text == dh::ui::kRed, std::find(c.red.begin(), c.red.end(), i) != c.red.end()) << i;
        EXPECT_EQ(w.value("UKKOL"), "-1.00");
        EXPECT_EQ(w.value("UKSTANJE"), "-120.00");
        w.close();
    });
    driver.run(withArticle("001", "A1", c.proc), s);
    EXPECT_TRUE(s.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CardTotalsTest,
    ::testing::Values(KeyCase{"Link", KarticaROBVeza, "KarticaROBVeza", "ZBIR ARTIKALA PO VEZI", {"", "000002"},
                              {"9.00", "0.00"}, {"0.00", "10.00"}, {1}, {}},
                      KeyCase{"Voucher", KarticaROBNalog, "KarticaROBNalog", "ZBIR ARTIKALA PO NALOGU",
                              {"2", "3", "4", "5"}, {"0.00", "6.00", "0.00", "3.00"}, {"4.00", "0.00", "6.00", "0.00"},
                              {0, 2}, {}},
                      KeyCase{"Partner", KarticaRobKD, "KarticaRobKD", "ZBIR ARTIKALA PO KOMITENTIMA",
                              {"", "00005", "00007", "00099"}, {"3.00", "0.00", "6.00", "0.00"},
                              {"0.00", "9.00", "0.00", "1.00"}, {1, 3}, {"", "Kupac Doo", "Dobavljač", ""}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(GoodsCardTest, TotalsOfAnAdvanceArticleAreEmpty) {
    Script s;
    s.window("ZBIR ARTIKALA PO KOMITENTIMA", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.enabled("VIDI &STAVKE"));
        w.close();
    });
    driver.run(withArticle("001", "C3", KarticaRobKD), s);
}

TEST_F(GoodsCardTest, TotalsWindowOpensTheLinesOfTheSelectedKeyAndPrintsInTheChosenOrder) {
    std::string seen;
    dh::partnerbook::ReplaceExported("StavkeArtikalaPoVezi", [&] { seen = KAST.KOMITENT.clipped(); });
    Script s;
    s.window("ZBIR ARTIKALA PO VEZI", [](WindowView& w) { w.choose(1).press("VIDI &STAVKE"); });
    s.window("ZBIR ARTIKALA PO VEZI", [](WindowView& w) { w.press("&ISPIS"); });
    s.window("Select the Order", [](WindowView& w) { w.choose(2).press("&OK"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("veza.pdf"));
    s.window("ZBIR ARTIKALA PO VEZI", [](WindowView& w) { w.press("&ISPIS"); });
    s.window("Select the Order", [](WindowView& w) { w.press("&Cancel"); });
    s.window("ZBIR ARTIKALA PO VEZI", [](WindowView& w) { w.close(); });
    driver.run(withArticle("001", "A1", KarticaROBVeza), s);
    EXPECT_EQ(seen, "000002");
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("ZBIR ARTIKALA PO VEZI"), std::string::npos) << text;
    EXPECT_NE(text.find("Ukupno artikala:"), std::string::npos) << text;
    EXPECT_NE(text.find("-1,020.00"), std::string::npos) << text;  // the link's value difference
    // The order cancelled the second print: one document only.
    int outputs = 0;
    for (const auto& sh : s.shown()) outputs += sh.kind == dh::ui::Shown::Output;
    EXPECT_EQ(outputs, 1);
}

TEST_F(GoodsCardTest, DayCardSumsEachDayAndPrintsThePeriodsNetChange) {
    Script s;
    s.window("ZBIR ARTIKALA PO DATUMU", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ZBIR ARTIKALA PO DATUMU");
        EXPECT_EQ(column(w, 0), (Strings{"5.03.2024", "12.03.2024", "20.03.2024"}));
        EXPECT_EQ(column(w, 1), (Strings{"6.00", "0.00", "3.00"}));
        EXPECT_EQ(column(w, 2), (Strings{"4.00", "6.00", "0.00"}));
        EXPECT_EQ(column(w, 4), (Strings{"400.00", "620.00", "0.00"}));
        EXPECT_EQ(w.colors(1).text, dh::ui::kRed);
        EXPECT_NE(w.colors(0).text, dh::ui::kRed);
        EXPECT_EQ(w.value("UKKOL"), "-1.00");
        EXPECT_EQ(w.value("UKSTANJE"), "-120.00");
        w.press("&UPIT");
    });
    s.window("QueryWindow", [](WindowView& w) { w.set("ULAZ", "6").press("&OK"); });
    s.window("ZBIR ARTIKALA PO DATUMU", [](WindowView& w) {
        EXPECT_EQ(column(w, 0), (Strings{"5.03.2024"}));
        w.press("&ISPIS");
    });
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("dan.pdf"));
    s.window("ZBIR ARTIKALA PO DATUMU", [](WindowView& w) { w.close(); });
    driver.run(withArticle("001", "A1", KarticaROBDan), s);
    const std::string text = driver.lastReportText();
    EXPECT_NE(text.find("KARTICA ARTIKLA GRUPISANA PO DATUMU"), std::string::npos) << text;
    // Every day of the table, whatever the list's query; the query handed
    // over is dropped so that no later print applies it.
    EXPECT_NE(text.find("20.03.2024"), std::string::npos) << text;
    EXPECT_NE(text.find("-120.00"), std::string::npos) << text;
    EXPECT_EQ(dh::rt::clip(QUERYRESULT.get()), "");
    EXPECT_NE(text.find("Page"), std::string::npos) << text;
}

TEST_F(GoodsCardTest, ChooserListsTheWarehousesArticlesWithLinesAndOpensTheirCards) {
    addArticle("001", "D4", "SO", "020", 10, "8600004000014");
    addArticle("001", "E5", "ULJE", "020", 10, "8600005000013");
    addArticle("001", "%1", "PROCENAT", "020", 10, "8600006000012");
    addArticle("001", "F6", "BEZ PROMENA", "020", 10, "8600007000011");
    line("D4", day(8, 3), "D", 3, 30.004, "K", "9", "", "");
    line("E5", day(8, 3), "D", 3, 30.01, "K", "9", "", "");
    line("%1", day(8, 3), "D", 1, 10, "K", "9", "", "");
    std::string opened;
    Script s;
    s.window("ODREDI PERIOD ZA PREGLED", [](WindowView& w) {
        w.set("MAGACIN", "1").set("OD DATUMA", "01.03.24").set("DO DATUMA", "31.03.24").press("&OK");
    });
    s.window("IZABERI KARTICU ZA PREGLED", [](WindowView& w) {
        EXPECT_EQ(column(w, 0), (Strings{"A1", "D4", "E5"}));
        EXPECT_EQ(column(w, 8), (Strings{"-1.00", "3.00", "3.00"}));
        EXPECT_EQ(w.colors(0).text, dh::ui::kRed);
        EXPECT_NE(w.colors(1).text, dh::ui::kRed);
        const auto& rows = w.list().rows;
        // Levelling due from a difference of 0.01: A1 (20) and E5, not D4.
        EXPECT_EQ(rows[0].icons.back(), "~MARK.ICO");
        EXPECT_EQ(rows[1].icons.back(), "");
        EXPECT_EQ(rows[2].icons.back(), "~MARK.ICO");
        EXPECT_EQ(w.value("UKSTANJE"), "-59.99");
        w.choose(1).press("VIDI &KARTICU");
    });
    s.window("ROBNA KARTICA", [&opened](WindowView& w) {
        opened = w.value("ART:NAZIV") + "/" + w.cell(0, 2);
        w.close();
    });
    s.window("IZABERI KARTICU ZA PREGLED", [](WindowView& w) { w.close(); });
    driver.run(IzborKarticeROB, s);
    EXPECT_EQ(opened, "SO/9");
    // The fill's own values: the latest line's date and the own retail price.
    EXPECT_TRUE(s.messages().empty());
}

TEST_F(GoodsCardTest, ChooserCancelledOpensNothing) {
    Script s;
    s.window("ODREDI PERIOD ZA PREGLED", [](WindowView& w) { w.press("&Cancel"); });
    driver.run(IzborKarticeROB, s);
    EXPECT_EQ(s.captions(), (Strings{"ODREDI PERIOD ZA PREGLED"}));
}

TEST_F(GoodsCardTest, ChooserPrintsTheCardsOfTheArticlesItsQueryLeaves) {
    addArticle("001", "D4", "SO", "020", 10, "8600004000014");
    line("D4", day(8, 3), "D", 3, 30, "K", "9", "", "");
    Script s;
    s.window("ODREDI PERIOD ZA PREGLED", [](WindowView& w) { w.set("MAGACIN", "001").press("&OK"); });
    s.window("IZABERI KARTICU ZA PREGLED", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 2u);
        w.press("&UPIT");
    });
    s.window("QueryWindow", [](WindowView& w) { w.set("ARTIKAL", "D4").press("&OK"); });
    s.window("IZABERI KARTICU ZA PREGLED", [](WindowView& w) {
        EXPECT_EQ(column(w, 0), (Strings{"D4"}));
        w.press("&ISPIS KARTICA");
    });
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("sve.pdf"));
    s.window("IZABERI KARTICU ZA PREGLED", [](WindowView& w) { w.close(); });
    driver.run(IzborKarticeROB, s);
    const std::string all = driver.lastReportText();
    EXPECT_NE(all.find("SO"), std::string::npos) << all;
    EXPECT_EQ(all.find("ŠEĆER"), std::string::npos) << all;
    EXPECT_EQ(dh::rt::clip(QUERYRESULT.get()), "");
}

// The partner fill over the whole journal, one line per case: the kind of
// its document, whether the document exists, and the partner it ends with.
TEST_F(GoodsCardTest, PartnerFillWritesEachDocumentsPartnerAndNormalisesTheLines) {
    dh::testing::ensureTables({"FAKTURE", "ULKALKUL", "IRACUNI"});
    execSql("DELETE FROM RMPROMET");
    execSql("INSERT INTO FAKTURE (MAGACIN, VRSTAKNJIZ, BROJ, KUPAC) VALUES ('001', 'F', '00010', '00005')");
    execSql("INSERT INTO ULKALKUL (MAGACIN, VRSTAKNJIZ, BROJ, DOBAVLJAC) VALUES ('001', 'U', '00020', '00007')");
    execSql("INSERT INTO IRACUNI (MAGACIN, VRSTAKNJIZ, BROJ, SIFRAPROD) VALUES ('001', 'R', '00030', '12')");
    execSql("INSERT INTO IRACUNI (MAGACIN, VRSTAKNJIZ, BROJ, SIFRAPROD) VALUES ('001', 'R', '00031', '007')");
    struct Case {
        const char* kind;
        const char* nalog;
        const char* komit;     // as entered
        const char* expected;  // after the fill
    };
    const std::vector<Case> cases = {
        {"F", "00010", "", "00005"},       // the invoice's customer
        {"F", "00011", "00001", "00001"},  // the invoice was deleted: kept
        {"f", "00010", "00002", "00002"},  // not the kind "F" exactly
        {"U", "00020", "", "00007"},       // the costing document's supplier
        {"R", "00030", "", "99012"},       // the receiving shop 12
        {"R", "00031", "", "99007"},
        {"K", "00010", "00003", "00003"},  // a goods voucher keeps what was entered
    };
    for (const Case& c : cases) line("A1", day(5, 3), "D", 1, 1, c.kind, c.nalog, "", c.komit);
    line("b7", day(6, 3), "D", 2.3333, 23.4444, "K", "00040", "", "");
    execSql("UPDATE RMPROMET SET CENA = 10.257 WHERE NALOG = '00040'");
    Script s;
    driver.run(UPISIKD, s);
    EXPECT_TRUE(s.messages().empty());
    for (const Case& c : cases)
        EXPECT_EQ(scalarSql("SELECT KOMIT FROM RMPROMET WHERE VRSTAKNJIZ = ? AND NALOG = ? AND SUBSTR(VRSTAKNJIZ, 1, 1) = ?",
                            {std::string(c.kind), std::string(c.nalog), std::string(c.kind)}),
                  c.expected)
            << c.kind << " " << c.nalog;
    EXPECT_EQ(scalarSql("SELECT ARTIKAL || ' ' || CAST(KOLICINA AS TEXT) || ' ' || CAST(CENA AS TEXT) || ' ' || "
                        "CAST(IZNOS AS TEXT) || ' ' || CAST(ULAZ AS TEXT) FROM RMPROMET WHERE NALOG = '00040'"),
              "B7 2.33 10.26 23.44 2.3333");
    // A second run changes nothing further.
    Script again;
    driver.run(UPISIKD, again);
    EXPECT_EQ(scalarSql("SELECT KOMIT FROM RMPROMET WHERE VRSTAKNJIZ = 'R' AND NALOG = '00030'"), "99012");
}

TEST_F(GoodsCardTest, PartnerFillOfAnEmptyJournalEndsAtOnce) {
    execSql("DELETE FROM RMPROMET");
    Script s;
    driver.run(UPISIKD, s);
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET"), "0");
}

}  // namespace
