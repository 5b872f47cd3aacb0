// VAT record types: the list and the plain pick list, the form's account,
// position and section fields, the sales rule, and the refusals of the
// table's keys and relations.
#include <gtest/gtest.h>

#include <string>

#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"

using namespace dh::ui;
using vattest::addRecord;
using vattest::addSynthetic;
using vattest::addType;
using vattest::inThread;

namespace {

// A stored field of a record type ("" when the type is missing).
std::string stored(int tip, const char* field) {
    std::string v;
    inThread([&] {
        dh::db::OpenTables open(ACCESS_TIPEVID);
        TIP.TIP = static_cast<int16_t>(tip);
        if (ACCESS_TIPEVID->TryFetch(TIP.PO_TIP) == 0) v = dh::rt::clip(TIP.field(field)->text());
    });
    return v;
}

std::vector<std::string> column(const WindowView& w, size_t c) {
    std::vector<std::string> out;
    for (const auto& r : w.rows()) out.push_back(r.at(c));
    return out;
}

// Every account of the form given the account 000, so that OK opens no pick list.
void fillAccounts(WindowView& w) {
    for (const char* f : {"TIP:SINTVPP1", "TIP:SINTMPP1", "TIP:SINTPDV1", "TIP:SINTVPP2", "TIP:SINTMPP2",
                          "TIP:SINTPDV2"})
        w.set(f, "0");
}

class RecordTypeTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        addSynthetic("000", "Bez konta");
    }
};

}  // namespace

TEST_F(RecordTypeTest, ListLeavesOutTypeZeroAndThePickListType99) {
    addType(0, "Nulta");
    addType(7, "Promet dobara");
    addType(99, "PDV nadoknada");
    inThread([] {
        dh::db::OpenTables open(ACCESS_TIPEVID);
        TIP.TIP = 7;
        ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), 0);
        TIP.SINTVPP1 = "000";
        TIP.SINTMPP1 = "470";
        TIP.AOP_01 = 3;
        TIP.RB_O1 = 11;
        ASSERT_EQ(ACCESS_TIPEVID->Update(), 0);
    });
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Vrste PDV evidencija");
        EXPECT_EQ(column(w, 0), (std::vector<std::string>{"007", "099"}));
        EXPECT_EQ(w.cell(0, 4), "");
        EXPECT_EQ(w.cell(0, 5), "470");
        w.choose(0);
    })
        .window("BrowseTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.value("OSNOVICA POSEBNA"), "003, 11");
            w.press("&Close");
        });
    EXPECT_EQ(driver.run(BrowseTIPEVID, s), RequestCompleted);

    Script p;
    p.window("SelectTIPEVID", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI VRSTU EVIDENCIJE");
        EXPECT_EQ(column(w, 0), (std::vector<std::string>{"000", "007"}));
        EXPECT_FALSE(w.visible("&Insert"));
        w.choose(1).press("&Select");
    });
    int chosen = 0;
    EXPECT_EQ(driver.run(
                  [&] {
                      SelectTIPEVID();
                      chosen = TIP.TIP;
                  },
                  p, SelectRecord),
              RequestCompleted);
    EXPECT_EQ(chosen, 7);
}

TEST_F(RecordTypeTest, PickListClosedByAnotherLibraryAnswersCancelled) {
    addType(7, "Promet dobara");
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) {
        EXPECT_TRUE(w.visible("&Select"));
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(BrowseTIPEVID, s, SelectRecord), RequestCancelled);
}

TEST_F(RecordTypeTest, AccountsAreWrittenWithThreeDigitsAndAMissingOneOpensThePickList) {
    addSynthetic("047", "Konto 47");
    addSynthetic("470", "Obaveze za PDV");
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Adding a TIPEVID Record");
            fillAccounts(w);
            w.set("TIP:", "12").set("NAZIV:", "Nabavka").set("TIP:SINTVPP1", "47").set("TIP:SINTMPP1", "9");
        })
        .window("BrowseSintetike", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "SINTETIČKA KONTA");
            w.locate("470").press("&Select");
        })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.value("TIP:SINTVPP1"), "047");
            EXPECT_EQ(w.value("TIP:SINTMPP1"), "470");
            w.set("TIP:SINTPDV1", "5");
        })
        .window("BrowseSintetike", [](WindowView& w) { w.press("&Close"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.model().focus, w.control("TIP:SINTPDV1").id);
            w.set("TIP:SINTPDV1", "").press("&OK");
        })
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTIPEVID, s);
    EXPECT_EQ(stored(12, "SINTVPP1"), "047");
    EXPECT_EQ(stored(12, "SINTMPP1"), "470");
    EXPECT_EQ(stored(12, "SINTPDV1"), "000");
}

TEST_F(RecordTypeTest, OpeningASalesTypeBlanksItsSectionAndChoosingPurchaseShowsIt) {
    addType(7, "Prodaja robe", "Prodaja", "1.1");
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.caption(), "Changing a TIPEVID Record");
            EXPECT_FALSE(w.enabled("TIP:"));
            EXPECT_FALSE(w.visible("Red. br. u EPP:"));
            EXPECT_FALSE(w.visible("NEMA PRAVO ODBITKA PRETHODNOG POREZA"));
            w.set("IZABERI", "Nabavka");
        })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_TRUE(w.visible("Red. br. u EPP:"));
            EXPECT_EQ(w.value("Red. br. u EPP:"), "");
            w.set("IZABERI", "Prodaja");
            fillAccounts(w);
            w.press("&OK");
        })
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTIPEVID, s);
    EXPECT_EQ(stored(7, "OZNAKA_EPP"), "");
    EXPECT_EQ(stored(7, "NP"), "Prodaja");
}

