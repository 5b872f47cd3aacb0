// Invoice references: the pick list of the customer's earlier invoices
// (advances only for a final invoice, colours by document letter, the total
// of every listed row), the reference form filled by either way of picking,
// a credit note's reference by number and date only, and the wholesale
// invoice form's reference list and advance button end to end.
#include "datalib/runtime/globals.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/references/references.h"
#include "modules/invoicing/tests/invoice_form_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/testing/fixture_support.h"

using dh::ui::Script;
using dh::ui::WindowView;
namespace bb = dh::billbook;

class ReferencesTest : public InvoiceFormTest {
protected:
    void SetUp() override {
        InvoiceFormTest::SetUp();
        d_ = ZDATUM.get() + 10;
        // Customer 00001's invoices around the current one (00006), and one
        // of another customer.
        add("00001", d_ - 5, "A-1", 100, "00001");
        add("00002", d_ - 3, "02-00002", 50, "00001");
        add("00003", d_ - 1, "O-1", -20, "00001");
        add("00004", d_ + 1, "A-2", 30, "00001");
        add("00005", d_ - 2, "A-3", 40, "00002");
        add("00006", d_, "02-00006", 7, "00001");
        dh::testing::ensureTables({"FAKREF"});
    }
    void add(const std::string& broj, int32_t datum, const std::string& otprem, double iznos, const std::string& kupac) {
        addInvoice("001", broj, datum, 1, [&] {
            FAK.BROJ_OTPREM = otprem;
            FAK.IZNOS_ZA_NAP = iznos;
            FAK.KUPAC = kupac;
            FAK.OSN1 = iznos / 2;
            FAK.PDV1 = iznos / 20;
            FAK.OSN2 = iznos / 4;
            FAK.PDV2 = iznos / 40;
        });
    }
    // Runs `proc` with `request` on invoice 001/F/broj in the FAKTURE buffer.
    int runOn(const std::string& broj, const dh::ui::Procedure& proc, int request, Script& s,
              const std::function<void()>& before = {}) {
        return driver.run(
            [&] {
                dh::db::OpenTables open(RELATE_FAKTURE);
                FAK.clear();
                FAK.MAGACIN = "001";
                FAK.VRSTAKNJIZ = "F";
                FAK.BROJ = broj;
                ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU);
                if (before) before();
                proc();
            },
            s, request);
    }
    std::string ref(const std::string& column) {
        return dh::rt::trim(scalarSql("SELECT " + column + " FROM FAKREF WHERE MAGACIN = '001' AND BROJ = '00006'"));
    }
    std::string year() const { return std::to_string(RAD_GOD.get()); }
    int32_t d_ = 0;
};

TEST_F(ReferencesTest, ThePickListOffersTheCustomersInvoicesUpToTheInvoiceAndAFinalInvoiceItsAdvancesOnly) {
    struct Case {
        int konacan;
        std::vector<std::string> rows;
        const char* total;
    };
    for (const Case& c : {Case{0, {"00001", "00002", "00003", "00006"}, "137.00"}, Case{1, {"00001"}, "100.00"}}) {
        SCOPED_TRACE(c.konacan);
        execSql("UPDATE FAKTURE SET KONACAN = ? WHERE BROJ = '00006'", {static_cast<int64_t>(c.konacan)});
        Script s;
        s.window("IzaberiReferencuFAK", [&](WindowView& w) {
            EXPECT_EQ(w.caption(), "IZABERI REFERENCU");
            const auto rows = w.rows();
            ASSERT_EQ(rows.size(), c.rows.size());
            for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i][1], c.rows[i]);
            EXPECT_EQ(dh::rt::trim(w.value("UKUPNO")), c.total);
            EXPECT_EQ(w.colors(0).text, 128L << 8) << "an advance is green";
            if (rows.size() > 2) {
                EXPECT_EQ(w.colors(2).text, 128L | (128L << 8) | (128L << 16)) << "a credit note is grey";
                EXPECT_EQ(w.colors(1).text, dh::ui::kDefaultColor);
            }
            w.close();
        });
        EXPECT_EQ(runOn("00006", bb::IzaberiReferencuFAK, dh::ui::SelectRecord, s), dh::ui::RequestCancelled);
    }
}

TEST_F(ReferencesTest, EitherWayOfPickingFillsTheReferenceAlikeAndThePaymentDateStays) {
    for (const char* way : {"&Select", "IZABERI REFERENCU"}) {
        SCOPED_TRACE(way);
        execSql("DELETE FROM FAKREF");
        Script s;
        s.window("UpdateFAKREF", [](WindowView& w) {
             EXPECT_EQ(w.caption(), "Record Will Be Added");
             w.set("FR:DATUMUPLATE", "01.02." + std::to_string(RAD_GOD.get())).press("IZABERI REFERENCU");
         })
            .window("IzaberiReferencuFAK", [&](WindowView& w) { w.choose(0).press(way); })
            .window("UpdateFAKREF", [&](WindowView& w) {
                EXPECT_EQ(w.value("FR:BROJREFERENCE"), "1-001-" + year());
                w.press("&OK");
            });
        EXPECT_EQ(runOn("00006", bb::UpdateFAKREF, dh::ui::InsertRecord, s,
                        [] {
                            FR.clear();
                            FR.MAGACIN = "001";
                            FR.VRSTAKNJIZ = "F";
                            FR.BROJ = "00006";
                        }),
                  dh::ui::RequestCompleted);
        EXPECT_EQ(ref("BROJREFERENCE"), "1-001-" + year());
        EXPECT_EQ(ref("DATUMREFERENCE"), std::to_string(d_ - 5));
        EXPECT_DOUBLE_EQ(std::stod(ref("IZNOS")), 100);
        EXPECT_DOUBLE_EQ(std::stod(ref("OSN1")), 50);
        EXPECT_DOUBLE_EQ(std::stod(ref("PDV1")), 5);
        EXPECT_DOUBLE_EQ(std::stod(ref("OSN2")), 25);
        EXPECT_DOUBLE_EQ(std::stod(ref("PDV2")), 2.5);
        EXPECT_EQ(ref("DATUMUPLATE"), std::to_string(dh::rt::date(2, 1, RAD_GOD.get())));
        EXPECT_EQ(ref("VRSTAKNJIZ"), "F");
    }
}

