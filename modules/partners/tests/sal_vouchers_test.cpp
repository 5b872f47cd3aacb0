// The hand-made sub-ledger vouchers: the voucher list (BrowseNalozis) and
// form (UpdateNalozis), the entry list (BrowseSKPromet) and form
// (UpdateSKpromet), the ledger lines form (UpdateKontiraj), the views
// (VidiNalogeSAL, VidiNalogSAL) and the re-totalling (PRESABIRSAL).
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "modules/partners/tests/sal_fixture.h"
#include "platform/rt/date.h"
#include "platform/rt/messages.h"

using dh::ui::Script;
using dh::ui::WindowView;
using saltest::day;
namespace key = dh::ui::key;

namespace {

int yes(const dh::rt::Message&) { return static_cast<int>(dh::rt::button::Yes); }

class VoucherTest : public SalTest {
protected:
    std::string state(const std::string& broj) {
        return scalar("SELECT PROKNJ FROM NALOZIS WHERE BROJ = ?", {broj});
    }
};

// ---- the voucher list ----

TEST_F(VoucherTest, ListHidesReservedNumbersAndGreysVouchersBeforeTheLockDate) {
    addVoucher("F00001", day(5, 3));
    addVoucher("f00002", day(5, 3));
    addVoucher("A00001", day(28, 2), "Staro", 2);
    addVoucher("A00002", day(1, 3), "Novo", 1);
    setLockDate(day(1, 3));
    Script s;
    s.window("BrowseNalozis", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.cell(0, 0), "A00001");
        EXPECT_EQ(w.colors(0).text, dh::ui::kGrey);
        EXPECT_EQ(w.colors(1).text, dh::ui::kDefaultColor);
        // Posted and locked: both icons; posted only: the state icon.
        EXPECT_EQ(w.list().rows[0].icons[6], "~MARK.ICO");
        EXPECT_EQ(w.list().rows[0].icons[7], "~4.ico");
        EXPECT_EQ(w.list().rows[1].icons[6], "~MARK.ICO");
        EXPECT_EQ(w.list().rows[1].icons[7], "");
        w.choose(0).key(key::F5);
    });
    s.message("Nemate pravo menjati stavke pre 01.03.2024 godine!");
    s.window("BrowseNalozis", [](WindowView& w) { w.key(key::F10); });
    s.message("Nemate pravo knjiziti stavke pre 01.03.2024 godine!");
    s.window("BrowseNalozis", [](WindowView& w) { w.close(); });
    driver.run(BrowseNalozis, s);
}

TEST_F(VoucherTest, RestrictedUserCannotEnterOrPostALockedVoucherNorSeeTheLockButton) {
    addVoucher("A00001", day(5, 3), "Zakljucan", 2);
    GLO_LIMIT = 1;
    Script s;
    s.window("BrowseNalozis", [](WindowView& w) {
        EXPECT_FALSE(w.visible("4.ico"));
        w.choose(0).key(key::F5);
    });
    s.message("Nemate pravo menjati zaključanu stavku!");
    s.window("BrowseNalozis", [](WindowView& w) { w.key(key::F10); });
    s.message("Nemate pravo menjati zaključanu stavku!");
    s.window("BrowseNalozis", [](WindowView& w) {
        w.key(key::CtrlL);
    });
    s.window("BrowseNalozis", [](WindowView& w) {
        EXPECT_FALSE(w.visible("4.ico"));
        w.close();
    });
    driver.run(BrowseNalozis, s);
}

TEST_F(VoucherTest, EmptyListDisablesItsActionsAndCtrlLRevealsTheLockButton) {
    Script s;
    s.window("BrowseNalozis", [](WindowView& w) {
        for (const char* b : {"<F5> &STAVKE NALOGA (KNJIŽENJE)", "NALOG G.K.", "VIDI STAVKE", "PROKNJIZI"})
            EXPECT_FALSE(w.enabled(b)) << b;
        w.key(key::CtrlL);
    });
    s.window("BrowseNalozis", [](WindowView& w) {
        EXPECT_TRUE(w.visible("4.ico"));
        w.close();
    });
    driver.run(BrowseNalozis, s);
}

