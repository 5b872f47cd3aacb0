// VidiStavkeNalROB: the read-only window "STAVKE NALOGA" of the lines of the
// goods voucher in the NALOZIR buffer, with quantities and values in and
// out (credit lines red), their totals and count, and the voucher's print.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_lines.h"
#include "modules/goods/voucher_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

void VidiStavkeNalROB() {
    dh::db::OpenTables open(ACCESS_RMPROMET, ACCESS_ARTIKLI, ACCESS_PTARIFE, ACCESS_NALOZIR);
    if (open.MakeUsable() != 0) return;
    dh::goodsrow::VoucherLinesBrowse w("VidiStavkeNalROB", "STAVKE NALOGA", false);
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, VidiStavkeNalROB);
