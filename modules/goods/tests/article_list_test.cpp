// The article list (BrowseArtikliROB): the warehouses offered, the articles of
// the chosen one with their prices, grey rows, the tools an empty list
// disables, the name filter and the pick.
#include "datalib/runtime/globals.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/db/scoped.h"

using dh::ui::Script;
using dh::ui::WindowView;
using goodstest::addArticle;

namespace {

class ArticleListTest : public GoodsTest {
protected:
    static std::vector<std::string> codes(const WindowView& w) {
        std::vector<std::string> out;
        for (const auto& r : w.rows()) out.push_back(r[0]);
        return out;
    }
};

const char* const kTools[] = {"&CENOVNIK", "CENOVNIK (&EUR)", "KREIRAJ KOPIJU", "OBRADA CENOVNIKA",
                              "OBRAČUN CENA (EUR)", "&ATRIBUTI", "EKSPORT >>> .txt", "CENE PO KOMITENTIMA"};

}  // namespace

TEST_F(ArticleListTest, OffersTheWarehousesUpToTheCatalogueAndListsTheChosenOnesArticles) {
    addArticle({"001", "A1", "Čokolada", "020", 100});
    addArticle({"001", "A2", "Keks", "010", 10, "", 1});
    addArticle({"002", "B1", "Sok", "020", 50});
    Script s;
    s.window("BrowseArtikliROB", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "ARTIKLI");
         std::vector<std::string> offered;
         for (const std::string& c : w.control("MAGACIN").choices) offered.push_back(c.substr(0, c.find_last_not_of(' ') + 1));
         EXPECT_EQ(offered, (std::vector<std::string>{"001 Veleprodaja", "002 Magacin 2", "099 Katalog"}));
         EXPECT_EQ(codes(w), (std::vector<std::string>{"A1", "A2"}));
         EXPECT_EQ(w.cell(0, 6), "20.00");
         EXPECT_EQ(w.cell(0, 8), "120.00");
         EXPECT_EQ(w.cell(0, 9), "100.00");
         EXPECT_EQ(w.colors(1).text, 0x808080);      // left out of the price list
         EXPECT_NE(w.colors(0).text, 0x808080);
         EXPECT_FALSE(w.visible("&Select"));
         w.set("MAGACIN", w.control("MAGACIN").choices.at(1));
     }).window("BrowseArtikliROB", [](WindowView& w) {
        EXPECT_EQ(codes(w), (std::vector<std::string>{"B1"}));
        w.close();
    });
    EXPECT_EQ(driver.run(BrowseArtikliROB, s), dh::ui::RequestCompleted);
}

TEST_F(ArticleListTest, AnEmptyListDisablesTheEightToolsButNotImportPrintAndQuery) {
    Script s;
    s.window("BrowseArtikliROB", [](WindowView& w) {
        for (const char* b : kTools) EXPECT_FALSE(w.enabled(b)) << b;
        for (const char* b : {"UVOZ CENA", "&ISPIS", "&UPIT"}) EXPECT_TRUE(w.enabled(b)) << b;
        EXPECT_FALSE(w.visible("VIDI SLIKU"));
        w.close();
    });
    driver.run(BrowseArtikliROB, s);
}

TEST_F(ArticleListTest, TheNameTabKeepsNamesHoldingTheTypedTextAndAPickAnswersWithBothBuffers) {
    addArticle({"001", "A1", "ČOKOLADA MLEČNA", "020", 100});
    addArticle({"001", "A2", "KEKS", "020", 10});
    addArticle({"001", "A3", "BELA COKOLADA", "020", 10});
    Script s;
    s.window("BrowseArtikliROB", [](WindowView& w) {
         EXPECT_TRUE(w.visible("&Select"));
         w.tab(1).locate("kola");
     }).window("BrowseArtikliROB", [](WindowView& w) {
        EXPECT_EQ(codes(w), (std::vector<std::string>{"A3", "A1"}));
        w.doubleClick(1);
    });
    std::string picked, warehouse;
    EXPECT_EQ(driver.run(
                  [&] {
                      BrowseArtikliROB();
                      picked = ART.ARTIKAL.clipped();
                      warehouse = MAG.NAZIV.clipped();
                  },
                  s, dh::ui::SelectRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(picked, "A1");
    EXPECT_EQ(warehouse, "Veleprodaja");

    Script close;
    close.window("BrowseArtikliROB", [](WindowView& w) { w.close(); });
    EXPECT_EQ(driver.run(BrowseArtikliROB, close, dh::ui::SelectRecord), dh::ui::RequestCancelled);
}

// A company whose goods tables were never made: the list makes them and
// opens empty.
class FreshCompanyTest : public dh::testing::DbTest {
protected:
    goodstest::Driver driver;
};

TEST_F(FreshCompanyTest, TheListOpensOnACompanyWithoutGoodsTables) {
    CON = owner;
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    Script s;
    s.window("BrowseArtikliROB", [](WindowView& w) {
        EXPECT_TRUE(w.control("MAGACIN").choices.empty());
        EXPECT_TRUE(w.rows().empty());
        w.close();
    });
    EXPECT_EQ(driver.run(BrowseArtikliROB, s), dh::ui::RequestCompleted);
}
