// The shop invoice's lines and line form: totals of lines rounded one by
// one, what closing after a line action takes away (and what browsing
// leaves), the till's partner rows, lines under the list price in red, the
// line form's amounts, VAT, tax account and exact values, which entries a
// kind allows, the refused insert and the article row it adds.
#include "modules/invoicing/tests/shop_fixture.h"
#include "modules/invoicing/tests/invoice_fixture.h"

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/tax_rates.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

const auto kYes = static_cast<int>(dh::rt::button::Yes);

}  // namespace

class ShopLinesTest : public ShopInvoiceTest {
protected:
    void SetUp() override {
        ShopInvoiceTest::SetUp();
        invtest::addTaxRate020(1);
    }
    // A line of article A01 of invoice 105/kind/broj.
    void addLine(const std::string& kind, const std::string& broj, const std::string& rbr, double kolicina, double cena,
                 double rabat = 0, const std::string& tarifa = "00020") {
        addShopLine("105", kind, broj, rbr, [&] {
            FPR.ARTIKAL = "A01";
            FPR.NAZIV = "Jogurt";
            FPR.JMR = "kom";
            FPR.TARIFA = tarifa;
            FPR.STOPA = 20;
            FPR.KOLICINA = kolicina;
            FPR.FAK_CENA = cena;
            FPR.RABAT = rabat;
            FPR.IZNOS = kolicina * cena;
            FPR.IZN_RABATA = kolicina * cena * rabat / 100;
            FPR.IZNOS_POREZA = (kolicina * cena - FPR.IZN_RABATA) * 0.2;
        });
    }
    // The stored line rbr of invoice 105/kind/broj: column as text.
    std::string line(const std::string& kind, const std::string& broj, const std::string& rbr, const std::string& column) {
        return dh::rt::trim(scalarSql("SELECT " + column + " FROM FPROMET WHERE MAGACIN = '105' AND VRSTAKNJIZ = ? AND "
                                      "BROJ = ? AND RBR = ?",
                                      {kind, broj, rbr}));
    }
    double lineNumber(const std::string& kind, const std::string& broj, const std::string& rbr, const std::string& column) {
        return std::stod(line(kind, broj, rbr, column));
    }
};

TEST_F(ShopLinesTest, TotalsAddLinesRoundedOneByOneAndBrowsingChangesNothing) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1, [] { FAK.IZNOS_ZA_NAP = 99; });
    for (const char* rbr : {"1", "2", "3"}) addLine("3", "00012", rbr, 1, 0.004);
    addShopInvoice("105", "3", "00013", ZDATUM.get(), 1);
    const int planted = plantPostings("105", "3", "00012");
    struct Case {
        const char* broj;
        size_t rows;
    };
    for (const Case& c : {Case{"00012", 3}, Case{"00013", 0}}) {
        SCOPED_TRACE(c.broj);
        Script s;
        s.window("StavkeFaktureM", [&](WindowView& w) {
            EXPECT_EQ(w.caption(), "STAVKE FAKTURE");
            EXPECT_EQ(w.rows().size(), c.rows);
            for (const char* b : {"&Insert", "&Change", "&Delete", "&View"}) EXPECT_FALSE(w.visible(b)) << b;
            for (const char* total : {"UKUPANIZNOS", "UKUPANRABAT", "UKUPANPDV", "UKUPNO", "ZANAPLATU"})
                EXPECT_EQ(w.value(total), "0.00") << total;
            w.close();
        });
        runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s, "105", "3", c.broj);
    }
    EXPECT_EQ(shopField("PROKNJIZENO"), "1");
    EXPECT_DOUBLE_EQ(std::stod(shopField("IZNOS_ZA_NAP")), 99);
    EXPECT_EQ(postingsLeft("105", "3", "00012"), planted);
    EXPECT_EQ(logRows("P105300012", 8), 0);
}

TEST_F(ShopLinesTest, ALineHandedToTheFormUnpostsTheInvoiceOnCloseEvenWhenCancelled) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 2, [] { FAK.IZNOS_ZA_NAP = 99; });
    addLine("3", "00012", "1", 2, 10);
    plantPostings("105", "3", "00012");
    Script s;
    s.window("StavkeFaktureM", [](WindowView& w) { w.choose(0).toolbar(dh::ui::TbChange); })
        .window("UpdateFPROMETm", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            w.press("&Cancel");
        })
        .window("StavkeFaktureM", [](WindowView& w) {
            EXPECT_EQ(w.value("ZANAPLATU"), "24.00");
            w.close();
        });
    runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s);
    EXPECT_EQ(postingsLeft("105", "3", "00012"), 0);
    EXPECT_EQ(shopField("PROKNJIZENO"), "0");
    EXPECT_DOUBLE_EQ(std::stod(shopField("IZNOS_ZA_NAP")), 24);
    EXPECT_EQ(logRows("P105300012", 8), 1);
}

