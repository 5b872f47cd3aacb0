// The invoice lines and the line form: the totals (each line rounded in the
// lines list, as stored in the read-only view), the amounts of a row, lines
// sold under the list price in red, what closing the list writes, the shop
// entry, the line form's prices, amounts, VAT, tax key and account, line id,
// exact quantities, continuous entry, the refusal of an unknown article and
// of an invoice before the lock date.
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/tax_rates.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/shop/shop_articles.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/invoice_fixture.h"
#include "platform/rt/text.h"

using dh::ui::Script;
using dh::ui::WindowView;
using invtest::day;
namespace bb = dh::billbook;

namespace {

const auto kYes = static_cast<int>(dh::rt::button::Yes);

void addArticle(const std::string& mag, const std::string& code, double wholesale, double retail = 0,
                const std::string& tariff = "020") {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
        ART.clear();
        ART.SIFRAMAG = mag;
        ART.ARTIKAL = code;
        ART.NAZIV = "Artikal " + code;
        ART.TARIFA = tariff;
        ART.BARCODE = code;
        ART.JEDMERE = "kom";
        ART.CENAVELIKO = wholesale;
        ART.CENAMALO = retail;
        EXPECT_EQ(ACCESS_ARTIKLI->Insert(), 0);
    });
}

}  // namespace

class InvoiceLinesTest : public InvoiceWindowsTest {
protected:
    void SetUp() override {
        InvoiceWindowsTest::SetUp();
        addArticle("001", "A01", 10.00);
        addArticle("001", "B02", 10.00);
        invtest::addTaxRate020(day(1, 1));
    }
    int runLines(const std::string& broj, Script& s, bool readOnly = false) {
        return driver.run(invtest::onInvoice(broj, readOnly ? bb::VidiStavkeFakture : bb::StavkeFakture), s);
    }
};

TEST_F(InvoiceLinesTest, TheListRoundsEachLineAndTheViewAddsThemAsStored) {
    invtest::addInvoice({.broj = "00001"});
    invtest::addLine({.broj = "00001", .rbr = "1", .artikal = "A01", .kolicina = 1, .cena = 10.006, .iznos = 10.006});
    invtest::addLine({.broj = "00001", .rbr = "2", .artikal = "B02", .kolicina = 1, .cena = 10.006, .iznos = 10.006});
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        Script s;
        s.window(readOnly ? "VidiStavkeFakture" : "StavkeFakture", [&](WindowView& w) {
            EXPECT_EQ(w.caption(), "STAVKE FAKTURE");
            EXPECT_EQ(w.value("UKUPANIZNOS"), readOnly ? "20.01" : "20.02");
            EXPECT_EQ(w.value("ZANAPLATU"), readOnly ? "20.01" : "20.02");
            EXPECT_EQ(w.value("FAKTURA"), readOnly ? "FAKTURA BR. 00001 10/03/24 Kupac doo"
                                                   : "FAKTURA BR. 00001 10/03/2024 Kupac doo");
            const auto rows = w.rows();
            ASSERT_EQ(rows.size(), 2u);
            EXPECT_EQ(rows[0][readOnly ? 1 : 0], "A01");
            if (readOnly) {
                EXPECT_EQ(rows[0][0], "1");
                EXPECT_FALSE(w.enabled("&Insert"));
                EXPECT_FALSE(w.visible("&Change"));
                EXPECT_FALSE(w.visible("&Delete"));
            }
            w.close();
        });
        runLines("00001", s, readOnly);
    }
    invtest::readInvoice("00001", [] { EXPECT_EQ(FAK.PROKNJIZENO, 1) << "nothing written"; });
}

