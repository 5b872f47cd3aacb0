// The shop invoice list: the shop chosen first (cancelling closes the list),
// the shop's warehouse of invoice type 0, row colours and icons by state,
// the refused print and posting, a cash sale only marked posted, the posting
// of any other invoice, the storno copy made once, and the clause lines.
#include <algorithm>
#include <string>
#include <vector>

#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/invoice_fixture.h"
#include "modules/invoicing/tests/shop_list_fixture.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/date.h"

using dh::ui::Script;
using dh::ui::WindowView;
using invtest::day;
namespace bb = dh::billbook;

namespace {

// One shop invoice header as these tests write it.
struct ShopInvoice {
    std::string mag = "107", kind = "1", broj{};
    int proknjizeno = 1;
    std::string izjava{};
    int zad = 0;
    int32_t datum = day(10, 3);
    int32_t status = 0;
    std::string paid{};
    int finvoicetype = 0;
};

void addShopInvoice(const ShopInvoice& i) {
    invtest::addInvoice({.broj = i.broj, .datum = i.datum, .proknjizeno = i.proknjizeno, .mag = i.mag, .kind = i.kind,
                         .zad = i.zad, .status = i.status, .iznos = 120, .finvoicetype = i.finvoicetype, .pdv1 = 1,
                         .osn2 = 100, .pdv2 = 20, .izjava = i.izjava, .paid = i.paid, .ukupno = 120, .ukupanr = 118,
                         .ukupan18 = 100, .ukupan8 = 10, .pdv18 = 20, .pdv8 = 1});
}

// A line of shop invoice 107/1/broj.
void addShopLine(const std::string& broj, const std::string& rbr, double kolicina, double cena) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FPROMET);
        FPR.clear();
        FPR.MAGACIN = "107";
        FPR.VRSTAKNJIZ = "1";
        FPR.BROJ = broj;
        FPR.RBR = rbr;
        FPR.NAZIV = "Usluga " + rbr;
        FPR.KOLICINA = kolicina;
        FPR.KOLICINAP = kolicina;
        FPR.FAK_CENA = cena;
        FPR.ROB_CENA = cena;
        FPR.STOPA = 20;
        FPR.RABAT = 10;
        FPR.IZNOS = kolicina * cena;
        FPR.IZN_RABATA = kolicina * cena / 10;
        FPR.IZNOS_POREZA = kolicina * cena * 0.18;
        EXPECT_EQ(ACCESS_FPROMET->Insert(), 0) << rbr;
    });
}

// The shop choice answered with shop 007, then `act` in the list.
Script& inShopList(Script& s, Script::WindowAct act) {
    return s.window("IzaberiProdMF", [](WindowView& w) { w.press("&OK"); }).window("BrowseMalFakture", std::move(act));
}

}  // namespace

class ShopListTest : public InvoiceWindowsTest {
protected:
    void SetUp() override {
        InvoiceWindowsTest::SetUp();
        PPRAVAT_DAT = "zzz_ppravat_test";
        shoplisttest::addShop("007", "Liman");
        shoplisttest::grant("007", 1);
        billtest::addWarehouse("107", "Prodavnica Liman");
        billtest::addWarehouse("108", "Prodavnica 8");
        bb::SHPRODAV = "007";
    }
    void TearDown() override {
        PPRAVAT_DAT = "";
        bb::SHPRODAV = "";
        dh::partnerbook::ReplaceExported("KNJIZIMALFAKTURU", {});
        BillbookTest::TearDown();
    }
};

