// The internal invoice posting KNJIZENJEIRN against a hand-computed
// fixture: warehouse 001 (stock account 132/00001) sends two articles to
// shop 005, which keeps stock by article. Line 1: 10 x A1 (new to the shop)
// at 50 + margin 10 + VAT 12 = 72, tariff 07020; line 2: 4 x B2 (in the
// shop at 80) at 60 + 20 + 8 = 88, tariff 07010. Totals: purchase 740,
// margin 180, VAT 152, retail 1072. Voucher I01/00001: 132/00001 debit
// -740, 134/00510 debit 352 and 134/00520 debit 720 (shop goods per tax
// key), 470/10005 credit 152 (shop VAT), 139/20005 credit 180 (margin).
// Also: re-posting gives the same rows, a failure rolls everything back,
// unposting, removal, the older invoice's price question, a warehouse
// without ledger account, a shop without stock by article.
#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/invoices/internal_invoices.h"
#include "modules/invoicing/posting/controls.h"
#include "modules/invoicing/posting/internal_posting.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "modules/invoicing/tests/posting_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

int32_t day(int d, int m) { return dh::rt::date(m, d, 2024); }

class InternalPostingTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        GLO_NAME = "tester";
        GLO_LIMIT = 0;
        dh::testing::ensureTables({"IRACUNI", "PRIRACUN", "PRODAV", "ARTPROD", "PRARTPRO", "PROMETPR", "RMPROMET",
                                   "GKPROMET", "NALOZI", "ANALITIK", "IRPOREZI", "YCENENIV", "YCENELOG", "YLOG",
                                   "FKPOREZI", "ARTIKLI"});
        execSql("UPDATE MAGACINI SET ANALITIKA = '00001' WHERE SIFRA = '001'");
        execSql("INSERT INTO PRODAV (SIFRA, NAZIV, ROBNO, SINTETIKA, SINTPDV, SUBSINPDV, SINTRUCA, SUBSINRUCA) "
                "VALUES ('005', 'Prodavnica 5', 'Da', '134', '470', '1', '139', '2')");
        for (auto [tariff, account, rate] : {std::tuple{"020", "479", 20.0}, std::tuple{"010", "478", 10.0}})
            execSql("INSERT INTO FKPOREZI (OPSTINA, TARIFA, DATUM, STOPA, SINTMPP) VALUES ('07', ?, ?, ?, ?)",
                    {std::string(tariff), static_cast<int64_t>(day(1, 1)), rate, std::string(account)});
        execSql("INSERT INTO ARTIKLI (SIFRAMAG, ARTIKAL, NAZIV, BARCODE, TARIFA, JEDMERE, CENAVELIKO) "
                "VALUES ('001', 'A1', 'ŠEĆER', '111', '020', 'kg', 0)");
        execSql("INSERT INTO ARTIKLI (SIFRAMAG, ARTIKAL, NAZIV, BARCODE, TARIFA, JEDMERE, CENAVELIKO) "
                "VALUES ('001', 'B2', 'BRAŠNO', '222', '010', 'kg', 55)");
        execSql("INSERT INTO ARTPROD (SIFRAPRO, SIFRAMAG, ARTIKAL, BARCODE, NAZIV, CENAMALO, ULAZ, DUGUJE) "
                "VALUES ('005', '099', 'B2', '222', 'BRAŠNO', 80, 0, 0)");
        execSql("INSERT INTO ANALITIK (SINTETIKA, ANALITIKA, NAZIV) VALUES ('132', '00001', 'Roba')");
        addInvoice("00001", 1);
        addLine("00001", "1", "A1", "07020", 10, 50, 10, 12);
        addLine("00001", "2", "B2", "07010", 4, 60, 20, 8);
    }
    void addInvoice(const std::string& broj, int model, const std::string& mag = "001") {
        execSql("INSERT INTO IRACUNI (LASTUSER, MAGACIN, VRSTAKNJIZ, BROJ, DATUM, SIFRAPROD, BROJ_OTPREM, DATUM_OTPREM, "
                "NABVREDROBE, RUC, POREZ, PRODVREDROBE, MODEL, PROKNJIZENO, TM) "
                "VALUES (3, ?, 'R', ?, ?, '005', 'OTP-1', ?, 0, 0, 0, 0, ?, 0, '')",
                {mag, broj, static_cast<int64_t>(day(10, 3)), static_cast<int64_t>(day(10, 3)),
                 static_cast<int64_t>(model)});
    }
    void addLine(const std::string& broj, const std::string& rbr, const std::string& art, const std::string& tariff,
                 double qty, double price, double margin, double vat, const std::string& mag = "001") {
        const double retail = price + margin + vat;
        execSql("INSERT INTO PRIRACUN (RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, OPIS, TARIFA, KOLICINA, CENA, "
                "CENANAMALO, NABVREDROBE, IZNOS_RUCA, IZNOS_POREZA, PRODVREDROBE, ARTIKAL1) "
                "VALUES (?, ?, 'R', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')",
                {rbr, mag, broj, art, "linija " + rbr, tariff, qty, price, retail, qty * price, margin, vat,
                 qty * retail});
    }
    // Runs the posting of internal invoice mag/R/broj in `mode` as the
    // internal-invoice list does (the header in the buffer); the result.
    int post(int mode, Script& s, const std::string& broj = "00001", const std::string& mag = "001") {
        int result = -1;
        driver.run(
            [&] {
                dh::db::OpenTables open(ACCESS_IRACUNI);
                IRA.clear();
                IRA.MAGACIN = mag;
                IRA.VRSTAKNJIZ = "R";
                IRA.BROJ = broj;
                ASSERT_EQ(ACCESS_IRACUNI->TryFetch(IRA.PO_BROJU), 0);
                result = bb::KNJIZENJEIRN(static_cast<uint8_t>(mode));
            },
            s);
        return result;
    }
    int post(int mode) {
        Script s;
        return post(mode, s);
    }
    // Rows of a query, each as its values joined by "|", sorted.
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        auto c = conn->query(sql);
        while (c->next()) {
            std::string line;
            for (int i = 0; i < c->columnCount(); ++i) {
                const auto v = c->value(i);
                char buf[64];
                if (const auto* d = std::get_if<double>(&v)) {
                    std::snprintf(buf, sizeof buf, "%.2f", *d);
                    line += buf;
                } else if (const auto* n = std::get_if<int64_t>(&v)) {
                    line += std::to_string(*n);
                } else if (const auto* t = std::get_if<std::string>(&v)) {
                    line += *t;
                }
                line += "|";
            }
            out.push_back(line);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Every row of the tables a posting writes but the logs, RECNO aside.
    static std::map<std::string, std::vector<std::string>> everything() {
        return posttest::snapshot({"RMPROMET", "GKPROMET", "NALOZI", "IRPOREZI", "PROMETPR", "PRARTPRO", "ARTPROD",
                                   "IRACUNI", "PRIRACUN", "ARTIKLI", "ANALITIK"});
    }
    static void closeChangedPrices(Script& s, size_t expectedRows) {
        s.window("BrowseQARTI", [expectedRows](WindowView& w) {
            EXPECT_EQ(w.rows().size(), expectedRows);
            w.close();
        });
    }
};

