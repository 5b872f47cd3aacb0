// The code lists of the goods forms: codes written with their full width,
// the code kept on change where it must be, and the red rows of accounts
// that keep a sub-ledger.
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/tests/goods_fixture.h"
#include "platform/db/scoped.h"

using dh::ui::Script;
using dh::ui::WindowView;

TEST(NumericCode, TheTypedNumberWithLeadingZerosAndZerosForBlankOrText) {
    const std::tuple<std::string, int, std::string> cases[] = {
        {"1", 3, "001"}, {"5", 2, "05"}, {"", 3, "000"}, {" 7 ", 5, "00007"}, {"x1", 3, "000"}, {"123", 3, "123"},
    };
    for (const auto& [typed, width, code] : cases) EXPECT_EQ(dh::goodsrow::NumericCode(typed, width), code) << typed;
}

class CodeListTest : public GoodsTest {};

TEST_F(CodeListTest, FormsWriteTheirCodesWithFullWidth) {
    Script syn;
    syn.window("UpdateSintetike", [](WindowView& w) { w.set("SIN:SINTETIKA", "1").set("SIN:NAZIV", "Jedan").press("&OK"); });
    EXPECT_EQ(driver.run(UpdateSintetike, syn, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    Script ops;
    ops.window("UpdateOpstine", [](WindowView& w) { w.set("OPS:SIFRA", "5").set("OPS:NAZIV", "Pet").press("&OK"); });
    EXPECT_EQ(driver.run(UpdateOpstine, ops, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    Script pta;
    pta.window("UpdatePTarife", [](WindowView& w) { w.set("PTA:TARIFA", "").set("PTA:NAZIV", "Nula").press("&OK"); });
    EXPECT_EQ(driver.run(UpdatePTarife, pta, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    goodstest::inThread([] {
        dh::db::OpenTables open(ACCESS_SINTETIK, ACCESS_OPSTINE, ACCESS_PTARIFE);
        SIN.SINTETIKA = "001";
        EXPECT_EQ(ACCESS_SINTETIK->TryFetch(SIN.PO_SINT), 0);
        OPS.SIFRA = "05";
        EXPECT_EQ(ACCESS_OPSTINE->TryFetch(OPS.PO_SIFRI), 0);
        PTA.TARIFA = "000";
        EXPECT_EQ(ACCESS_PTARIFE->TryFetch(PTA.PO_TARIFI), 0);
    });
}

TEST_F(CodeListTest, AnAnalyticAccountNeedsAnExistingSyntheticAccount) {
    Script s;
    s.window("UpdateAnalitikeROB", [](WindowView& w) { w.set("ANA:SINTETIKA", "555"); })
        .window("BrowseSintetike", [](WindowView& w) { w.close(); })
        .window("UpdateAnalitikeROB", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "SINTETIKA:");
            w.set("ANA:SINTETIKA", "132").set("ANA:ANALITIKA", "7").set("ANA:NAZIV", "Sedam").press("&OK");
        });
    EXPECT_EQ(driver.run(UpdateAnalitikeROB, s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    goodstest::inThread([] {
        dh::db::OpenTables open(ACCESS_ANALITIK);
        ANA.SINTETIKA = "132";
        ANA.ANALITIKA = "00007";
        EXPECT_EQ(ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI), 0);
    });
}

TEST_F(CodeListTest, SyntheticAccountsWithASubLedgerAreRed) {
    goodstest::inThread([] {
        dh::db::OpenTables open(ACCESS_SINTETIK);
        SIN.SINTETIKA = "101";
        ASSERT_EQ(ACCESS_SINTETIK->Fetch(SIN.PO_SINT), 0);
        SIN.MODEL = 1;
        ASSERT_EQ(ACCESS_SINTETIK->Update(), 0);
    });
    Script s;
    s.window("BrowseSintetike", [](WindowView& w) {
        EXPECT_EQ(w.cell(0, 0), "101");
        EXPECT_EQ(w.colors(0).text, 255);
        EXPECT_EQ(w.colors(0).selectedBack, 255);
        EXPECT_NE(w.colors(1).text, 255);
        w.close();
    });
    driver.run(BrowseSintetike, s, dh::ui::SelectRecord);
}


TEST_F(CodeListTest, TheAnalyticListShowsOneSyntheticAccountButPrintsTheWholeChart) {
    goodstest::inThread([] {
        dh::db::OpenTables open(ACCESS_ANALITIK, ACCESS_SINTETIK);
        for (auto [s, a] : {std::pair{"132", "00001"}, std::pair{"101", "00002"}}) {
            ANA.clear();
            ANA.SINTETIKA = s;
            ANA.ANALITIKA = a;
            ANA.NAZIV = std::string("Analitika ") + a;
            ASSERT_EQ(ACCESS_ANALITIK->Insert(), 0);
        }
    });
    Script s;
    s.window("IzaberiAnalitikuROB", [](WindowView& w) {
         EXPECT_EQ(w.rows().size(), 1u);
         EXPECT_EQ(w.cell(0, 1), "00001");
         w.press("ISPIS");
     })
        .window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); })
        .window("IzaberiAnalitikuROB", [](WindowView& w) { w.close(); });
    driver.run(
        [] {
            MAG.SINTETIKA = "132";
            IzaberiAnalitikuROB();
        },
        s, dh::ui::SelectRecord);
    ASSERT_EQ(driver.reports.size(), 1u);
    const std::string text = goodstest::reportText(driver.reports.back());
    EXPECT_NE(text.find("ANALITIČKA KONTA"), std::string::npos);
    EXPECT_NE(text.find("Analitika 00001"), std::string::npos) << text;
    EXPECT_NE(text.find("Analitika 00002"), std::string::npos) << text;
}
