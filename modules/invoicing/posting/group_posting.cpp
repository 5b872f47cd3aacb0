// The run of the group posting of shop invoices. See group_posting.h.
//
// The invoices are chosen by one statement (account and period) rather than
// by reading the whole invoice table on the client, and each is read again
// by its key just before its posting, so that the posting works on the row
// as it stands then.
#include "modules/invoicing/posting/group_posting.h"

#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/posting/shop_posting.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"

namespace dh::billbook {
dh::rt::FixedTextGlobal SINTETIKA("SINTETIKA", 3);
}  // namespace dh::billbook

namespace dh::billbook::posting {

GroupResult PostShopInvoices(std::string_view konto, int32_t from, int32_t to,
                             const std::function<bool(int done, int total)>& next) {
    GroupResult r;
    // The posting's tables stay open for the whole run.
    const auto open = OpenShopPostingTables();
    if (open->MakeUsable() != 0) return r;
    struct Key {
        std::string mag, kind, broj;
    };
    std::vector<Key> keys;
    if (ACCESS_FAKTURE->Sql("SELECT * FROM FAKTURE WHERE KONTO = ? AND DATUM >= ? AND DATUM <= ? "
                            "ORDER BY MAGACIN, VRSTAKNJIZ, BROJ",
                            {rt::clip(konto), static_cast<int64_t>(from), static_cast<int64_t>(to)}) == 0)
        while (ACCESS_FAKTURE->TryNext() == 0)
            keys.push_back({FAK.MAGACIN.text(), FAK.VRSTAKNJIZ.text(), FAK.BROJ.text()});
    r.selected = static_cast<int>(keys.size());
    int done = 0;
    for (const Key& k : keys) {
        if (next && !next(done, r.selected)) {
            r.cancelled = true;
            break;
        }
        ++done;
        FAK.clear();
        FAK.MAGACIN = k.mag;
        FAK.VRSTAKNJIZ = k.kind;
        FAK.BROJ = k.broj;
        if (ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU) != 0) continue;  // removed meanwhile
        if (KNJIZIMALFAKTURU(0) == 0)
            ++r.posted;
        else
            r.failures.push_back({rt::clip(k.mag), rt::clip(k.kind), rt::clip(k.broj), ShopPostingFailure()});
    }
    if (next && !r.cancelled) next(done, r.selected);
    return r;
}

std::string GroupReport(const GroupResult& r) {
    if (r.failures.empty() && !r.cancelled) return {};
    std::string text;
    if (r.cancelled)
        text = "Knjiženje je prekinuto: proknjiženo " + std::to_string(r.posted) + " od " +
               std::to_string(r.selected) + " faktura.";
    if (!r.failures.empty()) {
        if (!text.empty()) text += "|";
        text += "Nisu proknjižene fakture:";
        for (const GroupFailure& f : r.failures)
            text += "|" + f.magacin + "-" + f.vrstaknjiz + "-" + f.broj + ": " + f.reason;
    }
    return text;
}

}  // namespace dh::billbook::posting