// ---- the voucher form ----

TEST_F(VoucherTest, FormRefusesReservedNumbersAndDatesOutsideTheYear) {
    Script s;
    s.window("UpdateNalozis", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Record Will Be Added");
        w.set("BROJ:", "z12");
    });
    s.message("Broj naloga ne moze pocinjati sa z");
    s.window("UpdateNalozis", [](WindowView& w) { w.set("BROJ:", "A12").set("DATUM:", "05/03/23"); });
    s.message("Godina datuma i radna godina nisu iste!");
    s.window("UpdateNalozis", [](WindowView& w) {
        w.set("DATUM:", "05/03/24").set("OPIS:", "Ručni nalog").press("&OK");
    });
    EXPECT_EQ(driver.run(UpdateNalozis, s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    EXPECT_EQ(scalar("SELECT OPIS FROM NALOZIS WHERE BROJ = 'A12'"), "Ručni nalog");
    EXPECT_EQ(scalar("SELECT VRSTA FROM YLOG WHERE NALOG = 'SALA12'"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZIS"), "1");
}

TEST_F(VoucherTest, FormRefusesADateBeforeTheLockDateAndARestrictedUserOnALockedVoucher) {
    setLockDate(day(1, 3));
    addVoucher("000009", day(5, 3), "Zakljucan", 2);
    Script s;
    s.window("UpdateNalozis", [](WindowView& w) {
        w.set("BROJ:", "000010").set("DATUM:", "28/02/24");
    });
    s.message("ZABRANJENO JE KNJIŽENJE PRE  1/03/24");
    s.window("UpdateNalozis", [](WindowView& w) { w.cancel(); });
    s.message(yes);
    driver.run(UpdateNalozis, s, dh::ui::InsertRecord);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZIS"), "1");
    GLO_LIMIT = 1;
    Script v;
    v.message("Nemate pravo menjati zaključanu stavku!");
    EXPECT_EQ(driver.run(withVoucher("000009", UpdateNalozis), v, dh::ui::ViewRecord), dh::ui::RequestCancelled);
}

TEST_F(VoucherTest, DeletingAPostedVoucherRemovesItsLedgerVoucherOneWithEntriesIsKept) {
    addVoucher("000001", day(5, 3));
    addVoucher("000002", day(5, 3));
    addEntry("000002", "204", "00001", day(5, 3), "D", 10);
    for (const char* broj : {"000001", "000002"}) {
        exec("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
             "VALUES (0, 'SAL', ?, 0, 'x', 0, 0, 0)",
             {std::string(broj)});
        exec("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, "
             "MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
             "VALUES (0, '2', '204', '00001', 'SAL', ?, '000000', '', 0, 3, 0, '', 10, 0, ?, 0, 0, 0)",
             {std::string(broj), "SAL" + std::string(broj) + "0000001"});
    }
    Script s;
    s.message(yes);
    EXPECT_EQ(driver.run(withVoucher("000001", UpdateNalozis), s, dh::ui::DeleteRecord), dh::ui::RequestCompleted);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET WHERE DOKUMENT = '000001'"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZI WHERE DOKUMENT = '000001'"), "0");
    EXPECT_EQ(scalar("SELECT VRSTA FROM YLOG WHERE NALOG = 'SAL000001'"), "3");
    Script r;
    r.message(yes).message("Referential Integrity Delete Error");
    driver.run(withVoucher("000002", UpdateNalozis), r, dh::ui::DeleteRecord);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZIS WHERE BROJ = '000002'"), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET WHERE DOKUMENT = '000002'"), "1");
}

// ---- the entry list and form ----

