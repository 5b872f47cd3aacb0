// KNJIZIMALFAKTURU: the shop invoice posting as the shop-invoice windows and
// the group posting call it (shop_posting*.cpp). The shop-invoice list's
// posting button calls it by name, which posts (mode 0).
#include "datalib/runtime/exports.h"
#include "modules/invoicing/posting/shop_posting.h"

namespace dh::billbook {

uint8_t KNJIZIMALFAKTURU(uint8_t mode) { return posting::PostShopInvoice(mode); }

}  // namespace dh::billbook

namespace {
[[maybe_unused]] const bool registered =
    dh::datalib::registerProcedure("billbook", "KNJIZIMALFAKTURU", [] { dh::billbook::KNJIZIMALFAKTURU(0); });
}  // namespace