const std::string d103 = std::to_string(dh::rt::date(3, 10, 2024));

}  // namespace

TEST_F(InternalPostingTest, PostsStockTaxLedgerAndShopRowsAsComputedByHand) {
    Script s;
    closeChangedPrices(s, 1);
    ASSERT_EQ(post(0, s), 0);
    EXPECT_EQ(rows("SELECT ARTIKAL, VEZA, SIMBOL, OPIS, DUGPOT, KOLICINA, CENA, IZNOS, KOMIT, ULAZ, DUGUJE, POTRAZUJE "
                   "FROM RMPROMET WHERE SIFRAMAG = '001' AND VRSTAKNJIZ = 'R' AND NALOG = '00001'"),
              (std::vector<std::string>{"A1|000005|111|OTP-1|D|-10.00|50.00|-500.00|99005|-10.00|-500.00|0.00|",
                                        "B2|000005|111|OTP-1|D|-4.00|60.00|-240.00|99005|-4.00|-240.00|0.00|"}));
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE, OPIS FROM GKPROMET WHERE VRSTA = 'I01' "
                   "AND DOKUMENT = '00001'"),
              (std::vector<std::string>{"132|00001|-740.00|0.00|IR:00001/001|", "134|00510|352.00|0.00|IR:00001/001|",
                                        "134|00520|720.00|0.00|IR:00001/001|", "139|20005|0.00|180.00|IR:00001/001|",
                                        "470|10005|0.00|152.00|IR:00001/001|"}));
    EXPECT_EQ(rows("SELECT DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL FROM NALOZI WHERE VRSTA = 'I01' AND DOKUMENT = '00001'"),
              (std::vector<std::string>{d103 + "|IR:00001/001 03|332.00|332.00|5|"}));
    EXPECT_EQ(rows("SELECT OPSTINA, TARIFA, SINTPOR, IZNOS, OSNOVICA FROM IRPOREZI"),
              (std::vector<std::string>{"07|010|478|32.00|352.00|", "07|020|479|120.00|720.00|"}));
    EXPECT_EQ(rows("SELECT SIFRA, MESEC, SIMBOL, OPIS, NABVREDROBE, IZNOSRUCA, IZNOSPOREZA, PRODVREDROBE FROM PROMETPR"),
              (std::vector<std::string>{"005|3|111|IR:00001/001|740.00|180.00|152.00|1072.00|"}));
    EXPECT_EQ(rows("SELECT SIFRAPRO, SIFRAMAG, ARTIKAL, NALOG, SIMBOL, KOLICINA, NABCENA, RUCM, MPP, MPCENA, DUGUJE, ULAZ "
                   "FROM PRARTPRO"),
              (std::vector<std::string>{"005|099|A1|00001|1|10.00|50.00|10.00|12.00|72.00|720.00|10.00|",
                                        "005|099|B2|00001|1|4.00|60.00|20.00|8.00|88.00|352.00|4.00|"}));
    // A1 is new to the shop: its row takes the article's data and the
    // invoice's price; B2's price follows the invoice.
    EXPECT_EQ(rows("SELECT ARTIKAL, BARCODE, NAZIV, CENAMALO, ULAZ, DUGUJE, DATUMZP FROM ARTPROD"),
              (std::vector<std::string>{"A1|111|ŠEĆER|72.00|10.00|720.00|" + d103 + "|",
                                        "B2|222|BRAŠNO|88.00|4.00|352.00|" + d103 + "|"}));
    EXPECT_EQ(rows("SELECT MP, ARTIKAL, NAZIV, STARACENA, NOVACENA, OPIS, TIP, NALOG FROM YCENENIV"),
              (std::vector<std::string>{"005|B2|BRAŠNO|80.00|88.00|PROMENA CENE|P|R001R00001|"}));
    EXPECT_EQ(rows("SELECT MP, ARTIKAL, STARACENA, NOVACENA, OPIS, TIP, NALOG FROM YCENELOG"),
              (std::vector<std::string>{"005|A1|0.00|72.00|NOVI ARTIKAL|P|001R00001|",
                                        "005|B2|80.00|88.00|PROMENA CENE|P|001R00001|"}));
    EXPECT_EQ(rows("SELECT NABVREDROBE, RUC, POREZ, PRODVREDROBE, PROKNJIZENO FROM IRACUNI"),
              (std::vector<std::string>{"740.00|180.00|152.00|1072.00|2|"}));
    // The article without a wholesale price takes the line's; the other
    // keeps its own. The shop's new accounts are made to exist.
    EXPECT_EQ(rows("SELECT ARTIKAL, CENAVELIKO FROM ARTIKLI WHERE SIFRAMAG = '001'"),
              (std::vector<std::string>{"A1|50.00|", "B2|55.00|"}));
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, NAZIV FROM ANALITIK WHERE SINTETIKA <> '132'"),
              (std::vector<std::string>{"134|00510|Unesi naziv ?|", "134|00520|Unesi naziv ?|",
                                        "139|20005|Unesi naziv ?|", "470|10005|Unesi naziv ?|"}));
    EXPECT_EQ(rows("SELECT NALOG, VRSTA FROM YLOG"), (std::vector<std::string>{"R001R00001|9|"}));
    EXPECT_EQ(GLO_NALOG.get(), "R001R00001");
    // Both controls find the posting in agreement with the lines.
    using Control = std::pair<void (*)(), std::string>;
    for (const auto& [proc, title] : {Control{bb::CHK_IRN_ROB, "KONTROLA (INTERNI RAČUNI) - MAGACINI"},
                                      Control{bb::CHK_IRN_PRO, "KONTROLA (INTERNI RAČUNI) - PRODAVNICE"}}) {
        Script c;
        c.window(title, [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.close();
        });
        driver.run(proc, c);
    }
}

