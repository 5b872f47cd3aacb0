// A list's totals are read again only when the rows they count can have
// changed, never when the user only moves; and what a list in view mode
// withholds is the module's choice: every call, or only the record form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/tests/ui_fixture.h"

using namespace dh::ui;
using namespace uitest;

namespace {

// What the last run of the list below left behind.
int g_reads = 0;
double g_total = 0;
ViewModeCalls g_calls = ViewModeCalls::AnswerCancelled;

// The town list with its totals, counting how often it reads them.
class CountedList : public Browse {
public:
    CountedList() : Browse("BrowseGradovi", "GRADOVI", UIG) {
        AddColumn("ŠIFRA", UIG.SIFRA, "@s5");
        EditInPlace(AddColumn("NAZIV", UIG.NAZIV, "@s30"));
        AddTab({"&1) ŠIFRA", &UIG.PO_SIFRI, false, LocatorKind::Incremental, &UIG.SIFRA, "@n05b"});
        AddTab({"&2) NAZIV", &UIG.PO_NAZIVU, false, LocatorKind::Filter, &UIG.NAZIV, "@s30"});
        AddTotal(UIG.IZNOS, total_);
        AddCount(count_);
        SetUpdateProcedure(UpdateGradovi);
        AddAction("&OBRADA", key::F5, [this] { Call(ObradaGradova); });
        AddAction("&FORMA", 0, [this] { Call(UpdateGradovi, ChangeRecord); });
        ViewCalls = g_calls;
    }
    double total_ = 0;
    long count_ = 0;
};

void CountedTowns() {
    dh::db::OpenTables open(RELATE_UIGRAD, RELATE_UIREGION);
    CountedList w;
    w.Run();
    g_reads = w.TotalsReads();
    g_total = w.total_;
}

}  // namespace

TEST_F(UiTest, TotalsAreReadAgainOnlyWhenTheRowsCanHaveChanged) {
    seedRegions({{"001", "Bačka"}});
    seedTowns(manyTowns(40));
    struct Case {
        const char* what;
        std::function<void(WindowView&)> act;
        int reads;  // totals reads of the whole run, opening included
    };
    const std::vector<Case> cases = {
        {"nothing", [](WindowView&) {}, 1},
        {"scrolling and paging",
         [](WindowView& w) {
             w.key(key::Down).key(key::Down).key(key::PageDown).key(key::End).key(key::PageUp).key(key::Home);
         },
         1},
        {"selecting a row", [](WindowView& w) { w.choose(3); }, 1},
        {"incremental locator", [](WindowView& w) { w.locate("12"); }, 1},
        {"sort by a column", [](WindowView& w) { w.header(1).header(1); }, 1},
        {"another tab", [](WindowView& w) { w.tab(1).tab(0); }, 1},
        {"filter locator", [](WindowView& w) { w.tab(1).locate("Grad 1"); }, 2},
        {"a call that may write", [](WindowView& w) { w.press("&OBRADA"); }, 2},
        {"an edit that changes nothing", [](WindowView& w) { w.edit(0, 1, "Grad 1"); }, 1},
        {"an edit that is saved", [](WindowView& w) { w.edit(0, 1, "Prvi grad"); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script s;
        s.window("BrowseGradovi", [&](WindowView& w) {
            c.act(w);
            w.press("&Close");
        });
        driver.run(CountedTowns, s);
        EXPECT_EQ(g_reads, c.reads);
    }
    // An insert through the form reads them once more, with the new row in.
    Script s;
    s.window("BrowseGradovi", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateGradovi",
                [](WindowView& w) { w.set("ŠIFRA:", "50").set("NAZIV:", "Novi").set("IZNOS:", "1000").press("&OK"); })
        .window("BrowseGradovi", [](WindowView& w) { w.key(key::Down).press("&Close"); });
    driver.run(CountedTowns, s);
    EXPECT_EQ(g_reads, 2);
    EXPECT_DOUBLE_EQ(g_total, 40 * 41 / 2 + 1000);
}

TEST_F(UiTest, ViewModeWithholdsEveryCallOrOnlyTheFormAsTheModuleChooses) {
    seedRegions({{"001", "Bačka"}});
    seedTowns(manyTowns(3));
    for (ViewModeCalls calls : {ViewModeCalls::AnswerCancelled, ViewModeCalls::WithholdForms}) {
        const bool runs = calls == ViewModeCalls::WithholdForms;
        SCOPED_TRACE(runs);
        g_calls = calls;
        g_processed = -1;
        Script s;
        s.window("BrowseGradovi", [](WindowView& w) {
            EXPECT_FALSE(w.visible("&Insert"));
            EXPECT_FALSE(w.visible("&Change"));
            EXPECT_FALSE(w.visible("&Delete"));
            // The form is withheld either way: View, Insert and a call of the
            // form from a button open no window.
            w.press("&View").key(key::Insert).press("&FORMA").press("&OBRADA").press("&Close");
        });
        EXPECT_EQ(driver.run(CountedTowns, s, ViewRecord), RequestCompleted);
        EXPECT_EQ(g_processed, runs ? 3 : -1);
    }
    g_calls = ViewModeCalls::AnswerCancelled;
}
