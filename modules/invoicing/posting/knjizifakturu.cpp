// KNJIZIFAKTURU: the wholesale invoice posting inside the posting frame.
//
// Before the transaction: the warehouse row, the transit, A-reference and
// shop-warehouse flags, the voucher key ("F"/"M" + characters 2-3 of the
// warehouse, kind + number). In the transaction: the release of the dispatch
// note link, the voucher header, the removal of everything an earlier
// posting of the invoice wrote (partner rows, stock, VAT, crop charges, shop
// cards, ledger lines, each by statement with its tag), then in mode 0 the
// write steps in their order and the removal of the advance articles' stock
// rows, in mode 1 the invoice's lines and references; the invoice totals
// close every mode. After the commit an invoice on account "999" is told
// that its VAT was not recorded.
//
// The dispatch note: the note that BROJ_OTPREM names is released (and linked
// again by the stock step in mode 0), and so is any note that still carries
// this invoice's link, so that a note whose invoice was re-pointed to another
// note does not stay marked as billed by it.
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/cooperative/debt_orders.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/goods/articles.h"
#include "modules/invoicing/posting/wholesale_run.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook::posting {

void WholesaleRun::ClearAccumulators() {
    robnoraz = 0;
    advance1 = advance2 = advance3 = 0;
    advanceTaxPlus = advanceTaxMinus = 0;
    advanceArticle = false;
    anyAdvanceArticle = false;
}

bool IsGoodsArticle(std::string_view article) {
    return !article.empty() && article != std::string_view("\x02", 1) && article[0] != '%';
}

bool DispatchNoteOf(std::string_view brojOtprem, int& book, int& number) {
    auto digits = [](const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; };
    const std::string b = rt::trim(rt::sub(brojOtprem, 1, 2));
    const std::string n = rt::trim(rt::sub(brojOtprem, 4, 5));
    if (!digits(b) || !digits(n)) return false;
    book = std::stoi(b);
    number = std::stoi(n);
    return true;
}

namespace {

std::string FiveDigits(std::string_view text) { return rt::zeroPad(static_cast<long long>(rt::toNumber(text)), 5); }

// Reads the invoice and its warehouse into the run: flags and voucher key.
void Prepare(WholesaleRun& w) {
    w.mag = FAK.MAGACIN.clipped();
    w.kind = FAK.VRSTAKNJIZ.clipped();
    w.broj = FAK.BROJ.clipped();
    w.datum = FAK.DATUM;
    w.konto = FAK.KONTO.clipped();
    w.kupac = FAK.KUPAC.clipped();
    w.brojOtprem = FAK.BROJ_OTPREM.clipped();
    w.tm = FAK.TM.clipped();
    w.porez = FAK.POREZ.clipped();
    w.val = FAK.VAL.clipped();
    w.kurs = FAK.KURS.toDouble();
    w.rokPlacanja = FAK.ROK_PLACANJA;
    w.warehouseNumber = static_cast<int>(rt::toNumber(w.mag));

    MAG.clear();
    MAG.SIFRA = w.mag;
    if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) {
        MAG.clear();
        MAG.SIFRA = w.mag;
    }
    w.priceBasis = MAG.VRSTACENA.clipped();
    w.transit = rt::containsNoCase(MAG.NAZIV.clipped(), "TRANZIT");
    w.aReference = rt::upper(rt::sub(w.brojOtprem, 1, 1)) == "A";
    w.shopWarehouse = w.warehouseNumber >= 99;
    w.voucherKind = VoucherKindOf(w.mag);
    w.voucherNumber = w.kind + FiveDigits(w.broj);
    FAK.ROBNORAZ = 0;
    w.ClearAccumulators();
}

// Releases the dispatch note the invoice names and every note that still
// carries this invoice's link (step 72).
void ReleaseDispatchNote(WholesaleRun& w) {
    w.run.Step(72);
    int book = 0, number = 0;
    const bool named = DispatchNoteOf(w.brojOtprem, book, number);
    w.run.Exec(*ACCESS_NOTP,
               "UPDATE NOTP SET DATUMF = 0, BROJF = '' WHERE (KNJIGA = ? AND BROJ = ? AND ? = 1) "
               "OR (SIFRAMAG = ? AND BROJF = ? AND DATUMF <> 0)",
               {static_cast<int64_t>(book), static_cast<int64_t>(number), static_cast<int64_t>(named ? 1 : 0), w.mag,
                w.broj});
}

