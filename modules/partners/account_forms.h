// The chart-of-accounts forms of the general ledger as the partner library
// shows them: the same form with its Help button hidden. Internal to the
// partner library's account windows.
#pragma once
#include "modules/ledger/ledger_windows.h"

namespace dh::partnerbook {

template <class LedgerFormClass>
class AccountForm : public LedgerFormClass {
public:
    using LedgerFormClass::LedgerFormClass;
    int Init() override {
        const int rc = LedgerFormClass::Init();
        if (rc == 0) this->Hide(this->HelpButton);
        return rc;
    }
};

}  // namespace dh::partnerbook
