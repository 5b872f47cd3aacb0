// The registers' record form. See issuers.h.
#include "modules/invoicing/issuers/issuers.h"

namespace dh::billbook {

int RegisterForm::Init() {
    const int rc = Form::Init();
    if (HelpButton) Hide(HelpButton);
    return rc;
}

}  // namespace dh::billbook
