// The article form (UpdateArtikliROB): taking a code over from the
// catalogue, the catalogue copy, the price-change log, the barcode and tariff
// rules, the two price buttons and the picture file.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "datalib/runtime/globals.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/db/scoped.h"

using dh::ui::Script;
using dh::ui::WindowView;
using goodstest::addArticle;
using goodstest::logRows;
using goodstest::readArticle;

namespace {

class ArticleFormTest : public GoodsTest {
protected:
    // Runs the form on article `code` of warehouse 001 (the MAG buffer holds
    // 001) with the request given.
    int runForm(Script& s, int request, const std::string& code = "") {
        return driver.run(
            [code] {
                dh::db::OpenTables open(ACCESS_MAGACINI);
                MAG.SIFRA = "001";
                ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI);
                ART.SIFRAMAG = "001";
                ART.ARTIKAL = code;
                UpdateArtikliROB();
            },
            s, request);
    }
    long catalogueRows() {
        long n = 0;
        goodstest::inThread([&] {
            dh::db::OpenTables open(ACCESS_ARTIKLI);
            ACCESS_ARTIKLI->Sql("SELECT COUNT(*) FROM ARTIKLI WHERE SIFRAMAG = '099'");
            if (ACCESS_ARTIKLI->Next() == 0) n = std::stol(ART.LASTUSER.text());
        });
        return n;
    }
};

}  // namespace