class EntryTest : public VoucherTest {
protected:
    void SetUp() override {
        VoucherTest::SetUp();
        addSynthetic("004", "Sa knjigom", 1);
        addSynthetic("204", "Kupci", 1);
        addSynthetic("435", "Dobavljaci", 1);
        addSynthetic("100", "Bez knjige", 0);
        addPartner("00123", "Partner d.o.o.");
        addCostCentre("000000", "Bez mesta");
        addVoucher("000001", day(5, 3), "Nalog", 2);
    }
};

TEST_F(EntryTest, ListUntouchedLeavesTheVoucherAloneAnOpenedEntryReopensIt) {
    addEntry("000001", "204", "00123", day(5, 3), "D", 100);
    addEntry("000001", "204", "00123", day(5, 3), "P", 30);
    Script s;
    s.window("BrowseSKPromet", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.value("BROJSTAVKI"), "2");
        EXPECT_EQ(w.value("SALDO"), "70.00");
        EXPECT_EQ(w.cell(0, 2), "Partner d.o.o.");
        w.close();
    });
    driver.run(withVoucher("000001", BrowseSKPromet), s);
    EXPECT_EQ(state("000001"), "2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM YLOG"), "0");
    Script v;
    v.window("BrowseSKPromet", [](WindowView& w) { w.choose(0).toolbar(dh::ui::TbChange); });
    v.window("UpdateSKpromet", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "Record Will Be Changed");
        w.cancel();
    });
    v.window("BrowseSKPromet", [](WindowView& w) { w.close(); });
    driver.run(withVoucher("000001", BrowseSKPromet), v);
    EXPECT_EQ(state("000001"), "0");
    EXPECT_EQ(number("SELECT DUGUJE FROM NALOZIS"), 100);
    EXPECT_EQ(number("SELECT POTRAZUJE FROM NALOZIS"), 30);
    EXPECT_EQ(scalar("SELECT VRSTA FROM YLOG WHERE NALOG = 'SAL000001'"), "8");
}

