// The ledger voucher views VidiNalogFAK and VidiNalogIRN: the voucher key
// formed from the document in the buffer, the lines with their account
// names, the totals over every line and the balance, the print, and the
// message for a document without a voucher.
#include <string>

#include "datalib/tables/invoices/internal_invoices.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/posting/voucher_view.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

namespace {

class VoucherViewTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        dh::testing::ensureTables({"NALOZI", "GKPROMET", "ANALITIK"});
        execSql("INSERT INTO ANALITIK (SINTETIKA, ANALITIKA, NAZIV) VALUES ('132', '00001', 'Roba u magacinu')");
    }
    void addVoucher(const std::string& kind, const std::string& number) {
        execSql("INSERT INTO NALOZI (VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) VALUES (?, ?, 1, 'Nalog', 0, 0, 3)",
                {kind, number});
    }
    void addLine(const std::string& kind, const std::string& number, const std::string& recno, double debit,
                 double credit) {
        execSql("INSERT INTO GKPROMET (SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, RECNO) "
                "VALUES ('132', '00001', ?, ?, 1, 'stavka', ?, ?, ?)",
                {kind, number, debit, credit, recno});
    }
    static std::function<void()> onInvoice(std::string mag, std::string kind, std::string broj) {
        return [=] {
            FAK.clear();
            FAK.MAGACIN = mag;
            FAK.VRSTAKNJIZ = kind;
            FAK.BROJ = broj;
            bb::VidiNalogFAK();
        };
    }
};

}  // namespace

TEST_F(VoucherViewTest, AnInvoiceOpensItsVoucherWithTotalsOverEveryLine) {
    addVoucher("F01", "K00012");
    for (int i = 0; i < 40; ++i) addLine("F01", "K00012", "R" + std::to_string(100 + i), 10.25, 0);
    addLine("F01", "K00012", "R999", 0, 400);
    addLine("F01", "F00012", "R1", 5, 0);  // another voucher of the number
    Script s;
    s.window("VidiNalogFAK", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "STAVKE NALOGA");
        EXPECT_EQ(w.value("UKSTAVKI"), "41");
        EXPECT_EQ(w.value("UKDUGUJE"), "410.00");
        EXPECT_EQ(w.value("UKPOTRAZUJE"), "400.00");
        EXPECT_EQ(w.value("SALDONALOGA"), "10.00");
        EXPECT_EQ(w.cell(0, 2), "Roba u magacinu");
        w.press("&ISPIS");
    });
    s.window("ReportTargetSelector", [](WindowView& w) { w.set("Target", "PDF File").press("&OK"); })
        .file(std::string("nalog.pdf"));
    s.window("VidiNalogFAK", [](WindowView& w) { w.close(); });
    driver.run(onInvoice("001", "K", "12"), s);
    ASSERT_FALSE(driver.reports.empty());
    const std::string text = billtest::reportText(driver.reports.back());
    EXPECT_NE(text.find("NALOG BR."), std::string::npos) << text;
    EXPECT_NE(text.find("K00012"), std::string::npos) << text;
    EXPECT_NE(text.find("410.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("5.00"), std::string::npos) << text;
}

TEST_F(VoucherViewTest, TheVoucherKindFollowsTheWarehouseAndTheDocument) {
    addVoucher("M05", "100007");
    addVoucher("I01", "00012");
    addLine("I01", "00012", "R1", 3, 3);
    Script shop;
    shop.window("VidiNalogFAK", [](WindowView& w) {
        EXPECT_EQ(w.value("NAL:VRSTA"), "M05");
        EXPECT_TRUE(w.rows().empty());
        w.close();
    });
    driver.run(onInvoice("105", "1", "00007"), shop);
    Script internal;
    internal.window("VidiNalogIRN", [](WindowView& w) {
        EXPECT_EQ(w.value("NAL:DOKUMENT"), "00012");
        EXPECT_EQ(w.value("SALDONALOGA"), "0.00");
        w.close();
    });
    driver.run(
        [] {
            IRA.clear();
            IRA.MAGACIN = "001";
            IRA.VRSTAKNJIZ = "R";
            IRA.BROJ = "00012";
            bb::VidiNalogIRN();
        },
        internal);
}

TEST_F(VoucherViewTest, ADocumentWithoutVoucherOpensNoWindow) {
    Script s;
    s.message("Izabrani nalog nepostoji u glavnoj knjizi!");
    driver.run(onInvoice("001", "F", "00003"), s);
    Script i;
    i.message("Izabrani nalog nepostoji u glavnoj knjizi!");
    driver.run(
        [] {
            IRA.clear();
            IRA.MAGACIN = "001";
            IRA.BROJ = "00003";
            bb::VidiNalogIRN();
        },
        i);
}
