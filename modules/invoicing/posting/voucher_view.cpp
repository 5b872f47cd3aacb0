// The ledger voucher view of a posted document. See voucher_view.h.
#include "modules/invoicing/posting/voucher_view.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/invoicing/billbook.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"

namespace dh::billbook {

std::string DocumentNumber5(std::string_view number) {
    std::string t(number);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos) return t;
    return dh::rt::zeroPad(std::stoll(t), 5);
}

void RunVoucherView(const std::string& procedure, const std::string& kind, const std::string& number) {
    dh::db::OpenTables open(RELATE_GKPROMET, ACCESS_NALOZI, RELATE_ANALITIK);
    NAL.clear();
    NAL.VRSTA = kind;
    NAL.DOKUMENT = number;
    dh::ledger::RunPostedVoucherView(procedure, Library(), "billbook");
}

}  // namespace dh::billbook