void DeletePostings(WholesaleRun& w) {
    Run& run = w.run;
    const std::string brojDigits = FiveDigits(w.broj);
    run.Part("KUPAC");
    run.Sql(*ACCESS_SKPROMET, " #SK ",
            "DELETE FROM SKPROMET WHERE NALOG = ? AND SUBSTR(VEZA, 7, 3) = ? AND SIMBOL = 120", {"F" + w.broj, w.mag});
    run.Sql(*ACCESS_DSKPROM, " #DSK ", "DELETE FROM DSKPROM WHERE DBROJ = ?",
            {w.voucherKind + rt::sub(brojDigits, 2, 4)});
    if (!w.shopWarehouse) {
        run.Part("MAGACIN");
        run.Sql(*ACCESS_RMPROMET, " #RM ", "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
                {w.mag, w.kind, w.broj});
        run.Part("POREZI");
        run.Sql(*ACCESS_PRPROMET, " #PRP ", "DELETE FROM PRPROMET WHERE VRSTAVEZE = 'F' AND VEZA = ?",
                {"0" + w.broj + MAG.SIFRA.clipped()});
        run.Step(99);
        run.Exec(*ACCESS_PDVEVID, "DELETE FROM PDVEVID WHERE DOKUMENT = ?", {w.voucherKind + w.voucherNumber});
    }
    run.Part("GLAVNA KNJIGA");
    DeleteCropCharges(w);
    if (w.mag == "099") {
        PRO.clear();
        PRO.SIFRA = rt::zeroPad(static_cast<long long>(rt::toNumber(rt::sub(w.brojOtprem, 1, 1))), 3);
        if (ACCESS_PRODAV->TryFetch(PRO.PO_SIFRI) == 0)
            run.Sql(*ACCESS_PRARTPRO, " #PA ",
                    "DELETE FROM PRARTPRO WHERE SIFRAPRO = ? AND VRSTAKNJIZ = 'F' AND NALOG = ?",
                    {PRO.SIFRA.clipped(), w.broj});
    }
    run.Sql(*ACCESS_GKPROMET, " #GK ", "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
            {w.voucherKind, w.voucherNumber});
}

void WritePostings(WholesaleRun& w) {
    Run& run = w.run;
    w.ClearAccumulators();
    const bool goodsWarehouse = !w.shopWarehouse;
    if (goodsWarehouse) {
        run.Part("MAGACIN");
        WriteStock(w);
        run.Part("GLAVNA KNJIGA");
        WriteLedgerLines(w);
        if (w.konto != "999") {
            run.Part("POREZI");
            WriteVatRecords(w);
        }
        if (!w.aReference) {
            run.Part("KUPAC");
            WritePartnerRows(w);
        }
    }
    WriteCropCharges(w);
    if (w.shopWarehouse && w.rokPlacanja >= 0) {
        WritePartnerRows(w);
        WriteShopSaleLines(w);
    }
    // Advance articles leave no stock movement. On a goods warehouse the
    // invoice's stock rows are the stock step's own, so the statement is
    // needed only when one of its lines names an advance article.
    if (goodsWarehouse && !w.anyAdvanceArticle) return;
    run.Sql(*ACCESS_RMPROMET, " #RMA ",
            "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ? AND EXISTS (SELECT 1 FROM "
            "ARTIKLI A WHERE A.SIFRAMAG = RMPROMET.SIFRAMAG AND A.ARTIKAL = RMPROMET.ARTIKAL AND "
            "CHARINDEX('AVANS', A.NAZIV) > 0)",
            {w.mag, w.kind, w.broj});
}

}  // namespace

