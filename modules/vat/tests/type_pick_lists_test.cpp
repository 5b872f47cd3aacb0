// The pick lists of VAT record types for one side (sales, purchases) and the
// one over the second table object: which types each lists, what a pick
// leaves in which buffer, and the columns and panel they share with the list
// of record types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/tables/vat/record_types.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/db/scoped.h"

using namespace dh::ui;
using vattest::addType;
using vattest::inThread;

namespace {

class TypePickListsTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        vattest::addSynthetic("470", "Obaveze za PDV");
        addType(0, "Nulta");
        addType(1, "Promet", "Prodaja");
        addType(2, "Nabavka dobara", "Nabavka");
        addType(3, "Obe strane");
        addType(4, "Ostalo", "Ostalo");
        addType(98, "Izmena osnovice", "Nabavka");
        addType(99, "Nadoknada");
        inThread([] {
            dh::db::OpenTables open(ACCESS_TIPEVID);
            TIP.TIP = 1;
            ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), 0);
            TIP.SINTVPP1 = "470";
            TIP.AOP_01 = 3;
            TIP.RB_O1 = 7;
            ASSERT_EQ(ACCESS_TIPEVID->TryUpdate(), 0);
        });
    }
    static std::vector<std::string> numbers(const WindowView& w) {
        std::vector<std::string> out;
        for (const auto& r : w.rows()) out.push_back(r[0]);
        return out;
    }
};

using Numbers = std::vector<std::string>;

}  // namespace

TEST_F(TypePickListsTest, EachSideListsItsOwnTypesAndThoseForBoth) {
    struct Case {
        Procedure list;
        const char* procedure;
        const char* caption;
        Numbers shown;
    };
    for (const Case& c : {Case{SelectTIPEVIDprodaja, "SelectTIPEVIDprodaja", "IZABERI VRSTU PDV EVIDENCIJE - PRODAJA",
                               {"001", "003", "099"}},
                          Case{SelectTIPEVIDnabavka, "SelectTIPEVIDnabavka", "IZABERI VRSTU PDV EVIDENCIJE - NABAVKA",
                               {"002", "003", "098", "099"}}}) {
        Script s;
        s.window(c.procedure, [&c](WindowView& w) {
            EXPECT_EQ(w.caption(), c.caption);
            EXPECT_EQ(numbers(w), c.shown) << c.procedure;
            EXPECT_TRUE(w.visible("&Select"));
            EXPECT_FALSE(w.visible("&Insert"));
            EXPECT_FALSE(w.visible("&Delete"));
            w.choose(1).press("&Select");
        });
        int16_t chosen = 0;
        EXPECT_EQ(driver.run(
                      [&] {
                          c.list();
                          chosen = TIP.TIP.value();
                      },
                      s, SelectRecord),
                  RequestCompleted);
        EXPECT_EQ(chosen, 3) << c.procedure;
    }
}

TEST_F(TypePickListsTest, TheSalesListShowsTheColumnsAndPanelOfTheTypesList) {
    Script s;
    s.window("SelectTIPEVIDprodaja", [](WindowView& w) {
        EXPECT_EQ(w.cell(0, 4), "470");
        EXPECT_EQ(w.cell(0, 5), "") << "blank accounts are blank, not zeros";
        EXPECT_EQ(w.value("OSNOVICA POSEBNA"), "003, 07");
        w.press("&Close");
    });
    EXPECT_EQ(driver.run(SelectTIPEVIDprodaja, s, SelectRecord), RequestCancelled);
}

TEST_F(TypePickListsTest, TheSecondTypeListPicksIntoItsOwnBufferOnly) {
    Script s;
    s.window("BrowseATIPEVID", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Vrste PDV evidencija");
        EXPECT_EQ(numbers(w), (Numbers{"001", "002", "003", "004", "098", "099"}));
        EXPECT_EQ(w.cell(0, 4), "470");
        EXPECT_EQ(w.cell(1, 4), "");
        EXPECT_FALSE(w.visible("&Insert"));
        w.locate("099").press("&Select");
    });
    int16_t second = 0, first = 0;
    EXPECT_EQ(driver.run(
                  [&] {
                      dh::db::OpenTables open(ACCESS_TIPEVID);
                      TIP.TIP = 2;
                      ACCESS_TIPEVID->Fetch(TIP.PO_TIP);
                      BrowseATIPEVID();
                      second = TIPA.TIP.value();
                      first = TIP.TIP.value();
                  },
                  s, SelectRecord),
              RequestCompleted);
    EXPECT_EQ(second, 99);
    EXPECT_EQ(first, 2);
}

TEST_F(TypePickListsTest, ClosingTheSecondTypeListLeavesItsBufferAsItWas) {
    Script s;
    s.window("BrowseATIPEVID", [](WindowView& w) { w.choose(1).press("&Close"); });
    int16_t kept = 0;
    EXPECT_EQ(driver.run(
                  [&] {
                      TIPA.TIP = 42;
                      BrowseATIPEVID();
                      kept = TIPA.TIP.value();
                  },
                  s, SelectRecord),
              RequestCancelled);
    EXPECT_EQ(kept, 42);
}