TEST_F(InvoiceLinesTest, ARowShowsItsBaseAndTotalWithVatAtItsRate) {
    invtest::addInvoice({.broj = "00001", .porez = "Nema"});
    invtest::addLine({.broj = "00001", .rbr = "1", .artikal = "A01", .kolicina = 3, .cena = 10, .iznos = 30, .rabat = 3,
                      .stopa = 20, .porez = 0});
    Script s;
    s.window("StavkeFakture", [](WindowView& w) {
        const auto row = w.rows()[0];
        EXPECT_EQ(dh::rt::trim(row[7]), "27.00");   // PDV OSNOVICA
        EXPECT_EQ(dh::rt::trim(row[8]), "20.00");   // PDV %
        EXPECT_EQ(dh::rt::trim(row[9]), "");        // PDV
        EXPECT_EQ(dh::rt::trim(row[10]), "32.40");  // UKUPNO
        EXPECT_EQ(w.value("UKUPNO"), "32.40");
        EXPECT_EQ(w.value("ZANAPLATU"), "27.00");
        w.close();
    });
    runLines("00001", s);
}

TEST_F(InvoiceLinesTest, LinesUnderTheListPriceAreRedUnlessTheWarehouseAccountIs999) {
    invtest::addInvoice({.broj = "00001"});
    invtest::addLine({.broj = "00001", .rbr = "1", .artikal = "A01", .kolicina = 1, .cena = 9.99, .iznos = 9.99});
    invtest::addLine({.broj = "00001", .rbr = "2", .artikal = "B02", .kolicina = 1, .cena = 10.00, .iznos = 10});
    for (const char* account : {"132", "999"}) {
        billtest::inThread([&] {
            dh::db::OpenTables open(ACCESS_MAGACINI);
            dh::db::Execute(*ACCESS_MAGACINI, "UPDATE MAGACINI SET SINTETIKA = ? WHERE SIFRA = '001'",
                            {dh::db::SqlValue(account)});
        });
        const bool red = std::string(account) == "132";
        Script s;
        s.window("StavkeFakture", [&](WindowView& w) {
            EXPECT_EQ(w.colors(0).text, red ? 255 : dh::ui::kDefaultColor) << account;
            EXPECT_EQ(w.colors(0).selectedBack, red ? 255 : dh::ui::kDefaultColor) << account;
            EXPECT_EQ(w.colors(1).text, dh::ui::kDefaultColor);
            w.close();
        });
        runLines("00001", s);
    }
}

TEST_F(InvoiceLinesTest, ClosingAfterTheLineFormStoresTheAmountAndMakesTheInvoiceUnposted) {
    invtest::addInvoice({.broj = "00001", .iznos = 99});
    invtest::addLine({.broj = "00001", .rbr = "1", .artikal = "A01", .kolicina = 2, .cena = 10, .iznos = 20,
                      .stopa = 20, .porez = 4});
    invtest::addInvoice({.broj = "00002", .iznos = 50});
    Script untouched;
    untouched.window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", untouched);
    invtest::readInvoice("00001", [] {
        EXPECT_EQ(FAK.PROKNJIZENO, 1);
        EXPECT_DOUBLE_EQ(FAK.IZNOS_ZA_NAP, 99);
    });
    EXPECT_EQ(invtest::lineLogRows("M001F00001"), 0);

    Script viewed;
    viewed.window("StavkeFakture", [](WindowView& w) { w.choose(0).press("&View"); })
        .window("UpdateFPROMET", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            w.press("&OK");
        })
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", viewed);
    invtest::readInvoice("00001", [] {
        EXPECT_EQ(FAK.PROKNJIZENO, 0);
        EXPECT_DOUBLE_EQ(FAK.IZNOS_ZA_NAP, 24);
    });
    EXPECT_EQ(invtest::lineLogRows("M001F00001"), 1);

    Script cancelled;
    cancelled.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateFPROMET", [](WindowView& w) { w.press("&Cancel"); })
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00002", cancelled);
    invtest::readInvoice("00002", [] {
        EXPECT_EQ(FAK.PROKNJIZENO, 0);
        EXPECT_DOUBLE_EQ(FAK.IZNOS_ZA_NAP, 0);
    });
    EXPECT_EQ(invtest::lineLogRows("M001F00002"), 1);
}