TEST_F(EntryTest, FormPadsCodesRefusesAccountsWithoutSubLedgerAndTakesTheLastAmount) {
    Script s;
    s.window("UpdateSKpromet", [](WindowView& w) {
        EXPECT_EQ(w.value("DATUM:"), "5/03/24");
        w.set("SINTETIKA:", "100");
    });
    s.message("Ovaj sinteticki konto nema pomocnu knjigu!");
    s.window("UpdateSKpromet", [](WindowView& w) { w.set("SINTETIKA:", "4").set("ANALITIKA:", "123"); });
    s.window("UpdateSKpromet", [](WindowView& w) {
        EXPECT_EQ(w.value("SINTETIKA:"), "004");
        EXPECT_EQ(w.value("ANALITIKA:"), "00123");
        w.set("DUGUJE", "100").set("POTRAŽUJE", "50");
    });
    s.window("UpdateSKpromet", [](WindowView& w) {
        EXPECT_EQ(w.value("DUGUJE"), "");
        w.press("&OK");
    });
    EXPECT_EQ(driver.run(withVoucher("000001", UpdateSKpromet), s, dh::ui::InsertRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(scalar("SELECT DUGPOT FROM SKPROMET"), "P");
    EXPECT_EQ(number("SELECT IZNOS FROM SKPROMET"), 50);
    EXPECT_EQ(number("SELECT DUGUJE FROM SKPROMET"), 0);
    EXPECT_EQ(number("SELECT POTRAZUJE FROM SKPROMET"), 50);
    EXPECT_EQ(scalar("SELECT VALUTA FROM SKPROMET"), std::to_string(day(5, 3)));
    EXPECT_EQ(scalar("SELECT NALOG FROM SKPROMET"), "000001");
    EXPECT_EQ(scalar("SELECT LENGTH(RECNO) FROM SKPROMET"), "21");  // 15 digits and "tester"
}

TEST_F(EntryTest, LinkChoiceProposesTheOpenBalanceOnTheSideThatClosesIt) {
    struct Case {
        const char* account;
        double balance;
        const char* debit;
        const char* credit;
    };
    for (const Case& c : std::vector<Case>{{"204", 1500, "", "1,500.00"}, {"435", -800, "800.00", ""}}) {
        SCOPED_TRACE(c.account);
        dh::partnerbook::ReplaceExported("IzaberiVezuSAL", [&] {
            dh::partnerbook::IZBVRSTAVEZE = "F";
            dh::partnerbook::IZBVEZA = "R-17";
            dh::partnerbook::IZBSALDO = c.balance;
            GLOBALRESPONSE = dh::ui::RequestCompleted;
        });
        Script s;
        s.window("UpdateSKpromet", [&](WindowView& w) {
            w.set("SINTETIKA:", c.account).set("ANALITIKA:", "123").press("3");
        });
        s.window("UpdateSKpromet", [&](WindowView& w) {
            EXPECT_EQ(w.value("VEZA:"), "R-17");
            EXPECT_EQ(w.value("DUGUJE"), c.debit);
            EXPECT_EQ(w.value("POTRAŽUJE"), c.credit);
            w.cancel();
        });
        s.message(yes);
        driver.run(withVoucher("000001", UpdateSKpromet), s, dh::ui::InsertRecord);
    }
}

TEST_F(EntryTest, AnEntryDatedAwayFromItsVoucherIsWarnedAndKeepsItsDate) {
    Script s;
    s.window("UpdateSKpromet", [](WindowView& w) {
        w.set("SINTETIKA:", "204").set("ANALITIKA:", "123").set("DATUM:", "10/04/24");
    });
    s.message("Stavka će u glavnoj knjizi biti proknjižena sa datumom naloga!");
    s.window("UpdateSKpromet", [](WindowView& w) { w.set("DUGUJE", "10").press("&OK"); });
    s.message("Stavka će u glavnoj knjizi biti proknjižena sa datumom naloga!");
    driver.run(withVoucher("000001", UpdateSKpromet), s, dh::ui::InsertRecord);
    EXPECT_EQ(scalar("SELECT DATUM FROM SKPROMET"), std::to_string(day(10, 4)));
}

// ---- the ledger lines form ----

TEST_F(EntryTest, ContraLineFormPadsAndLooksUpCodesGeneratedLinesStayClosed) {
    addSynthetic("012", "Dvanaest", 0);
    addAnalytic("012", "00003", "Protivkonto");
    exec("INSERT INTO KONSAL (LASTUSER, KONTROL, BROJ, SINTETIKA, ANALITIKA, OPIS, DUGUJE, POTRAZUJE, RECNO, TM, "
         "DUGEUR, POTEUR) VALUES (0, 1, '000001', '204', '00001', 'kontrola', 100, 0, 'A', '000000', 0, 0)");
    Script s;
    s.window("Kontiraj", [](WindowView& w) {
        EXPECT_EQ(w.value("UKSALDO"), "100.00");
        w.choose(0).press("&Delete");  // a generated line: nothing happens
    });
    s.window("Kontiraj", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 1u);
        w.press("&Insert");
    });
    s.window("UpdateKontiraj", [](WindowView& w) {
        w.set("SINTETIKA:", "12").set("ANALITIKA:", "3");
    });
    s.window("UpdateKontiraj", [](WindowView& w) {
        EXPECT_EQ(w.value("SINTETIKA:"), "012");
        EXPECT_EQ(w.value("ANALITIKA:"), "00003");
        w.set("POTRAZUJE:", "100").press("&OK");
    });
    s.window("Kontiraj", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.value("UKSALDO"), "0.00");
        w.press("&Close");
    });
    driver.run(withVoucher("000001", Kontiraj), s);
    EXPECT_EQ(scalar("SELECT LENGTH(RECNO) FROM KONSAL WHERE KONTROL = 0"), "15");
    EXPECT_EQ(scalar("SELECT TM FROM KONSAL WHERE KONTROL = 0"), "000000");
}

// ---- the views ----