TEST_F(ShopLinesTest, AFailedUnpostingOnCloseKeepsTheInvoiceAsItWas) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 2, [] { FAK.IZNOS_ZA_NAP = 99; });
    addLine("3", "00012", "1", 2, 10);
    const int planted = plantPostings("105", "3", "00012");
    refuse("DELETE", "PRPROMET");
    Script s;
    s.window("StavkeFaktureM", [](WindowView& w) { w.doubleClick(0); })
        .window("UpdateFPROMETm", [](WindowView& w) { w.press("&Cancel"); })
        .window("StavkeFaktureM", [](WindowView& w) { w.close(); })
        .message(" #PRP ")
        .message("Transaction Error - ");
    runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s);
    EXPECT_EQ(postingsLeft("105", "3", "00012"), planted);
    EXPECT_EQ(shopField("PROKNJIZENO"), "2");
    EXPECT_DOUBLE_EQ(std::stod(shopField("IZNOS_ZA_NAP")), 99);
    EXPECT_EQ(logRows("P105300012", 8), 0);
}

TEST_F(ShopLinesTest, ATillsPartnerRowsGoUnderBothSymbolsAStornosUnder120Only) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1);
    addShopInvoice("105", "I", "00014", ZDATUM.get(), 1);
    for (const char* kind : {"3", "I"}) {
        const std::string broj = std::string(kind) == "3" ? "00012" : "00014";
        addLine(kind, broj, "1", 1, 10);
        execSql("INSERT INTO SKPROMET (NALOG, VEZA, SIMBOL, RECNO) VALUES (?, '000000105', 120, ?)",
                {"F" + broj, std::string("a") + kind});
        execSql("INSERT INTO SKPROMET (NALOG, VEZA, SIMBOL, RECNO) VALUES (?, '000000105', 123, ?)",
                {"F" + broj, std::string("b") + kind});
        Script s;
        s.window("StavkeFaktureM", [](WindowView& w) { w.doubleClick(0); })
            .window("UpdateFPROMETm", [](WindowView& w) { w.press("&OK"); })
            .window("StavkeFaktureM", [](WindowView& w) { w.close(); });
        runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s, "105", kind, broj);
    }
    EXPECT_EQ(scalarSql("SELECT COUNT(*) FROM SKPROMET WHERE NALOG = 'F00012'"), "0");
    EXPECT_EQ(scalarSql("SELECT SIMBOL FROM SKPROMET WHERE NALOG = 'F00014'"), "123");
}

TEST_F(ShopLinesTest, LinesUnderTheListPriceAreRedUnlessTheWarehouseAccountIs999) {
    billtest::addArticle({"105", "A01", "Jogurt", "020", 10});
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1);
    addLine("3", "00012", "1", 1, 9.99);
    addLine("3", "00012", "2", 1, 10);
    for (const char* account : {"132", "999"}) {
        execSql("UPDATE MAGACINI SET SINTETIKA = ? WHERE SIFRA = '105'", {account});
        const bool red = std::string(account) == "132";
        Script s;
        s.window("StavkeFaktureM", [&](WindowView& w) {
            EXPECT_EQ(w.colors(0).text, red ? 255 : dh::ui::kDefaultColor) << account;
            EXPECT_EQ(w.colors(1).text, dh::ui::kDefaultColor);
            w.close();
        });
        runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s);
    }
}

TEST_F(ShopLinesTest, OkWorksOutTheAmountsVatAndTaxAccountAtTheLinesOwnRate) {
    struct Case {
        const char* porez;
        const char* tarifa;
        double vat;
        const char* account;
    };
    int n = 0;
    for (const Case& c : {Case{"Ima", "00020", 54, "470"}, Case{"Nema", "00020", 0, "470"}, Case{"Ima", "00030", 54, "999"}}) {
        SCOPED_TRACE(std::string(c.porez) + c.tarifa);
        const std::string broj = dh::rt::zeroPad(++n, 5);
        addShopInvoice("105", "9", broj, ZDATUM.get(), 1, [&] { FAK.POREZ = c.porez; });
        addLine("9", broj, "1", 1, 1, 0, c.tarifa);
        Script s;
        s.window("StavkeFaktureM", [](WindowView& w) { w.choose(0).toolbar(dh::ui::TbChange); })
            .window("UpdateFPROMETm", [](WindowView& w) {
                w.set("KOLIČINA:", "3").set("CENA:", "100").set("RABAT:", "10");
            })
            .window("UpdateFPROMETm", [](WindowView& w) {
                EXPECT_EQ(w.value("CENAPDV"), "108.00");
                w.press("&OK");
            })
            .window("StavkeFaktureM", [](WindowView& w) { w.close(); });
        runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s, "105", "9", broj);
        EXPECT_DOUBLE_EQ(lineNumber("9", broj, "1", "IZN_RABATA"), 30);
        EXPECT_DOUBLE_EQ(lineNumber("9", broj, "1", "IZNOS"), 300);
        EXPECT_NEAR(lineNumber("9", broj, "1", "IZNOS_POREZA"), c.vat, 1e-9);
        EXPECT_DOUBLE_EQ(lineNumber("9", broj, "1", "ROB_CENA"), 100);
        EXPECT_DOUBLE_EQ(lineNumber("9", broj, "1", "STOPA"), 20) << "the line keeps its rate";
        EXPECT_EQ(line("9", broj, "1", "SINT_POR"), c.account);
    }
}

