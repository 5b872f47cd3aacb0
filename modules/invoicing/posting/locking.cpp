// The lock dialog of posted invoices. See locking.h.
#include "modules/invoicing/posting/locking.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/shop/shop_register.h"
#include "modules/goods/posted_lock.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"

namespace dh::billbook {

namespace {

// A code typed or stored as text, taken as a number (0 when it is none).
long long CodeNumber(std::string_view code) {
    std::string t(code);
    t.erase(0, t.find_first_not_of(' '));
    long long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The warehouse as the calling list has it, read-only, and the range of
// numbers typed, both written as the stored codes are (3 and 5 digits).
class LockWindow : public dh::goodsrow::PostedLockWindow {
public:
    LockWindow(const InvoiceLock& lock, std::string warehouse)
        : PostedLockWindow(lock.procedure, lock.caption, {lock.table, "PROKNJIZENO", "MAGACIN", "BROJ", ""}),
          shop_(lock.shop),
          warehouse_(std::move(warehouse)) {
        C(AddString(dh::ui::Binding::of(MAG.SIFRA), "@N03")).readOnly = true;
        C(AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30")).readOnly = true;
        AddEntry("Od broja", dh::ui::Binding::of(from_, "ODBROJA"), "@n05");
        AddEntry("do broja", dh::ui::Binding::of(to_, "DOBROJA"), "@n05");
        AddButtons();
    }

private:
    dh::db::Params Bounds() const override {
        const std::string warehouse =
            dh::rt::zeroPad(CodeNumber(shop_ ? std::string_view(warehouse_) : MAG.SIFRA.clipped()), 3);
        return {warehouse, dh::rt::zeroPad(from_, 5), dh::rt::zeroPad(to_, 5)};
    }

    bool shop_;
    std::string warehouse_;
    long from_ = 0, to_ = 0;
};

}  // namespace

void RunInvoiceLock(const InvoiceLock& lock) {
    dh::db::OpenTables open(ACCESS_MAGACINI);
    if (open.MakeUsable() != 0) return;
    std::string warehouse;
    if (lock.shop) {
        dh::db::OpenTables shops(ACCESS_PRODAV);
        warehouse = "1" + dh::rt::zeroPad(CodeNumber(PRO.SIFRA.clipped()) % 100, 2);
    }
    LockWindow w(lock, warehouse);
    Library().Run(w);
}

}  // namespace dh::billbook
