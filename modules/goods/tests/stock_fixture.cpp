// The fixture of the stock-list tests. See stock_fixture.h.
#include "modules/goods/tests/stock_fixture.h"

#include "datalib/tables/stock/vouchers.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

void StockTest::SetUp() {
    GoodsTest::SetUp();
    goodstest::inThread([] {
        dh::db::OpenTables open(ACCESS_RMPROMET);
        ACCESS_RMPROMET->MakeUsable();
    });
}

void StockTest::line(const char* mag, const char* code, int day, double in, double out, double debit, double credit,
                     const char* side) {
    execSql("INSERT INTO RMPROMET (SIFRAMAG, ARTIKAL, VRSTAKNJIZ, NALOG, DATUM, DUGPOT, RECNO, ULAZ, IZLAZ, DUGUJE,"
            " POTRAZUJE, LASTUSER, SIMBOL, GRUPA) VALUES (?, ?, 'K', '1', ?, ?, ?, ?, ?, ?, ?, 0, 0, 0)",
            {std::string(mag), std::string(code), int64_t{day}, std::string(side), std::to_string(++recno_), in, out,
             debit, credit});
}

std::string StockTest::marked(dh::ui::WindowView& w) {
    std::string out;
    for (const auto& r : w.list().rows) {
        out += dh::rt::clip(r.cells[0]);
        if (r.colors.text == dh::ui::kRed) out += "*";
        if (r.colors.text == dh::ui::kGrey) out += "~";
        if (!r.icons.empty() && r.icons.back() == "~MARK.ICO") out += "!";
        out += " ";
    }
    return out;
}

std::string StockTest::v(dh::ui::WindowView& w, const char* name) { return dh::rt::trim(w.value(name)); }

std::string StockTest::lastReport() const {
    return driver.reports.empty() ? std::string() : goodstest::reportText(driver.reports.back());
}