TEST_F(ShopLinesTest, QuantityAndPriceAreCorrectedOnKind9OnlyANegativeQuantityOnAny) {
    struct Case {
        const char* kind;
        double kolicina;
        bool qty, price;
    };
    int n = 0;
    for (const Case& c : {Case{"9", 2, true, true}, Case{"3", 2, false, false}, Case{"3", -2, true, false}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.kolicina));
        const std::string broj = dh::rt::zeroPad(++n, 5);
        addShopInvoice("105", c.kind, broj, ZDATUM.get(), 1);
        addLine(c.kind, broj, "1", c.kolicina, 10);
        Script s;
        s.window("StavkeFaktureM", [](WindowView& w) { w.choose(0).toolbar(dh::ui::TbChange); })
            .window("UpdateFPROMETm", [&](WindowView& w) {
                EXPECT_EQ(!w.readOnly("KOLIČINA:"), c.qty);
                EXPECT_EQ(!w.readOnly("TACNAKOLICINA"), std::string(c.kind) == "9");
                EXPECT_EQ(!w.readOnly("CENA:"), c.price);
                EXPECT_EQ(!w.readOnly("TACNACENA"), c.price);
                EXPECT_FALSE(w.readOnly("RABAT:"));
                w.press("&Cancel");
            })
            .window("StavkeFaktureM", [](WindowView& w) { w.close(); });
        runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s, "105", c.kind, broj);
    }
}

TEST_F(ShopLinesTest, TheExactQuantityReplacesTheQuantityWithinOneHundredth) {
    struct Case {
        const char* exact;
        double stored;
        bool refused;
    };
    int n = 0;
    for (const Case& c : {Case{"1.004", 1.004, false}, Case{"1.02", 1, true}, Case{"0", 2.35, false}}) {
        SCOPED_TRACE(c.exact);
        const std::string broj = dh::rt::zeroPad(++n, 5);
        addShopInvoice("105", "9", broj, ZDATUM.get(), 1);
        addLine("9", broj, "1", std::string(c.exact) == "0" ? 2.3456 : 1, 10);
        Script s;
        s.window("StavkeFaktureM", [](WindowView& w) { w.choose(0).toolbar(dh::ui::TbChange); })
            .window("UpdateFPROMETm", [&](WindowView& w) { w.set("TACNAKOLICINA", c.exact); });
        if (c.refused) s.message("Razlika između tačne količine i unete nemože biti veća od 0.01");
        s.window("UpdateFPROMETm", [&](WindowView& w) {
             if (c.refused) EXPECT_EQ(w.value("TACNAKOLICINA"), "0.000000");
             w.press("&OK");
         }).window("StavkeFaktureM", [](WindowView& w) { w.close(); });
        runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s, "105", "9", broj);
        EXPECT_NEAR(lineNumber("9", broj, "1", "KOLICINA"), c.stored, 1e-9);
    }
}

TEST_F(ShopLinesTest, TheLineFormRefusesAnInsertAndGivesTheArticleARowInTheShop) {
    addShopInvoice("105", "3", "00012", ZDATUM.get(), 1);
    addLine("3", "00012", "1", 1, 10);
    Script s;
    s.window("StavkeFaktureM", [](WindowView& w) { w.toolbar(dh::ui::TbInsert); })
        .message("This form cannot be used to insert a record")
        .window("StavkeFaktureM", [](WindowView& w) { w.choose(0).toolbar(dh::ui::TbChange); })
        .window("UpdateFPROMETm", [](WindowView& w) {
            EXPECT_EQ(w.value("FPR:NAZIV"), "Jogurt");
            w.press("&Cancel");
        })
        .window("StavkeFaktureM", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.close();
        });
    runShop(bb::StavkeFaktureM, dh::ui::NoRequest, s);
    EXPECT_EQ(scalarSql("SELECT BARCODE FROM ARTIKLI WHERE SIFRAMAG = '105' AND ARTIKAL = 'A01'"), "M105A01");
    EXPECT_EQ(scalarSql("SELECT TARIFA FROM ARTIKLI WHERE SIFRAMAG = '105' AND ARTIKAL = 'A01'"), "020");
    EXPECT_EQ(shopField("PROKNJIZENO"), "0") << "the refused insert counts as a line action";
    (void)kYes;
}
