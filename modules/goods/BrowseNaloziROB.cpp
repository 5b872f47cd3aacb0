// BrowseNaloziROB: the goods vouchers (kind "K") of one warehouse, chosen in
// a drop list of the warehouses the user may work with. From it the user
// keeps the voucher headers (UpdateNALOZIR), enters the lines, looks at
// them, posts the voucher to the general ledger, looks at its ledger
// voucher, prints the lines and locks posted vouchers. A voucher dated
// before the posting lock date is grey and can be neither entered nor
// posted; a restricted user cannot touch a locked one; a transfer's
// counterpart voucher ("#") is posted only with its source voucher.
#include "datalib/runtime/exports.h"
#include "modules/goods/voucher_list.h"
#include "modules/goods/voucher_procedures.h"

void BrowseNaloziROB() {
    dh::goodsrow::RunVoucherList({"BrowseNaloziROB", "ROBNO KNJIGOVODSTVO - NALOZI", "K", UpdateNALOZIR,
                                  "BrowseRMPROMETByRMP:PO_NALOGU_GR", "VidiStavkeNalROB", "IspisStavkiNalROB",
                                  "ZakljucajROB", false});
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseNaloziROB);