TEST_F(InvoiceLinesTest, TheShopIsKeptAsThreeDigits) {
    invtest::addInvoice({.broj = "00001"});
    Script s;
    s.window("StavkeFakture", [](WindowView& w) { w.set("CENEIZ", "5"); })
        .window("StavkeFakture", [](WindowView& w) {
            EXPECT_EQ(w.value("CENEIZ"), "005");
            w.set("CENEIZ", "");
        })
        .window("StavkeFakture", [](WindowView& w) {
            EXPECT_EQ(w.value("CENEIZ"), "000");
            w.close();
        });
    runLines("00001", s);
}

TEST_F(InvoiceLinesTest, OkWorksOutTheLineAmountsVatTaxKeyAccountAndId) {
    for (const char* porez : {"Ima", "Nema"}) {
        SCOPED_TRACE(porez);
        const std::string broj = std::string(porez) == "Ima" ? "00001" : "00002";
        invtest::addInvoice({.broj = broj, .proknjizeno = 0, .porez = porez});
        Script s;
        s.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
            .window("UpdateFPROMET", [](WindowView& w) {
                EXPECT_EQ(w.caption(), "Record Will Be Added");
                w.set("ARTIKAL:", "A01");
            })
            .window("UpdateFPROMET", [](WindowView& w) {
                EXPECT_EQ(w.value("FPR:NAZIV"), "Artikal A01");
                EXPECT_EQ(w.value("CENA:"), "10.00") << "the wholesale list price";
                EXPECT_TRUE(w.visible("MP CENA:"));
                EXPECT_TRUE(w.visible("IZMENI NAZIV ARTIKLA"));
                w.set("KOLIČINA:", "3").set("RABAT:", "10").press("&OK");
            })
            .window("StavkeFakture", [](WindowView& w) { w.close(); });
        runLines(broj, s);
        const auto lines = invtest::readLines(broj);
        ASSERT_EQ(lines.size(), 1u);
        const auto& l = lines[0];
        EXPECT_DOUBLE_EQ(l.iznos, 30);
        EXPECT_DOUBLE_EQ(l.iznRabata, 3);
        EXPECT_DOUBLE_EQ(l.porez, std::string(porez) == "Ima" ? 5.4 : 0);
        EXPECT_DOUBLE_EQ(l.stopa, 20);
        EXPECT_DOUBLE_EQ(l.robCena, 10);
        EXPECT_EQ(l.tarifa, "00020");
        EXPECT_EQ(l.znak, "0");
        EXPECT_EQ(l.sintPor, "470");
        EXPECT_EQ(l.naziv, "Artikal A01");
        ASSERT_EQ(l.rbr.size(), 21u) << "day, clock, random number and user; trailing blanks are not stored";
        EXPECT_EQ(l.rbr.substr(0, 5), dh::rt::zeroPad(dh::rt::today(), 5));
        EXPECT_EQ(l.rbr.substr(15), "tester");
    }
}

TEST_F(InvoiceLinesTest, ANewLineTakesTheCatalogueOrTheShopRetailPriceWithoutVat) {
    addArticle("099", "K01", 90, 120);
    invtest::addInvoice({.broj = "00001", .mag = "099"});
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_ARTPROD);
        ASSERT_EQ(open.MakeUsable(), 0);
        dh::db::Execute(*ACCESS_ARTPROD,
                        "INSERT INTO ARTPROD (SIFRAPRO, SIFRAMAG, ARTIKAL, CENAMALO) VALUES ('005', '099', 'K01', 240)");
    });
    struct Case {
        const char* shop;
        const char* price;
    };
    for (const Case& c : {Case{"", "100.00"}, Case{"000", "100.00"}, Case{"005", "200.00"}, Case{"006", "100.00"}}) {
        SCOPED_TRACE(c.shop);
        Script s;
        s.window("StavkeFakture", [&](WindowView& w) { w.set("CENEIZ", c.shop).press("&Insert"); })
            .window("UpdateFPROMET", [](WindowView& w) { w.set("ARTIKAL:", "K01"); })
            .window("UpdateFPROMET", [&](WindowView& w) {
                EXPECT_EQ(w.value("CENA:"), c.price);
                w.press("&Cancel");
            })
            .message([](const dh::rt::Message&) { return kYes; })
            .window("StavkeFakture", [](WindowView& w) { w.close(); });
        driver.run(invtest::onInvoice("00001", bb::StavkeFakture, "099"), s);
    }
}

