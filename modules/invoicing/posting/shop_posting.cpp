// KNJIZIMALFAKTURU: the shop invoice posting as a member of the posting
// frame, with its preparation, delete phase, transfer pair, removal of
// advance stock rows and the ledger-row routines every step shares. The
// write steps live in shop_posting_*.cpp. See shop_posting.h.
#include "modules/invoicing/posting/shop_posting.h"

#include <cctype>
#include <memory>

#include "datalib/runtime/globals.h"
#include "datalib/tables/cooperative/debt_orders.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/partners/instalment_customers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/invoice_aux/posting_taxes.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/till/receipts.h"
#include "modules/invoicing/posting/shop_posting_support.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

// The failure text of the thread's last shop invoice posting.
thread_local std::string g_failure;

// The letter of the cooperative debt order of a warehouse code.
char DebtLetterOf(std::string_view mag) {
    static const std::pair<const char*, char> letters[] = {
        {"001", 'A'}, {"002", 'B'}, {"003", 'C'}, {"004", 'D'}, {"005", 'E'}, {"006", 'F'}, {"007", 'G'},
        {"008", 'H'}, {"009", 'I'}, {"010", 'J'}, {"011", 'K'}, {"012", 'L'}, {"101", 'X'}, {"102", 'Y'},
        {"103", 'Z'}, {"104", 'W'}, {"105", 'V'}, {"106", 'O'}, {"107", 'R'}, {"108", 'S'}, {"109", 'T'},
        {"099", 'P'}};
    for (const auto& [code, letter] : letters)
        if (mag == code) return letter;
    return 'q';
}

}  // namespace

std::string ShopRun::Veza(char first) const {
    return std::string(1, first) + broj5 + rt::zeroPad(NumberOf(mag), 3);
}

int64_t ShopRun::Till() const { return NumberOf(kind); }
int64_t ShopRun::Receipt() const { return NumberOf(broj); }

void PrepareShopInvoice(ShopRun& s) {
    s.mag = rt::clip(FAK.MAGACIN.text());
    s.kind = rt::clip(FAK.VRSTAKNJIZ.text());
    s.broj = rt::clip(FAK.BROJ.text());
    s.broj5 = rt::zeroPad(NumberOf(s.broj), 5);
    s.rokPlacanja = FAK.ROK_PLACANJA;
    s.datum = FAK.DATUM;
    s.valuta = FAK.VALUTA;
    s.datumOtprem = FAK.DATUM_OTPREM;
    s.konto = rt::clip(FAK.KONTO.text());
    s.kupac = rt::clip(FAK.KUPAC.text());
    s.brojOtprem = rt::clip(FAK.BROJ_OTPREM.text());
    s.tm = rt::clip(FAK.TM.text());
    s.porez = rt::clip(FAK.POREZ.text());
    s.izjava = rt::clip(FAK.IZJAVA.text());
    s.poruka = rt::clip(FAK.PORUKA.text());
    s.val = rt::clip(FAK.VAL.text());
    s.kurs = FAK.KURS.toDouble();

    s.warehouseNumber = static_cast<int>(NumberOf(s.mag));
    s.shopWarehouse = !s.WarehouseIssued();
    s.storno = s.kind == "I";
    s.partnerSymbol = 120 + static_cast<int>(NumberOf(s.kind));
    s.debtLetter = DebtLetterOf(s.mag);
    s.shop = "0" + rt::sub(s.mag, 2, 2);
    s.voucherKind = "M" + rt::sub(s.mag, 2, 2);
    s.voucherNumber = s.kind + s.broj5;

    // The warehouse: the outcome is not tested, a missing one leaves the
    // buffer as it was.
    MAG.SIFRA = s.mag;
    ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
    // The shop of the invoice; without one the shop in the buffer (the one
    // the shop-invoice list keeps) stays.
    int saved = ACCESS_PRODAV->SaveBuffer();
    PRO.SIFRA = s.shop;
    const bool shopFound = ACCESS_PRODAV->TryFetch(PRO.PO_SIFRI) == 0;
    ACCESS_PRODAV->RestoreBuffer(saved, !shopFound);

    s.priceBasis = rt::clip(MAG.VRSTACENA.text());
    s.transit = rt::upper(MAG.NAZIV.text()).find("TRANZIT") != std::string::npos;
    s.aReference = !s.brojOtprem.empty() && (s.brojOtprem[0] == 'A' || s.brojOtprem[0] == 'a');
    FAK.ROBNORAZ = 0;
    s.ClearAccumulators();
}

