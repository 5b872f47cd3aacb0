#include "platform/report/runner.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"

namespace dh::report {
namespace {

// Answers the report windows from a script and records what happened.
struct ScriptedUi : ReportUi {
    OutputChoice answer;
    int cancelAtPercentCall = -1;  // Cancel pressed at this progress update (0-based)
    std::vector<std::string> events;
    std::vector<int> percents;
    std::optional<Document> delivered;
    OutputChoice deliveredTo;
    std::optional<int> orderAnswer = 0;

    std::vector<std::string> begun;
    void begin(const Report& r) override { begun.push_back(r.name); }
    std::optional<int> chooseOrder(const Report& r) override {
        events.push_back("order " + std::to_string(r.orders.size()));
        return orderAnswer;
    }

    OutputChoice chooseOutput(const Report& r) override {
        events.push_back("choose " + r.name);
        return answer;
    }
    void progressOpen(const std::string& title) override { events.push_back("open " + title); }
    bool progressUpdate(int percent) override {
        percents.push_back(percent);
        return static_cast<int>(percents.size()) - 1 != cancelAtPercentCall;
    }
    void progressClose() override { events.push_back("close"); }
    void deliver(Document d, const OutputChoice& c) override {
        events.push_back("deliver");
        delivered = std::move(d);
        deliveredTo = c;
    }
};

struct Fixture {
    Report r;
    std::vector<long long> rows;
    size_t at = 0;
    long long cur = 0;

    Fixture() {
        r.name = "IspisNaloga";
        r.progressTitle = "Report GKPROMET";
        r.copies = 0;
        r.info.subject = "IspisNaloga";
        r.paper = Paper::customMm(100, 100).area(0, 0, 100, 100);
        r.detail = Band("d", 10);
        r.detail.add(field(0, 0, 0, [this] { return Value(cur); }));
    }
    RowFeed feed() {
        RowFeed f;
        f.next = [this] {
            if (at == rows.size()) return false;
            cur = rows[at++];
            return true;
        };
        f.fraction = [this] { return static_cast<double>(at) / static_cast<double>(rows.size()); };
        return f;
    }
};

TEST(ReportRun, CompletesAndDeliversToTheChosenTarget) {
    Fixture f;
    f.rows = {1, 2, 3, 4};
    ScriptedUi ui;
    ui.answer.target = Target::Pdf;
    ui.answer.pdfPath = "/tmp/x.pdf";
    EXPECT_EQ(runReport(f.r, f.feed(), ui), kCompleted);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"choose IspisNaloga", "open Report GKPROMET", "close", "deliver"}));
    EXPECT_EQ(ui.begun, (std::vector<std::string>{"IspisNaloga"}));
    EXPECT_EQ(ui.percents, (std::vector<int>{25, 50, 75, 100, 100}));
    ASSERT_TRUE(ui.delivered);
    EXPECT_EQ(ui.deliveredTo.target, Target::Pdf);
    EXPECT_EQ(ui.deliveredTo.pdfPath, "/tmp/x.pdf");
    EXPECT_EQ(ui.delivered->copies, 1);  // 0 copies count as 1
    EXPECT_EQ(ui.delivered->info.subject, "IspisNaloga");
    EXPECT_EQ(dumpPage(ui.delivered->pages.at(0)), "T 0.0 0.0 1\nT 0.0 10.0 2\nT 0.0 20.0 3\nT 0.0 30.0 4\n");
}

TEST(ReportRun, CancelledChoiceEndsBeforeAnyRowIsRead) {
    Fixture f;
    f.rows = {1, 2};
    ScriptedUi ui;
    ui.answer.cancelled = true;
    EXPECT_EQ(runReport(f.r, f.feed(), ui), kCancelled);
    EXPECT_EQ(ui.events, std::vector<std::string>{"choose IspisNaloga"});
    EXPECT_EQ(f.at, 0u);
}

TEST(ReportRun, CancelInTheProgressWindowDeliversNothing) {
    Fixture f;
    f.rows = {1, 2, 3, 4};
    ScriptedUi ui;
    ui.cancelAtPercentCall = 1;
    EXPECT_EQ(runReport(f.r, f.feed(), ui), kCancelled);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"choose IspisNaloga", "open Report GKPROMET", "close"}));
    EXPECT_EQ(f.at, 2u);
    EXPECT_FALSE(ui.delivered);
}

