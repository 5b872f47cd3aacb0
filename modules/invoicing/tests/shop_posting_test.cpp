// The shop invoice posting KNJIZIMALFAKTURU: a till invoice of warehouse
// 001 (till 2, receipt 45) with two goods lines and a service, paid at the
// till in cash and by card, posted into every table it writes and checked
// against amounts worked out by hand; re-posting, removal (mode 1), a failure
// that rolls everything back, instalment and payroll-deduction sales, a
// storno invoice and a grower's debts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/till/receipts.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/posting/shop_posting.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/shop_list_fixture.h"
#include "modules/invoicing/tests/shop_posting_fixture.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"

using shoptest::rows;

namespace {

// The rows the example invoice's posting writes, worked out by hand:
// lines A1 2 x 100 less 10 % (base 180, VAT 36 at 20 %), A2 1 x 50 (base 50,
// VAT 5 at 10 %) and the service %USL 30 (VAT 6 at 20 %): amount payable
// 307, goods at actual prices 250, services 30, discount 20, margin -20.
const std::vector<std::string> kLedger = {
    "132|00001|0.00|250.00",   // stock (23)
    "204|00010|0.00|307.00",   // customer, paid at the till (204)
    "204|00010|307.00|0.00",   // customer (22)
    "243|10001|307.00|0.00",   // shop's takings (202)
    "470|07002|0.00|42.00",    // VAT 20 % (15)
    "471|07001|0.00|5.00",     // VAT 10 % (15)
    "501|20001|20.00|0.00",    // discount: minus the margin (20)
    "501|70001|250.00|0.00",   // cost of goods sold (29)
    "604|47001|0.00|50.00",    // revenue 10 % (29)
    "604|47002|0.00|200.00",   // revenue 20 % (29)
    "614|10001|0.00|30.00",    // services (19)
};

}  // namespace

TEST_F(ShopPostingTest, WarehouseIssuedInvoicePostsEveryTable) {
    shoptest::addExampleInvoice();
    EXPECT_EQ(post(), 0);

    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET WHERE VRSTA = 'M01' AND "
                   "DOKUMENT = '200045'"),
              kLedger);
    EXPECT_EQ(rows("SELECT KLASA, TM, DATUM, MESEC, OPIS FROM GKPROMET WHERE SINTETIKA = '614'"),
              std::vector<std::string>{"6|000000|" + std::to_string(shoptest::day(10, 3)) + "|3|RN.00045/001"});
    EXPECT_EQ(rows("SELECT VRSTA, DOKUMENT, OPIS, DUGUJE, POTRAZUJE, MODEL FROM NALOZI"),
              std::vector<std::string>{"M01|200045|Faktura: 00045/001|884.00|884.00|3"});
    // Stock: the service at its amount, goods at actual prices (the line
    // amount before discount).
    EXPECT_EQ(rows("SELECT ARTIKAL, VRSTAKNJIZ, NALOG, DUGPOT, KOLICINA, IZLAZ, IZNOS, POTRAZUJE, VEZA, KOMIT FROM "
                   "RMPROMET"),
              (std::vector<std::string>{"%USL|2|00045|P|1.00|1.00|30.00|30.00|0|00007",
                                        "A1|2|00045|P|2.00|2.00|200.00|200.00|10|00007",
                                        "A2|2|00045|P|1.00|1.00|50.00|50.00|0|00007"}));
    EXPECT_EQ(rows("SELECT TIP, DATUM, DOKUMENT, OPIS, RACUN, KOMITENT, PIB, IZNOS, OSNOVA1, OSNOVA2, PDV1, PDV2, COMP, "
                   "DATUM_K FROM PDVEVID"),
              std::vector<std::string>{"1|" + std::to_string(shoptest::day(10, 3)) +
                                       "|M01200045|Otp. R-45|00045/001|Kupac d.o.o.|100200300|307.00|50.00|210.00|5.00|"
                                       "42.00|1|" + std::to_string(shoptest::day(10, 3))});
    EXPECT_EQ(rows("SELECT TIP, SINTPOR, OPSTINA, TARIFA, SINTETIKA, ANALITIKA, VRSTAVEZE, VEZA, IZNOS, CEO_IZNOS FROM "
                   "PRPROMET"),
              (std::vector<std::string>{"2|470|07|002|202|00007|F|000045001|42.00|307.00",
                                        "2|471|07|001|202|00007|F|000045001|5.00|307.00"}));
    // The charge and what was paid at the till (cash 100 + card 207).
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, NALOG, VRSTAVEZE, VEZA, SIMBOL, OPIS, DUGPOT, IZNOS, DUGUJE, POTRAZUJE, "
                   "VALUTA FROM SKPROMET"),
              (std::vector<std::string>{
                  "202|00007|F00045|2|000045001|122|R-45|D|307.00|307.00|0.00|" + std::to_string(shoptest::day(25, 3)),
                  "202|00007|F00045|2|000045001|122|R-45|P|307.00|0.00|307.00|" + std::to_string(shoptest::day(25, 3))}));
    // A new analytic account of a ledger row is added with a name to fill in.
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, NAZIV FROM ANALITIK WHERE SINTETIKA = '604'"),
              (std::vector<std::string>{"604|47001|Unesi naziv ?", "604|47002|Unesi naziv ?"}));
    // The header: state, totals and the fiscal receipt's number.
    EXPECT_EQ(rows("SELECT PROKNJIZENO, IZNOS_ZA_NAP, ROBNORAZ, RUC, IZN_USLUGE, OSN1, PDV1, OSN2, PDV2, UKRABAT, "
                   "ZANAPLATU, FINVOICETYPE, INVOICENUMBEREFISKAL FROM FAKTURE"),
              std::vector<std::string>{"2|307.00|250.00|-20.00|30.00|50.00|5.00|210.00|42.00|-20.00|307.00|1|AB12-CD34-45"});
    EXPECT_EQ(rows("SELECT NALOG, VRSTA FROM YLOG"), std::vector<std::string>{"P001200045|9"});
}

