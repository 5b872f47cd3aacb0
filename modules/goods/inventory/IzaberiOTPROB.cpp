// IzaberiOTPROB: the pick list "IZABERI OTPREMNICU" of the dispatch notes of
// the warehouse of the goods voucher in the NALOZIR buffer that no voucher
// has taken over yet (take-over date DATUMF 0), with the customer's name,
// by number or by customer code. Select answers completed with the note in
// the NOTP buffer; Close answers cancelled.
#include "datalib/runtime/exports.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/dispatch_note_pick.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"

void IzaberiOTPROB() { dh::goodsrow::RunDispatchNotePick("IzaberiOTPROB", NALR.MAGACIN, nullptr, dh::goodsrow::Library()); }

DH_EXPORT_PROCEDURE(goodsrow, IzaberiOTPROB);
