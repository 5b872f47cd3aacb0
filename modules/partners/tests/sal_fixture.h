// The fixture of the sub-ledger voucher tests: a fresh company-year database
// of 2024 on the engine the environment chooses, the scripted driver as the
// front end, and helpers that write rows by SQL and read values back.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/db/engine.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace saltest {

// Day number of a date of 2024.
int32_t day(int d, int m, int y = 2024);

// Runs f in a thread of its own (its own buffers and connection).
void inThread(const std::function<void()>& f);

}  // namespace saltest

class SalTest : public dh::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs a statement on the test's connection (every table of the tests
    // exists once the fixture is set up).
    void exec(const std::string& sql, const dh::db::Params& params = {});
    // The first value of a query as text ("" when no row or NULL).
    std::string scalar(const std::string& sql, const dh::db::Params& params = {});
    double number(const std::string& sql, const dh::db::Params& params = {});

    void addVoucher(const std::string& broj, int32_t datum, const std::string& opis = "Nalog", int proknj = 0);
    // One entry of a voucher on a sub-ledger account: side "D" or "P".
    void addEntry(const std::string& broj, const std::string& sint, const std::string& anal, int32_t datum,
                  const std::string& dugpot, double iznos, double eur = 0);
    void addContraLine(const std::string& broj, const std::string& sint, const std::string& anal, double duguje,
                       double potrazuje, const std::string& recno);
    void addSynthetic(const std::string& sint, const std::string& naziv, int model = 0);
    void addAnalytic(const std::string& sint, const std::string& anal, const std::string& naziv);
    void addCostCentre(const std::string& tm, const std::string& naziv);
    void addPartner(const std::string& anal, const std::string& naziv);
    void setLockDate(int32_t datum);
    // Makes every `op` ("INSERT", "UPDATE", "DELETE") on `table` fail in the
    // database until removeFailure().
    void injectFailure(const std::string& table, const std::string& op);
    void removeFailure();

    // A procedure run with the voucher `broj` in the NALOZIS buffer.
    static std::function<void()> withVoucher(const std::string& broj, std::function<void()> proc);

    dh::ui::ScriptedDriver driver;

private:
    std::string injected_;
};