void DeleteShopPostings(ShopRun& s) {
    Run& run = s.run;
    const std::string dsk4 = s.broj5.substr(1, 4);
    run.Part("KUPAC");
    run.Sql(*ACCESS_SKPROMET, " #SK ",
            "DELETE FROM SKPROMET WHERE NALOG = ? AND SUBSTR(VEZA, 7, 3) = ? AND (SIMBOL = 120 OR SIMBOL = ?)",
            {"F" + s.broj, s.mag, static_cast<int64_t>(s.partnerSymbol)});
    run.Sql(*ACCESS_DSKPROM, " #DSK ", "DELETE FROM DSKPROM WHERE DBROJ = ? OR DBROJ = ?",
            {s.voucherKind + dsk4, s.kind + rt::sub(s.mag, 2, 2) + dsk4});
    run.Sql(*ACCESS_AZPROMET, " #AZP ", "DELETE FROM AZPROMET WHERE NALOG = ?", {s.voucherKind + s.voucherNumber});
    run.Sql(*ACCESS_AZNALK, " #AZN ", "DELETE FROM AZNALK WHERE SHPRO = ? AND IDKASE = ? AND BROJFI = ?",
            {s.shop, s.Till(), s.Receipt()});

    run.Part("MAGACIN");
    // The stock rows of the invoice: a shop-issued storno invoice has them
    // too, so a repeated posting removes them as well instead of doubling
    // them.
    if (s.WarehouseIssued() || s.storno)
        run.Sql(*ACCESS_RMPROMET, " #RM ", "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
                {s.mag, s.kind, s.broj});
    // Shop cards of a storno invoice, and those the final step writes for an
    // invoice of kind "9".
    if (s.storno)
        run.Sql(*ACCESS_PRARTPRO, " #RPM ",
                "DELETE FROM PRARTPRO WHERE SIFRAPRO = ? AND VRSTAKNJIZ = 'I' AND NALOG = ?", {s.shop, s.broj});
    if (s.kind == "9")
        run.Sql(*ACCESS_PRARTPRO, " #RPM ",
                "DELETE FROM PRARTPRO WHERE SIFRAPRO = ? AND VRSTAKNJIZ = '9' AND NALOG = ? AND SIMBOL = 9 "
                "AND LASTUSER = 3",
                {s.shop, s.broj});

    if (s.WarehouseIssued()) {
        run.Part("POREZI");
        run.Sql(*ACCESS_PRPROMET, " #PRP ", "DELETE FROM PRPROMET WHERE VRSTAVEZE = 'F' AND VEZA = ?",
                {"0" + s.broj + rt::clip(MAG.SIFRA.text())});
        // The VAT book entry, found by its document key (unique).
        run.Step(81);
        run.Exec(*ACCESS_PDVEVID, "DELETE FROM PDVEVID WHERE DOKUMENT = ?",
                 {"M" + rt::sub(s.mag, 2, 2) + s.kind + s.broj5});
    }

    run.Part("GLAVNA KNJIGA");
    DeleteShopCropCharges(s);
    run.Sql(*ACCESS_GKPROMET, " #GK ", "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
            {s.voucherKind, s.voucherNumber});
}

void WriteShopTransferPair(ShopRun& s) {
    const double amount = FAK.IZNOS_ZA_NAP * s.Rate();
    ShopLedgerRow(s, 1, ShopSettlementAccount(), -amount, 0);
    ShopLedgerRow(s, 2, ReceivableAccount(s), amount, 0);
}

void RemoveShopAdvanceStock(ShopRun& s) {
    s.run.Sql(*ACCESS_RMPROMET, " #RMA ",
              "DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ? AND EXISTS (SELECT 1 FROM "
              "ARTIKLI A WHERE A.SIFRAMAG = RMPROMET.SIFRAMAG AND A.ARTIKAL = RMPROMET.ARTIKAL AND "
              "CHARINDEX('AVANS', A.NAZIV) > 0)",
              {s.mag, s.kind, s.broj});
}

void ShopLedgerRow(ShopRun& s, int step, const Account& account, double debit, double credit) {
    if (Cents(debit) == 0 && Cents(credit) == 0) return;
    WriteLedgerLine(s, step, account, debit, credit);
}

Account ShopSettlementAccount() {
    const std::string virman = rt::zeroPad(NumberOf(rt::clip(PRO.ANAVIR.text())), 5);
    const std::string bank = rt::zeroPad(NumberOf(rt::clip(PRO.ANABAN.text())), 5);
    std::string analytic = virman != "00000"  ? virman
                           : bank != "00000" ? bank
                                             : rt::clip(PRO.SUBSINBAN.text()) + "0" + rt::clip(PRO.SIFRA.text());
    return {rt::clip(PRO.SINBAN.text()), analytic};
}