TEST_F(InvoiceLinesTest, TheExactQuantityReplacesTheTypedOneWithinOneHundredth) {
    invtest::addInvoice({.broj = "00001"});
    struct Case {
        const char* exact;
        double stored;
        bool refused;
    };
    int n = 0;
    for (const Case& c : {Case{"2.004", 2.004, false}, Case{"2.02", 2.0, true}, Case{"2.01", 2.01, false}}) {
        SCOPED_TRACE(c.exact);
        Script s;
        s.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
            .window("UpdateFPROMET", [](WindowView& w) { w.set("ARTIKAL:", "A01"); })
            .window("UpdateFPROMET", [&](WindowView& w) { w.set("KOLIČINA:", "2").set("TACNAKOLICINA", c.exact); });
        if (c.refused) s.message("Razlika između tačne količine i unete nemože biti veća od 0.01");
        s.window("UpdateFPROMET", [&](WindowView& w) {
             if (c.refused) {
                 EXPECT_EQ(w.value("TACNAKOLICINA"), "0.000000");
             }
             w.press("&OK");
         }).window("StavkeFakture", [](WindowView& w) { w.close(); });
        runLines("00001", s);
        const auto lines = invtest::readLines("00001");
        ASSERT_EQ(lines.size(), static_cast<size_t>(++n));
        bool found = false;
        for (const auto& l : lines) found = found || l.kolicina == c.stored;
        EXPECT_TRUE(found);
    }
}

TEST_F(InvoiceLinesTest, ContinuousEntryKeepsTheFormForTheNextLine) {
    invtest::addInvoice({.broj = "00001"});
    Script s;
    s.window("StavkeFakture", [](WindowView& w) { w.set("Insert", "1").press("&Insert"); });
    for (const char* art : {"A01", "B02"}) {
        s.window("UpdateFPROMET", [art](WindowView& w) {
             EXPECT_EQ(w.value("ARTIKAL:"), "") << "a new line";
             w.set("ARTIKAL:", art);
         }).window("UpdateFPROMET", [](WindowView& w) { w.set("KOLIČINA:", "1").press("&OK"); });
    }
    s.window("UpdateFPROMET", [](WindowView& w) { w.press("&Cancel"); })
        .window("StavkeFakture", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u);
            w.close();
        });
    runLines("00001", s);
    EXPECT_EQ(invtest::readLines("00001").size(), 2u);
}

TEST_F(InvoiceLinesTest, AnUnknownArticleOrALockedInvoiceWritesNoLine) {
    invtest::addInvoice({.broj = "00001"});
    Script s;
    s.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateFPROMET", [](WindowView& w) { w.set("ARTIKAL:", "ZZZ"); })
        .window("IzaberiArtikal", [](WindowView& w) { w.close(); })
        .window("UpdateFPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("FPR:NAZIV"), "");
            EXPECT_EQ(w.focused(), "ARTIKAL:");
            w.press("&OK");
        })
        .window("IzaberiArtikal", [](WindowView& w) { w.close(); })
        .window("UpdateFPROMET", [](WindowView& w) { w.press("&Cancel"); })
        .message([](const dh::rt::Message&) { return kYes; })
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", s);
    EXPECT_TRUE(invtest::readLines("00001").empty());

    invtest::setLockDate(day(1, 4));
    ZDATUM = day(1, 4);
    Script locked;
    locked.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
        .message("ZABRANJENO JE KNJIŽENJE PRE 01/04/24")
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", locked);
    EXPECT_TRUE(invtest::readLines("00001").empty());
}

