// The group posting of shop invoices GrupnoKnjF: every invoice that carries
// an account and is dated within a period is posted by the shop invoice
// posting, one after the other, each in its own transaction.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/shared_globals.h"

namespace dh::billbook {

// The account the group posting selects by: three characters, one value for
// the library and the process, blank when the library loads; kept from one
// use of the dialog to the next.
extern dh::rt::FixedTextGlobal SINTETIKA;

// "GRUPNO KNJIŽENJE FAKTURA MALOPRODAJE": account and period (the period
// entries are the shared working period ODDATUMA/DODATUMA), then the run.
void GrupnoKnjF();

}  // namespace dh::billbook

namespace dh::billbook::posting {

// One invoice the group posting could not post, and why.
struct GroupFailure {
    std::string magacin, vrstaknjiz, broj;
    std::string reason;
};

// What one group posting run did.
struct GroupResult {
    int selected = 0;  // invoices of the account and period
    int posted = 0;    // committed
    std::vector<GroupFailure> failures;
    bool cancelled = false;  // stopped by the user between two invoices
};

// Posts (mode 0) every FAKTURE row whose account is `konto` (trailing
// blanks not significant) and whose date lies in [from, to], in key order
// (warehouse, kind, number), each through KNJIZIMALFAKTURU with its row in
// the FAKTURE buffer. `next` is asked before each invoice with the number
// done and the number selected; false stops the run there: what was posted
// stays posted. A failed posting is collected with its reason and the run
// goes on. The posting's tables are held open for the whole run.
GroupResult PostShopInvoices(std::string_view konto, int32_t from, int32_t to,
                             const std::function<bool(int done, int total)>& next);

// The text shown after a run with failures or a cancel (empty: nothing to
// show).
std::string GroupReport(const GroupResult& r);

}  // namespace dh::billbook::posting