TEST_F(ShopPostingTest, RepostingGivesTheSameRows) {
    shoptest::addExampleInvoice();
    ASSERT_EQ(post(), 0);
    const auto first = posttest::snapshot(shoptest::postedTables());
    ASSERT_EQ(post(), 0);
    auto second = posttest::snapshot(shoptest::postedTables());
    // Only the change log may grow (one row per posting and second).
    EXPECT_GE(second["YLOG"].size(), 1u);
    second["YLOG"] = first.at("YLOG");
    EXPECT_EQ(second, first);
}

TEST_F(ShopPostingTest, ModeOneRemovesLinesAndPostings) {
    shoptest::addExampleInvoice();
    ASSERT_EQ(post(), 0);
    ASSERT_EQ(post(1), 0);
    for (const char* t : {"FPROMET", "GKPROMET", "NALOZI", "RMPROMET", "SKPROMET", "PDVEVID", "PRPROMET"})
        EXPECT_EQ(numberSql(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
    // The header stays for the caller to delete, with zero totals.
    EXPECT_EQ(rows("SELECT OSN1, PDV1, OSN2, PDV2, UKRABAT FROM FAKTURE"),
              std::vector<std::string>{"0.00|0.00|0.00|0.00|0.00"});
    EXPECT_EQ(scalarSql("SELECT NALOG FROM YLOG WHERE VRSTA = 9"), "P001200045");
}

TEST_F(ShopPostingTest, AFailureRollsBackEverything) {
    shoptest::addExampleInvoice();
    ASSERT_EQ(post(), 0);
    const auto before = posttest::snapshot(shoptest::postedTables());
    // The invoice changes, and its VAT book entry cannot be written.
    execSql("UPDATE FPROMET SET KOLICINA = 3, IZNOS = 300, IZN_RABATA = 30, IZNOS_POREZA = 54 WHERE ARTIKAL = 'A1'");
    injectFailure("PDVEVID", "INSERT");
    dh::ui::Script s;
    s.message("Transaction Error", 0);
    EXPECT_EQ(post(s), 1);
    removeFailure();
    const auto messages = s.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.find(" #013 "), std::string::npos) << messages[0].text;
    auto after = posttest::snapshot(shoptest::postedTables());
    after["FPROMET"] = before.at("FPROMET");
    EXPECT_EQ(after, before);
}

TEST_F(ShopPostingTest, InstalmentSaleByPayrollDeduction) {
    shoptest::ExampleOptions o;
    o.izjava = "Adm. zabrana";
    o.poruka = "Petar Petrović";
    shoptest::addExampleInvoice(o);
    // 3 instalments of 100 from the day of sale, 7 paid in cash at once.
    execSql("UPDATE NALKASE SET GOTOVINA = 7, KARTICA = 0, CEK = 0, BRRATA = 3, DATUM1 = ?, DATUM2 = ?, DATUM3 = ?, "
            "RATA1 = 100, RATA2 = 100, RATA3 = 100, IMEKUPCA = 'PETROVIC'",
            {static_cast<int64_t>(shoptest::day(10, 3)), static_cast<int64_t>(shoptest::day(10, 4)),
             static_cast<int64_t>(shoptest::day(10, 5))});
    ASSERT_EQ(post(), 0);
    const std::string sale = std::to_string(shoptest::day(10, 3));
    EXPECT_EQ(rows("SELECT VEZA, OPIS, DUGPOT, IZNOS, VALUTA FROM SKPROMET"),
              (std::vector<std::string>{"000045001|0/3 (Petar Petr|D|7.00|" + sale,
                                        "000045001|0/3 (Petar Petr|P|7.00|0",
                                        "100045001|1/3 (Petar Petr|D|100.00|" + sale,
                                        "100045001|Uplata|P|100.00|0",
                                        "200045001|2/3 (Petar Petr|D|100.00|" + std::to_string(shoptest::day(10, 4)),
                                        "300045001|3/3 (Petar Petr|D|100.00|" + std::to_string(shoptest::day(10, 5))}));
    EXPECT_EQ(rows("SELECT IMEKUPCA, NALOG, VEZA, OPIS, DUGUJE, POTRAZUJE FROM AZPROMET"),
              (std::vector<std::string>{"PETROVIC|M01200045|000045001|0/3  00045-2/001|0.00|7.00",
                                        "PETROVIC|M01200045|000045001|0/3  00045-2/001|7.00|0.00",
                                        "PETROVIC|M01200045|100045001|1/3  00045-2/001|100.00|0.00",
                                        "PETROVIC|M01200045|100045001|Upla 00045-2/001|0.00|100.00",
                                        "PETROVIC|M01200045|200045001|2/3  00045-2/001|100.00|0.00",
                                        "PETROVIC|M01200045|300045001|3/3  00045-2/001|100.00|0.00"}));
    EXPECT_EQ(rows("SELECT BROJFI, SHPRO, IDKASE, IMEKUPCA FROM AZNALK"),
              std::vector<std::string>{"45|001|2|PETROVIC"});
    // The down payment's ledger pair.
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM GKPROMET WHERE SINTETIKA = '243' AND DUGUJE = 7"), 1);
    // A second posting writes the same rows again; the deduction receipt is
    // removed and written again, not doubled.
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM SKPROMET"), 6);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM AZPROMET"), 6);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM AZNALK"), 1);
}