TEST_F(ShopListTest, CancellingTheShopChoiceClosesTheList) {
    Script s;
    s.window("IzaberiProdMF", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(driver.run(bb::BrowseMalFakture, s), dh::ui::RequestCancelled);
}

// Shop 7 lists warehouse 107 of invoice type 0, by kind and number, each row
// coloured and marked by its state.
TEST_F(ShopListTest, TheShopsInvoicesShowTheirStateByColourAndIcons) {
    invtest::setLockDate(day(1, 3));
    ZDATUM = day(1, 3);
    for (int rb = 1; rb <= 7; ++rb) invtest::addClauseLine(rb, "Klauzula " + std::to_string(rb));
    constexpr long red = 255, green = 255L << 8, grey = dh::ui::kGrey, plain = dh::ui::kDefaultColor;
    const struct {
        ShopInvoice invoice;
        long color;
        const char *posted, *locked, *einvoice;
    } cases[] = {
        {{.broj = "00001", .proknjizeno = 0}, red, "", "", ""},
        {{.broj = "00002", .proknjizeno = 0, .izjava = "Gotovinski"}, grey, "", "", ""},
        {{.broj = "00003", .zad = 1}, green, "~BRuleOk.ico", "", ""},
        {{.broj = "00004", .proknjizeno = 2, .datum = day(28, 2)}, grey, "~BRuleOk.ico", "~4.ico", ""},
        {{.broj = "00005", .izjava = "Gotovinski", .paid = "2024-03-12"}, grey, "~BRuleOk.ico", "", "~checkon.ico"},
        {{.broj = "00006", .status = 30}, plain, "~BRuleOk.ico", "", "~mai2l.ico"},
        {{.kind = "2", .broj = "00001", .status = 40}, plain, "~BRuleOk.ico", "", "~mail.ico"},
    };
    for (const auto& c : cases) addShopInvoice(c.invoice);
    addShopInvoice({.broj = "00009", .finvoicetype = 1});
    addShopInvoice({.mag = "108", .broj = "00001"});
    Script s;
    inShopList(s, [&](WindowView& w) {
        EXPECT_EQ(w.caption(), "FAKTURE MALOPRODAJE");
        EXPECT_EQ(w.value("PRODAVNICA"), "007 Liman");
        const auto& rows = w.list().rows;
        ASSERT_EQ(rows.size(), std::size(cases));
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].cells[0], cases[i].invoice.broj);
            EXPECT_EQ(rows[i].cells[1], cases[i].invoice.kind);
            EXPECT_EQ(rows[i].colors.text, cases[i].color);
            EXPECT_EQ(rows[i].icons[13], cases[i].posted);
            EXPECT_EQ(rows[i].icons[14], cases[i].locked);
            EXPECT_EQ(rows[i].icons[15], cases[i].einvoice);
        }
        EXPECT_EQ(w.rows()[1][12], "Gotovinski");
        w.close();
    });
    driver.run(bb::BrowseMalFakture, s);
    // Six clause lines of seven, and two copies.
    EXPECT_EQ(bb::InvoiceClauseLines()[5], "Klauzula 6");
    EXPECT_EQ(BROJKOPIJA.get(), 2);
}

// The print of an unposted invoice and the posting of one dated before the
// lock date are refused; a cash sale is only marked posted; any other
// invoice goes to the shop invoice posting.
TEST_F(ShopListTest, PrintAndPostingChecks) {
    invtest::setLockDate(day(1, 3));
    addShopInvoice({.broj = "00001", .proknjizeno = 0});
    addShopInvoice({.broj = "00002", .proknjizeno = 0, .izjava = "Gotovinski"});
    addShopInvoice({.broj = "00003", .proknjizeno = 0, .datum = day(28, 2)});
    std::vector<std::string> posted;
    dh::partnerbook::ReplaceExported("KNJIZIMALFAKTURU", [&] {
        // The posting finds the invoice and the list's shop in the buffers.
        posted.push_back(FAK.MAGACIN.clipped() + "/" + FAK.VRSTAKNJIZ.clipped() + "/" + FAK.BROJ.clipped() + " shop " +
                         PRO.SIFRA.clipped() + " " + MAG.SIFRA.clipped());
    });
    Script s;
    inShopList(s, [](WindowView& w) { w.choose(0).press("&ISPIS (nefiskalni)"); })
        .message("FAKTURA NIJE PROKNJIŽENA !")
        .window("BrowseMalFakture", [](WindowView& w) { w.choose(2).press("&KNJIŽENJE"); })
        .message("ZABRANJENO JE KNJIŽENJE PRE 01/03/24")
        .window("BrowseMalFakture", [](WindowView& w) { w.choose(1).press("&KNJIŽENJE"); })
        .window("BrowseMalFakture", [](WindowView& w) {
            EXPECT_EQ(w.list().rows[1].icons[13], "~BRuleOk.ico");
            w.choose(0).press("&KNJIŽENJE");
        })
        .window("BrowseMalFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseMalFakture, s);
    EXPECT_EQ(posted, (std::vector<std::string>{"107/1/00001 shop 007 107"}));
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        for (auto [broj, state] : {std::pair{"00001", 0}, std::pair{"00002", 1}, std::pair{"00003", 0}}) {
            FAK.MAGACIN = "107";
            FAK.VRSTAKNJIZ = "1";
            FAK.BROJ = broj;
            ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
            EXPECT_EQ(FAK.PROKNJIZENO, state) << broj;
        }
    });
}

