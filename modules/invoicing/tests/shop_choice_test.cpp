// The shop choice before the shop invoice list: the code offered and padded,
// the user's right checked on leaving the entry and at OK, a missing shop
// picked from the list of every shop, the answer and the code kept for the
// next opening, and the rights table's name from the host's setting.
#include "modules/invoicing/tests/shop_list_fixture.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

class ShopChoiceTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        PPRAVAT_DAT = "zzz_ppravat_test";
        bb::SHPRODAV = "";
        shoplisttest::addShop("001", "Centar");
        shoplisttest::addShop("007", "Liman");
        shoplisttest::addShop("009", "Detelinara");
        shoplisttest::grant("001", 1);
        shoplisttest::grant("007", 1);
        shoplisttest::grant("008", 1);
        shoplisttest::grant("009", 0);
    }
    void TearDown() override {
        PPRAVAT_DAT = "";
        bb::SHPRODAV = "";
        BillbookTest::TearDown();
    }
};

// The first opening offers 001; 7 typed shows 007 with the shop's name, and
// OK answers 1 with the shop in the buffer and in SHPRODAV.
TEST_F(ShopChoiceTest, TheCodeIsOfferedPaddedAndTaken) {
    std::string shop;
    Script s;
    s.window("IzaberiProdMF", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "FAKTURE MALOPRODAJE");
        EXPECT_EQ(w.value("SHPRODAV"), "001");
        w.set("SHPRODAV", "7");
    })
        .window("IzaberiProdMF", [](WindowView& w) {
            EXPECT_EQ(w.value("SHPRODAV"), "007");
            EXPECT_EQ(w.value("PRO:NAZIV"), "Liman");
            w.press("&OK");
        });
    EXPECT_EQ(driver.run([&] {
        bb::IzaberiProdMF();
        shop = PRO.SIFRA.clipped() + " " + PRO.NAZIV.clipped();
    },
                         s),
              dh::ui::RequestCompleted);
    EXPECT_EQ(shop, "007 Liman");
    EXPECT_EQ(bb::SHPRODAV.clip(), "007");
}

// OK accepts only a shop that exists with a right that is not 0; a refused
// code stays offered for the next opening.
TEST_F(ShopChoiceTest, OkTakesOnlyAGrantedShopThatExists) {
    const struct {
        const char* code;
        const char* message;  // "" for none
        int answer;
    } cases[] = {
        {"001", "", dh::ui::RequestCompleted},
        {"002", "Nema podataka o izabranoj prodavnici!", dh::ui::RequestCancelled},    // no shop, no right
        {"008", "Nema podataka o izabranoj prodavnici!", dh::ui::RequestCancelled},    // a right, no shop
        {"009", "Nemate prava za rad sa izabranom prodavnicom!", dh::ui::RequestCancelled},  // right 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        bb::SHPRODAV = c.code;
        Script s;
        s.window("IzaberiProdMF", [](WindowView& w) { w.press("&OK"); });
        if (*c.message) s.message(c.message);
        EXPECT_EQ(driver.run(bb::IzaberiProdMF, s), c.answer);
        EXPECT_EQ(bb::SHPRODAV.clip(), c.code);
        EXPECT_EQ(s.messages().size(), *c.message ? 1u : 0u);
    }
    // An existing shop without a rights row.
    shoplisttest::addShop("003", "Novo naselje");
    bb::SHPRODAV = "003";
    Script s;
    s.window("IzaberiProdMF", [](WindowView& w) { w.press("&OK"); })
        .message("Nemate prava za rad sa izabranom prodavnicom!");
    EXPECT_EQ(driver.run(bb::IzaberiProdMF, s), dh::ui::RequestCancelled);
}

// Leaving the entry with a code the user holds no right for keeps the focus
// there; a granted code of a missing shop opens the list of every shop,
// positioned at the typed code, whose pick is taken into the entry (rights
// are not checked there) and refused at OK when not granted.
TEST_F(ShopChoiceTest, LeavingTheEntryChecksTheRightAndOpensTheListForAMissingShop) {
    Script s;
    s.window("IzaberiProdMF", [](WindowView& w) { w.set("SHPRODAV", "9"); })
        .message("Nemate prava za rad sa izabranom prodavnicom!")
        .window("IzaberiProdMF", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "SHPRODAV");
            w.set("SHPRODAV", "8");
        })
        .window("SelectProdMF", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "IZABERI PRODAVNICU");
            // The list opens at the typed code.
            EXPECT_EQ(w.rows(), (std::vector<std::vector<std::string>>{{"009", "Detelinara", "Glavna 1"}}));
            EXPECT_FALSE(w.visible("&Insert"));
            w.doubleClick(0);
        })
        .window("IzaberiProdMF", [](WindowView& w) {
            EXPECT_EQ(w.value("SHPRODAV"), "009");
            w.press("&OK");
        })
        .message("Nemate prava za rad sa izabranom prodavnicom!");
    EXPECT_EQ(driver.run(bb::IzaberiProdMF, s), dh::ui::RequestCancelled);
}

// Cancel answers 2 and keeps the typed code for the next opening.
TEST_F(ShopChoiceTest, CancelKeepsTheTypedCode) {
    Script s;
    s.window("IzaberiProdMF", [](WindowView& w) { w.set("SHPRODAV", "7").press("&Cancel"); });
    EXPECT_EQ(driver.run(bb::IzaberiProdMF, s), dh::ui::RequestCancelled);
    Script again;
    again.window("IzaberiProdMF", [](WindowView& w) {
        EXPECT_EQ(w.value("SHPRODAV"), "007");
        w.press("&Cancel");
    });
    driver.run(bb::IzaberiProdMF, again);
}

// The rights table's name comes from the host's setting and reaches SQL only
// as a plain identifier: a setting with SQL in it names an odd table, grants
// nothing and harms no other table.
TEST_F(ShopChoiceTest, TheRightsTableNameIsKeptToAnIdentifier) {
    PPRAVAT_DAT = "x; DROP TABLE PRODAV; --";
    bb::SHPRODAV = "001";
    Script s;
    s.window("IzaberiProdMF", [](WindowView& w) { w.press("&OK"); })
        .message("Nemate prava za rad sa izabranom prodavnicom!");
    EXPECT_EQ(driver.run(bb::IzaberiProdMF, s), dh::ui::RequestCancelled);
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_PRODAV);
        EXPECT_EQ(ACCESS_PRODAV->Records(), 3);
    });
}
