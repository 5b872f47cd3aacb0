// The producer, category and attribute windows and the label-kind dialogs
// through the scripted driver, on both engines.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/goods_tables.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/producers.h"
#include "modules/goods/shelf_labels.h"
#include "modules/goods/supplier_catalogue_windows.h"
#include "platform/report/page.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

using namespace dh::ui;
using dh::db::LevelOk;

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_goods"));

namespace {

// The scripted driver that also keeps every delivered report.
class Driver : public ScriptedDriver {
public:
    void deliver(const dh::report::Document& d, const dh::report::OutputChoice& c) override {
        reports.push_back(d);
        ScriptedDriver::deliver(d, c);
    }
    std::vector<dh::report::Document> reports;
};

void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

class GoodsWindowsTest : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        CON = owner;
        GLO_NAME = "tester";
        driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
        dh::goodsrow::PROIZVODJAC.set("");
    }
    static void addBrand(const char* name, const char* url) {
        inThread([&] {
            ASSERT_EQ(ACCESS_BRAND->Open(), LevelOk);
            BRAND.clear();
            BRAND.PROIZVODJAC = name;
            BRAND.URLGARANCIJA = url;
            ASSERT_EQ(ACCESS_BRAND->Insert(), LevelOk);
            ACCESS_BRAND->Close();
        });
    }
    static void addCategory(const char* code, const char* name) {
        inThread([&] {
            ASSERT_EQ(ACCESS_KATARTIK->Open(), LevelOk);
            KART.clear();
            KART.SHKAT = code;
            KART.KAT1 = name;
            ASSERT_EQ(ACCESS_KATARTIK->Insert(), LevelOk);
            ACCESS_KATARTIK->Close();
        });
    }
    static void addAttribute(const char* category, int rb, const char* name, const char* kind) {
        inThread([&] {
            ASSERT_EQ(ACCESS_AKAT->Open(), LevelOk);
            AKA.clear();
            AKA.SHKAT = category;
            AKA.RB = static_cast<uint8_t>(rb);
            AKA.OPIS = name;
            AKA.TIP = kind;
            ASSERT_EQ(ACCESS_AKAT->Insert(), LevelOk);
            ACCESS_AKAT->Close();
        });
    }
    static long long count(const std::string& sql) {
        long long n = -1;
        inThread([&] {
            auto q = dh::db::threadConnection(CON.get()).query(sql);
            if (q->next()) {
                const auto v = q->value(0);
                n = std::holds_alternative<int64_t>(v) ? std::get<int64_t>(v) : std::stoll(std::get<std::string>(v));
            }
        });
        return n;
    }
    Driver driver;
};

}  // namespace

TEST_F(GoodsWindowsTest, ProducersWithoutAWarrantyPageAreRedAndTypingFilters) {
    addBrand("Alfa", "https://alfa.rs/garancija");
    addBrand("Beta", "");
    addBrand("Kalfa", "https://kalfa.rs");
    Script s;
    s.window("BrowseBrand", [](WindowView& w) {
         ASSERT_EQ(w.rows().size(), 3u);
         EXPECT_EQ(w.colors(1).text, 255) << "Beta has no warranty page";
         EXPECT_EQ(w.colors(1).selectedBack, 255);
         EXPECT_NE(w.colors(0).text, 255);
         w.locate("ALF");
     })
        .window("BrowseBrand", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u) << "names that contain the text, any case";
            w.press("&Insert");
        })
        .window("UpdateBRAND", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            w.set("Naziv proizvođača", "beta").press("&OK");
        })
        .message("BRAND:PO_PROZVODJACU", 0)
        .window("UpdateBRAND", [](WindowView& w) { w.press("&Cancel"); })
        .message("cancel", 2)
        .window("BrowseBrand", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseBrand, s);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRAND"), 3);
}

TEST_F(GoodsWindowsTest, TheProducerQuestionPicksFromTheRegister) {
    addBrand("Alfa", "x");
    addBrand("Beta", "y");
    Script s;
    s.window("kojibrand", [](WindowView& w) { w.set("PROIZVODJAC", "Gama"); })
        .window("BrowseBrand", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            w.choose(1).press("&Select");
        })
        .window("kojibrand", [](WindowView& w) {
            EXPECT_EQ(w.value("PROIZVODJAC"), "Beta");
            w.press("&OK");
        });
    EXPECT_EQ(driver.run(kojibrand, s), RequestCompleted);
    EXPECT_EQ(dh::goodsrow::PROIZVODJAC.clip(), "Beta");
    // Opened again, it offers the last producer; an empty name is taken too.
    Script again;
    again.window("kojibrand", [](WindowView& w) {
        EXPECT_EQ(w.value("PROIZVODJAC"), "Beta");
        w.press("&Cancel");
    });
    EXPECT_EQ(driver.run(kojibrand, again), RequestCancelled);
}

