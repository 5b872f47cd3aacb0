// IspisSpiskaSabloniF: the print of the contract template list. It is not
// built: the call shows the "not defined" message with its name and answers
// cancelled.
#include "datalib/runtime/exports.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/ui/window.h"

namespace dh::billbook {

void IspisSpiskaSabloniF() { dh::ui::NotDefined("IspisSpiskaSabloniF"); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IspisSpiskaSabloniF);
