// KNJIZIMALFAKTURU: the shop invoice posting as the shop-invoice windows and
// the group posting call it (shop_posting*.cpp). Called by name, it takes
// its mode from GLOBALREQUEST (the shop-invoice list's posting button leaves
// 0, the shop-invoice form's delete asks for 1) and answers in
// GLOBALRESPONSE: completed when committed, cancelled when rolled back.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/posting/shop_posting.h"
#include "platform/rt/shared_globals.h"
#include "platform/ui/window.h"

namespace dh::billbook {

uint8_t KNJIZIMALFAKTURU(uint8_t mode) { return posting::PostShopInvoice(mode); }

}  // namespace dh::billbook

namespace {
[[maybe_unused]] const bool registered = dh::datalib::registerProcedure("billbook", "KNJIZIMALFAKTURU", [] {
    const uint8_t mode = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = dh::billbook::KNJIZIMALFAKTURU(mode) == 0 ? dh::ui::RequestCompleted : dh::ui::RequestCancelled;
});
}  // namespace