TEST_F(EntryTest, LedgerVoucherViewRefusesAnUnpostedVoucherAndShowsAPostedOne) {
    Script s;
    s.message("Izabrani nalog nepostoji u glavnoj knjizi!");
    driver.run(withVoucher("000001", VidiNalogSAL), s);
    exec("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
         "VALUES (0, 'SAL', '000001', 0, 'x', 0, 0, 0)");
    exec("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, "
         "MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
         "VALUES (0, '2', '204', '00001', 'SAL', '000001', '000000', '', 0, 3, 0, '', 10, 0, 'R1', 0, 0, 0)");
    Script v;
    v.window("VidiNalogSAL", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "STAVKE NALOGA");
        EXPECT_EQ(w.rows().size(), 1u);
        EXPECT_EQ(w.value("UKSTAVKI"), "1");
        w.close();
    });
    driver.run(withVoucher("000001", VidiNalogSAL), v);
}

TEST_F(EntryTest, VoucherViewHidesReservedNumbersAndShowsTheState) {
    addVoucher("Z00001", day(5, 3));
    addVoucher("000002", day(5, 3));
    Script s;
    s.window("VidiNalogeSAL", [](WindowView& w) {
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.list().rows[0].icons[6], "~MARK.ICO");
        EXPECT_EQ(w.list().rows[1].icons[6], "~DELETE.ICO");
        EXPECT_FALSE(w.visible("&Insert"));
        w.close();
    });
    driver.run(VidiNalogeSAL, s);
}

// ---- re-totalling ----

TEST_F(EntryTest, RetotallingRebuildsVoucherAndAccountTotalsFromTheEntries) {
    addVoucher("000003", day(5, 3));  // no entries: zero totals
    exec("UPDATE NALOZIS SET DUGUJE = 5, POTRAZUJE = 5");
    exec("INSERT INTO SKMATIC (LASTUSER, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) VALUES (0, '204', '00999', 1, 1)");
    addEntry("000001", "204", "00123", day(5, 3), "D", 100);
    addEntry("000001", "204", "00123", day(6, 3), "", 40);  // an empty side counts as credit
    addEntry("000777", "435", "00123", day(7, 3), "P", 25);  // a voucher without its header
    addEntry("F00012", "435", "00123", day(7, 3), "P", 5);   // another module's voucher
    Script s;
    driver.run(PRESABIRSAL, s);
    EXPECT_EQ(number("SELECT DUGUJE FROM NALOZIS WHERE BROJ = '000001'"), 100);
    EXPECT_EQ(number("SELECT POTRAZUJE FROM NALOZIS WHERE BROJ = '000001'"), 40);
    EXPECT_EQ(number("SELECT DUGUJE + POTRAZUJE FROM NALOZIS WHERE BROJ = '000003'"), 0);
    EXPECT_EQ(scalar("SELECT DATUM FROM NALOZIS WHERE BROJ = '000777'"), std::to_string(day(7, 3)));
    EXPECT_EQ(number("SELECT POTRAZUJE FROM NALOZIS WHERE BROJ = '000777'"), 25);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZIS WHERE BROJ = 'F00012'"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SKMATIC"), "2");
    EXPECT_EQ(number("SELECT POTRAZUJE FROM SKMATIC WHERE SINTETIKA = '435'"), 30);
    EXPECT_EQ(number("SELECT DUGUJE FROM SKMATIC WHERE SINTETIKA = '204'"), 100);
}

