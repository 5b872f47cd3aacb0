// KNJIZIFAKTURU: the wholesale invoice posting as the invoice windows call
// it (modules/invoicing/posting/). The invoice list's posting button calls it
// by name with mode 0.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/wholesale_run.h"

namespace dh::billbook {

uint8_t KNJIZIFAKTURU(uint8_t mode) { return posting::PostWholesaleInvoice(mode); }

}  // namespace dh::billbook

namespace {
[[maybe_unused]] const bool registered =
    dh::datalib::registerProcedure("billbook", "KNJIZIFAKTURU", [] { dh::billbook::KNJIZIFAKTURU(0); });
}  // namespace
