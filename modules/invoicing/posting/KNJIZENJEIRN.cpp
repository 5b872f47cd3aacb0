// KNJIZENJEIRN: the internal invoice posting (internal_posting.h). Before
// the transaction: nothing at all in mode 0 for an invoice whose state
// holds 255, the warehouse and shop rows, and the price-change switch (the
// invoice asks for price changes and is the newest of its warehouse and
// kind, or the user confirms changing prices from an older one). After the
// commit the list of the prices it changed opens when it changed any.
#include <memory>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/tables/costing/price_change_log.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoices/internal_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/shop/shop_turnover.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/internal_posting.h"
#include "modules/invoicing/posting/voucher_view.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook {

namespace {

using posting::InternalLine;
using posting::InternalRun;
using posting::Member;
using posting::Run;

// The invoice's lines in key order (PRIR:PO_RBR).
std::vector<InternalLine> ReadLines(const InternalRun& ir) {
    std::vector<InternalLine> lines;
    PRIR.clear();
    PRIR.MAGACIN = ir.mag;
    PRIR.VRSTAKNJIZ = ir.kind;
    PRIR.BROJ = ir.broj;
    ACCESS_PRIRACUN->Set(PRIR.PO_RBR);
    while (ACCESS_PRIRACUN->TryNext() == 0) {
        if (PRIR.MAGACIN.clipped() != ir.mag || PRIR.VRSTAKNJIZ.clipped() != ir.kind || PRIR.BROJ.clipped() != ir.broj)
            break;
        lines.push_back({PRIR.ARTIKAL.clipped(), PRIR.ARTIKAL1.clipped(), PRIR.TARIFA.clipped(), PRIR.OPIS.clipped(),
                         PRIR.KOLICINA, PRIR.CENA, PRIR.CENANAMALO, PRIR.NABVREDROBE, PRIR.IZNOS_RUCA,
                         PRIR.IZNOS_POREZA, PRIR.PRODVREDROBE});
    }
    return lines;
}

// The price-change switch: on for an invoice that asks for price changes
// and is the newest of its warehouse and kind; for an older one the user
// decides (No posts everything but the prices).
bool PriceChangeSwitch(Run& run, const InternalRun& ir) {
    if (IRA.MODEL == 0) return false;
    std::string highest = "00000";
    run.Read(*ACCESS_IRACUNI, "SELECT MAX(BROJ) FROM IRACUNI WHERE VRSTAKNJIZ = ? AND MAGACIN = ?", {ir.kind, ir.mag},
             [&](const dh::db::Cursor& c) {
                 const dh::db::SqlValue v = c.value(0);
                 if (const auto* t = std::get_if<std::string>(&v)) highest = DocumentNumber5(*t);
             });
    if (ir.broj >= highest) return true;
    return dh::ui::Message("Postoje noviji računi od ovog, da li ste sigurni da želite promenu cena ?", "Promena cena",
                           dh::rt::Icon::Question, {}, dh::rt::button::No, false,
                           dh::rt::button::Yes | dh::rt::button::No) == static_cast<int>(dh::rt::button::Yes);
}

}  // namespace