TEST_F(ShopPostingTest, InstalmentSaleWithoutReceiptWarnsAndCommits) {
    shoptest::ExampleOptions o;
    o.izjava = "Na rate";
    o.receipt = false;
    shoptest::addExampleInvoice(o);
    dh::ui::Script s;
    s.message("Nema podataka o fiskalnom isecku, faktura nije pravilno proknjizena", 0);
    EXPECT_EQ(post(s), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM SKPROMET"), 0);
    EXPECT_EQ(numberSql("SELECT PROKNJIZENO FROM FAKTURE"), 2);
}

TEST_F(ShopPostingTest, ShopIssuedStornoInvoice) {
    shoptest::ExampleOptions o;
    o.mag = "101";
    o.kind = "I";
    o.quantitySign = -1;
    shoptest::addExampleInvoice(o);
    ASSERT_EQ(post(0, "I", "101"), 0);
    // Stock rows and shop cards of the goods lines, no ledger lines of the
    // sale and no VAT book entry; the partner rows and the transfer pair.
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM RMPROMET WHERE SIFRAMAG = '101' AND VRSTAKNJIZ = 'I'"), 3);
    EXPECT_EQ(rows("SELECT SIFRAPRO, SIFRAMAG, ARTIKAL, VRSTAKNJIZ, NALOG, TARIFA, SIMBOL, OPIS, DUGPOT, KOLICINA, "
                   "MPCENA, POTRAZUJE, LASTUSER FROM PRARTPRO"),
              (std::vector<std::string>{"001|099|A1|I|00045|070|9|F:00045-I/101|P|-2.00|118.00|-236.00|3",
                                        "001|099|A2|I|00045|070|9|F:00045-I/101|P|-1.00|55.00|-55.00|3"}));
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PDVEVID"), 0);
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET"),
              (std::vector<std::string>{"204|00010|-307.00|0.00", "243|10001|307.00|0.00"}));
    // Posting it again leaves one set of stock rows and cards.
    ASSERT_EQ(post(0, "I", "101"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM RMPROMET"), 3);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PRARTPRO"), 2);
}