TEST(ReportRun, NoRecordsShowsTheClassLibraryMessage) {
    rt::RecordingMessageSink sink;
    rt::ScopedMessageSink scoped(sink);
    Fixture f;
    f.rows = {-1, -2};
    RowFeed feed = f.feed();
    feed.onRow = [&](Layout&) { return f.cur > 0; };  // every row skipped
    ScriptedUi ui;
    EXPECT_EQ(runReport(f.r, feed, ui), kCancelled);
    EXPECT_FALSE(ui.delivered);
    ASSERT_EQ(sink.count(), 1u);
    EXPECT_EQ(sink.last().number, 28);
    EXPECT_EQ(sink.last().title, "No Records");
    EXPECT_EQ(sink.last().text, "There are no records available to process.");
}

TEST(ReportRun, StraightToPreviewWithoutAsking) {
    Fixture f;
    f.r.askTarget = false;
    f.rows = {5};
    ScriptedUi ui;
    ui.answer.cancelled = true;  // never asked
    EXPECT_EQ(runReport(f.r, f.feed(), ui), kCompleted);
    EXPECT_EQ(ui.deliveredTo.target, Target::Preview);
    EXPECT_EQ(ui.events.front(), "open Report GKPROMET");
}

TEST(ReportRun, SkippedRowsCountInTheProgressAndOpeningBlockPrintsOnce) {
    Fixture f;
    f.rows = {1, -1, 2};
    Band opening("opening", 10);
    opening.add(text(0, 0, "ZAGLAVLJE"));
    RowFeed feed = f.feed();
    feed.onRow = [&](Layout& lay) {
        if (f.cur < 0) return false;
        if (lay.rowsPrinted() == 0) lay.print(opening);
        return true;
    };
    ScriptedUi ui;
    EXPECT_EQ(runReport(f.r, feed, ui), kCompleted);
    EXPECT_EQ(ui.percents, (std::vector<int>{33, 67, 100, 100}));
    EXPECT_EQ(dumpPage(ui.delivered->pages.at(0)), "T 0.0 0.0 ZAGLAVLJE\nT 0.0 10.0 1\nT 0.0 20.0 2\n");
}

TEST(ReportRun, AFailingFeedClosesTheProgressWindow) {
    Fixture f;
    RowFeed feed;
    feed.next = []() -> bool { throw std::runtime_error("read failed"); };
    ScriptedUi ui;
    EXPECT_THROW(runReport(f.r, feed, ui), std::runtime_error);
    EXPECT_EQ(ui.events.back(), "close");
}

TEST(ReportRun, SeveralOrdersAreAskedFirstAndTheChoiceIsKept) {
    struct Case {
        std::vector<std::string> orders;
        std::optional<int> answer;
        int result;
        int order;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        // One order or none: no question.
        {{"PO ŠIFRI"}, 0, kCompleted, 0, {"choose IspisNaloga", "open Report GKPROMET"}},
        {{"PO ŠIFRI", "PO NAZIVU", "PO MESTU"}, 2, kCompleted, 2, {"order 3", "choose IspisNaloga"}},
        // Cancelled (or an answer out of range): nothing else happens.
        {{"PO ŠIFRI", "PO NAZIVU"}, std::nullopt, kCancelled, 0, {"order 2"}},
        {{"PO ŠIFRI", "PO NAZIVU"}, 5, kCancelled, 0, {"order 2"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.rows = {1, 2};
        f.r.orders = c.orders;
        ScriptedUi ui;
        ui.orderAnswer = c.answer;
        int started = 0;
        RowFeed feed = f.feed();
        feed.start = [&] { ++started; };
        EXPECT_EQ(runReport(f.r, feed, ui), c.result) << c.orders.size();
        EXPECT_EQ(f.r.order, c.order) << c.orders.size();
        std::vector<std::string> head(ui.events.begin(), ui.events.begin() + std::min(ui.events.size(), c.events.size()));
        EXPECT_EQ(head, c.events) << c.orders.size();
        if (c.result == kCancelled) {
            EXPECT_EQ(ui.events.size(), c.events.size()) << c.orders.size();
            EXPECT_FALSE(ui.delivered.has_value());
        }
        EXPECT_EQ(started, c.result == kCompleted ? 1 : 0) << c.orders.size();
    }
}

TEST(ReportRun, StartRunsOnceAfterTheTargetBeforeTheFirstRow) {
    Fixture f;
    f.rows = {1, 2, 3};
    ScriptedUi ui;
    std::vector<std::string> order;
    RowFeed feed = f.feed();
    auto next = feed.next;
    feed.start = [&] { order.push_back("start after " + ui.events.back()); };
    feed.next = [&, next] {
        order.push_back("row");
        return next();
    };
    EXPECT_EQ(runReport(f.r, feed, ui), kCompleted);
    EXPECT_EQ(order, (std::vector<std::string>{"start after open Report GKPROMET", "row", "row", "row", "row"}));
}

}  // namespace
}  // namespace dh::report
