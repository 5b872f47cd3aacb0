// Report rows read from a view (platform/db), exactly as a list window reads
// them: in the view's order, within its range, filter and query, a chunk of
// rows at a time (never the whole table at once), each row loaded into the
// record buffers of the view's tables before it prints. The progress is the
// share of rows read of those counted when reading starts.
//
// The filter a list hands over in QUERYRESULT serves one report only: when
// it is not blank as the feed is made, it becomes the view's query (it holds
// together with the view's own filter and range) and QUERYRESULT is cleared
// at once, so a report that is cancelled leaves no filter for the next one.
//
// A report that offers several orders (Report::orders) gives the feed one
// order per entry, in the same sequence; the one chosen in the order window
// is set on the view before the first row is read.
//
//     dh::db::View view(NAZ);
//     report.orders = {"PO ŠIFRI", "PO NAZIVU", "PO MESTU"};
//     dh::report::ViewFeed rows(view);
//     rows.order(NAZ.PO_KONTU).order("+NAZ:NAZIV1").order("+NAZ:SEDISTE,+NAZ:NAZIV1");
//     int rc = dh::report::runReport(report, rows.feed(&report), ui);
//
// The caller must hold: the view, its tables and the feed belong to the
// running thread and outlive the report run; the tables are open.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/view.h"
#include "platform/report/runner.h"

namespace dh::report {

class ViewFeed {
public:
    // takeQueryResult: apply and clear QUERYRESULT (see above).
    explicit ViewFeed(db::View& view, bool takeQueryResult = true);

    // One order the report offers: a sort string ("+NAZ:SEDISTE,-NAZ:NAZIV1")
    // or a key of the primary table.
    ViewFeed& order(std::string sortString);
    ViewFeed& order(const db::Key& key, bool reversed = false);

    // The row loop for runReport. With a report whose orders were given
    // here, its chosen order is set before the first row.
    RowFeed feed(const Report* report = nullptr);

    // Rows read so far, and rows counted when reading started.
    int64_t rowsRead() const { return read_; }
    int64_t rowsCounted() const { return total_; }
    // The QUERYRESULT filter taken over ("" for none).
    const std::string& query() const { return query_; }
    // Rows read from the database at a time.
    size_t chunk = 200;

private:
    struct KeyOrder {
        const db::Key* key;
        bool reversed;
    };
    void start(const Report* report);
    bool next();

    db::View& view_;
    std::vector<std::variant<std::string, KeyOrder>> orders_;
    std::string query_;
    std::vector<db::ViewRow> rows_;
    size_t at_ = 0;
    db::ViewPosition last_;
    bool ended_ = false;
    int64_t read_ = 0, total_ = 0;
};

}  // namespace dh::report
