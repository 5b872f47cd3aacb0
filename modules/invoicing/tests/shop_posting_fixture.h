// What the shop invoice posting tests share: the posting fixture with
// warehouse 001 at actual prices and its posting accounts, the shop 001
// (takings 243, sub-account 1), the ledger account 204/00010 of the partner
// account 202, VAT record type 1 (output VAT 471 and 470), the buyer 00007,
// articles A1 (tariff 002) and A2 (001), and the example invoice: till 2,
// receipt 45 of 10 March 2024, lines A1 2 x 100 less 10 %, A2 1 x 50 and the
// service %USL 30, with its fiscal receipt (cash 100, card 207).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modules/invoicing/tests/posting_fixture.h"

namespace shoptest {

using posttest::day;

// Every row a query gives, its columns joined by "|" (reals with two
// decimals), sorted.
std::vector<std::string> rows(const std::string& sql, const dh::db::Params& params = {});

// The tables a shop posting writes, with the change log.
std::vector<std::string> postedTables();

// Variants of the example invoice.
struct ExampleOptions {
    std::string mag = "001", kind = "2", broj = "00045";
    std::string izjava, poruka;
    int32_t datum = day(10, 3);
    bool receipt = true;   // its fiscal receipt exists
    int quantitySign = 1;  // -1: a storno invoice's negative lines
    bool grower = false;   // charged against the crop 002/K1
};
void addExampleInvoice(const ExampleOptions& o = {});

}  // namespace shoptest

class ShopPostingTest : public PostingTest {
protected:
    void SetUp() override;

    // Runs KNJIZIMALFAKTURU in `mode` on invoice mag/kind/broj as the shop
    // invoice list calls it, answering its messages from `s`.
    int post(dh::ui::Script& s, int mode = 0, const std::string& kind = "2", const std::string& mag = "001",
             const std::string& broj = "00045");
    // The same, expecting no message.
    int post(int mode = 0, const std::string& kind = "2", const std::string& mag = "001",
             const std::string& broj = "00045");
};