// Ctrl+S shows the storno button: the copy gets the kind "I", the lines
// with negated quantities and amounts and unchanged prices, and the header
// with a negated amount due and unchanged VAT, unposted, of VAT record type
// 77; a second storno of the same invoice is refused.
TEST_F(ShopListTest, TheStornoCopyIsMadeOnce) {
    addShopInvoice({.broj = "00010"});
    addShopLine("00010", "1", 2, 10);
    addShopLine("00010", "2", 3, 20);
    addShopLine("00010", "3", 1, 50);
    auto reveal = [](WindowView& w) {
        EXPECT_FALSE(w.visible("KREIRAJ STORNO FAKTURE"));
        w.key(dh::ui::key::Ctrl + 'S');
    };
    auto press = [](WindowView& w) { w.press("KREIRAJ STORNO FAKTURE"); };
    Script s;
    inShopList(s, reveal)
        .window("BrowseMalFakture", press)
        .message("Želite li da kreirate storno fakturu?", 1)
        .message("Kreirana je storno faktura: I-00010")
        .window("BrowseMalFakture", [](WindowView& w) {
            EXPECT_FALSE(w.visible("KREIRAJ STORNO FAKTURE"));
            EXPECT_EQ(w.rows().size(), 2u);
            w.choose(0);
        })
        .window("BrowseMalFakture", reveal)
        .window("BrowseMalFakture", press)
        .message("STORNO FAKTURA", 1)
        .message("Ova faktura je već stornirana!")
        .window("BrowseMalFakture", [](WindowView& w) { w.close(); });
    driver.run(bb::BrowseMalFakture, s);
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_FPROMET);
        FAK.MAGACIN = "107";
        FAK.VRSTAKNJIZ = "I";
        FAK.BROJ = "00010";
        ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
        EXPECT_EQ(FAK.PROKNJIZENO, 0);
        EXPECT_EQ(FAK.LASTUSER, 77);
        EXPECT_EQ(FAK.KUPAC.clipped(), "00007");
        for (auto [value, expected] : {std::pair{FAK.IZNOS_ZA_NAP.value(), -120.0}, std::pair{FAK.UKUPNO.value(), -120.0},
                                       std::pair{FAK.UKUPANR.value(), -118.0}, std::pair{FAK.UKUPAN18.value(), -100.0},
                                       std::pair{FAK.UKUPAN8.value(), -10.0}, std::pair{FAK.PDV2.value(), 20.0},
                                       std::pair{FAK.OSN2.value(), 100.0}, std::pair{FAK.PDV18.value(), 20.0},
                                       std::pair{FAK.PDV1.value(), 1.0}, std::pair{FAK.PDV8.value(), 1.0}})
            EXPECT_DOUBLE_EQ(value, expected);
        // The copied lines, by name: quantities and amounts negated,
        // prices, discount and rate as they were, each under a new line id.
        struct Copied {
            std::string naziv, rbr;
            double kolicina, kolicinap, iznos, rabat, porez, cena, robCena, rabatPct, stopa;
        };
        std::vector<Copied> lines;
        FPR.clear();
        FPR.MAGACIN = "107";
        FPR.VRSTAKNJIZ = "I";
        FPR.BROJ = "00010";
        ACCESS_FPROMET->Set(FPR.PO_MVB);
        while (ACCESS_FPROMET->TryNext() == 0 && FPR.VRSTAKNJIZ.clipped() == "I" && FPR.BROJ.clipped() == "00010")
            lines.push_back({FPR.NAZIV.clipped(), FPR.RBR.clipped(), FPR.KOLICINA, FPR.KOLICINAP, FPR.IZNOS,
                             FPR.IZN_RABATA, FPR.IZNOS_POREZA, FPR.FAK_CENA, FPR.ROB_CENA, FPR.RABAT, FPR.STOPA});
        ASSERT_EQ(lines.size(), 3u);
        std::sort(lines.begin(), lines.end(), [](const Copied& a, const Copied& b) { return a.naziv < b.naziv; });
        const double expected[3][9] = {{-2, -2, -20, -2, -3.6, 10, 10, 10, 20},
                                       {-3, -3, -60, -6, -10.8, 20, 20, 10, 20},
                                       {-1, -1, -50, -5, -9, 50, 50, 10, 20}};
        for (size_t n = 0; n < 3; ++n) {
            const Copied& l = lines[n];
            const double got[9] = {l.kolicina, l.kolicinap, l.iznos, l.rabat, l.porez, l.cena, l.robCena, l.rabatPct, l.stopa};
            for (int k = 0; k < 9; ++k) EXPECT_NEAR(got[k], expected[n][k], 1e-9) << n << " " << k;
            EXPECT_GE(l.rbr.size(), 32u) << "a new id made by the server";
        }
        EXPECT_NE(lines[0].rbr, lines[1].rbr);
    });
}

