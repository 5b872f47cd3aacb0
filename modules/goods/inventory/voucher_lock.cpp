// The lock window of posted vouchers. See voucher_lock.h.
#include "modules/goods/inventory/voucher_lock.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/posted_lock.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

namespace {

// The warehouse as typed (MAGACINI buffer) and the period in the shared
// ODDATUMA and DODATUMA.
class LockWindow : public PostedLockWindow {
public:
    explicit LockWindow(const VoucherLock& lock)
        : PostedLockWindow(lock.procedure, lock.caption,
                           {lock.table, "PROKNJ", lock.warehouseColumn, "DATUM", lock.kindCondition}) {
        AddEntry("MAGACIN:", dh::ui::Binding::of(MAG.SIFRA), "@N03");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        AddEntry("Od datuma", BindGlobal(ODDATUMA), "@d6");
        AddEntry("do datuma", BindGlobal(DODATUMA), "@d6");
        AddButtons();
    }

private:
    dh::db::Params Bounds() const override {
        return {NumericCode(MAG.SIFRA.clipped(), 3), int64_t{ODDATUMA.get()}, int64_t{DODATUMA.get()}};
    }
};

}  // namespace

void RunVoucherLock(const VoucherLock& lock) {
    dh::db::OpenTables open(ACCESS_MAGACINI);
    if (open.MakeUsable() != 0) return;
    LockWindow w(lock);
    Library().Run(w);
}

}  // namespace dh::goodsrow
