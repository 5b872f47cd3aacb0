// The period dialogs of the balance and due-date lists ("ODREDI PERIOD ZA
// PREGLED"): a synthetic account that keeps a sub-ledger (Sintetika) and two
// dates. Leaving the account writes it as three digits and looks it up (an
// unknown one opens the account pick list, one without a sub-ledger is
// refused); OK leaves the account's row in the SINTETIK buffer and answers 1,
// Cancel answers 2.
#pragma once
#include <string>

#include "platform/rt/shared_globals.h"
#include "platform/ui/window.h"

namespace dh::partnerbook {

struct PeriodDialogKind {
    const char* procedure;             // "OdrediPeriodS"
    bool presetAccount;                // a blank account becomes "204" at open
    bool okLooksUp;                    // OK refuses an account SINTETIK lacks
    dh::rt::LongGlobal* from;          // "Od datuma:"
    dh::rt::LongGlobal* to;            // "do datuma:"
};

// An entry's binding to a date global (a day number; an empty entry is 0).
dh::ui::Binding DayBinding(dh::rt::LongGlobal& g, std::string name);

// Runs the dialog in the caller's thread.
void RunPeriodDialog(const PeriodDialogKind& kind);

}  // namespace dh::partnerbook