TEST_F(ReferencesTest, AListClosedWithoutAChoiceLeavesTheReferenceAsTyped) {
    Script s;
    s.window("UpdateFAKREF", [](WindowView& w) { w.set("FR:BROJREFERENCE", "RUCNO-1").press("IZABERI REFERENCU"); })
        .window("IzaberiReferencuFAK", [](WindowView& w) { w.close(); })
        .window("UpdateFAKREF", [](WindowView& w) {
            EXPECT_EQ(w.value("FR:BROJREFERENCE"), "RUCNO-1");
            EXPECT_EQ(dh::rt::trim(w.value("FR:IZNOS")), "0.00");
            w.press("&OK");
        });
    runOn("00006", bb::UpdateFAKREF, dh::ui::InsertRecord, s, [] {
        FR.clear();
        FR.MAGACIN = "001";
        FR.VRSTAKNJIZ = "F";
        FR.BROJ = "00006";
    });
    EXPECT_EQ(ref("BROJREFERENCE"), "RUCNO-1");
}

TEST_F(ReferencesTest, ACreditOrDebitNoteRefersByNumberAndDateOnly) {
    for (const char* otprem : {"o-5", "Z", "A-1", "02-00006"}) {
        SCOPED_TRACE(otprem);
        execSql("UPDATE FAKTURE SET BROJ_OTPREM = ? WHERE BROJ = '00006'", {otprem});
        const bool note = otprem[0] == 'o' || otprem[0] == 'Z';
        Script s;
        s.window("UpdateFAKREF", [&](WindowView& w) {
            EXPECT_TRUE(w.enabled("FR:BROJREFERENCE"));
            EXPECT_TRUE(w.enabled("FR:DATUMREFERENCE"));
            for (const char* f : {"FR:DATUMUPLATE", "FR:IZNOS", "FR:OSN1", "FR:OSN2", "FR:PDV1", "FR:PDV2"})
                EXPECT_EQ(w.enabled(f), !note) << f;
            w.press("&Cancel");
        });
        runOn("00006", bb::UpdateFAKREF, dh::ui::InsertRecord, s);
    }
}

TEST_F(ReferencesTest, TheInvoiceFormListsItsReferencesAndTakesItsAdvanceFromThePickList) {
    Script s;
    s.window("UpdateFAKTURE", [](WindowView& w) { w.tab(5).popup("&Insert", "REFERENCE"); })
        .window("UpdateFAKREF", [](WindowView& w) { w.press("IZABERI REFERENCU"); })
        .window("IzaberiReferencuFAK", [](WindowView& w) { w.choose(1).press("&Select"); })
        .window("UpdateFAKREF", [](WindowView& w) { w.press("&OK"); })
        .window("UpdateFAKTURE", [&](WindowView& w) {
            const auto rows = w.rows("REFERENCE");
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0][0], "2-001-" + year());
            EXPECT_EQ(dh::rt::trim(w.value("UKUPNOIZNOS")), "50.00");
            w.tab(3).press("IZABERI AVANSNU FAKTURU");
        })
        .window("IzaberiReferencuFAK", [](WindowView& w) { w.close(); })
        .window("UpdateFAKTURE", [](WindowView& w) {
            EXPECT_EQ(w.value("FAK:BROJREFERENCE"), "") << "no choice, nothing taken";
            w.press("IZABERI AVANSNU FAKTURU");
        })
        .window("IzaberiReferencuFAK", [](WindowView& w) { w.choose(0).press("IZABERI REFERENCU"); })
        .window("UpdateFAKTURE", [&](WindowView& w) {
            EXPECT_EQ(w.value("FAK:BROJREFERENCE"), "1-001-" + year());
            EXPECT_EQ(w.value("FAK:KONACAN"), "1");
            w.press("&OK");
        });
    EXPECT_EQ(runForm(dh::ui::ChangeRecord, s, "001", "00006"), dh::ui::RequestCompleted);
    EXPECT_EQ(field("001", "00006", "BROJREFERENCE"), "1-001-" + year());
    EXPECT_EQ(field("001", "00006", "KONACAN"), "1");
    EXPECT_DOUBLE_EQ(std::stod(field("001", "00006", "AIZNOS")), 100);
    EXPECT_DOUBLE_EQ(std::stod(field("001", "00006", "AOSN1")), 50);
    EXPECT_DOUBLE_EQ(std::stod(field("001", "00006", "APDV2")), 2.5);
    EXPECT_EQ(field("001", "00006", "DATUMREFERENCE"), dh::rt::trim(std::to_string(d_ - 5)));
}
