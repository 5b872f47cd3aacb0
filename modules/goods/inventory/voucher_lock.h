// The locking of posted vouchers, one window per kind of voucher: the user
// confirms the warehouse (the MAGACINI buffer, as the calling list left it)
// and the period (the shared ODDATUMA and DODATUMA, which stay as typed, OK
// or Cancel), and "&OK" turns every posted voucher (state 1) of that
// warehouse dated in the period, both days included, into a locked one
// (state 2) by one UPDATE. Entered and locked vouchers, and the journal
// lines, are not touched. Failures show the server's code, "# " and its
// message; the window closes either way. It is the library's lock window of
// posted documents (modules/goods/posted_lock.h), which the invoices share.
#pragma once
#include <string>

namespace dh::goodsrow {

struct VoucherLock {
    std::string procedure;  // window and position key
    std::string caption;
    std::string table;      // "NALOZIR", "INROB"
    std::string warehouseColumn;  // "MAGACIN", "SIFRA"
    std::string kindCondition;    // " AND VRSTAKNJIZ = 'N'", or empty
};

// Runs the lock window in the running thread.
void RunVoucherLock(const VoucherLock& lock);

}  // namespace dh::goodsrow