TEST_F(InternalPostingTest, PostingAgainGivesTheSameRows) {
    Script first;
    closeChangedPrices(first, 1);
    ASSERT_EQ(post(0, first), 0);
    const auto once = everything();
    // The prices stand already: no price changes, no list.
    ASSERT_EQ(post(0), 0);
    EXPECT_EQ(everything(), once);
    ASSERT_EQ(post(0), 0);
    EXPECT_EQ(everything(), once);
}

TEST_F(InternalPostingTest, AFailureRollsEverythingBackAndNamesTheStep) {
    Script first;
    closeChangedPrices(first, 1);
    ASSERT_EQ(post(0, first), 0);
    execSql("UPDATE PRIRACUN SET KOLICINA = 20, NABVREDROBE = 1000, PRODVREDROBE = 1440 WHERE RBR = '1'");
    const auto before = everything();
    injectFailure("PRARTPRO", "INSERT");
    Script s;
    std::string shown;
    s.message([&](const dh::rt::Message& m) {
        shown = m.text;
        return 0;
    });
    EXPECT_EQ(post(0, s), 1);
    removeFailure();
    EXPECT_EQ(shown.rfind("Transaction Error - ", 0), 0u) << shown;
    EXPECT_NE(shown.find(" #08 "), std::string::npos) << shown;
    EXPECT_EQ(everything(), before);
}

