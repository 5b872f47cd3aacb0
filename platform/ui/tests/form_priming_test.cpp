// A form over a table with an auto-numbered key: the number is given when
// the insert form opens (the row is added at once), the user may change it,
// the save keeps the number typed, a taken number is refused with the
// duplicate-key message, and leaving the form unsaved removes the row.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"
#include "platform/ui/form.h"
#include "platform/ui/tests/ui_fixture.h"

// Numbered lines: RB is numbered by the file manager.
struct UINUMB : dh::db::Table {
    dh::db::Short RB{this, "RB"};
    dh::db::Text NAZIV{this, "NAZIV", 31};
    dh::db::Key PO_RB{this, "PO_RB", dh::db::KeyPrimary | dh::db::KeyAutoNumber, {&RB}};
    UINUMB() : Table(def()) {}
    static const dh::db::TableInfo& def();
};
DH_DECLARE_TABLE(UINUMB, UINB)

namespace {

std::string g_owner;

void inThread(std::function<void()> f) { dh::rt::startThread(std::move(f)).join(); }

class BrojeviForm : public dh::ui::Form {
public:
    BrojeviForm() : Form("UpdateBrojevi", "Form UINUMB", UINB, *RELATE_UINUMB) {
        AddField("RB:", UINB.RB, "@n3");
        AddField("NAZIV:", UINB.NAZIV, "@s30");
    }
};

void UpdateBrojevi() {
    dh::db::OpenTables open(RELATE_UINUMB);
    BrojeviForm f;
    f.Run();
}

// The stored lines as (number, text), in number order.
std::vector<std::pair<int, std::string>> lines() {
    std::vector<std::pair<int, std::string>> out;
    inThread([&] {
        dh::db::OpenTables open(ACCESS_UINUMB);
        ACCESS_UINUMB->Set(UINB.PO_RB, false);
        while (ACCESS_UINUMB->TryNext() == 0) out.emplace_back(UINB.RB.value(), UINB.NAZIV.clipped());
    });
    return out;
}

void addLines(std::initializer_list<int> numbers) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_UINUMB);
        for (int n : numbers)
            dh::db::Execute(*ACCESS_UINUMB, "INSERT INTO UINUMB (RB, NAZIV) VALUES (?, ?)",
                            {dh::db::SqlValue(int64_t{n}), dh::db::SqlValue("red " + std::to_string(n))});
    });
}

using Lines = std::vector<std::pair<int, std::string>>;

}  // namespace

const dh::db::TableInfo& UINUMB::def() {
    static const dh::db::TableInfo d{.label = "UINUMB", .prefix = "UINB", .name = "UINUMB",
                                     .owner = [] { return g_owner; }};
    return d;
}
DH_DEFINE_TABLE(UINUMB, UINB, 90)

class FormPrimingTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_owner = owner;
        dh::testing::ensureTables({"UINUMB"});
    }
};

// The insert form shows the next number, and the row is stored while the
// form is open; the save keeps the number shown or the one typed instead.
TEST_F(FormPrimingTest, InsertShowsTheNextNumberAndSavesTheNumberTyped) {
    const struct {
        std::vector<int> before;
        std::string shown;  // the number the form opens with
        std::string typed;  // "" keeps it
        Lines after;
    } cases[] = {
        {{}, "1", "", {{1, "novi"}}},
        {{1, 2, 5}, "6", "", {{1, "red 1"}, {2, "red 2"}, {5, "red 5"}, {6, "novi"}}},
        {{1, 2, 5}, "6", "3", {{1, "red 1"}, {2, "red 2"}, {3, "novi"}, {5, "red 5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed " + c.typed + " after " + std::to_string(c.before.size()) + " lines");
        inThread([] {
            dh::db::OpenTables open(ACCESS_UINUMB);
            dh::db::Execute(*ACCESS_UINUMB, "DELETE FROM UINUMB");
        });
        for (int n : c.before) addLines({n});
        dh::ui::Script s;
        s.window("UpdateBrojevi", [&](dh::ui::WindowView& w) {
            EXPECT_EQ(w.value("UINB:RB"), c.shown);
            EXPECT_EQ(lines().size(), c.before.size() + 1) << "the new row is added when the form opens";
            if (!c.typed.empty()) w.set("UINB:RB", c.typed);
            w.set("UINB:NAZIV", "novi").press("&OK");
        });
        EXPECT_EQ(driver.run(UpdateBrojevi, s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
        EXPECT_EQ(lines(), c.after);
    }
}

// A number that another line has is refused with the duplicate-key message
// and the form stays open; a free number then saves.
TEST_F(FormPrimingTest, ATakenNumberIsRefusedAndTheFormStaysOpen) {
    addLines({1, 2});
    dh::ui::Script s;
    s.window("UpdateBrojevi", [](dh::ui::WindowView& w) { w.set("UINB:RB", "2").set("UINB:NAZIV", "novi").press("&OK"); })
        .message("Duplicate Key Error")
        .window("UpdateBrojevi", [](dh::ui::WindowView& w) {
            EXPECT_EQ(w.value("UINB:RB"), "2");
            w.set("UINB:RB", "7").press("&OK");
        });
    EXPECT_EQ(driver.run(UpdateBrojevi, s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    EXPECT_EQ(lines(), (Lines{{1, "red 1"}, {2, "red 2"}, {7, "novi"}}));
}

// Leaving the insert form without saving removes the row added at open,
// whether the user changed something first or not.
TEST_F(FormPrimingTest, CancelRemovesTheRowAddedAtOpen) {
    addLines({4});
    dh::ui::Script s;
    s.window("UpdateBrojevi", [](dh::ui::WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(UpdateBrojevi, s, dh::ui::InsertRecord), dh::ui::RequestCancelled);
    dh::ui::Script t;
    t.window("UpdateBrojevi", [](dh::ui::WindowView& w) { w.set("UINB:NAZIV", "x").close(); })
        .message("Are you sure", static_cast<int>(dh::rt::button::Yes));
    EXPECT_EQ(driver.run(UpdateBrojevi, t, dh::ui::InsertRecord), dh::ui::RequestCancelled);
    EXPECT_EQ(lines(), (Lines{{4, "red 4"}}));
}
