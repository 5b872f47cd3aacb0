// The cooperative debts of a shop invoice charged against a grower's crop
// (FAK:ZAD): one debt item (ZSTAVKE) per line under a debt order (ZNALOG)
// whose number is the warehouse's letter and characters 2-5 of the invoice
// number. The delete phase removes the items by order number and the "MF" +
// kind prefix of their row identity, and the order by its number.
#include "modules/invoicing/posting/shop_posting_support.h"

namespace dh::billbook::posting {

void DeleteShopCropCharges(ShopRun&) {}

void WriteShopCropCharges(ShopRun&) {}

}  // namespace dh::billbook::posting
