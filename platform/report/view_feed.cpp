// Report rows read from a view. See view_feed.h.
#include "platform/report/view_feed.h"

#include "platform/rt/shared_globals.h"

namespace dh::report {

ViewFeed::ViewFeed(db::View& view, bool takeQueryResult) : view_(view) {
    if (!takeQueryResult) return;
    query_ = QUERYRESULT.clip();
    QUERYRESULT = "";
    if (!query_.empty()) view_.setQuery(query_);
}

ViewFeed& ViewFeed::order(std::string sortString) {
    orders_.emplace_back(std::move(sortString));
    return *this;
}

ViewFeed& ViewFeed::order(const db::Key& key, bool reversed) {
    orders_.emplace_back(KeyOrder{&key, reversed});
    return *this;
}

void ViewFeed::start(const Report* report) {
    if (report && !orders_.empty()) {
        size_t i = report->order >= 0 && static_cast<size_t>(report->order) < orders_.size()
                       ? static_cast<size_t>(report->order)
                       : 0;
        if (const auto* s = std::get_if<std::string>(&orders_[i]))
            view_.setOrder(*s);
        else
            view_.setOrder(*std::get<KeyOrder>(orders_[i]).key, std::get<KeyOrder>(orders_[i]).reversed);
    }
    rows_.clear();
    at_ = 0;
    last_ = {};
    ended_ = false;
    read_ = 0;
    total_ = view_.count();
}

bool ViewFeed::next() {
    if (at_ >= rows_.size()) {
        if (ended_) return false;
        rows_ = view_.page(chunk, last_);
        at_ = 0;
        if (rows_.size() < chunk) ended_ = true;
        if (rows_.empty()) return false;
        last_ = rows_.back().position;
    }
    view_.load(rows_[at_++]);
    ++read_;
    return true;
}

RowFeed ViewFeed::feed(const Report* report) {
    RowFeed f;
    f.start = [this, report] { start(report); };
    f.next = [this] { return next(); };
    f.fraction = [this] {
        return total_ > 0 ? static_cast<double>(read_) / static_cast<double>(total_) : 1.0;
    };
    return f;
}

}  // namespace dh::report