std::unique_ptr<dh::db::OpenTables> OpenShopPostingTables() {
    return std::make_unique<dh::db::OpenTables>(
        ACCESS_FAKTURE, ACCESS_FPROMET, ACCESS_MAGACINI, ACCESS_ARTIKLI, ACCESS_PRODAV, ACCESS_NALOZI, ACCESS_GKPROMET,
        ACCESS_ANALITIK, ACCESS_SINTETIK, ACCESS_SKPROMET, ACCESS_SKKONTA, ACCESS_DSKPROM, ACCESS_AZPROMET,
        ACCESS_AZNALK, ACCESS_RMPROMET, ACCESS_PRARTPRO, ACCESS_PRPROMET, ACCESS_PDVEVID, ACCESS_TIPEVID,
        ACCESS_NAZIVI, ACCESS_FAKREF, ACCESS_NALKASE, ACCESS_ZSTAVKE, ACCESS_ZNALOG, ACCESS_YLOG);
}

uint8_t PostShopInvoice(uint8_t mode) {
    Member m;
    m.procedure = "KNJIZIMALFAKTURU";
    m.letter = 'P';
    m.warehouse = rt::clip(FAK.MAGACIN.text());
    m.kind = rt::clip(FAK.VRSTAKNJIZ.text());
    m.number = rt::clip(FAK.BROJ.text());
    m.stepDigits = 3;
    m.logoutText = "LOGOUT...";
    m.open = OpenShopPostingTables;
    m.transactionTables = [] {
        std::vector<dh::db::FileManager*> t{ACCESS_RMPROMET.get(), ACCESS_GKPROMET.get(), ACCESS_SKPROMET.get(),
                                            ACCESS_PRPROMET.get(), ACCESS_PDVEVID.get(),  ACCESS_NALOZI.get(),
                                            ACCESS_FAKTURE.get(),  ACCESS_FPROMET.get(),  ACCESS_DSKPROM.get(),
                                            ACCESS_AZPROMET.get(), ACCESS_AZNALK.get(),   ACCESS_ZSTAVKE.get(),
                                            ACCESS_ZNALOG.get()};
        return t;
    };
    m.voucherKind = "M" + rt::sub(m.warehouse, 2, 2);
    m.voucherNumber = m.kind + rt::zeroPad(NumberOf(m.number), 5);
    m.voucherDescription = "Faktura: " + rt::zeroPad(NumberOf(m.number), 5) + "/" + m.warehouse;
    m.voucherModel = 3;
    m.voucherDate = FAK.DATUM;

    std::unique_ptr<ShopRun> s;
    g_failure.clear();
    // Every step keeps the text of its failure for the caller (the frame
    // shows it and rolls back).
    auto kept = [](auto step) {
        return [step](Run& run) {
            try {
                step(run);
            } catch (const RunFailed& f) {
                g_failure = "Transaction Error - " + run.ErrorText(f.errorText, f.driverMessage);
                throw;
            } catch (const dh::db::DbError& e) {
                g_failure = "Transaction Error - " + run.ErrorText(e.what(), e.message);
                throw;
            }
        };
    };
    m.prepare = [&](Run& run) {
        s = std::make_unique<ShopRun>(run);
        PrepareShopInvoice(*s);
        return true;
    };
    m.deletes = kept([&](Run&) { DeleteShopPostings(*s); });
    m.writes = kept([&](Run& run) {
        run.Phase("Zapisujem promene...");
        s->ClearAccumulators();
        run.Part("MAGACIN");
        if (s->WarehouseIssued() || s->storno) WriteShopStock(*s);
        run.Part("GLAVNA KNJIGA");
        if (s->WarehouseIssued()) WriteShopLedgerLines(*s);
        run.Part("POREZI");
        if (s->WarehouseIssued() && s->konto != "999") WriteShopVat(*s);
        run.Part("KUPAC");
        // Account "999" stands for no partner account: no partner rows.
        const bool partner = s->konto != "999";
        if (s->WarehouseIssued() && !s->aReference && partner) WriteShopPartnerRows(*s);
        WriteShopCropCharges(*s);
        if (!s->WarehouseIssued()) {
            if (partner) WriteShopPartnerRows(*s);
            WriteShopTransferPair(*s);
        }
        RemoveShopAdvanceStock(*s);
        AddMissingAnalytics(*s);
    });
    m.removeLines = kept([&](Run& run) {
        run.Sql(*ACCESS_FPROMET, " #Am ", "DELETE FROM FPROMET WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                {s->mag, s->kind, s->broj});
    });
    m.setPosted = [&](Run& run, uint8_t flag) {
        kept([&](Run& r) {
            FAK.PROKNJIZENO = flag;
            UpdateRow(r, *ACCESS_FAKTURE);
        })(run);
    };
    m.finalUpdate = kept([&](Run&) { WriteShopTotals(*s); });
    m.afterCommit = [&] {
        if (s && s->konto == "999" && s->WarehouseIssued()) ShowVatNotRecorded();
    };
    const uint8_t result = Post(m, mode);
    if (result != 0 && g_failure.empty()) g_failure = "Transaction Error";
    return result;
}

const std::string& ShopPostingFailure() { return g_failure; }

}  // namespace dh::billbook::posting
