// KNJIZIFAKTURU: the invoice posting as the invoice windows call it. The
// posting itself belongs to the posting library, which installs it with
// SetInvoicePosting; until then a call shows the "not defined" message.
#include <mutex>

#include "modules/invoicing/billbook.h"
#include "platform/ui/window.h"

namespace dh::billbook {

namespace {
std::mutex g_postingMutex;
InvoicePosting g_posting;
}  // namespace

void SetInvoicePosting(InvoicePosting posting) {
    std::lock_guard lock(g_postingMutex);
    g_posting = std::move(posting);
}

bool InvoicePostingInstalled() {
    std::lock_guard lock(g_postingMutex);
    return static_cast<bool>(g_posting);
}

uint8_t KNJIZIFAKTURU(uint8_t mode) {
    InvoicePosting posting;
    {
        std::lock_guard lock(g_postingMutex);
        posting = g_posting;
    }
    if (posting) return posting(mode);
    dh::ui::NotDefined("KNJIZIFAKTURU");
    return 1;
}

}  // namespace dh::billbook
