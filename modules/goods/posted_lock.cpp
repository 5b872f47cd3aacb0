// The lock window of posted documents. See posted_lock.h.
#include "modules/goods/posted_lock.h"

#include "datalib/tables/goods/warehouses.h"
#include "platform/ui/frontend.h"

namespace dh::goodsrow {

PostedLockWindow::PostedLockWindow(std::string procedure, std::string caption, PostedLock lock)
    : WindowManager(std::move(procedure), std::move(caption)), lock_(std::move(lock)) {}

void PostedLockWindow::AddButtons() {
    ok_ = AddButton("&OK");
    C(ok_).isDefault = true;
    cancel_ = AddButton("&Cancel");
}

void PostedLockWindow::TakeAccepted(int control) {
    if (control == cancel_) return Close(dh::ui::RequestCancelled);
    if (control != ok_) return;
    Lock();
    Close(dh::ui::RequestCompleted);
}

void PostedLockWindow::Lock() {
    const std::string& state = lock_.stateColumn;
    const std::string& range = lock_.rangeColumn;
    const std::string sql = "UPDATE " + lock_.table + " SET " + state + " = 2 WHERE " + state + " = 1 AND " +
                            lock_.warehouseColumn + " = ? AND " + range + " >= ? AND " + range + " <= ?" +
                            lock_.condition;
    if (ACCESS_MAGACINI->Sql(sql, Bounds()) == 0) return;
    const auto& e = ACCESS_MAGACINI->LastError();
    dh::ui::Refuse(e.driverCode + "# " + e.driverMessage);
}

}  // namespace dh::goodsrow
