// The unposting of a shop invoice and the call of its posting. See
// shop_form.h.
#include "modules/invoicing/shop/shop_form.h"

#include <cctype>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook::shop {

namespace {

// One removal statement with the tag its messages show.
struct Removal {
    db::FileManager* table;
    const char* tag;
    std::string sql;
    db::Params params;
};

// The failure of a step: the statement's own message (when it was a
// statement), then the transaction error; the caller rolls back.
void ShowFailure(const std::string& server, const std::string& runtime, const char* tag) {
    if (tag) dh::ui::Message(server + tag + runtime);
    dh::ui::Refuse("Transaction Error - " + runtime + " #00 " + server);
}

}  // namespace

int TillOf(const std::string& kind) {
    return kind.size() == 1 && std::isdigit(static_cast<unsigned char>(kind[0])) ? kind[0] - '0' : 0;
}

std::string ShopLogKey() {
    return dh::datalib::YlogDocumentKey("P", FAK.MAGACIN.clipped(), FAK.VRSTAKNJIZ.clipped(), FAK.BROJ.clipped());
}

bool UnpostShopInvoice(int logAction, const std::function<int()>& saveHeader) {
    const std::string mag = FAK.MAGACIN.clipped(), kind = FAK.VRSTAKNJIZ.clipped(), broj = FAK.BROJ.clipped();
    const std::string five = invoice::Digits(broj, 5);
    const std::string shop = rt::sub(mag, 2, 2);
    // The till's partner symbol: 120 plus the till number (a storno "I"
    // counts as 0).
    const int till = TillOf(kind);
    const std::vector<Removal> removals = {
        {ACCESS_SKPROMET.get(), " #SK ",
         "DELETE FROM SKPROMET WHERE NALOG = ? AND SUBSTR(VEZA, 7, 3) = ? AND (SIMBOL = 120 OR SIMBOL = ?)",
         {"F" + broj, mag, static_cast<int64_t>(120 + till)}},
        {ACCESS_DSKPROM.get(), " #DSK ", "DELETE FROM DSKPROM WHERE OZNAKA = ? AND (DBROJ = ? OR DBROJ = ?)",
         {FAK.VAL.clipped(), "M" + shop + rt::sub(five, 2, 4), kind + shop + rt::sub(five, 2, 4)}},
        {ACCESS_RMPROMET.get(), " #RM ", "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
         {mag, kind, broj}},
        {ACCESS_PRPROMET.get(), " #PRP ", "DELETE FROM PRPROMET WHERE VRSTAVEZE = 'F' AND VEZA = ?",
         {"0" + broj + MAG.SIFRA.clipped()}},
    };
    db::Transaction tx({ACCESS_SKPROMET.get(), ACCESS_DSKPROM.get(), ACCESS_RMPROMET.get(), ACCESS_PRPROMET.get(),
                        ACCESS_PDVEVID.get(), ACCESS_GKPROMET.get(), ACCESS_FAKTURE.get(), ACCESS_YLOG.get()},
                       1000);
    if (!tx) {
        ShowFailure(tx.EngineMessage(), "", nullptr);
        return false;
    }
    auto run = [&](const Removal& r) {
        try {
            db::Execute(*r.table, r.sql, r.params);
            return true;
        } catch (const db::DbError& e) {
            tx.Rollback();
            ShowFailure(e.message, e.code, r.tag);
            return false;
        }
    };
    for (const Removal& r : removals)
        if (!run(r)) return false;
    // The VAT book row of the invoice, read by its key and deleted.
    PDV.clear();
    PDV.DOKUMENT = "M" + shop + kind + five;
    if (ACCESS_PDVEVID->TryFetch(PDV.PO_DOKUM) == 0 && ACCESS_PDVEVID->TryDelete() != 0) {
        const db::FileError e = ACCESS_PDVEVID->LastError();
        tx.Rollback();
        ShowFailure(e.driverMessage, e.text, nullptr);
        return false;
    }
    if (!run({ACCESS_GKPROMET.get(), " #GK ", "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
              {"M" + shop, kind + five}}))
        return false;
    // The log row is kept with the rest; like every change-log writer the
    // unposting does not depend on it.
    dh::datalib::WriteYLOG(ShopLogKey(), logAction);
    if (saveHeader() != 0) {
        const db::FileError e = ACCESS_FAKTURE->LastError();
        tx.Rollback();
        ShowFailure(e.driverMessage, e.text, nullptr);
        return false;
    }
    if (!tx.Commit()) {
        ShowFailure(tx.EngineMessage(), "", nullptr);
        return false;
    }
    return true;
}

uint8_t CallShopPosting(uint8_t mode) {
    return dh::partnerbook::CallExported("KNJIZIMALFAKTURU", mode) == dh::ui::RequestCompleted ? 0 : 1;
}

}  // namespace dh::billbook::shop
