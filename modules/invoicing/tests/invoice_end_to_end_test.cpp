// Invoices from entry to the books, as a user works through the windows: a
// wholesale invoice entered in the invoice list's form and lines, posted with
// the list's button, its voucher seen from the list, the ledger card, the
// partner card, the goods card and the VAT records showing the posted rows,
// the entered-versus-posted control listing nothing, and a second posting
// changing no table; invoices created from a dispatch note and from a
// contract template through their windows, then posted from the list; a
// shop invoice posted from the shop list, seen in its voucher and partner
// card, and posted again without a change; the menu lists each window once.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/open_items.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/invoicing/posting/controls.h"
#include "modules/invoicing/tests/shop_list_fixture.h"
#include "modules/invoicing/tests/shop_posting_fixture.h"
#include "modules/invoicing/tests/wholesale_steps_fixture.h"
#include "modules/ledger/ledger.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "modules/vat/taxbook.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

// The rows of a window, cells joined by "|", blanks trimmed.
std::vector<std::string> shown(const WindowView& w, std::initializer_list<int> cols) {
    std::vector<std::string> out;
    for (size_t r = 0; r < w.rows().size(); ++r) {
        std::string row;
        bool first = true;
        for (int c : cols) {
            row += (first ? "" : "|") + dh::rt::trim(w.cell(r, c));
            first = false;
        }
        out.push_back(row);
    }
    return out;
}

// The partner card of buyer 00007 on account 202 as the card window lists it:
// per row the date column left out, debit and credit.
std::vector<std::string> partnerCard(goodstest::Driver& driver) {
    std::vector<std::string> out;
    Script s;
    s.window("Kartica1", [&](WindowView& w) {
        out = shown(w, {7, 8});
        w.close();
    });
    driver.run(
        [] {
            dh::db::OpenTables open(ACCESS_NAZIVI);
            dh::partnerbook::ODSINTETIKE = "202";
            KOM.clear();
            KOM.ANALITIKA = "00007";
            NAZ.ANALITIKA = "00007";
            ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU);
            Kartica1();
        },
        s);
    return out;
}

// The ledger voucher window's rows (account, analytic) and its totals:
// lines, debit, credit, balance.
struct VoucherSeen {
    std::vector<std::string> rows;
    std::string totals;
};
void takeVoucher(WindowView& w, VoucherSeen& v) {
    v.rows = shown(w, {0, 1});
    v.totals = dh::rt::trim(w.value("UKSTAVKI")) + " " + dh::rt::trim(w.value("UKDUGUJE")) + " " +
               dh::rt::trim(w.value("UKPOTRAZUJE")) + " " + dh::rt::trim(w.value("SALDONALOGA"));
    w.close();
}

}  // namespace

// The wholesale fixture's company (warehouse 001 at actual prices with its
// posting accounts, article A1 of tariff 002, buyer 00007 on account 202
// kept per partner, VAT record type 1) with VAT rate 20 % on tariff 002 (in
// the tariff register and as the rate of the lines' municipality 00, on
// account 470), 10 pieces of A1 received at 60.00 on 1 February 2024, the
// company's bank account 160-1, and the working year of today, so that the
// invoice form's default date lies in it.
class InvoiceEndToEndTest : public WholesaleFixture {
protected:
    void SetUp() override {
        WholesaleFixture::SetUp();
        RAD_GOD = dh::rt::year(dh::rt::today());
        ODDATUMA = posttest::day(1, 1);
        DODATUMA = dh::rt::today() + 31;
        ZDATUM = 0;
        ZIRORAC1 = "160-1";
        steptest::put("RACUNI", [] {
            RAC.clear();
            RAC.RACUN = "160-1";
        });
        steptest::put("FKPOREZI", [] {
            FKP.clear();
            FKP.OPSTINA = "00";
            FKP.TARIFA = "002";
            FKP.DATUM = posttest::day(1, 1);
            FKP.STOPA = 20;
            FKP.SINTVPP = "470";
        });
        steptest::put("PTARIFE", [] {
            PTA.clear();
            PTA.TARIFA = "002";
            PTA.STOPA = 20;
        });
        posttest::addStock("001", "A1", "D", 10, 60);
    }
};

