// The fixture of the goods-voucher tests: a fresh company-year database of
// 2024 on the engine the environment chooses, the scripted driver as the
// front end, and helpers that write rows by SQL and read values back.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/engine.h"
#include "platform/report/page.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace vouchertest {

// Day number of a date of 2024.
int32_t day(int d, int m, int y = 2024);

// Runs f in a thread of its own (its own buffers and connection).
void inThread(const std::function<void()>& f);

// The scripted driver that also keeps the text of the last report it is
// handed.
class Driver : public dh::ui::ScriptedDriver {
public:
    void deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) override {
        text_.clear();
        for (const auto& p : document.pages) text_ += dh::report::dumpPage(p, true);
        ScriptedDriver::deliver(document, choice);
    }
    const std::string& lastReportText() const { return text_; }

private:
    std::string text_;
};

}  // namespace vouchertest

class GoodsVoucherTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void addWarehouse(const std::string& sifra, const std::string& naziv, const std::string& sint = "",
                      const std::string& anal = "");
    void addArticle(const std::string& mag, const std::string& art, const std::string& naziv,
                    const std::string& tarifa = "", double cena = 0, const std::string& barcode = "");
    void addTariff(const std::string& tarifa, double stopa);
    void setLockDate(int32_t datum);
    void addSynthetic(const std::string& sint, const std::string& naziv = "konto");
    // A voucher header of kind "K" (or `kind`); `transfer` the destination
    // warehouse's number.
    void addVoucher(const std::string& mag, const std::string& broj, int32_t datum, const std::string& opis,
                    int proknj = 0, int transfer = 0, const std::string& kind = "K");
    // A stock line: side "D" receipt or "P" issue, quantity and value.
    void addLine(const std::string& mag, const std::string& broj, const std::string& art, const std::string& dugpot,
                 double qty, double value, const std::string& tm = "000000", const std::string& kind = "K");
    // A contra line entered by hand.
    void addContra(const std::string& mag, const std::string& broj, const std::string& sint,
                   const std::string& anal, double duguje, double potrazuje, const std::string& opis = "rucno",
                   const std::string& tm = "000000");
    // A procedure run with the voucher in the NALOZIR buffer and its
    // warehouse in the MAGACINI buffer.
    static std::function<void()> withVoucher(const std::string& mag, const std::string& broj,
                                             std::function<void()> proc, const std::string& kind = "K");

    // A procedure run with the warehouse `mag` in the MAGACINI buffer.
    static std::function<void()> inWarehouse(const std::string& mag, std::function<void()> proc);

    vouchertest::Driver driver;
};