TEST_F(ArticleFormTest, ACatalogueCodeTakenOverIsSavedInTheWarehouseLoggedAsNewAndNotCopiedAgain) {
    addArticle({"099", "K1", "Katalog artikal", "020", 50, "8600000000011"});
    Script s;
    s.window("UpdateArtikliROB", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "Record Will Be Added");
         w.set("ART:ARTIKAL", "K1");
     })
        .message("NOVI ARTIKAL", 1)
        .window("UpdateArtikliROB", [](WindowView& w) {
            EXPECT_EQ(w.value("ART:NAZIV"), "Katalog artikal");
            EXPECT_EQ(w.value("ART:SIFRAMAG"), "001");
            w.press("&OK");
        });
    EXPECT_EQ(runForm(s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    EXPECT_TRUE(readArticle("001", "K1", [](const ARTIKLI& a) {
        EXPECT_EQ(a.NAZIV.clipped(), "Katalog artikal");
        EXPECT_EQ(a.BARCODE.clipped(), "8600000000011");
        EXPECT_EQ(a.CENAVELIKO, 50);
    }));
    const auto rows = logRows("001", "K1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "tester");
    EXPECT_EQ(rows[0][1], "NOVI ARTIKAL");
    EXPECT_EQ(std::stod(rows[0][2]), 0);
    EXPECT_EQ(std::stod(rows[0][3]), 50);
    EXPECT_EQ(rows[0][4], "M");
    EXPECT_EQ(rows[0][5], "CENOVNIK");
    EXPECT_EQ(catalogueRows(), 1);
}

TEST_F(ArticleFormTest, ANewArticleGetsItsCodeAsBarcodeAPaddedTariffAndACatalogueCopy) {
    Script s;
    s.window("UpdateArtikliROB", [](WindowView& w) {
        w.set("ART:ARTIKAL", "N1").set("ART:NAZIV", "Novi").set("ART:TARIFA", "20").press("&OK");
    });
    EXPECT_EQ(runForm(s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    EXPECT_TRUE(readArticle("001", "N1", [](const ARTIKLI& a) {
        EXPECT_EQ(a.BARCODE.clipped(), "N1");
        EXPECT_EQ(a.TARIFA.clipped(), "020");
        EXPECT_EQ(a.NOVO, 1);
        EXPECT_EQ(a.PRIKAZI, 1);
    }));
    EXPECT_TRUE(readArticle("099", "N1", [](const ARTIKLI& a) { EXPECT_EQ(a.NAZIV.clipped(), "Novi"); }));
    EXPECT_EQ(logRows("001", "N1").size(), 1u);
}

TEST_F(ArticleFormTest, TheCatalogueCopyIsSkippedWhenAnotherCatalogueArticleHasTheBarcode) {
    addArticle({"099", "K1", "Katalog", "020", 50, "8600000000011"});
    Script s;
    s.window("UpdateArtikliROB", [](WindowView& w) {
        w.set("ART:ARTIKAL", "N2").set("ART:TARIFA", "20").set("ART:BARCODE", "8600000000011").set("ART:NAZIV", "Drugi").press("&OK");
    });
    EXPECT_EQ(runForm(s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    EXPECT_TRUE(readArticle("001", "N2", [](const ARTIKLI&) {}));
    EXPECT_FALSE(readArticle("099", "N2", [](const ARTIKLI&) {}));
}

TEST_F(ArticleFormTest, OnlyAChangedWholesalePriceIsLoggedWithTheOldAndNewPrice) {
    addArticle({"001", "A1", "Staro ime", "020", 100});
    addArticle({"099", "A1", "Staro ime", "020", 100});
    Script name;
    name.window("UpdateArtikliROB", [](WindowView& w) {
        EXPECT_FALSE(w.enabled("ART:ARTIKAL"));
        w.set("ART:NAZIV", "Novo ime").press("&OK");
    });
    EXPECT_EQ(runForm(name, dh::ui::ChangeRecord, "A1"), dh::ui::RequestCompleted);
    EXPECT_TRUE(logRows("001", "A1").empty());

    Script price;
    price.window("UpdateArtikliROB", [](WindowView& w) { w.set("ART:CENAVELIKO", "120").press("&OK"); });
    EXPECT_EQ(runForm(price, dh::ui::ChangeRecord, "A1"), dh::ui::RequestCompleted);
    const auto rows = logRows("001", "A1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "PROMENA CENE");
    EXPECT_EQ(std::stod(rows[0][2]), 100);
    EXPECT_EQ(std::stod(rows[0][3]), 120);
    EXPECT_EQ(rows[0][6].size(), 19u);  // yyyy/mm/dd hh:mm:ss
    EXPECT_EQ(rows[0][7].rfind("tester", 0), 0u);
    EXPECT_EQ(rows[0][7].size(), 6u + 15u);
}

TEST_F(ArticleFormTest, ThePriceButtonsWorkOutTheOtherPriceAtTheTariffsRate) {
    Script s;
    s.window("UpdateArtikliROB", [](WindowView& w) {
         w.set("ART:TARIFA", "20").set("ART:CENAVELIKO", "100").press("MP CENA");
     }).window("UpdateArtikliROB", [](WindowView& w) {
           EXPECT_EQ(w.value("ART:CENAMALO"), "120.00");
           w.set("ART:CENAMALO", "100").press("VP CENA");
       }).window("UpdateArtikliROB", [](WindowView& w) {
        EXPECT_EQ(w.value("ART:CENAVELIKO"), "83.33");
        w.press("&Cancel");
    });
    EXPECT_EQ(runForm(s, dh::ui::InsertRecord), dh::ui::RequestCancelled);
}

TEST_F(ArticleFormTest, AFileThatIsNotAPictureIsRefusedAndAPictureIsTaken) {
    // Files of this process only, so that test runs at the same time do not clash.
    const auto dir = std::filesystem::temp_directory_path();
    const std::string own = std::to_string(::getpid());
    const std::string text = (dir / ("dh_goods_not_a_picture_" + own + ".txt")).string();
    const std::string jpeg = (dir / ("dh_goods_pic_" + own + ".jpg")).string();
    std::ofstream(text) << "plain text";
    std::ofstream(jpeg, std::ios::binary) << "\xFF\xD8\xFF\xE0 jpeg body";
    Script s;
    s.window("UpdateArtikliROB", [](WindowView& w) { w.set("ART:TARIFA", "20").press("Izaberi"); })
        .file(text)
        .message("nije slika", 0)
        .window("UpdateArtikliROB", [](WindowView& w) {
            EXPECT_EQ(w.value("ART:PICFILE"), "");
            w.press("Izaberi");
        })
        .file(jpeg)
        .window("UpdateArtikliROB", [jpeg](WindowView& w) {
            EXPECT_EQ(w.value("ART:PICFILE"), jpeg.substr(0, 40));
            w.press("&Cancel");
        });
    runForm(s, dh::ui::InsertRecord);
    std::filesystem::remove(text);
    std::filesystem::remove(jpeg);
}