TEST_F(ShopPostingTest, GrowerInvoiceWritesDebtsOnce) {
    shoptest::ExampleOptions o;
    o.grower = true;
    shoptest::addExampleInvoice(o);
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(rows("SELECT NALOG, TIP, ANALITIKA, SIFRAMAG, ARTIKAL, KOLICINA, CENA, IZNOS, ZMAG, ZART, DUGUJE, PDV1, "
                   "SUBSTR(RECNO, 1, 3) FROM ZSTAVKE"),
              (std::vector<std::string>{"A0045|99|00007|001|%USL|1.00|30.00|30.00|002|K1|36.00|6.00|MF2",
                                        "A0045|99|00007|001|A1|2.00|100.00|200.00|002|K1|240.00|40.00|MF2",
                                        "A0045|99|00007|001|A2|1.00|50.00|50.00|002|K1|55.00|5.00|MF2"}));
    EXPECT_EQ(rows("SELECT NALOG, OPIS, COMP FROM ZNALOG"),
              std::vector<std::string>{"A0045|00045/001 - Kupac d.o.o.|0"});
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM ZSTAVKE"), 3);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM ZNALOG"), 1);
}

// The goods lines' stock rows and the cost of goods by the warehouse's price
// basis: actual prices (the line amount), planned prices (quantity x goods
// price), FIFO layers (cheapest first) or none. Outside actual prices each
// revenue account takes the base of its tariff's goods lines; under FIFO
// the discount's debit has no margin credit against it and without a price
// basis no goods revenue is booked, so those vouchers do not balance and
// the posting warns.
TEST_F(ShopPostingTest, StockFollowsThePriceBasis) {
    struct Case {
        std::string basis;
        std::vector<std::string> goodsRows;  // ARTIKAL|KOLICINA|CENA|IZNOS
        std::string robnoraz;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"Stvarne", {"A1|2.00|70.00|200.00", "A2|1.00|30.00|50.00"}, "250.00", false},
        {"Planske", {"A1|2.00|70.00|140.00", "A2|1.00|30.00|30.00"}, "170.00", false},
        {"FIFO", {"A1|1.00|80.00|80.00", "A1|1.00|90.00|90.00", "A2|1.00|40.00|40.00"}, "210.00", true},
        {"", {}, "0.00", true},
    };
    shoptest::addExampleInvoice();
    execSql("UPDATE FPROMET SET ROB_CENA = 70 WHERE ARTIKAL = 'A1'");
    execSql("UPDATE FPROMET SET ROB_CENA = 30 WHERE ARTIKAL = 'A2'");
    posttest::addStock("001", "A1", "D", 5, 90);
    posttest::addStock("001", "A1", "D", 1, 80);
    posttest::addStock("001", "A2", "D", 3, 40);
    for (const Case& c : cases) {
        execSql("UPDATE MAGACINI SET VRSTACENA = ? WHERE SIFRA = '001'", {c.basis});
        dh::ui::Script s;
        if (c.warns) s.message("Nalog nije zatvoren!", 0);
        ASSERT_EQ(post(s), 0) << c.basis;
        EXPECT_EQ(rows("SELECT ARTIKAL, KOLICINA, CENA, IZNOS FROM RMPROMET WHERE NALOG = '00045' AND ARTIKAL <> '%USL'"),
                  c.goodsRows)
            << c.basis;
        EXPECT_EQ(rows("SELECT ROBNORAZ FROM FAKTURE"), std::vector<std::string>{c.robnoraz}) << c.basis;
        EXPECT_EQ(rows("SELECT POTRAZUJE FROM GKPROMET WHERE SINTETIKA = '132'"),
                  c.robnoraz == "0.00" ? std::vector<std::string>{} : std::vector<std::string>{c.robnoraz})
            << c.basis;
    }
}

