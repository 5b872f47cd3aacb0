// The lock window of posted vouchers. See voucher_lock.h.
#include "modules/goods/inventory/voucher_lock.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace dh::goodsrow {

namespace {

class LockWindow : public dh::ui::WindowManager {
public:
    explicit LockWindow(const VoucherLock& lock) : WindowManager(lock.procedure, lock.caption), lock_(lock) {
        AddEntry("MAGACIN:", dh::ui::Binding::of(MAG.SIFRA), "@N03");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        AddEntry("Od datuma", BindGlobal(ODDATUMA), "@d6");
        AddEntry("do datuma", BindGlobal(DODATUMA), "@d6");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        Lock();
        Close(dh::ui::RequestCompleted);
    }

private:
    void Lock() {
        const std::string warehouse = NumericCode(MAG.SIFRA.clipped(), 3);
        const std::string sql = "UPDATE " + lock_.table + " SET PROKNJ = 2 WHERE PROKNJ = 1 AND " +
                                lock_.warehouseColumn + " = ? AND DATUM >= " + std::to_string(ODDATUMA.get()) +
                                " AND DATUM <= " + std::to_string(DODATUMA.get()) + lock_.kindCondition;
        if (ACCESS_MAGACINI->Sql(sql, {warehouse}) == 0) return;
        const auto& e = ACCESS_MAGACINI->LastError();
        dh::ui::Refuse(e.driverCode + "# " + e.driverMessage);
    }

    VoucherLock lock_;
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void RunVoucherLock(const VoucherLock& lock) {
    dh::db::OpenTables open(ACCESS_MAGACINI);
    if (open.MakeUsable() != 0) return;
    LockWindow w(lock);
    Library().Run(w);
}

}  // namespace dh::goodsrow