// Another user holding SKMATIC for the whole of the five attempts: the
// run gives up with its message and changes nothing.
TEST_F(EntryTest, RetotallingGivesUpWhileAnotherUserHoldsATable) {
    addEntry("000001", "204", "00123", day(5, 3), "D", 100);
    auto other = dh::db::connect(dh::db::OwnerString::parse(owner));
    other->begin(1000);
    other->lockTable("SKMATIC", 1000);
    Script s;
    s.message("Tabele su zauzete, pokusaj ponovo!");
    driver.run(PRESABIRSAL, s);
    other->rollback();
    EXPECT_EQ(number("SELECT DUGUJE FROM NALOZIS WHERE BROJ = '000001'"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SKMATIC"), "0");
}

// The foreign-currency totals are rebuilt from the currency entries in the
// same run: one row per currency and partner account, stale rows gone.
TEST_F(EntryTest, RetotallingRebuildsCurrencyTotalsFromTheCurrencyEntries) {
    const auto currencyEntry = [&](const char* oznaka, const char* sint, int datum, const char* recno, double dug,
                                   double pot) {
        exec("INSERT INTO DSKPROM (DATUM, SINTETIKA, ANALITIKA, DBROJ, OZNAKA, OPIS, DUGUJE, POTRAZUJE, RECNO, "
             "VRSTAVEZE, VEZA, TRMESTO, VALUTA) VALUES (?, ?, '00123', '1', ?, '', ?, ?, ?, '', '', '000000', 0)",
             {static_cast<int64_t>(datum), std::string(sint), std::string(oznaka), dug, pot, std::string(recno)});
    };
    currencyEntry("EUR", "204", day(5, 3), "1", 100, 0);
    currencyEntry("EUR", "204", day(6, 3), "2", 0, 30);
    currencyEntry("USD", "204", day(6, 3), "3", 7, 0);
    exec("INSERT INTO DSMATIC (OZNAKA, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) VALUES ('CHF', '435', '00123', 1, 1)");
    exec("INSERT INTO DSMATIC (OZNAKA, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) VALUES ('EUR', '204', '00123', 9, 9)");
    Script s;
    driver.run(PRESABIRSAL, s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DSMATIC"), "2");
    EXPECT_EQ(number("SELECT DUGUJE FROM DSMATIC WHERE OZNAKA = 'EUR'"), 100);
    EXPECT_EQ(number("SELECT POTRAZUJE FROM DSMATIC WHERE OZNAKA = 'EUR'"), 30);
    EXPECT_EQ(number("SELECT DUGUJE - POTRAZUJE FROM DSMATIC WHERE OZNAKA = 'USD'"), 7);
}

// Each of the three tables the run rewrites, held by another user, makes it
// give up before it changes anything: it locks all three before writing.
TEST_F(EntryTest, RetotallingLocksVouchersAccountTotalsAndCurrencyTotals) {
    addEntry("000001", "204", "00123", day(5, 3), "D", 100);
    exec("INSERT INTO DSMATIC (OZNAKA, SINTETIKA, ANALITIKA, DUGUJE, POTRAZUJE) VALUES ('EUR', '204', '00123', 9, 9)");
    for (const char* table : {"NALOZIS", "DSMATIC"}) {
        auto other = dh::db::connect(dh::db::OwnerString::parse(owner));
        other->begin(1000);
        other->lockTable(table, 1000);
        Script s;
        s.message("Tabele su zauzete, pokusaj ponovo!");
        driver.run(PRESABIRSAL, s);
        other->rollback();
        EXPECT_EQ(number("SELECT DUGUJE FROM NALOZIS WHERE BROJ = '000001'"), 0) << table;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM SKMATIC"), "0") << table;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM DSMATIC"), "1") << table;
    }
}

}  // namespace

