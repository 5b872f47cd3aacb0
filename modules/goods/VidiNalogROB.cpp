// VidiNalogROB: the general-ledger voucher that the posting made for the
// goods voucher in the NALOZIR buffer, read-only: its header, every ledger
// line with the account name, the number of lines, the debit and credit
// totals and the balance; "&ISPIS" prints it. A voucher never posted has no
// ledger voucher: the user is told and no window opens.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void VidiNalogROB() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_NALOZIR, ACCESS_NALOZI, RELATE_ANALITIK);
    const auto v = dh::goodsrow::VoucherKey::FromBuffer();
    NAL.clear();
    NAL.VRSTA = v.mag;
    NAL.DOKUMENT = v.kind + v.broj;
    dh::ledger::RunPostedVoucherView("VidiNalogROB", dh::goodsrow::Library(), "goodsrow");
}

DH_EXPORT_PROCEDURE(goodsrow, VidiNalogROB);