uint8_t PostWholesaleInvoice(uint8_t mode) {
    Member m;
    m.procedure = "KNJIZIFAKTURU";
    m.letter = 'M';
    m.warehouse = FAK.MAGACIN.clipped();
    m.kind = FAK.VRSTAKNJIZ.clipped();
    m.number = FAK.BROJ.clipped();
    m.stepDigits = 2;
    m.open = [] {
        return std::make_unique<dh::db::OpenTables>(
            ACCESS_FAKTURE, ACCESS_FPROMET, ACCESS_FAKREF, ACCESS_MAGACINI, ACCESS_ARTIKLI, ACCESS_RMPROMET,
            ACCESS_NOTP, ACCESS_SKPROMET, ACCESS_DSKPROM, ACCESS_PRPROMET, ACCESS_PDVEVID, ACCESS_PRODAV,
            ACCESS_PRARTPRO, ACCESS_ARTPROD, ACCESS_SKKONTA, ACCESS_SINTETIK, ACCESS_ANALITIK, ACCESS_TIPEVID,
            ACCESS_NAZIVI, ACCESS_ZSTAVKE, ACCESS_ZNALOG);
    };
    // The crop-charge tables ZNALOG and ZSTAVKE join the list with their step.
    m.transactionTables = [] {
        return std::vector<dh::db::FileManager*>{
            ACCESS_RMPROMET.get(), ACCESS_GKPROMET.get(), ACCESS_SKPROMET.get(), ACCESS_PRPROMET.get(),
            ACCESS_PDVEVID.get(),  ACCESS_NALOZI.get(),   ACCESS_FAKTURE.get(),  ACCESS_FPROMET.get(),
            ACCESS_NOTP.get(),     ACCESS_DSKPROM.get(),  ACCESS_FAKREF.get(),   ACCESS_ZSTAVKE.get(),
            ACCESS_ZNALOG.get()};
    };
    m.voucherModel = 3;
    m.voucherDate = FAK.DATUM;

    // The run context lives for the call; the frame's Run is handed to it in
    // prepare.
    std::unique_ptr<WholesaleRun> w;
    auto ctx = [&w](Run& run) -> WholesaleRun& {
        if (!w) w = std::make_unique<WholesaleRun>(run);
        return *w;
    };
    m.prepare = [&](Run& run) {
        WholesaleRun& r = ctx(run);
        Prepare(r);
        m.voucherKind = r.voucherKind;
        m.voucherNumber = r.voucherNumber;
        m.voucherDescription = "Faktura: " + FiveDigits(r.broj) + "/" + r.mag;
        return true;
    };
    m.beforeVoucher = [&](Run& run) { ReleaseDispatchNote(ctx(run)); };
    m.deletes = [&](Run& run) { DeletePostings(ctx(run)); };
    m.writes = [&](Run& run) { WritePostings(ctx(run)); };
    m.removeLines = [&](Run& run) {
        const WholesaleRun& r = ctx(run);
        run.Sql(*ACCESS_FPROMET, " #Am ", "DELETE FROM FPROMET WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                {r.mag, r.kind, r.broj});
        run.Sql(*ACCESS_FAKREF, " #Ar ", "DELETE FROM FAKREF WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                {r.mag, r.kind, r.broj});
    };
    // The flag alone: the whole header is written by the invoice totals at
    // the end of the same transaction.
    m.setPosted = [](Run& run, uint8_t flag) {
        FAK.PROKNJIZENO = flag;
        if (run.Exec(*ACCESS_FAKTURE, "UPDATE FAKTURE SET PROKNJIZENO = ? WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                     {static_cast<int64_t>(flag), FAK.MAGACIN.clipped(), FAK.VRSTAKNJIZ.clipped(), FAK.BROJ.clipped()}) == 0)
            run.Fail("Record Not Found", "FAKTURE");
    };
    m.finalUpdate = [&](Run& run) { WriteInvoiceTotals(ctx(run)); };
    m.afterCommit = [&] {
        if (w && w->konto == "999" && !w->shopWarehouse) dh::ui::Message("PDV po ovoj fakturi nije evidentiran.");
    };
    return Post(m, mode);
}

}  // namespace dh::billbook::posting