// A foreign-currency invoice: its amounts go to the books times the rate,
// and the customer's item also to the foreign-currency sub-ledger.
TEST_F(ShopPostingTest, ForeignCurrencyInvoice) {
    shoptest::addExampleInvoice();
    execSql("UPDATE FAKTURE SET VAL = 'EUR', KURS = 117.5");
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(rows("SELECT SINTETIKA, DUGUJE FROM GKPROMET WHERE SINTETIKA = '204' AND DUGUJE <> 0"),
              (std::vector<std::string>{"204|36072.50"}));
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET WHERE SINTETIKA IN ('470', '471')"),
              (std::vector<std::string>{"470|07002|0.00|4935.00", "471|07001|0.00|587.50"}));
    EXPECT_EQ(rows("SELECT DUGUJE, POTRAZUJE FROM NALOZI"), std::vector<std::string>{"103870.00|103870.00"});
    EXPECT_EQ(rows("SELECT IZNOS FROM PDVEVID"), std::vector<std::string>{"36072.50"});
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DBROJ, OZNAKA, OPIS, DUGUJE, VRSTAVEZE, VEZA FROM DSKPROM"),
              std::vector<std::string>{"202|00007|2010045|EUR|00045|307.00|F|000045001"});
    // Posting it again replaces the foreign-currency row.
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM DSKPROM"), 1);
}

// An advance invoice (reference "A...") gets no partner rows and no
// customer debit; its voucher then does not balance, which only warns.
TEST_F(ShopPostingTest, AdvanceInvoiceHasNoPartnerRows) {
    shoptest::addExampleInvoice();
    execSql("UPDATE FAKTURE SET BROJ_OTPREM = 'a-12'");
    dh::ui::Script s;
    s.message("Nalog nije zatvoren!", 0);
    ASSERT_EQ(post(s), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM SKPROMET"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM GKPROMET WHERE SINTETIKA = '204'"), 0);
    EXPECT_EQ(numberSql("SELECT PROKNJIZENO FROM FAKTURE"), 2);
}

// Account "999": no VAT book, sales tax or partner rows, and a notice after
// the commit.
TEST_F(ShopPostingTest, NoPartnerAccountRecordsNoVat) {
    shoptest::addExampleInvoice();
    execSql("UPDATE FAKTURE SET KONTO = '999'");
    dh::ui::Script s;
    s.message("Nalog nije zatvoren!", 0).message("PDV po ovoj fakturi nije evidentiran.", 0);
    ASSERT_EQ(post(s), 0);
    for (const char* t : {"PDVEVID", "PRPROMET", "SKPROMET"})
        EXPECT_EQ(numberSql(std::string("SELECT COUNT(*) FROM ") + t), 0) << t;
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM GKPROMET WHERE SINTETIKA IN ('470', '471', '999')"), 0);
}

