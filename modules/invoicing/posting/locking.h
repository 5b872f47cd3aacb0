// The locking of posted invoices: one dialog per kind of document. The user
// sees the warehouse the calling list has current and types a first and a
// last document number; "&OK" turns every posted document (state 1) of that
// warehouse whose number lies in the range, both ends included and of every
// kind letter, into a locked one (state 2) by one UPDATE. Entered and locked
// documents are left alone. A failure shows the server's code, "# " and its
// message; the dialog closes either way. The dialog is the goods library's
// lock window of posted documents (modules/goods/posted_lock.h).
#pragma once
#include <string>

namespace dh::billbook {

struct InvoiceLock {
    std::string procedure;  // window and position key
    std::string caption;
    std::string table;      // "FAKTURE", "IRACUNI"
    bool shop = false;      // warehouse "1" + the shop's code (PRO buffer) instead of MAG:SIFRA
};

// Runs the lock dialog in the running thread.
void RunInvoiceLock(const InvoiceLock& lock);

// The three exported dialogs.
void ZakljucajFAK();   // wholesale invoices of the warehouse in MAG:SIFRA
void ZakljucajFAKM();  // shop invoices of the shop in PRO:SIFRA (warehouse "1" + two digits)
void ZakljucajIRN();   // internal invoices of the warehouse in MAG:SIFRA

}  // namespace dh::billbook