TEST_F(RecordTypeTest, SectionChooserFillsTheSectionAndACancelKeepsIt) {
    addType(7, "Nabavka", "Nabavka", "1.1");
    dh::taxbook::IZABRANIREDEPP = "4";  // confirmed earlier, for another type
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateTIPEVID", [](WindowView& w) { w.press("Red. br. u EPP ..."); })
        .window("IzaberiRedEPP", [](WindowView& w) { w.press("&Cancel"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.value("Red. br. u EPP:"), "1.1");
            w.press("Red. br. u EPP ...");
        })
        .window("IzaberiRedEPP", [](WindowView& w) {
            w.set("IZBOR", w.control("IZBOR").choices.at(13)).press("&OK");
        })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.value("Red. br. u EPP:"), "4");
            fillAccounts(w);
            w.press("&OK");
        })
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTIPEVID, s);
    EXPECT_EQ(stored(7, "OZNAKA_EPP"), "4");
}

TEST_F(RecordTypeTest, MissingPositionOpensThePositionPickListAndShowsItsText) {
    vattest::fillPositionTemplate();
    addType(7, "Nabavka", "Nabavka");
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateTIPEVID", [](WindowView& w) { w.set("ID POPDV:", "7.9x"); })
        .window("BrowsePOPDV", [](WindowView& w) { w.locate("67").press("&Select"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.value("ID POPDV:"), "7.2");
            EXPECT_EQ(w.value("POPDV:NAZIV"), popdvTemplate()[66].text);
            fillAccounts(w);
            w.press("&OK");
        })
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTIPEVID, s);
    EXPECT_EQ(stored(7, "ID_POPDV"), "7.2");
}

TEST_F(RecordTypeTest, DuplicateTypeAndDeletingATypeWithRecordsAreRefused) {
    addType(7, "Promet dobara");
    addRecord(7, dh::rt::date(3, 1, 2024), "FDK1");
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            fillAccounts(w);
            w.set("TIP:", "7").press("&OK");
        })
        .message([](const dh::rt::Message& m) {
            EXPECT_NE(m.text.find("duplicate"), std::string::npos) << m.text;
            return 0;
        })
        .window("UpdateTIPEVID", [](WindowView& w) { w.press("&Cancel"); })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Delete"); })
        .message("Are you sure you want to delete the highlighted record?", static_cast<int>(dh::rt::button::Yes))
        .message([](const dh::rt::Message& m) {
            EXPECT_NE(m.text.find("PDVEVID"), std::string::npos) << m.text;
            return 0;
        })
        .window("BrowseTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.press("&Close");
        });
    driver.run(BrowseTIPEVID, s);
    EXPECT_EQ(stored(7, "NAZIV"), "Promet dobara");
}

TEST_F(RecordTypeTest, AccountPickListShowsSubLedgerAccountsRedAndItsFormsBelongToTheRetailLibrary) {
    addSynthetic("204", "Kupci", 1);
    addType(7, "Promet dobara");
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) { w.press("&Change"); })
        .window("UpdateTIPEVID", [](WindowView& w) { w.press("LOOKUP:TIP:SINTMPP2"); })
        .window("BrowseSintetike", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 2u);
            EXPECT_EQ(w.colors(1).text, kRed);
            EXPECT_EQ(w.colors(1).selectedBack, kRed);
            EXPECT_EQ(w.colors(0).text, kDefaultColor);
            w.press("&Insert");
        })
        .message("The Procedure UpdateSintetike has not been defined.")
        .window("BrowseSintetike", [](WindowView& w) { w.choose(1).press("&Select"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(w.value("TIP:SINTMPP2"), "204");
            w.press("&Cancel");
        })
        .message("Are you sure you want to cancel?", static_cast<int>(dh::rt::button::Yes))
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTIPEVID, s);
}

TEST_F(RecordTypeTest, CtrlQuoteRecallsAFieldOfTheTypeSavedLast) {
    Script s;
    s.window("BrowseTIPEVID", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            fillAccounts(w);
            w.set("TIP:", "1").set("NAZIV:", "Promet u zemlji").press("&OK");
        })
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateTIPEVID", [](WindowView& w) {
            w.focus("NAZIV:").key(key::Ctrl + 0xDE, "NAZIV:");
        })
        .window("UpdateTIPEVID", [](WindowView& w) {
            EXPECT_EQ(dh::rt::clip(w.value("NAZIV:")), "Promet u zemlji");
            fillAccounts(w);
            w.set("TIP:", "2").press("&OK");
        })
        .window("BrowseTIPEVID", [](WindowView& w) { w.press("&Close"); });
    driver.run(BrowseTIPEVID, s);
    EXPECT_EQ(stored(2, "NAZIV"), "Promet u zemlji");
}
