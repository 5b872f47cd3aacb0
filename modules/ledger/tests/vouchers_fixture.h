// The fixture of the voucher tests: the chart fixture's database, driver and
// helpers, a business year of 2024, and helpers that write vouchers, lines
// and the lock date and read them back, each in a thread of its own.
#pragma once
#include <functional>
#include <string>

#include "modules/ledger/tests/master_fixture.h"

namespace vouchertest {

struct Voucher {
    bool found = false;
    int32_t datum = 0;
    std::string opis;
    double duguje = 0, potrazuje = 0;
};

// A ledger posting with every field given (written without the table's
// checks); a blank recno is made unique.
struct Posting {
    std::string sint = "435", anal = "00012";
    int32_t datum = 0;
    double duguje = 0, potrazuje = 0, dugeur = 0, poteur = 0;
    std::string opis = "opis", vrsta = "FIN", dokument = "000017", tm = "", recno = "";
    int simbol = 0, idpdv = 0;
};
void addPosting(const Posting& p);

// Day number of a date of the test year.
int32_t day(int d, int m, int y = 2024);

void addVoucher(const std::string& dokument, int32_t datum, double duguje = 0, double potrazuje = 0,
                const std::string& vrsta = "FIN", const std::string& opis = "Nalog");
// A line written without the table's checks on its codes.
void addLine(const std::string& dokument, const std::string& sint, const std::string& anal, int32_t datum,
             double duguje, double potrazuje, int idpdv = 0, const std::string& vrsta = "FIN");
Voucher voucher(const std::string& dokument, const std::string& vrsta = "FIN");
void setLockDate(int32_t datum);
void addVatType(int tip, const std::string& naziv);
// One value of a query as text ("" when no row), run in a thread of its own.
std::string scalar(const std::string& sql);

// Runs a procedure with the voucher (kind FIN) in the NALOZI buffer.
std::function<void()> withVoucher(const std::string& dokument, std::function<void()> proc);

}  // namespace vouchertest

class VouchersTest : public MasterTest {
protected:
    void SetUp() override;
};
