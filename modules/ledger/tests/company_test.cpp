// Company data: the taxpayer rows (Firma) of the entrepreneurs' book, their
// list and form.
#include <gtest/gtest.h>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/tests/journal_fixture.h"
#include "platform/rt/errors.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using mastertest::rows;

namespace {

// The taxpayer's name of the row with that ID ("" when there is none).
std::string taxpayer(int id) {
    std::string out;
    mastertest::inThread([&] {
        RELATE_Firma->Open();
        FIR.clear();
        FIR.ID = id;
        if (ACCESS_Firma->TryFetch(FIR.POID) == 0) out = dh::rt::clip(FIR.OBVEZNIK.text());
        RELATE_Firma->Close();
    });
    return out;
}

}  // namespace

class CompanyTest : public JournalTest {};

TEST_F(CompanyTest, NewRowIsOfferedIdOneAndATakenIdIsRefused) {
    Script s;
    s.window("BrowseFirma", [](WindowView& w) {
         EXPECT_EQ(w.caption(), "PODACI O FIRMI");
         w.press("&Insert");
     })
        .window("UpdateFirma", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Adding a Firma Record");
            EXPECT_EQ(w.value("Id"), "01");
            w.set("Obveznik", "Zanatska radnja Pera").set("Mesto", "Novi Sad").press("&OK");
        })
        .window("BrowseFirma", [](WindowView& w) {
            EXPECT_EQ(w.cell(0, 0), "01");
            w.press("&Insert");
        })
        .window("UpdateFirma", [](WindowView& w) { w.set("Obveznik", "Druga").press("&OK"); })
        .message("Duplicate Key Error")
        .window("UpdateFirma", [](WindowView& w) {
            EXPECT_EQ(w.value("Obveznik"), "Druga");
            w.set("Id", "2").press("&OK");
        })
        .window("BrowseFirma", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 2u);
            w.choose(0).press("&Change");
        })
        .window("UpdateFirma", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Changing a Firma Record");
            w.set("Obveznik", "Zanatska radnja Mika").press("&OK");
        })
        .window("BrowseFirma", [](WindowView& w) { w.press("&Close"); });
    EXPECT_EQ(driver.run(BrowseFirma, s), RequestCompleted);
    EXPECT_EQ(rows("Firma"), 2);
    EXPECT_EQ(taxpayer(1), "Zanatska radnja Mika");
    EXPECT_EQ(taxpayer(2), "Druga");
}

TEST_F(CompanyTest, ViewTakesTypingButWritesNothing) {
    mastertest::inThread([] {
        RELATE_Firma->Open();
        FIR.clear();
        FIR.ID = 1;
        FIR.OBVEZNIK = "Pera";
        EXPECT_EQ(ACCESS_Firma->Insert(), 0);
        RELATE_Firma->Close();
    });
    Script s;
    s.window("BrowseFirma", [](WindowView& w) { w.press("&View"); })
        .window("UpdateFirma", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "View Record");
            w.set("Obveznik", "Mika").press("&OK");
        })
        .window("BrowseFirma", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseFirma, s);
    EXPECT_EQ(taxpayer(1), "Pera");
}

TEST_F(CompanyTest, CancelledInsertAsksToSaveAndNoLeavesTheTableAlone) {
    Script s;
    s.window("BrowseFirma", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateFirma", [](WindowView& w) { w.set("Obveznik", "Pera").press("&Cancel"); })
        .message("Do you want to save the changes to this record?", static_cast<int>(dh::rt::button::No))
        .window("BrowseFirma", [](WindowView& w) {
            EXPECT_TRUE(w.rows().empty());
            w.press("&Close");
        });
    driver.run(BrowseFirma, s);
    EXPECT_EQ(rows("Firma"), 0);
}