TEST_F(InvoiceEndToEndTest, AWholesaleInvoiceGoesFromTheFormToEveryBookAndPostsAgainUnchanged) {
    // Entry: the list's Insert opens the form (buyer 00007, account 202,
    // VAT record type 1); the lines button opens the lines, whose Insert
    // opens the line form: 2 x A1 at 100.00 without discount.
    //   base 2 x 100.00 = 200.00, VAT 20 % of 200.00 = 40.00, total 240.00.
    // Then the posting button and the voucher button of the same row.
    VoucherSeen voucher;
    Script s;
    s.window("BrowseFakture", [](WindowView& w) { w.toolbar(dh::ui::TbInsert); })
        .window("UpdateFAKTURE", [](WindowView& w) {
            w.set("KUPAC:", "7").set("KONTO:", "202").set("PDV EVIDENCIJA:", "1").press("&OK");
        })
        .window("BrowseFakture", [](WindowView& w) {
            ASSERT_EQ(w.rows().size(), 1u);
            w.choose(0).press("&STAVKE FAKTURE");
        })
        .window("StavkeFakture", [](WindowView& w) { w.press("&Insert"); })
        .window("UpdateFPROMET", [](WindowView& w) { w.set("ARTIKAL:", "A1"); })
        .window("UpdateFPROMET", [](WindowView& w) { w.set("KOLIČINA:", "2").set("CENA:", "100").press("&OK"); })
        .window("StavkeFakture", [](WindowView& w) { w.close(); })
        .window("BrowseFakture", [](WindowView& w) { w.choose(0).press("&KNJIŽENJE"); })
        .window("BrowseFakture", [](WindowView& w) { w.choose(0).press("VIDI NALOG"); })
        .window("VidiNalogFAK", [&](WindowView& w) { takeVoucher(w, voucher); })
        .window("BrowseFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseFakture, s);
    for (const auto& m : s.messages()) ADD_FAILURE() << "message: " << m.text;

    // The invoice: number 00001 of warehouse 001, posted by an unrestricted
    // user (state 2), amount to pay 240.00, cost of goods 200.00 (actual
    // prices value the issue at the line amount, 2 x 100.00).
    EXPECT_EQ(rows("SELECT BROJ, KUPAC, PROKNJIZENO, IZNOS_ZA_NAP, ROBNORAZ FROM FAKTURE"),
              std::vector<std::string>{"00001|00007|2|240.00|200.00"});
    // The ledger voucher F01/F00001 (account, analytic, debit, credit):
    //   202/00000 customers (the partner is in the sub-ledger)  240.00 debit
    //   470/00002 output VAT of tariff 002                        40.00 credit
    //   604/17002 revenue: sub-account 1, municipality 7, tariff 200.00 credit
    //   501/10001 cost of goods sold                             200.00 debit
    //   132/00001 the warehouse's stock                          200.00 credit
    // debits 240 + 200 = 440.00 = credits 40 + 200 + 200, saldo 0.00.
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET WHERE VRSTA = 'F01' AND DOKUMENT = "
                   "'F00001' ORDER BY SINTETIKA"),
              (std::vector<std::string>{"132|00001|0.00|200.00", "202|00000|240.00|0.00", "470|00002|0.00|40.00",
                                        "501|10001|200.00|0.00", "604|17002|0.00|200.00"}));
    EXPECT_EQ(voucher.rows, (std::vector<std::string>{"202|00000", "132|00001", "604|17002", "501|10001", "470|00002"}));
    EXPECT_EQ(voucher.totals, "5 440.00 440.00 0.00");

    // The ledger card of 202/00000: the invoice's one line, debit 240.00.
    Script card;
    card.window("Kartica", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(dh::rt::trim(w.value("UKDUG")), "240.00");
        EXPECT_EQ(dh::rt::trim(w.value("UKPOT")), "0.00");
        w.close();
    });
    driver.run(
        [] {
            dh::db::OpenTables open(ACCESS_ANALITIK);
            ANA.clear();
            ANA.SINTETIKA = "202";
            ANA.ANALITIKA = "00000";
            ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI);
            Kartica();
        },
        card);

    // The partner card of 00007 on account 202: the invoice as one debit of
    // 240.00.
    EXPECT_EQ(partnerCard(driver), std::vector<std::string>{"240.00|"});

    // The goods card of A1 in 001: the receipt of 10 and the issue of 2;
    // stock left 10 - 2 = 8.
    Script goods;
    goods.window("KarticaROB", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 2u);
        w.close();
    });
    driver.run(
        [] {
            dh::db::OpenTables open(ACCESS_MAGACINI, ACCESS_ARTIKLI);
            MAG.clear();
            MAG.SIFRA = "001";
            ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
            ART.clear();
            ART.SIFRAMAG = "001";
            ART.ARTIKAL = "A1";
            ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU);
            KarticaROB();
        },
        goods);
    EXPECT_EQ(rows("SELECT SUM(ULAZ) - SUM(IZLAZ) FROM RMPROMET WHERE ARTIKAL = 'A1'"), std::vector<std::string>{"8.00"});

    // The VAT records of type 1 (the list as the VAT library shows it): one
    // row of the voucher, total 240.00, base 200.00 and VAT 40.00 at the
    // general rate (tariff 002).
    std::vector<std::string> vat;
    Script records;
    records.window("BrowsePDVEVID", [&](WindowView& w) {
        vat = shown(w, {1, 2, 3, 4, 6, 8});
        w.close();
    });
    driver.run(
        [] {
            TIP.TIP = 1;
            BrowsePDVEVID();
        },
        records);
    EXPECT_EQ(vat, std::vector<std::string>{"F01F00001|00001/001|Kupac doo|240.00|200.00|40.00"});
    EXPECT_EQ(rows("SELECT TIP, DOKUMENT, IZNOS, OSNOVA2, PDV2, OSNOVA1, PDV1 FROM PDVEVID"),
              std::vector<std::string>{"1|F01F00001|240.00|200.00|40.00|0.00|0.00"});

    // The entered-versus-posted control lists nothing: entered 200.00 and
    // posted 200.00 agree.
    Script control;
    control.window("KONTROLA (FAKTURE VELEPRODAJA)", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty()) << w.cell(0, 2);
        w.close();
    });
    driver.run(bb::CHK_FAK, control);

    // Posting again from the list changes no row of any table it writes.
    const auto tables = posttest::postedTables();
    const auto once = posttest::snapshot(tables);
    Script again;
    again.window("BrowseFakture", [](WindowView& w) { w.choose(0).press("&KNJIŽENJE"); })
        .window("BrowseFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseFakture, again);
    for (const auto& m : again.messages()) ADD_FAILURE() << "message: " << m.text;
    const auto twice = posttest::snapshot(tables);
    for (const auto& t : tables) EXPECT_EQ(once.at(t), twice.at(t)) << t;
}

