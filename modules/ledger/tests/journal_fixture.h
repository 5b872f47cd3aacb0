// The fixture of the card, journal and entrepreneurs' book tests: the
// voucher fixture's database (business year 2024) and a posting written
// with every field given.
#pragma once
#include <string>
#include <vector>

#include "platform/report/page.h"

#include "modules/ledger/tests/vouchers_fixture.h"

namespace journaltest {

using Posting = vouchertest::Posting;
inline void add(const Posting& p) { vouchertest::addPosting(p); }

// Sets the working period.
void period(int32_t from, int32_t to);

// The printed lines of a report: the texts of each page that stand at one
// height, left to right, joined by " | ", the pages one after another.
std::vector<std::string> printedLines(const dh::report::Document& doc);
// The printed lines that contain `needle`.
std::vector<std::string> linesWith(const dh::report::Document& doc, const std::string& needle);

}  // namespace journaltest

class JournalTest : public VouchersTest {};