TEST_F(InternalPostingTest, UnpostingAndRemovalTakeThePostingAway) {
    Script first;
    closeChangedPrices(first, 1);
    ASSERT_EQ(post(0, first), 0);
    ASSERT_EQ(post(2), 0);
    for (const char* t : {"RMPROMET", "GKPROMET", "NALOZI", "IRPOREZI", "PROMETPR", "PRARTPRO", "YCENENIV"})
        EXPECT_EQ(scalarSql(std::string("SELECT COUNT(*) FROM ") + t), "0") << t;
    EXPECT_EQ(scalarSql("SELECT PROKNJIZENO FROM IRACUNI"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PRIRACUN"), "2");
    // What the posting added to the shop's price list is taken back.
    EXPECT_EQ(rows("SELECT ARTIKAL, ULAZ, DUGUJE FROM ARTPROD"),
              (std::vector<std::string>{"A1|0.00|0.00|", "B2|0.00|0.00|"}));
    ASSERT_EQ(post(0), 0);  // B2 stands at 88 already: no price changes, no list
    ASSERT_EQ(post(1), 0);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PRIRACUN"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZI"), "0");
    EXPECT_EQ(scalarSql("SELECT DISTINCT NALOG FROM YLOG WHERE VRSTA = 9"), "R001R00001");
}

TEST_F(InternalPostingTest, ARestrictedUserPostsToStateOne) {
    GLO_LIMIT = 1;
    Script s;
    closeChangedPrices(s, 1);
    ASSERT_EQ(post(0, s), 0);
    EXPECT_EQ(scalarSql("SELECT PROKNJIZENO FROM IRACUNI"), "1");
}

TEST_F(InternalPostingTest, AnOlderInvoiceAsksBeforeChangingPrices) {
    addInvoice("00002", 0);
    Script no;
    no.message("Postoje noviji računi od ovog, da li ste sigurni da želite promenu cena ?",
               static_cast<int>(dh::rt::button::No));
    ASSERT_EQ(post(0, no), 0);
    EXPECT_EQ(numberSql("SELECT CENAMALO FROM ARTPROD WHERE ARTIKAL = 'B2'"), 80);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM YCENENIV"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PRARTPRO"), "2");
    Script yes;
    yes.message("Postoje noviji računi od ovog, da li ste sigurni da želite promenu cena ?",
                static_cast<int>(dh::rt::button::Yes));
    closeChangedPrices(yes, 1);
    ASSERT_EQ(post(0, yes), 0);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM YCENENIV"), "1");
}

TEST_F(InternalPostingTest, AnInvoiceWithoutPriceChangesAsksNothingAndKeepsPrices) {
    execSql("UPDATE IRACUNI SET MODEL = 0");
    ASSERT_EQ(post(0), 0);
    EXPECT_EQ(rows("SELECT ARTIKAL, CENAMALO, DATUMZP FROM ARTPROD"),
              (std::vector<std::string>{"A1|72.00|0|", "B2|80.00|0|"}));
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM YCENENIV"), "0");
}

TEST_F(InternalPostingTest, AWarehouseWithoutLedgerAccountGetsNoVoucher) {
    execSql("UPDATE MAGACINI SET SINTETIKA = '999' WHERE SIFRA = '001'");
    Script s;
    closeChangedPrices(s, 1);
    ASSERT_EQ(post(0, s), 0);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZI"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET"), "2");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PRARTPRO"), "2");
}

