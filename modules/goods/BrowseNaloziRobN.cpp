// BrowseNaloziRobN: the price-levelling vouchers (kind "N") of one
// warehouse, with the basis of each levelling. From it the user keeps the
// voucher headers (UpdateNALNIV), enters the lines, posts the voucher to the
// general ledger, looks at its ledger voucher, prints the lines and locks
// posted vouchers, under the same lock date and rights as the goods
// vouchers.
#include "datalib/runtime/exports.h"
#include "modules/goods/voucher_list.h"
#include "modules/goods/voucher_procedures.h"

void BrowseNaloziRobN() {
    dh::goodsrow::RunVoucherList({"BrowseNaloziRobN", "ROBNO KNJIGOVODSTVO - NALOZI NIVELACIJA", "N", UpdateNALNIV,
                                  "BrowseRMPROMETNAL", "VidiStavkeNivNalROB", "IspisStavkiNivROB", "ZakljucajROBN",
                                  true});
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseNaloziRobN);