uint8_t KNJIZENJEIRN(uint8_t mode) {
    InternalRun ir;
    ir.mag = IRA.MAGACIN.clipped();
    ir.kind = IRA.VRSTAKNJIZ.clipped();
    ir.broj = DocumentNumber5(IRA.BROJ.clipped());
    ir.shop = IRA.SIFRAPROD.clipped();
    ir.brojOtprem = IRA.BROJ_OTPREM.clipped();
    ir.tm = IRA.TM.clipped();
    ir.datum = IRA.DATUM_OTPREM;
    ir.voucherKind = "I" + dh::rt::sub(ir.mag, 2, 2);

    Member m;
    m.procedure = "KNJIZENJEIRN";
    m.letter = 'R';
    m.warehouse = ir.mag;
    m.kind = ir.kind;
    m.number = IRA.BROJ.clipped();
    m.stepDigits = 2;
    m.open = [] {
        auto open = std::make_unique<dh::db::OpenTables>(
            ACCESS_ANALITIK, ACCESS_ARTIKLI, ACCESS_IRPOREZI, ACCESS_YCENELOG, ACCESS_YCENENIV, ACCESS_YLOG,
            ACCESS_PRODAV, ACCESS_GKPROMET, ACCESS_RMPROMET, ACCESS_SINTETIK, ACCESS_NALOZI, ACCESS_ARTPROD,
            ACCESS_PRARTPRO, ACCESS_IRACUNI, ACCESS_PRIRACUN, ACCESS_PROMETPR, ACCESS_MAGACINI, ACCESS_FKPOREZI);
        open->MakeUsable();
        return open;
    };
    m.transactionTables = [] {
        return std::vector<dh::db::FileManager*>{ACCESS_GKPROMET.get(), ACCESS_PRARTPRO.get(), ACCESS_NALOZI.get(),
                                                 ACCESS_RMPROMET.get(), ACCESS_PROMETPR.get(), ACCESS_IRACUNI.get()};
    };
    m.logoutText = "LOGOUT";
    m.closingText = "ZAPISUJEM (GLAVNA KNJIGA)";
    m.openText = m.deleteText = m.writeText = "";  // its steps show their own phases
    m.voucherKind = ir.voucherKind;
    m.voucherNumber = ir.broj;
    m.voucherDescription = "IR:" + ir.broj + "/" + ir.mag + " " + dh::rt::zeroPad(IRA.LASTUSER % 100, 2);
    m.voucherModel = 5;
    m.voucherDate = ir.datum;
    m.voucherWrite = Member::VoucherWrite::BeforeTransactionMissing;
    m.roundedClosing = false;
    m.closingUpdateStep = 2;
    m.closingDeleteStep = 3;
    m.canonicalWarehouseAccount = false;
    m.postedStep = 1;
    m.unpostStep = 0;

    m.prepare = [&](Run& run) {
        if (run.mode == 0 && IRA.PROKNJIZENO == 255) return false;
        MAG.clear();
        MAG.SIFRA = ir.mag;
        if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.clear();
        ir.warehouseAccount = MAG.SINTETIKA.clipped();
        ir.warehouseAnalytic = MAG.ANALITIKA.clipped();
        PRO.clear();
        PRO.SIFRA = ir.shop;
        if (ACCESS_PRODAV->TryFetch(PRO.PO_SIFRI) != 0) PRO.clear();
        ir.priceChange = PriceChangeSwitch(run, ir);
        if (run.mode == 0) ir.lines = ReadLines(ir);
        return true;
    };
    m.deletes = [&](Run& run) { posting::DeleteInternalPosting(run, ir); };
    m.writes = [&](Run& run) { posting::WriteInternalPosting(run, ir); };
    m.removeLines = [&](Run& run) {
        run.Sql(*ACCESS_PRIRACUN, " #IS ", "DELETE FROM PRIRACUN WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                {ir.mag, ir.kind, IRA.BROJ.clipped()});
    };
    // Both the posted flag and its clearing are checked: an unposted
    // invoice whose flag could not be cleared would look posted without
    // any posting.
    m.setPosted = [&](Run& run, uint8_t flag) {
        IRA.PROKNJIZENO = flag;
        posting::UpdateRow(run, *ACCESS_IRACUNI);
    };
    m.afterCommit = [&] {
        if (ir.priceChanges > 0 && IRA.MODEL != 0) BrowseQARTI();
    };
    return posting::Post(m, mode);
}

}  // namespace dh::billbook

[[maybe_unused]] static const bool dh_knjizenjeirn_export =
    ::dh::datalib::registerProcedure("billbook", "KNJIZENJEIRN", [] { ::dh::billbook::KNJIZENJEIRN(0); });
