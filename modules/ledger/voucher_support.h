// What the voucher windows of the ledger share: the posting lock test and its
// message, the balance of a voucher header, the row colours and icons of the
// voucher lists, the budget-user switch, the identifier of a line entered by
// hand, and the list of a voucher's posting lines that the posting list and
// the read-only line view are built on.
//
// The caller must hold: the running thread's record buffers (NAL, GKP ...)
// and, for the lists, the voucher in the NALOZI buffer.
#pragma once
#include <cstdint>
#include <string>

#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "platform/ui/browse.h"

namespace dh::ledger {

// "ZABRANJENO JE KNJIŽENJE PRE " followed by the lock date ZKDATUM.
std::string LockMessage();
// True when a date lies before the posting lock date ZKDATUM.
bool BeforeLockDate(int32_t date);
// The error beep and the lock message.
void RefuseLocked();

// The checks of a voucher's date as it is typed: outside the business year
// ("Godina datuma i radna godina nisu iste!") or before the lock date (the
// lock message) it is refused; a date in the future is only warned about
// ("Uneti datum je u budućnosti!"). Returns false when refused.
bool CheckVoucherDate(int32_t date);

// True when the company is a budget user: BUDZET in upper case, trailing
// blanks ignored, equals "DA".
bool IsBudgetUser();

// NAL:DUGUJE - NAL:POTRAZUJE of the header in the buffer, two decimals.
double SaldoNaloga();

// Colours and icon of a voucher row (header in the NAL buffer): red when the
// balance rounded to 0.01 is not zero, otherwise grey when withLock and the
// voucher is dated before the lock date; the icon "DELETE.ICO" when the two
// totals differ at all, else "MARK.ICO".
void StyleVoucherRow(dh::ui::ListRow& row, int iconColumn, bool withLock);

// The identifier of a line entered by hand: today's day number (5 digits),
// the clock in hundredths (7 digits), a random number 1..999 (3 digits) and
// the first ten characters of the user's name.
std::string NewLineRecno();

// True when the synthetic account keeps a sub-ledger: its SIN:MODEL flag, or
// for a flag of 0 one of the accounts 132, 133, 134, 120 and 101.
bool IsSubLedgerLine(int model, const std::string& sintetika);

// The lines of the voucher in the NALOZI buffer with their account names, the
// header shown above them and the line count, debit, credit and balance
// totals below. The posting list and the line view derive from it.
class VoucherLines : public dh::ui::Browse {
public:
    VoucherLines(std::string procedure);

    void TakeFilled() override;
    void BeforeDisplay() override;
    int Init() override;
    // True once the window has opened (its tables were opened).
    bool Opened() const { return started_; }

    long UKSTAVKI = 0;
    double UKDUGUJE = 0;
    double UKPOTRAZUJE = 0;
    double SALDONALOGA = 0;

protected:
    double sumDebit_ = 0, sumCredit_ = 0;
    bool started_ = false;
};

}  // namespace dh::ledger

namespace dh::ui {
class Library;
}

namespace dh::ledger {

// The read-only view of the ledger voucher a posting wrote, for the voucher
// in the NALOZI buffer ("STAVKE NALOGA"): the header, every line with its
// account name, the number of lines, the debit and credit totals over all
// lines (two places) and the balance; "&ISPIS" prints the voucher through
// the given module's report windows. The goods vouchers' and the invoices'
// views are this window.
class PostedVoucherView : public dh::ui::Browse {
public:
    PostedVoucherView(std::string procedure, dh::ui::Library& library, std::string listFormats);
    void TakeTotals() override;

    double UKDUGUJE = 0, UKPOTRAZUJE = 0, SALDONALOGA = 0;
    long UKSTAVKI = 0;

private:
    dh::ui::Library& library_;
};

// Opens that view for the voucher whose VRSTA and DOKUMENT the NALOZI buffer
// holds (NALOZI, GKPROMET and ANALITIK open). A voucher that does not exist
// opens no window: "Izabrani nalog nepostoji u glavnoj knjizi!" and the
// response cancelled.
void RunPostedVoucherView(std::string procedure, dh::ui::Library& library, std::string listFormats);

}  // namespace dh::ledger

namespace dh::report {
class ReportUi;
}

namespace dh::ledger {

// Prints the voucher in the NALOZI buffer through the given report windows
// (IspisNaloga passes the window engine's): its lines in key order, filtered
// by a non-blank QUERYRESULT, which is then cleared. Leaves the answer in
// GLOBALRESPONSE and returns it. The caller holds GKPROMET, ANALITIK and
// NALOZI open.
int PrintVoucher(dh::report::ReportUi& ui);

}  // namespace dh::ledger
