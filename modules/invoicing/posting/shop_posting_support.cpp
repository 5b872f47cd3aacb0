// Routines the shop invoice posting's steps share. See
// shop_posting_support.h.
#include "modules/invoicing/posting/shop_posting_support.h"

#include <cctype>

#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/till/receipts.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook::posting {

int64_t NumberOf(std::string_view text) {
    const std::string t = rt::trim(text);
    if (t.empty() || t.size() > 18) return 0;
    int64_t v = 0;
    for (char c : t) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

void InsertPartnerRow(ShopRun& s, const PartnerRow& r) {
    s.run.Exec(*ACCESS_SKPROMET,
               "INSERT INTO SKPROMET (LASTUSER, SINTETIKA, ANALITIKA, NALOG, VRSTAVEZE, VEZA, DATUM, VALUTA, SIMBOL, "
               "OPIS, DUGPOT, IZNOS, RECNO, DUGUJE, POTRAZUJE, SIFRAMAG, DEVIZNO, OBRKURS, DUGEUR, POTEUR, ZMAG, "
               "ZARTIKAL, TM) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, '', '', ?)",
               {r.sintetika, r.analitika, r.nalog, r.vrstaveze, r.veza, static_cast<int64_t>(r.datum),
                static_cast<int64_t>(r.valuta), static_cast<int64_t>(r.simbol), rt::sub(r.opis, 1, 15), r.dugpot,
                rt::roundPlaces(r.iznos, 2), s.run.rows.Next(), rt::roundPlaces(r.duguje, 2),
                rt::roundPlaces(r.potrazuje, 2), static_cast<int64_t>(r.devizno), r.obrkurs, r.dugeur, r.poteur,
                r.tm});
}

bool ShopReceipt(ShopRun& s) {
    if (s.receipt < 0) {
        NALK.clear();
        NALK.SHPRO = s.shop;
        NALK.IDKASE = static_cast<int>(s.Till());
        NALK.BROJFI = static_cast<long long>(s.Receipt());
        s.receipt = ACCESS_NALKASE->TryFetch(NALK.PO_SHPRO) == 0 ? 1 : 0;
    }
    return s.receipt == 1;
}

void ShowVatNotRecorded() { dh::ui::Message("PDV po ovoj fakturi nije evidentiran."); }

}  // namespace dh::billbook::posting
