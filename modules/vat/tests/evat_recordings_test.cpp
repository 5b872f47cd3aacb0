// The individual and summary VAT recordings of the state e-invoice system:
// the captions made from the field names, the lists with their buttons, and
// the forms, which keep what they do not show.
#include <gtest/gtest.h>

#include <string>

#include "datalib/tables/vat/evat_records.h"
#include "modules/vat/evat_recordings.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"

using namespace dh::ui;

TEST(EvatRecordingCaptions, FieldNamesBecomeWords) {
    struct Case {
        const char* name;
        const char* caption;
    };
    for (const Case& c : {Case{"YEAR", "year"}, Case{"CALCULATIONNUMBER", "calculation Number"},
                          Case{"DOKUMENTACC", "dokument ACC"}, Case{"DATUM", "Datum"}, Case{"ID", "Id"},
                          Case{"ODDATUMA", "Od Datuma"}, Case{"PREPAYMENTAMOUNT20", "prepayment Amount 20"},
                          Case{"NOCHARGENOREALESTATEBASEAMOUNT10", "no Charge No Real Estate Base Amount 10"},
                          Case{"PREPAYMENTREDUCTIONVAT10RS", "prepayment Reduction Vat 10RS"},
                          Case{"RELATEDVATRECORDOUTOFSYSTEM", "related Vat Record Out Of System"},
                          Case{"VATRECORDINGSTATUS", "vat Recording Status"}})
        EXPECT_EQ(dh::taxbook::FieldCaption(c.name), c.caption) << c.name;
}

TEST_F(VatTest, SummaryRecordingsListAndFormKeepWhatTheFormDoesNotShow) {
    Script s;
    s.window("ZbirnaPDVe", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "ZBIRNA PDV EVIDENCIJA");
        EXPECT_TRUE(w.rows().empty());
        EXPECT_FALSE(w.enabled("&SEF"));
        EXPECT_FALSE(w.enabled("STAVKE &EVIDENCIJE"));
        w.press("&Insert");
    })
        .window("UpdateSEFZ", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_FALSE(w.has("recording Date:"));
            w.set("year:", "2025").set("calculation Number:", "CN-1").set("prepayment Amount 20:", "12.5");
            w.press("&OK");
        })
        .window("ZbirnaPDVe", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 0), "CN-1");
            EXPECT_EQ(w.cell(0, 2), "2025");
            EXPECT_TRUE(w.enabled("&SEF"));
            w.press("STAVKE &EVIDENCIJE");
        })
        .window("ZbirnaPDVe", [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateSEFZ", [](WindowView& w) { w.set("year:", "2026").press("&OK"); })
        .window("ZbirnaPDVe", [](WindowView& w) { w.press("&Close"); });
    driver.run(ZbirnaPDVe, s);
    EXPECT_EQ(scalarSql("SELECT YEAR FROM SEFZ WHERE CALCULATIONNUMBER = 'CN-1'"), "2026");
    EXPECT_DOUBLE_EQ(numberSql("SELECT PREPAYMENTAMOUNT20 FROM SEFZ"), 12.5);
    execSql("UPDATE SEFZ SET VATRECORDINGSTATUS = 3, RELATEDPARTYIDENTIFIER = 'P-7'");
    Script again;
    again.window("ZbirnaPDVe", [](WindowView& w) { w.choose(0).press("&Change"); })
        .window("UpdateSEFZ", [](WindowView& w) { w.set("year:", "2027").press("&OK"); })
        .window("ZbirnaPDVe", [](WindowView& w) { w.press("&Close"); });
    driver.run(ZbirnaPDVe, again);
    EXPECT_EQ(scalarSql("SELECT YEAR FROM SEFZ"), "2027");
    EXPECT_EQ(scalarSql("SELECT VATRECORDINGSTATUS FROM SEFZ"), "3");
    EXPECT_EQ(scalarSql("SELECT RELATEDPARTYIDENTIFIER FROM SEFZ"), "P-7");
}

TEST_F(VatTest, IndividualRecordingsAreKeptByHandOnFiveTabs) {
    Script s;
    s.window("PojedinacnaPDVe", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Browse the SEFP file");
        EXPECT_TRUE(w.rows().empty());
        w.press("&Insert");
    })
        .window("UpdateSEFP", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Record Will Be Added");
            EXPECT_EQ(w.page("Datum:"), 4);
            w.set("year:", "2025").set("calculation Number:", "C-9");
        })
        .window("UpdateSEFP", [](WindowView& w) {
            w.tab(4).set("dokument ACC:", "ACC-1").press("&OK");
        })
        .window("PojedinacnaPDVe", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            EXPECT_EQ(w.cell(0, 0), "ACC-1");
            EXPECT_EQ(w.cell(0, 4), "C-9");
            w.press("&Close");
        });
    driver.run(PojedinacnaPDVe, s);
    EXPECT_EQ(scalarSql("SELECT YEAR FROM SEFP WHERE DOKUMENTACC = 'ACC-1'"), "2025");
}
