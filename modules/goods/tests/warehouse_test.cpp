// The warehouse register: the list shows warehouses up to 099, the print
// every row; a new warehouse's posting accounts follow its stock account;
// removing one warehouse's logo leaves the others'.
#include "datalib/runtime/globals.h"
#include "modules/goods/goods_procedures.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/db/scoped.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

class WarehouseTest : public GoodsTest {
protected:
    // The posting accounts a new warehouse may get, so that its lookups pass.
    void SetUp() override {
        GoodsTest::SetUp();
        goodstest::inThread([] {
            dh::db::OpenTables open(ACCESS_SINTETIK);
            for (const char* a : {"602", "612", "482", "430", "501", "510", "289", "150", "603", "613", "999", "511",
                                  "243", "499"}) {
                SIN.clear();
                SIN.SINTETIKA = a;
                ASSERT_EQ(ACCESS_SINTETIK->Insert(), 0);
            }
        });
    }
    // Inserts warehouse `code` with stock account `synthetic` through the form.
    void insert(const std::string& code, const std::string& synthetic) {
        Script s;
        s.window("UpdateMAGACINI", [&](WindowView& w) {
            w.set("MAG:SIFRA", code).set("MAG:SINTETIKA", synthetic).set("MAG:NAZIV", "Novi").press("&OK");
        });
        EXPECT_EQ(driver.run(UpdateMAGACINI, s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    }
    // The posting accounts of a stored warehouse, in the order of the table
    // below.
    std::vector<std::string> accounts(const std::string& code) {
        std::vector<std::string> out;
        goodstest::inThread([&] {
            dh::db::OpenTables open(ACCESS_MAGACINI);
            MAG.SIFRA = code;
            if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) return;
            for (const dh::db::Text* f : {&MAG.SINRUCA, &MAG.SUBSINRUCA, &MAG.SINRAB, &MAG.SINUSLUGA, &MAG.SUBSINUSL,
                                          &MAG.SINODOB, &MAG.SINPRIHODA, &MAG.SINPRIM, &MAG.SINNAB, &MAG.SINNABM,
                                          &MAG.SINPOG, &MAG.SININO, &MAG.SININTTR, &MAG.SINEXTTR, &MAG.SINULKAV})
                out.push_back(f->clipped());
        });
        return out;
    }
    void setLogo(const std::string& code, const std::string& bytes) {
        goodstest::inThread([&] {
            dh::db::OpenTables open(ACCESS_MAGACINI);
            MAG.SIFRA = code;
            ASSERT_EQ(ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI), 0);
            MAG.LOGO = std::vector<unsigned char>(bytes.begin(), bytes.end());
            ASSERT_EQ(ACCESS_MAGACINI->Update(), 0);
        });
    }
    size_t logoSize(const std::string& code) {
        size_t n = 0;
        goodstest::inThread([&] {
            dh::db::OpenTables open(ACCESS_MAGACINI);
            MAG.SIFRA = code;
            if (ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI) == 0) n = MAG.LOGO.bytes().size();
        });
        return n;
    }
};

}  // namespace

TEST_F(WarehouseTest, ANewWarehousesPostingAccountsFollowItsStockAccount) {
    struct Case {
        std::string code, synthetic;
        std::vector<std::string> accounts;
    } cases[] = {
        {"005", "132", {"132", "9", "602", "602", "5", "482", "602", "430", "501", "289", "150", "603", "999", "999", "499"}},
        {"006", "101", {"101", "9", "602", "602", "5", "482", "602", "430", "510", "289", "150", "603", "511", "999", "499"}},
        {"099", "132", {"132", "9", "602", "602", "5", "482", "602", "430", "501", "289", "150", "603", "243", "999", "499"}},
    };
    goodstest::inThread([] {  // 099 comes again through the form
        dh::db::OpenTables open(ACCESS_MAGACINI);
        MAG.SIFRA = "099";
        ASSERT_EQ(ACCESS_MAGACINI->Fetch(MAG.PO_SIFRI), 0);
        ASSERT_EQ(ACCESS_MAGACINI->Delete(), 0);
    });
    for (const Case& c : cases) {
        insert(c.code.substr(1), c.synthetic);  // typed without the leading zero
        EXPECT_EQ(accounts(c.code), c.accounts) << c.code;
    }
}

TEST_F(WarehouseTest, TheListStopsAtTheCatalogueAndThePrintShowsEveryRow) {
    Script s;
    s.window("BrowseMagaciniROB", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "MAGACINI");
         std::vector<std::string> codes;
         for (const auto& r : w.rows()) codes.push_back(r[0]);
         EXPECT_EQ(codes, (std::vector<std::string>{"001", "002", "099"}));
         w.press("&ISPIS");
     })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("BrowseMagaciniROB", [](WindowView& w) { w.close(); });
    driver.run(BrowseMagaciniROB, s);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = goodstest::reportText(driver.reports.back());
    EXPECT_NE(text.find("SPISAK MAGACINA"), std::string::npos);
    EXPECT_NE(text.find("Prodavnica 1"), std::string::npos) << text;
}

TEST_F(WarehouseTest, RemovingOneWarehousesLogoLeavesTheOthersAndASaveDoesNotWriteItBack) {
    setLogo("001", "logo one");
    setLogo("002", "logo two");
    Script s;
    s.window("UpdateMAGACINI", [](WindowView& w) { w.tab(2).press("UKLONI LOGO"); })
        .message("BRISANJE LOGOa MAGACINA", 1)
        .window("UpdateMAGACINI", [](WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(driver.run(
                  [] {
                      MAG.SIFRA = "001";
                      UpdateMAGACINI();
                  },
                  s, dh::ui::ChangeRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(logoSize("001"), 0u);
    EXPECT_EQ(logoSize("002"), 8u);
}