TEST_F(GoodsWindowsTest, ANewAttributeTakesTheNextNumberAndAUsedNumberIsRefused) {
    addCategory("K1", "Hrana");
    addAttribute("K1", 1, "Posno", "Oznaka");
    addAttribute("K1", 4, "Masa", "Broj");
    auto run = [this](const std::string& rb, bool refused) {
        Script s;
        s.window("BrowseAKAT", [](WindowView& w) {
             EXPECT_EQ(w.rows().size(), 2u);
             w.press("&Insert");
         })
            .window("UpdateAKAT", [&rb](WindowView& w) {
                EXPECT_EQ(w.value("AKA:TIP"), "Oznaka");
                w.set("RB:", rb).set("OPIS:", "Boja").press("&OK");
            });
        if (refused) {
            s.message("Atribut sa tim rednim brojem već postoji!", 0)
                .window("UpdateAKAT", [](WindowView& w) {
                    EXPECT_EQ(w.focused(), "&Cancel");
                    w.press("&Cancel");
                })
                .message("cancel", 2);
        }
        s.window("BrowseAKAT", [](WindowView& w) { w.press("&Close"); });
        driver.run(
            [] {
                KART.SHKAT = "K1";
                BrowseAKAT();
            },
            s);
    };
    run("4", true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AKAT"), 2);
    run("0", false);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AKAT WHERE SHKAT = 'K1' AND RB = 5 AND OPIS = 'Boja'"), 1);
}

TEST_F(GoodsWindowsTest, ArticleAttributesFollowTheCategorysDefinitions) {
    addCategory("K1", "Hrana");
    addCategory("K2", "Pića");
    addAttribute("K1", 1, "Posno", "Oznaka");
    addAttribute("K1", 2, "Masa", "Broj");
    addAttribute("K1", 12, "Van panela", "Tekst");
    auto open = [](const char* category) {
        return [category] {
            ART.clear();
            ART.SIFRAMAG = "001";
            ART.ARTIKAL = "A1";
            ART.SHKAT = category;
            AtributiArtikla();
        };
    };
    // No definitions: a message, OK disabled, and Cancel leaves no row.
    Script none;
    none.message("Nisu definisani atributi", 0).window("AtributiArtikla", [](WindowView& w) {
        EXPECT_FALSE(w.enabled("&OK"));
        w.press("&Cancel");
    });
    driver.run(open("K2"), none);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AARTIKLI"), 0);
    // Two slots shown by kind; OK keeps the values in the one row of the code.
    Script two;
    two.window("AtributiArtikla", [](WindowView& w) {
        EXPECT_EQ(w.value("ATRIBUT1"), "Posno");
        EXPECT_EQ(w.value("ATRIBUT2"), "Masa");
        EXPECT_TRUE(w.visible("AAR:A1M"));
        EXPECT_FALSE(w.visible("AAR:A1B"));
        EXPECT_TRUE(w.visible("AAR:A2B"));
        EXPECT_FALSE(w.visible("ATRIBUT3"));
        w.set("AAR:A2B", "12.50").press("&OK");
    });
    driver.run(open("K1"), two);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AARTIKLI WHERE ARTIKAL = 'A1' AND SHKAT = 'K1' AND A2B = 12.5"), 1);
}

TEST_F(GoodsWindowsTest, TheCategoryPrintIsNotDefined) {
    Script s;
    s.message("Procedure not defined", 0);
    EXPECT_EQ(driver.run(IspisKategorijaART, s), RequestCancelled);
}

TEST_F(GoodsWindowsTest, TheLabelKindDialogStartsThePrintOfItsKind) {
    // Without a kind chosen nothing is printed.
    Script none;
    none.window("IzborEtROB", [](WindowView& w) {
        EXPECT_FALSE(w.visible("Popust:"));
        w.press("&OK");
    });
    driver.run(IzborEtROB, none);
    EXPECT_TRUE(driver.reports.empty());
    // Copies: "Cena" is chosen already; the discount shows only for "Cena i popust".
    inThread([] {
        ASSERT_EQ(ACCESS_BROJ->Open(), LevelOk);
        for (short n : {1, 2, 3}) {
            BRO1.BR = n;
            ASSERT_EQ(ACCESS_BROJ->Insert(), LevelOk);
        }
        ACCESS_BROJ->Close();
    });
    dh::goodsrow::BROJDEKLARACIJA.set(2);
    Script copies;
    copies.window("IzborEtROB1", [](WindowView& w) {
        EXPECT_EQ(w.value("VRSTA"), "Cena");
        EXPECT_FALSE(w.visible("Popust:"));
        w.set("VRSTA", "3");
    })
        .window("IzborEtROB1", [](WindowView& w) {
            EXPECT_TRUE(w.visible("Popust:"));
            EXPECT_EQ(w.value("POPUST"), "10.00");
            w.set("VRSTA", "1").press("&OK");
        });
    driver.run(
        [] {
            ART.clear();
            ART.SIFRAMAG = "001";
            ART.ARTIKAL = "A7";
            ART.NAZIV = "Hleb";
            ART.CENAVELIKO = 55;
            IzborEtROB1();
        },
        copies);
    ASSERT_EQ(driver.reports.size(), 1u);
    std::string text;
    for (const auto& p : driver.reports[0].pages) text += dh::report::dumpPage(p, true);
    size_t n = 0;
    for (size_t at = text.find("Hleb"); at != std::string::npos; at = text.find("Hleb", at + 1)) ++n;
    EXPECT_EQ(n, 2u) << text;
    dh::goodsrow::BROJDEKLARACIJA.set(0);
}

// Marking and clearing act on the chosen warehouse only; TOTAL counts the
// marks; with "SAMO NA STANJU" the marking needs the stock movements.
TEST_F(GoodsWindowsTest, TheLabelSelectionMarksOneWarehouse) {
    inThread([] {
        ASSERT_EQ(ACCESS_MAGACINI->Open(), LevelOk);
        ASSERT_EQ(ACCESS_ARTIKLI->Open(), LevelOk);
        for (const char* m : {"001", "002", "099", "101"}) {
            MAG.clear();
            MAG.SIFRA = m;
            MAG.NAZIV = std::string("Magacin ") + m;
            ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
            for (const char* a : {"A1", "A2"}) {
                ART.clear();
                ART.SIFRAMAG = m;
                ART.ARTIKAL = a;
                ART.BARCODE = a;
                ART.NAZIV = std::string("Artikal ") + a;
                ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk);
            }
        }
        ACCESS_ARTIKLI->Close();
        ACCESS_MAGACINI->Close();
    });
    dh::goodsrow::ZBIRNA_N.set(0);
    Script s;
    s.window("IzborEtiketaROB", [](WindowView& w) {
         EXPECT_EQ(w.control("MAGACIN").choices.size(), 3u) << "warehouses up to 099";
         EXPECT_FALSE(w.enabled("OBELEŽI SVE"));
         w.set("MAGACIN", "002");
     })
        .window("IzborEtiketaROB", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            w.set("TOTAL", "1").press("OBELEŽI SVE");
        })
        .window("IzborEtiketaROB", [](WindowView& w) {
            EXPECT_EQ(w.value("SELEKTOVANO"), "2");
            w.press("&Insert");
        })
        .message("cannot be used to insert", 0)
        .window("IzborEtiketaROB", [](WindowView& w) { w.set("SAMO NA STANJU", "1").press("OBELEŽI SVE"); })
        .message("#C", 0)
        .window("IzborEtiketaROB", [](WindowView& w) { w.press("&Close"); });
    driver.run(IzborEtiketaROB, s);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARTIKLI WHERE STATUS = 1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARTIKLI WHERE STATUS = 1 AND SIFRAMAG = '002'"), 2);
    EXPECT_EQ(dh::goodsrow::BROJDEKLARACIJA.get(), 1);
    dh::goodsrow::ZBIRNA_N.set(0);
    Script clear;
    clear.window("IzborEtiketaROB", [](WindowView& w) { w.set("MAGACIN", "002"); })
        .window("IzborEtiketaROB", [](WindowView& w) { w.press("OBRIŠI SVE"); })
        .window("IzborEtiketaROB", [](WindowView& w) { w.press("&Close"); });
    driver.run(IzborEtiketaROB, clear);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARTIKLI WHERE STATUS = 1"), 0);
}

// A catalogue row entered in the form keeps its warehouse code in three
// digits; the list filters the first tab by the warehouse code.
TEST_F(GoodsWindowsTest, ACatalogueRowIsEnteredThroughTheList) {
    Script s;
    s.window("BrowseDArtikli", [](WindowView& w) {
         EXPECT_TRUE(w.rows().empty());
         EXPECT_FALSE(w.enabled("&ISPIS"));
         w.press("&Insert");
     })
        .window("UpdateDARTIKLI", [](WindowView& w) {
            w.set("SIFRAMAG", "5").set("BARCODE", "8600000000011").set("PROIZVODJAC", "Alfa").press("&OK");
        })
        .window("BrowseDArtikli", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_TRUE(w.enabled("&ISPIS"));
            w.press("&Close");
        });
    driver.run(BrowseDArtikli, s);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DARTIKLI WHERE SIFRAMAG = '005' AND PROIZVODJAC = 'Alfa'"), 1);
}