// A restricted user's posting leaves the invoice posted but not locked.
TEST_F(ShopPostingTest, RestrictedUserPostsToStateOne) {
    shoptest::addExampleInvoice();
    GLO_LIMIT = 1;
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(numberSql("SELECT PROKNJIZENO FROM FAKTURE"), 1);
}

// An advance applied on the invoice (a line of an advance article, negative
// with its VAT) when the advance account is kept by partner: the advance
// account is debited with the advance and its VAT, the customer's gross
// charge and the advance applied go to the partner ledger in its place, and
// the advance article leaves no stock row.
TEST_F(ShopPostingTest, AdvanceAppliedThroughPartnerRows) {
    shoptest::addExampleInvoice();
    posttest::addArticle("001", "AV", "Primljeni AVANS", "002");
    execSql("UPDATE SINTETIK SET MODEL = 1 WHERE SINTETIKA = '430'");
    execSql("INSERT INTO FPROMET (LASTUSER, RBR, MAGACIN, VRSTAKNJIZ, BROJ, ARTIKAL, NAZIV, SINT_POR, TARIFA, "
            "ZNAK_TARIFE, STOPA, IZNOS_POREZA, KOLICINA, JMR, ROB_CENA, RABAT, IZN_RABATA, FAK_CENA, IZNOS, SAPOREZOM, "
            "KOMENTAR, KOLICINAP, PARITET, ARTIKALP, SIFRAMAGP, IDPDV) VALUES (0, '4', '001', '2', '00045', 'AV', "
            "'AVANS', '470', '07002', '', 20, -20, -1, '', 100, 0, 0, 100, -100, '', '', 0, 0, '', '', 0)");
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(rows("SELECT SINTETIKA, DUGPOT, OPIS, IZNOS FROM SKPROMET"),
              (std::vector<std::string>{"202|D|R-45|307.00", "202|P|AVANSIRANO|120.00", "202|P|R-45|307.00",
                                        "430|D|R-45|120.00"}));
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET WHERE SINTETIKA IN ('430', '280') OR "
                   "(SINTETIKA = '204' AND DUGUJE = POTRAZUJE)"),
              (std::vector<std::string>{"204|00010|120.00|120.00", "280|80000|0.00|20.00", "430|60000|120.00|0.00"}));
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM RMPROMET WHERE ARTIKAL = 'AV'"), 0);
    EXPECT_EQ(rows("SELECT IZNOS_ZA_NAP, ROBNORAZ FROM FAKTURE"), std::vector<std::string>{"187.00|250.00"});
}