// The lines and the header of a storno copy go together: when the server
// refuses the header, its error is shown and no copied line is left.
TEST_F(ShopListTest, ARefusedStornoHeaderLeavesNoCopiedLines) {
    addShopInvoice({.broj = "00010"});
    addShopLine("00010", "1", 2, 10);
    // A trigger that refuses any invoice of the kind "I".
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        if (ACCESS_FAKTURE->TransactionConnection()->engine() == dh::db::EngineKind::Postgres) {
            dh::db::Execute(*ACCESS_FAKTURE,
                            "CREATE FUNCTION refuse_storno() RETURNS trigger AS $$ BEGIN "
                            "IF NEW.vrstaknjiz = 'I' THEN RAISE EXCEPTION 'storno refused'; END IF; RETURN NEW; END "
                            "$$ LANGUAGE plpgsql");
            dh::db::Execute(*ACCESS_FAKTURE, "CREATE TRIGGER refuse_storno BEFORE INSERT ON fakture FOR EACH ROW "
                                             "EXECUTE FUNCTION refuse_storno()");
        } else {
            dh::db::Execute(*ACCESS_FAKTURE, "CREATE TRIGGER refuse_storno BEFORE INSERT ON FAKTURE "
                                             "WHEN NEW.VRSTAKNJIZ = 'I' BEGIN SELECT RAISE(ABORT, 'storno refused'); END");
        }
    });
    Script s;
    inShopList(s, [](WindowView& w) { w.key(dh::ui::key::Ctrl + 'S'); })
        .window("BrowseMalFakture", [](WindowView& w) { w.press("KREIRAJ STORNO FAKTURE"); })
        .message("STORNO FAKTURA", 1)
        .message("storno refused")
        .window("BrowseMalFakture", [](WindowView& w) {
            EXPECT_EQ(w.rows().size(), 1u);
            w.close();
        });
    driver.run(bb::BrowseMalFakture, s);
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_FPROMET);
        EXPECT_EQ(dh::db::SelectNumber(*ACCESS_FPROMET, "SELECT COUNT(*) FROM FPROMET WHERE VRSTAKNJIZ = 'I'"), 0);
        EXPECT_EQ(dh::db::SelectNumber(*ACCESS_FPROMET, "SELECT COUNT(*) FROM FPROMET"), 1);
    });
}
