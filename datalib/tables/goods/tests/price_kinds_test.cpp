// The special price lists on both engines: the checks of a price's kind and
// article, the rules that keep a kind or an article with prices, and the
// uniqueness of a price per kind, warehouse and article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_kinds.h"
#include "datalib/tables/goods/warehouses.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Kind 1 "Akcija" and kind 2 (no prices), warehouses "001" and "002",
// article A1 of "001" and A9 of "002"; one price of kind 1 for A1.
class SpecialPricesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_MAGACINI), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_CENEVRS), static_cast<AccessRefBase*>(&ACCESS_ARTCENEV),
                                 static_cast<AccessRefBase*>(&ACCESS_ARTCENEM)})
            ASSERT_EQ((*a)->Open(), LevelOk);
        for (const char* m : {"001", "002"}) {
            MAG.clear();
            MAG.SIFRA = m;
            ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
        }
        addArticle("001", "A1");
        addArticle("002", "A9");
        for (int k : {1, 2}) {
            CENV.clear();
            CENV.SHVRSTE = k;
            CENV.NAZIV = k == 1 ? "Akcija" : "Rinfuz";
            ASSERT_EQ(ACCESS_CENEVRS->Insert(), LevelOk);
        }
        ASSERT_EQ(addPrice(1, "001", "A1"), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_ARTCENEM), static_cast<AccessRefBase*>(&ACCESS_ARTCENEV),
                                 static_cast<AccessRefBase*>(&ACCESS_CENEVRS), static_cast<AccessRefBase*>(&ACCESS_ARTIKLI),
                                 static_cast<AccessRefBase*>(&ACCESS_MAGACINI)})
            (*a)->Close();
        TablesTest::TearDown();
    }
    void addArticle(const char* mag, const char* art) {
        ART.clear();
        ART.SIFRAMAG = mag;
        ART.ARTIKAL = art;
        ART.NAZIV = std::string("Artikal ") + art;
        ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk);
    }
    int addPrice(int kind, const char* mag, const char* art) {
        ARTV.clear();
        ARTV.SHVRSTE = kind;
        ARTV.SIFRAMAG = mag;
        ARTV.ARTIKAL = art;
        ARTV.CENA = 99.5;
        return ACCESS_ARTCENEV->Insert();
    }
};

}  // namespace

TEST_F(SpecialPricesTest, APriceNamesAnExistingKindAndAnArticleOfItsOwnWarehouse) {
    struct Case {
        const char* table;
        int field;
        int kind;
        const char* mag;
        const char* art;
        const char* missingIn;  // "" when accepted
    };
    const Case cases[] = {
        {"ARTCENEV", 1, 0, "001", "", ""},
        {"ARTCENEV", 1, 2, "001", "", ""},
        {"ARTCENEV", 1, 7, "001", "", "CENEVRS"},
        {"ARTCENEV", 3, 0, "001", "", ""},
        {"ARTCENEV", 3, 0, "001", "A1", ""},
        {"ARTCENEV", 3, 0, "001", "A9", "ARTIKLI"},  // A9 is an article of "002" only
        {"ARTCENEM", 1, 7, "001", "", "CENEVRS"},
        {"ARTCENEM", 1, 1, "001", "", ""},
        {"ARTCENEM", 4, 0, "001", "", ""},
        {"ARTCENEM", 4, 0, "001", "A1", "ARTPROD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.field) + " " + c.mag + "/" + c.art);
        FileManager& fm = *findTable(c.table)->access();
        Table& r = fm.Record();
        r.clear();
        r.field(1)->setText(std::to_string(c.kind));
        const bool shop = std::string(c.table) == "ARTCENEM";
        r.field(shop ? 3 : 2)->setText(c.mag);
        r.field(shop ? 4 : 3)->setText(c.art);
        sink.clear();
        const bool ok = *c.missingIn == 0;
        EXPECT_EQ(fm.TryValidateField(c.field) == 0, ok);
        EXPECT_TRUE(shown().empty()) << "no message without messages asked for";
        EXPECT_EQ(fm.ValidateField(c.field) == 0, ok);
        if (ok) {
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find(c.missingIn), std::string::npos) << lastText();
        }
    }
    // An insert with an unknown kind writes nothing.
    sink.clear();
    EXPECT_NE(addPrice(7, "001", "A1"), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTCENEV"), 1);
}

TEST_F(SpecialPricesTest, OnePricePerKindWarehouseAndArticle) {
    EXPECT_NE(addPrice(1, "001", "a1"), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{15});
    EXPECT_NE(lastText().find("ARTV:PO_SHVRSTE"), std::string::npos) << lastText();
    sink.clear();
    EXPECT_EQ(addPrice(2, "001", "A1"), LevelOk) << "the same article in another kind";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTCENEV"), 2);
}

TEST_F(SpecialPricesTest, AKindOrArticleWithPricesIsKept) {
    // Renumbering a kind with prices is refused and the old code comes back.
    CENV.SHVRSTE = 1;
    ASSERT_EQ(ACCESS_CENEVRS->Fetch(CENV.PO_SHVRSTE), LevelOk);
    RELATE_CENEVRS->Save();
    CENV.SHVRSTE = 5;
    EXPECT_NE(RELATE_CENEVRS->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(CENV.SHVRSTE, 1);
    sink.clear();
    ASSERT_EQ(ACCESS_CENEVRS->Fetch(CENV.PO_SHVRSTE), LevelOk);
    RELATE_CENEVRS->Save();
    EXPECT_NE(RELATE_CENEVRS->Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});

    // An empty kind may be renumbered and deleted.
    sink.clear();
    CENV.SHVRSTE = 2;
    ASSERT_EQ(ACCESS_CENEVRS->Fetch(CENV.PO_SHVRSTE), LevelOk);
    RELATE_CENEVRS->Save();
    CENV.SHVRSTE = 3;
    EXPECT_EQ(RELATE_CENEVRS->Update(), LevelOk);
    EXPECT_EQ(RELATE_CENEVRS->Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty());

    // The article with a special price cannot be deleted.
    ART.SIFRAMAG = "001";
    ART.ARTIKAL = "A1";
    ASSERT_EQ(ACCESS_ARTIKLI->Fetch(ART.PO_KONTU), LevelOk);
    RELATE_ARTIKLI->Save();
    EXPECT_NE(RELATE_ARTIKLI->Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CENEVRS"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ARTIKLI WHERE ARTIKAL = 'A1'"), 1);
}