// An invoice of kind "9" with record type 9 writes a shop-card row for each
// of its lines, in every posting; posting it again replaces them.
TEST_F(ShopPostingTest, KindNineInvoiceWritesShopCards) {
    shoptest::ExampleOptions o;
    o.kind = "9";
    o.receipt = false;
    shoptest::addExampleInvoice(o);
    execSql("UPDATE FAKTURE SET LASTUSER = 9");
    ASSERT_EQ(post(0, "9"), 0);
    EXPECT_EQ(rows("SELECT SIFRAPRO, ARTIKAL, VRSTAKNJIZ, NALOG, DUGPOT, KOLICINA, POTRAZUJE FROM PRARTPRO"),
              (std::vector<std::string>{"001|%USL|9|00045|P|1.00|36.00", "001|A1|9|00045|P|2.00|236.00",
                                        "001|A2|9|00045|P|1.00|55.00"}));
    ASSERT_EQ(post(0, "9"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM PRARTPRO"), 3);
}

// The shop-invoice list's posting button posts the chosen invoice through
// the posting called by name: a shop-issued invoice gets its partner rows,
// the till payment and the transfer pair.
TEST_F(ShopPostingTest, TheShopListsPostingButtonPostsTheInvoice) {
    ODDATUMA = shoptest::day(1, 1);
    DODATUMA = shoptest::day(31, 12);
    ZDATUM = 0;
    PPRAVAT_DAT = "zzz_ppravat_test";
    shoplisttest::grant("001", 1);
    dh::billbook::SHPRODAV = "001";
    shoptest::ExampleOptions o;
    o.mag = "101";
    shoptest::addExampleInvoice(o);
    dh::ui::Script s;
    s.window("IzaberiProdMF", [](dh::ui::WindowView& w) { w.press("&OK"); })
        .window("BrowseMalFakture", [](dh::ui::WindowView& w) { w.choose(0).press("&KNJIŽENJE"); })
        .window("BrowseMalFakture", [](dh::ui::WindowView& w) { w.close(); });
    driver.run(dh::billbook::BrowseMalFakture, s);
    PPRAVAT_DAT = "";
    dh::billbook::SHPRODAV = "";
    EXPECT_EQ(numberSql("SELECT PROKNJIZENO FROM FAKTURE"), 2);
    EXPECT_EQ(rows("SELECT SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE FROM GKPROMET"),
              (std::vector<std::string>{"204|00010|0.00|307.00", "204|00010|307.00|0.00", "243|10001|-307.00|0.00",
                                        "243|10001|307.00|0.00"}));
    EXPECT_EQ(rows("SELECT DUGPOT, IZNOS, SIMBOL FROM SKPROMET"),
              (std::vector<std::string>{"D|307.00|122", "P|307.00|122"}));
}

// Called by name, the posting takes its mode from the request (the form's
// delete asks for 1) and answers completed once committed.
TEST_F(ShopPostingTest, CalledByNameTheRequestIsTheMode) {
    shoptest::addExampleInvoice();
    ASSERT_EQ(post(), 0);
    int response = 0;
    dh::ui::Script s;
    driver.run(
        [&] {
            dh::db::OpenTables open(ACCESS_FAKTURE);
            FAK.clear();
            FAK.MAGACIN = "001";
            FAK.VRSTAKNJIZ = "2";
            FAK.BROJ = "00045";
            ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
            response = dh::partnerbook::CallExported("KNJIZIMALFAKTURU", 1);
        },
        s);
    EXPECT_EQ(response, dh::ui::RequestCompleted);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM FPROMET"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM GKPROMET"), 0);
}

// Twelve instalments: the tenth to twelfth carry "A", "B" and "C" before
// the invoice in their link; a sale on instalments without payroll
// deduction writes no deduction card.
TEST_F(ShopPostingTest, TwelveInstalmentsLinkedOneToC) {
    shoptest::ExampleOptions o;
    o.izjava = "Na rate";
    o.poruka = "Ana";
    shoptest::addExampleInvoice(o);
    std::string dates;
    for (int k = 1; k <= 12; ++k)
        dates += ", DATUM" + std::to_string(k) + " = " + std::to_string(shoptest::day(10, 3) + 30 * k) + ", RATA" +
                 std::to_string(k) + " = 25";
    execSql("UPDATE NALKASE SET GOTOVINA = 0, KARTICA = 0, BRRATA = 12" + dates);
    ASSERT_EQ(post(), 0);
    EXPECT_EQ(rows("SELECT SUBSTR(VEZA, 1, 1), OPIS FROM SKPROMET WHERE SUBSTR(VEZA, 1, 1) IN ('9', 'A', 'B', 'C')"),
              (std::vector<std::string>{"9|9/12 (Ana)", "A|10/12 (Ana)", "B|11/12 (Ana)", "C|12/12 (Ana)"}));
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM SKPROMET"), 12);
    EXPECT_EQ(numberSql("SELECT SUM(DUGUJE) FROM SKPROMET"), 300);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM AZPROMET"), 0);
    EXPECT_EQ(numberSql("SELECT COUNT(*) FROM AZNALK"), 0);
}