TEST_F(InvoiceEndToEndTest, InvoicesCreatedFromADispatchNoteAndAContractTemplateArePostedFromTheList) {
    // March 2024: dispatch note 12 of book 1 (warehouse 001, 10 March, buyer
    // 00007) with 3 x A1, and buyer 00007's contract template for 1 x A1 at
    // 50.00; A1's wholesale price is 100.00.
    RAD_GOD = 2024;
    ODDATUMA = posttest::day(1, 3);
    DODATUMA = posttest::day(31, 3);
    dh::testing::ensureTables({"NOTP", "OTPSTAV", "KOTPREM", "SABLONIF", "ARTKOMIT", "NAPOMF"});
    execSql("UPDATE ARTIKLI SET CENAVELIKO = 100 WHERE SIFRAMAG = '001' AND ARTIKAL = 'A1'");
    execSql("INSERT INTO KOTPREM (KNJIGA, NAZIVKNJIGE) VALUES (1, 'Knjiga 1')");
    execSql("INSERT INTO NOTP (SIFRAMAG, BROJ, DATUM, ANALITIKA, KNJIGA, DATUMF) VALUES ('001', 12, ?, '00007', 1, 0)",
            {int64_t{posttest::day(10, 3)}});
    execSql("INSERT INTO OTPSTAV (BROJ, DATUM, ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, RABAT, KNJIGA, RECNO) "
            "VALUES (12, ?, '00007', '001', 'A1', 3, 0, 0, 1, '1')",
            {int64_t{posttest::day(10, 3)}});
    execSql("INSERT INTO SABLONIF (ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, SHNAPOMENE, IZBACI, CENAEUR, MESEC, "
            "INTERVAL) VALUES ('00007', '001', 'A1', 1, 50, 0, 0, 0, 0, 'Mesec')");

    // The two creation windows, each with account 202, VAT record type 1 and
    // the invoice date 31 March.
    auto create = [&](const char* window, void (*proc)(), bool fromNotes) {
        Script s;
        s.window(window, [fromNotes](WindowView& w) {
            if (fromNotes) w.set("Magacin:", "1").set("Knjiga otpremnica:", "1");
            w.set("Konto:", "202").set("ID PDV:", "1").set("Datum fakture:", "31.03.24").press("&OK");
        });
        EXPECT_EQ(driver.run(proc, s), dh::ui::RequestCompleted) << window;
        for (const auto& m : s.messages()) ADD_FAILURE() << window << " message: " << m.text;
    };
    create("KreirajFaktureOTP", bb::KreirajFaktureOTP, true);
    create("KreirajFaktureUGO", bb::KreirajFaktureUGO, false);

    // Both are posted from the invoice list, row by row.
    Script s;
    s.window("BrowseFakture", [](WindowView& w) {
         ASSERT_EQ(w.rows().size(), 2u);
         w.choose(0).press("&KNJIŽENJE");
     })
        .window("BrowseFakture", [](WindowView& w) { w.choose(1).press("&KNJIŽENJE"); })
        .window("BrowseFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseFakture, s);
    for (const auto& m : s.messages()) ADD_FAILURE() << "message: " << m.text;

    // 00001 from the note: 3 x 100.00 = 300.00 + VAT 20 % 60.00 = 360.00;
    // 00002 from the template: 1 x 50.00 + VAT 10.00 = 60.00. Both posted
    // (state 2), each issue valued at its line amount.
    EXPECT_EQ(rows("SELECT BROJ, KUPAC, PROKNJIZENO, IZNOS_ZA_NAP, ROBNORAZ FROM FAKTURE ORDER BY BROJ"),
              (std::vector<std::string>{"00001|00007|2|360.00|300.00", "00002|00007|2|60.00|50.00"}));
    // Each voucher balances: debits customer 360.00 + cost of goods 300.00 =
    // 660.00 = credits revenue 300.00 + VAT 60.00 + stock 300.00; and
    // 60.00 + 50.00 = 110.00 = 50.00 + 10.00 + 50.00. The customer's debits
    // on 202/00000 are 360.00 and 60.00.
    EXPECT_EQ(rows("SELECT DOKUMENT, SUM(DUGUJE), SUM(POTRAZUJE) FROM GKPROMET GROUP BY DOKUMENT ORDER BY DOKUMENT"),
              (std::vector<std::string>{"F00001|660.00|660.00", "F00002|110.00|110.00"}));
    EXPECT_EQ(rows("SELECT DOKUMENT, DUGUJE FROM GKPROMET WHERE SINTETIKA = '202' ORDER BY DOKUMENT"),
              (std::vector<std::string>{"F00001|360.00", "F00002|60.00"}));
    // Stock: 10 received, 3 + 1 issued, 6 left. The invoice from the note
    // refers to it "po specifikaciji" (its note lists note 00012), which
    // names no book and number: the note is not linked by the posting.
    EXPECT_EQ(rows("SELECT SUM(ULAZ) - SUM(IZLAZ) FROM RMPROMET WHERE ARTIKAL = 'A1'"), std::vector<std::string>{"6.00"});
    EXPECT_EQ(rows("SELECT BROJ_OTPREM FROM FAKTURE WHERE BROJ = '00001'"), std::vector<std::string>{"po specifikaciji"});
    EXPECT_EQ(rows("SELECT DATUMF FROM NOTP WHERE BROJ = 12"), std::vector<std::string>{"0"});
    // The control lists nothing.
    Script control;
    control.window("KONTROLA (FAKTURE VELEPRODAJA)", [](WindowView& w) {
        EXPECT_TRUE(w.rows().empty()) << w.cell(0, 2);
        w.close();
    });
    driver.run(bb::CHK_FAK, control);
}

// The shop posting fixture's company (shop 001 with its warehouse 101 at
// actual prices, buyer 00007 on account 202 mapped to 204/00010, VAT record
// type 1) with the user granted shop 001, and its example invoice issued in
// the shop's warehouse: till 2, receipt 45, lines A1 2 x 100.00 less 10 %
// (tariff 002, 20 %), A2 1 x 50.00 (tariff 001, 10 %) and the service %USL
// 30.00 (20 %), paid 100.00 in cash and 207.00 by card.
class ShopEndToEndTest : public ShopPostingTest {};

TEST_F(ShopEndToEndTest, AShopInvoiceIsPostedFromItsListSeenInTheBooksAndPostsAgainUnchanged) {
    // The shop list of shop 001 (granted to the user, 2024) lists the
    // invoices of warehouse 101: the example invoice issued by the shop, its
    // receipt an ordinary sale (fiscal invoice type 0), amount 307.00:
    //   A1 2 x 100.00 = 200.00 less 10 % = 180.00 + VAT 20 % 36.00
    //   A2 1 x  50.00                    =  50.00 + VAT 10 %  5.00
    //   %USL                                 30.00 + VAT 20 %  6.00
    //   180.00 + 36.00 + 50.00 + 5.00 + 30.00 + 6.00 = 307.00
    ODDATUMA = posttest::day(1, 1);
    DODATUMA = posttest::day(31, 12);
    PPRAVAT_DAT = "zzz_ppravat_test";
    shoplisttest::grant("001", 1);
    bb::SHPRODAV = "001";
    shoptest::ExampleOptions example;
    example.mag = "101";
    shoptest::addExampleInvoice(example);
    execSql("UPDATE NALKASE SET INVOICETYPE = 0");
    VoucherSeen voucher;
    auto postFromList = [&](bool view) {
        Script s;
        s.window("IzaberiProdMF", [](WindowView& w) { w.press("&OK"); })
            .window("BrowseMalFakture", [](WindowView& w) {
                ASSERT_EQ(w.rows().size(), 1u);
                w.choose(0).press("&KNJIŽENJE");
            });
        if (view)
            s.window("BrowseMalFakture", [](WindowView& w) { w.choose(0).press("VIDI NALOG"); })
                .window("VidiNalogFAK", [&](WindowView& w) { takeVoucher(w, voucher); });
        s.window("BrowseMalFakture", [](WindowView& w) { w.close(); });
        driver.run(bb::BrowseMalFakture, s);
        for (const auto& m : s.messages()) ADD_FAILURE() << "message: " << m.text;
    };
    postFromList(true);
    PPRAVAT_DAT = "";

    // A shop-issued invoice posts its partner rows and the transfer pair; its
    // stock and VAT go with the till's own records. Voucher M01/200045:
    //   243/10001 the shop's takings       debit  307.00 (the receipt pays
    //   204/00010 the customer (202 mapped) credit 307.00  the invoice)
    //   243/10001 transfer from the shop    debit -307.00
    //   204/00010 transfer to the customer  debit  307.00
    // debits 307 - 307 + 307 = 307.00 = credits, saldo 0.00.
    EXPECT_EQ(shoptest::rows("SELECT PROKNJIZENO, FINVOICETYPE FROM FAKTURE"), std::vector<std::string>{"2|0"});
    EXPECT_EQ(voucher.rows, (std::vector<std::string>{"243|10001", "204|00010", "243|10001", "204|00010"}));
    EXPECT_EQ(voucher.totals, "4 307.00 307.00 0.00");
    EXPECT_EQ(shoptest::rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET ORDER BY SINTETIKA, DUGUJE"),
              (std::vector<std::string>{"204|00010|0.00|307.00", "204|00010|307.00|0.00", "243|10001|-307.00|0.00",
                                        "243|10001|307.00|0.00"}));
    // The partner card: the invoice 307.00 charged, then paid by its receipt.
    EXPECT_EQ(partnerCard(driver), (std::vector<std::string>{"307.00|", "|307.00"}));
    EXPECT_EQ(shoptest::rows("SELECT COUNT(*) FROM PDVEVID"), std::vector<std::string>{"0"});
    EXPECT_EQ(shoptest::rows("SELECT COUNT(*) FROM RMPROMET"), std::vector<std::string>{"0"});

    // Posting again from the list changes no row of any table it writes
    // (the change log gains its row for the posting).
    auto tables = shoptest::postedTables();
    tables.erase(std::find(tables.begin(), tables.end(), "YLOG"));
    const auto once = posttest::snapshot(tables);
    PPRAVAT_DAT = "zzz_ppravat_test";
    postFromList(false);
    PPRAVAT_DAT = "";
    const auto twice = posttest::snapshot(tables);
    for (const auto& t : tables) EXPECT_EQ(once.at(t), twice.at(t)) << t;
}

// The user reaches the invoicing windows through the host's menu: each
// window stands there once.
TEST(InvoicingMenu, EveryEntryStandsOnce) {
    bool found = false;
    for (const auto& m : dh::datalib::exportedMenus()) {
        if (m.library != "billbook") continue;
        found = true;
        std::set<std::string> seen;
        for (const auto& e : m.entries)
            EXPECT_TRUE(seen.insert(e.group + " > " + e.caption + " = " + e.procedure).second)
                << e.group << " > " << e.caption << " stands twice";
    }
    EXPECT_TRUE(found);
}