TEST_F(InvoiceLinesTest, AnEditedNameGoesToANewLineOnly) {
    invtest::addInvoice({.broj = "00001"});
    Script s;
    s.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateFPROMET", [](WindowView& w) { w.set("ARTIKAL:", "A01"); })
        .window("UpdateFPROMET", [](WindowView& w) { w.press("IZMENI NAZIV ARTIKLA"); })
        .window("UpdateFPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("LOC:FPRNAZIV"), "Artikal A01");
            w.set("LOC:FPRNAZIV", "Jogurt po meri").set("KOLIČINA:", "1").press("&OK");
        })
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", s);
    ASSERT_EQ(invtest::readLines("00001").size(), 1u);
    EXPECT_EQ(invtest::readLines("00001")[0].naziv, "Jogurt po meri");
    Script change;
    change.window("StavkeFakture", [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateFPROMET", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Changed");
            w.press("&OK");
        })
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", change);
    EXPECT_EQ(invtest::readLines("00001")[0].naziv, "Artikal A01");
}

TEST_F(InvoiceLinesTest, TheInformationButtonsShowAndAQuantityAboveTheStockTurnsOnTheRedLight) {
    invtest::addInvoice({.broj = "00001"});
    dh::testing::ensureTables({"RMPROMET"});
    execSql("INSERT INTO RMPROMET (LASTUSER, ARTIKAL, SIFRAMAG, VRSTAKNJIZ, NALOG, DATUM, DUGPOT, RECNO, ULAZ, IZLAZ)"
            " VALUES (0, 'A01', '001', 'K', '1', " + std::to_string(day(1, 3)) + ", 'D', 'r1', 5, 0)");
    Script s;
    s.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateFPROMET", [](WindowView& w) { w.set("ARTIKAL:", "A01"); })
        .window("UpdateFPROMET", [](WindowView& w) {
            w.set("KOLIČINA:", "6");
        })
        .window("UpdateFPROMET", [](WindowView& w) {
            EXPECT_FALSE(w.visible("REDLIGHT")) << "no stock read yet";
            w.press("STANJE:");
        })
        .window("UpdateFPROMET", [](WindowView& w) {
            EXPECT_EQ(w.value("NASTANJU"), "5.00");
            w.focus("KOLIČINA:").set("KOLIČINA:", "6");
        })
        .window("UpdateFPROMET", [](WindowView& w) {
            EXPECT_TRUE(w.visible("REDLIGHT"));
            w.press("&OK");
        })
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", s);
    ASSERT_EQ(invtest::readLines("00001").size(), 1u) << "the warning refuses nothing";
    EXPECT_DOUBLE_EQ(invtest::readLines("00001")[0].kolicina, 6);
}

// The line form stands its controls on its General tab, related ones side
// by side: the article with its lookup button and name, quantity and price
// with their exact entries, each button with the values it shows, the
// euro price with its rate and the parity with its total.
TEST_F(InvoiceLinesTest, TheLineFormStandsRelatedControlsOnOneLine) {
    invtest::addInvoice({.broj = "00001"});
    const std::vector<std::vector<std::string>> lines = {
        {"FPR:ARTIKAL", "ARTIKAL...", "FPR:NAZIV"},
        {"FPR:KOLICINA", "FPR:JMR", "TACNAKOLICINA"},
        {"Poslednja nabavna cena:", "NABBEZ", "NABSA"},
        {"STANJE:", "NASTANJU", "ART:OPISART"},
        {"FPR:FAK_CENA", "TACNACENA", "CENAPDV"},
        {"ART:CENAEUR", "CENARSD", "KURSEUR"},
        {"FPR:ARTIKALP", "FPR:PARITET", "FPR:KOLICINAP"},
        {"Poslednja fakturisana", "POSLEDNJAFAK", "POSLEDNJIRABAT"},
    };
    Script s;
    s.window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateFPROMET", [&](WindowView& w) {
            const int sheet = w.control("FPR:ARTIKAL").sheet;
            EXPECT_NE(sheet, 0) << "on the General tab";
            billtest::expectLines(w, lines);
            for (const auto& line : lines)
                for (const std::string& name : line) EXPECT_EQ(w.control(name).sheet, sheet) << name;
            w.press("&Cancel");
        })
        .window("StavkeFakture", [](WindowView& w) { w.close(); });
    runLines("00001", s);
}