namespace {

// A lock date set while the list is open takes effect at the list's timer.
TEST_F(VoucherTest, LockDateChangedElsewhereReachesTheOpenListAtItsTimer) {
    addVoucher("A00001", day(28, 2));
    Script s;
    s.window("BrowseNalozis", [this](WindowView& w) {
        EXPECT_EQ(w.colors(0).text, dh::ui::kDefaultColor);
        exec("INSERT INTO ZKPDV (RB, DATUM) VALUES (1, ?)", {static_cast<int64_t>(day(1, 3))});
        w.timer();
    });
    s.window("BrowseNalozis", [](WindowView& w) { w.choose(0).key(key::F5); });
    s.message("Nemate pravo menjati stavke pre 01.03.2024 godine!");
    s.window("BrowseNalozis", [](WindowView& w) { w.close(); });
    driver.run(BrowseNalozis, s);
}

// Opened with the view request, the account assignment offers no change
// and opens no form.
TEST_F(VoucherTest, AccountAssignmentInViewModeOpensNoForm) {
    addVoucher("000001", day(5, 3));
    addContraLine("000001", "241", "00003", 0, 500, "X1");
    Script s;
    s.window("Kontiraj", [](WindowView& w) { w.choose(0).key(key::Delete); });
    s.window("Kontiraj", [](WindowView& w) {
        EXPECT_EQ(w.rows().size(), 1u);
        w.close();
    });
    driver.run(withVoucher("000001", Kontiraj), s, dh::ui::ViewRecord);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KONSAL"), "1");
}

// The print of the ledger voucher from its view: one line, its sums, one page.
TEST_F(VoucherTest, LedgerVoucherPrintShowsItsLineAndSums) {
    addVoucher("000001", day(5, 3));
    exec("INSERT INTO NALOZI (LASTUSER, VRSTA, DOKUMENT, DATUM, OPIS, DUGUJE, POTRAZUJE, MODEL) "
         "VALUES (0, 'SAL', '000001', 0, 'Nalog', 0, 0, 0)");
    exec("INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, "
         "MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
         "VALUES (0, '2', '204', '00001', 'SAL', '000001', '000000', '', ?, 3, 0, 'Kupac', 1234.5, 0, 'R1', 0, 0, 0)",
         {static_cast<int64_t>(day(5, 3))});
    Script s;
    s.window("VidiNalogSAL", [](WindowView& w) { w.press("&ISPIS"); });
    s.window("ReportTargetSelector", [](WindowView& w) { w.press("&OK"); });
    s.window("VidiNalogSAL", [](WindowView& w) { w.close(); });
    driver.run(withVoucher("000001", VidiNalogSAL), s);
    int pages = -1;
    for (const auto& shown : s.shown())
        if (shown.kind == dh::ui::Shown::Output) pages = shown.pages;
    EXPECT_EQ(pages, 1);
}

}  // namespace

namespace {

// A partner code missing from the register opens the partner pick list,
// reached by its exported name: a cancelled choice keeps the entry unsaved,
// a choice puts the chosen code in.
TEST_F(EntryTest, UnknownPartnerOpensThePartnerPickListAndIsNeverStored) {
    int calls = 0;
    bool choose = false;
    dh::partnerbook::ReplaceExported("BrowseNazivi", [&] {
        ++calls;
        if (!choose) {
            GLOBALRESPONSE = dh::ui::RequestCancelled;
            return;
        }
        RELATE_NAZIVI->Open();
        NAZ.ANALITIKA = "00123";
        ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU);
        RELATE_NAZIVI->Close();
        GLOBALRESPONSE = dh::ui::RequestCompleted;
    });
    Script s;
    s.window("UpdateSKpromet", [](WindowView& w) { w.set("SINTETIKA:", "204").set("ANALITIKA:", "999"); });
    s.window("UpdateSKpromet", [&](WindowView& w) {
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(w.focused(), "ANALITIKA:");
        w.set("DUGUJE", "10").press("&OK");
    });
    s.window("UpdateSKpromet", [&](WindowView& w) {
        EXPECT_EQ(calls, 2);  // the OK pass looked the code up again
        choose = true;
        w.set("ANALITIKA:", "998");
    });
    s.window("UpdateSKpromet", [&](WindowView& w) {
        EXPECT_EQ(w.value("ANALITIKA:"), "00123");
        w.press("&OK");
    });
    EXPECT_EQ(driver.run(withVoucher("000001", UpdateSKpromet), s, dh::ui::InsertRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(scalar("SELECT ANALITIKA FROM SKPROMET"), "00123");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SKPROMET"), "1");
}

}  // namespace
