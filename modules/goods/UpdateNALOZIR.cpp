// UpdateNALOZIR: the form of one goods voucher header (NALOZIR, kind "K")
// of the warehouse the list shows. Besides the common header (see
// voucher_header.h), a number of fewer than five characters may name the
// warehouse the goods are transferred into (tab "&2) Prenos "); a number of
// five has no transfer. Deleting a voucher (refused while it has lines) also
// removes its general-ledger trace. A new voucher whose number begins with
// "-" empties the warehouse (ISPRAZNI_MAG).
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/voucher_header.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/window.h"

namespace {

using namespace dh::ui;

class GoodsVoucherForm : public dh::goodsrow::VoucherHeaderForm {
public:
    GoodsVoucherForm() : VoucherHeaderForm("UpdateNALOZIR", "K") {
        C(Number()).tip =
            "Unesite broj naloga.\nNapomena: Ako se vrsi i prenos u drugi magacin\nu broj unesite najvise 5 "
            "karaktera.\nAko praznite ceo magacin nalog pocinje sa -";
        OnTab(Sheet(), 1);
        AddPrompt("Prenos u drugi magacin");
        transfer_ = AddField("Magacin u koji se vrši prenos:", NALR.LASTUSER, "@n02B");
        EndTab();
    }
    int Init() override {
        const int rc = VoucherHeaderForm::Init();
        if (rc == 0) ShowTransfer();
        return rc;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (!VoucherHeaderForm::CheckField(entry, finalPass)) return false;
        if (entry == Number()) ShowTransfer();
        return true;
    }

private:
    // A counterpart number keeps four characters of the number: a number of
    // five has no transfer.
    void ShowTransfer() {
        const bool five = NALR.BROJ.clipped().size() >= 5;
        if (five) NALR.LASTUSER = 0;
        Hide(transfer_, five);
    }

    int transfer_ = 0;
};

}  // namespace

void UpdateNALOZIR() {
    const int request = GLOBALREQUEST;
    dh::db::OpenTables open(RELATE_NALOZIR, ACCESS_MAGACINI);
    GoodsVoucherForm f;
    dh::goodsrow::RunVoucherHeader(f, request);
    if (GLOBALRESPONSE == RequestCompleted && request == InsertRecord &&
        NALR.BROJ.clipped().rfind('-', 0) == 0) {
        CallProcedure(dh::partnerbook::Exported("ISPRAZNI_MAG"));
        GLOBALRESPONSE = RequestCompleted;
    }
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateNALOZIR);