TEST_F(InternalPostingTest, AShopWithoutStockByArticleGetsNoCards) {
    execSql("UPDATE PRODAV SET ROBNO = 'Ne'");
    ASSERT_EQ(post(0), 0);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PROMETPR"), "1");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM PRARTPRO"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "5");
    EXPECT_EQ(numberSql("SELECT CENAMALO FROM ARTPROD WHERE ARTIKAL = 'B2'"), 80);
}

TEST_F(InternalPostingTest, AStateOf255IsLeftAlone) {
    execSql("UPDATE IRACUNI SET PROKNJIZENO = 255");
    ASSERT_EQ(post(0), 0);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM RMPROMET"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM YLOG"), "0");
}

// A new shop row whose barcode is taken falls back to "099" + the code, then
// to the warehouse code + the code under the warehouse's code (and so does
// its card); a line sold under the shop's own code books on that row; a tax
// key without a rate on the date sums under an empty tax account.
TEST_F(InternalPostingTest, ShopRowsFallBackToFreeBarcodesAndAlternativeCodes) {
    execSql("INSERT INTO ARTIKLI (SIFRAMAG, ARTIKAL, NAZIV, BARCODE, TARIFA) VALUES ('001', 'C3', 'SO', '333', '030')");
    execSql("INSERT INTO ARTIKLI (SIFRAMAG, ARTIKAL, NAZIV, BARCODE, TARIFA) VALUES ('001', 'D4', 'ULJE', '444', '020')");
    execSql("INSERT INTO ARTPROD (SIFRAPRO, SIFRAMAG, ARTIKAL, BARCODE, NAZIV, CENAMALO, ULAZ, DUGUJE) "
            "VALUES ('005', '099', 'X9', '099C3', 'DRUGO', 1, 0, 0), ('005', '099', 'Y8', '333', 'TREĆE', 1, 0, 0)");
    execSql("INSERT INTO ARTPROD (SIFRAPRO, SIFRAMAG, ARTIKAL, BARCODE, NAZIV, CENAMALO, ULAZ, DUGUJE) "
            "VALUES ('005', '099', 'ALT', '555', 'ULJE PROD', 30, 1, 30)");
    addInvoice("00002", 0);
    addLine("00002", "1", "C3", "07030", 2, 10, 5, 0);
    addLine("00002", "2", "D4", "07020", 3, 20, 4, 6);
    execSql("UPDATE PRIRACUN SET ARTIKAL1 = 'ALT' WHERE BROJ = '00002' AND RBR = '2'");
    Script s;
    ASSERT_EQ(post(0, s, "00002"), 0);
    EXPECT_EQ(rows("SELECT SIFRAMAG, ARTIKAL, BARCODE, CENAMALO, ULAZ, DUGUJE FROM ARTPROD WHERE ARTIKAL IN ('C3', 'ALT')"),
              (std::vector<std::string>{"001|C3|001C3|15.00|2.00|30.00|", "099|ALT|555|30.00|4.00|120.00|"}));
    EXPECT_EQ(rows("SELECT SIFRAMAG, ARTIKAL, KOLICINA, DUGUJE FROM PRARTPRO WHERE NALOG = '00002'"),
              (std::vector<std::string>{"001|C3|2.00|30.00|", "099|ALT|3.00|90.00|"}));
    EXPECT_EQ(rows("SELECT TARIFA, SINTPOR, IZNOS, OSNOVICA FROM IRPOREZI WHERE BROJ = '00002'"),
              (std::vector<std::string>{"020|479|18.00|90.00|", "030||0.00|30.00|"}));
    EXPECT_EQ(rows("SELECT ANALITIKA, DUGUJE FROM GKPROMET WHERE DOKUMENT = '00002' AND SINTETIKA = '134'"),
              (std::vector<std::string>{"00520|90.00|", "00530|30.00|"}));
}

// Lines whose quantities and values are all 0 leave the voucher without
// lines: its header goes at the closing.
TEST_F(InternalPostingTest, AnInvoiceOfZeroLinesLeavesNoVoucher) {
    addInvoice("00003", 0);
    addLine("00003", "1", "A1", "07020", 0, 0, 0, 0);
    Script s;
    ASSERT_EQ(post(0, s, "00003"), 0);
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM NALOZI"), "0");
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM GKPROMET"), "0");
    EXPECT_EQ(scalarSql("SELECT PROKNJIZENO FROM IRACUNI WHERE BROJ = '00003'"), "2");
}
