// The compensation, second-view, instalment-customer and exchange-difference
// tables on both engines: keys, rules, own buffers over shared tables, work
// tables named by their globals, and the relation catalogue of the partner
// sub-ledger tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Partner 00001 with compensation 1 (two items) and compensation 2 (none);
// cost centre 000001.
class SubledgerTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_NAZIVI), static_cast<AccessRefBase*>(&ACCESS_KOMPNAL),
                                 static_cast<AccessRefBase*>(&ACCESS_KOMPSTA), static_cast<AccessRefBase*>(&ACCESS_TRMESTA)})
            ASSERT_EQ((*a)->Open(), LevelOk);
        NAZ.clear();
        NAZ.ANALITIKA = "00001";
        NAZ.NAZIV1 = "Kupac";
        ASSERT_EQ(ACCESS_NAZIVI->Insert(), LevelOk);
        TRM.clear();
        TRM.TM = "000001";
        ASSERT_EQ(ACCESS_TRMESTA->Insert(), LevelOk);
        for (int broj : {1, 2}) {
            KN.clear();
            KN.BROJ = broj;
            KN.ANALITIKA = "00001";
            KN.KONTO1 = "202";
            KN.KONTO2 = "435";
            ASSERT_EQ(ACCESS_KOMPNAL->Insert(), LevelOk);
        }
        ASSERT_EQ(addItem(1, 80000, "F1", "000001"), LevelOk);
        ASSERT_EQ(addItem(1, 80000, "F2", "000009"), LevelOk) << "the cost centre is not checked";
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_NAZIVI), static_cast<AccessRefBase*>(&ACCESS_KOMPNAL),
                                 static_cast<AccessRefBase*>(&ACCESS_KOMPSTA), static_cast<AccessRefBase*>(&ACCESS_TRMESTA)})
            (*a)->Close();
        TablesTest::TearDown();
    }
    int addItem(int broj, int datum, const char* recno, const char* tm) {
        KS.clear();
        KS.BROJ = broj;
        KS.DATUM = datum;
        KS.SINTETIKA = "202";
        KS.RECNO = recno;
        KS.TRMESTO = tm;
        KS.DUGUJE = 100;
        return ACCESS_KOMPSTA->Insert();
    }
};

}  // namespace

TEST_F(SubledgerTablesTest, ACompensationWithItemsIsKeptUntilItsItemsAreGone) {
    KN.BROJ = 1;
    EXPECT_NE(fetchedForChange(RELATE_KOMPNAL, KN.PO_BROJU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("KOMPSTA"), std::string::npos) << lastText();

    sink.clear();
    KN.BROJ = 1;
    fetchedForChange(RELATE_KOMPNAL, KN.PO_BROJU);
    KN.BROJ = 5;
    EXPECT_NE(RELATE_KOMPNAL->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(KN.BROJ.value(), 1) << "the number is put back";

    ACCESS_KOMPSTA->Sql("DELETE FROM KOMPSTA WHERE BROJ=1");
    sink.clear();
    KN.BROJ = 1;
    EXPECT_EQ(fetchedForChange(RELATE_KOMPNAL, KN.PO_BROJU).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KOMPNAL"), 1);
}

TEST_F(SubledgerTablesTest, APartnerWithCompensationsIsKept) {
    NAZ.ANALITIKA = "00001";
    EXPECT_NE(fetchedForChange(RELATE_NAZIVI, NAZ.PO_KONTU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("KOMPNAL"), std::string::npos) << lastText();
    sink.clear();
    NAZ.ANALITIKA = "00001";
    fetchedForChange(RELATE_NAZIVI, NAZ.PO_KONTU);
    NAZ.ANALITIKA = "00002";
    EXPECT_NE(RELATE_NAZIVI->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NAZIVI WHERE ANALITIKA = '00001'"), 1);
}

TEST_F(SubledgerTablesTest, KeysOfCompensations) {
    EXPECT_NE(addItem(1, 80000, "f1", "000001"), LevelOk) << "one open item stands once";
    EXPECT_EQ(shown(), std::vector<int>{15});
    sink.clear();
    EXPECT_EQ(addItem(1, 80001, "F1", "000001"), LevelOk);
    EXPECT_EQ(addItem(2, 80000, "F1", "000001"), LevelOk);
    KN.clear();
    KN.BROJ = 2;
    KN.ANALITIKA = "00001";
    EXPECT_NE(ACCESS_KOMPNAL->Insert(), LevelOk) << "two headers may not share a number";
    KN.BROJ = 3;
    EXPECT_EQ(ACCESS_KOMPNAL->Insert(), LevelOk) << "a partner may have several";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KOMPSTA"), 4);
    // Changing a cost centre leaves the items alone.
    TRM.TM = "000001";
    fetchedForChange(RELATE_TRMESTA, TRM.PO_TM);
    TRM.TM = "000002";
    EXPECT_EQ(RELATE_TRMESTA->Update(), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KOMPSTA WHERE TRMESTO = '000001'"), 3);
}

TEST_F(SubledgerTablesTest, SecondViewsHoldTheirOwnRowAndFollowTheirOwnRules) {
    // A partner added through one definition is found through the other.
    ASSERT_EQ(ACCESS_PNAZIV->Open(), LevelOk);
    PNA.clear();
    PNA.ANALITIKA = "00002";
    PNA.NAZIV1 = "Prevoznik";
    ASSERT_EQ(ACCESS_PNAZIV->Insert(), LevelOk);
    NAZ.ANALITIKA = "00002";
    ASSERT_EQ(ACCESS_NAZIVI->Fetch(NAZ.PO_KONTU), LevelOk);
    EXPECT_EQ(NAZ.NAZIV1.clipped(), "Prevoznik");
    PNA.ANALITIKA = "00001";
    ASSERT_EQ(ACCESS_PNAZIV->Fetch(PNA.PO_KONTU), LevelOk);
    EXPECT_EQ(NAZ.ANALITIKA.clipped(), "00002") << "the register's buffer is its own";
    // The register's rules do not bind the second view: its compensations
    // do not keep the partner from a change through it.
    fetchedForChange(RELATE_PNAZIV, PNA.PO_KONTU);
    PNA.NAZIV2 = "d.o.o.";
    EXPECT_EQ(RELATE_PNAZIV->Update(), LevelOk);
    EXPECT_TRUE(shown().empty());
    ACCESS_PNAZIV->Close();

    // The second view of the entries has no field checks.
    ASSERT_EQ(ACCESS_SKPROMETALIAS->Open(), LevelOk);
    SKP1.clear();
    SKP1.SINTETIKA = "999";
    SKP1.ANALITIKA = "99999";
    SKP1.NALOG = "X1";
    for (int field : {2, 3, 4}) EXPECT_EQ(ACCESS_SKPROMETALIAS->ValidateField(field), LevelOk) << field;
    EXPECT_TRUE(shown().empty());
    SKP1.DUGPOT = "D";
    SKP1.RECNO = "r1";
    ASSERT_EQ(ACCESS_SKPROMETALIAS->Insert(), LevelOk);
    SKP.SINTETIKA = "111";
    SKP1.clear();
    SKP1.SINTETIKA = "999";
    SKP1.ANALITIKA = "99999";
    SKP1.DATUM = 0;
    SKP1.DUGPOT = "D";
    SKP1.RECNO = "r1";
    ASSERT_EQ(ACCESS_SKPROMETALIAS->Fetch(SKP1.PO_KONTU_GR), LevelOk);
    EXPECT_EQ(SKP.SINTETIKA.clipped(), "111");
    EXPECT_EQ(RELATE_SKPROMETALIAS->Delete(false), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SKPROMET"), 0);
    ACCESS_SKPROMETALIAS->Close();
}

TEST_F(SubledgerTablesTest, WorkTablesAreNamedByTheirGlobals) {
    // The open-items view opens whatever table OSTAVKE_DAT names, creating a
    // missing one.
    OSTAVKE_DAT = "zzz_tmpsal_test";
    ASSERT_EQ(ACCESS_AOSTAVKE->Open(), LevelOk);
    AOST.clear();
    AOST.SINTETIKA = "202";
    AOST.ANALITIKA = "00001";
    AOST.VRSTAVEZE = "F";
    AOST.VEZA = "000010001";
    AOST.IZNOS_R = 12.5;
    ASSERT_EQ(ACCESS_AOSTAVKE->Insert(), LevelOk);
    EXPECT_NE(ACCESS_AOSTAVKE->Insert(), LevelOk) << "one row per link";
    ACCESS_AOSTAVKE->Close();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM zzz_tmpsal_test"), 1);

    // The exchange-difference table takes SKPROMET's rows by position (the
    // entries are written through the second view, which checks no codes).
    SKPROTMP_DAT = "zzz_tmp_skpkr_test";
    ASSERT_EQ(ACCESS_SKPROMETALIAS->Open(), LevelOk);
    ASSERT_EQ(ACCESS_SKPROTMP->Open(), LevelOk);
    ACCESS_SKPROTMP->MakeUsable();
    for (const char* recno : {"a", "b"}) {
        SKP1.clear();
        SKP1.SINTETIKA = "202";
        SKP1.ANALITIKA = "00001";
        SKP1.DUGPOT = "D";
        SKP1.RECNO = recno;
        SKP1.DEVIZNO = *recno == 'a';
        SKP1.LASTUSER = 1;
        SKP1.DUGEUR = 10;
        ASSERT_EQ(ACCESS_SKPROMETALIAS->Insert(), LevelOk) << lastText();
    }
    ACCESS_SKPROTMP->Sql("INSERT INTO zzz_tmp_skpkr_test SELECT * FROM SKPROMET WHERE DEVIZNO = 1");
    EXPECT_EQ(ACCESS_SKPROTMP->LastError().code, 0) << ACCESS_SKPROTMP->LastError().driverMessage;
    SKPT.SINTETIKA = "202";
    SKPT.ANALITIKA = "00001";
    SKPT.DATUM = 0;
    SKPT.DUGPOT = "D";
    SKPT.RECNO = "a";
    ASSERT_EQ(ACCESS_SKPROTMP->Fetch(SKPT.PO_KONTU_GR), LevelOk);
    EXPECT_EQ(SKPT.LASTUSER.value(), 1);
    EXPECT_EQ(SKPT.DUGEUR.toDouble(), 10);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM zzz_tmp_skpkr_test"), 1);
    ACCESS_SKPROTMP->Close();
    ACCESS_SKPROMETALIAS->Close();
}

TEST_F(SubledgerTablesTest, AnInstalmentCustomerHasOneRowPerNameDateAndIdentifier) {
    ASSERT_EQ(ACCESS_AZPROMET->Open(), LevelOk);
    ASSERT_EQ(ACCESS_AZNALK->Open(), LevelOk);
    AZP.clear();
    AZP.IMEKUPCA = "Petar Petrović";
    AZP.ANALITIKA = "00001";
    AZP.DATUM = 80000;
    AZP.RECNO = "1";
    AZP.DUGUJE = 300;
    ASSERT_EQ(ACCESS_AZPROMET->Insert(), LevelOk);
    AZP.IMEKUPCA = "PETAR PETROVIĆ";
    EXPECT_NE(ACCESS_AZPROMET->Insert(), LevelOk) << "names compare without regard to case";
    AZP.DATUM = 80001;
    EXPECT_EQ(ACCESS_AZPROMET->Insert(), LevelOk);
    AZN.clear();
    AZN.SHPRO = "001";
    AZN.IDKASE = 1;
    AZN.BROJFI = 42;
    AZN.IMEKUPCA = "Petar Petrović";
    ASSERT_EQ(ACCESS_AZNALK->Insert(), LevelOk);
    EXPECT_NE(ACCESS_AZNALK->Insert(), LevelOk) << "one row per shop, till and receipt";
    AZN.IDKASE = 2;
    EXPECT_EQ(ACCESS_AZNALK->Insert(), LevelOk);
    ACCESS_AZPROMET->Close();
    ACCESS_AZNALK->Close();
}

// The registrations of the partner sub-ledger tables in their order; those
// of tables the library does not hold yet are passed over.
TEST_F(SubledgerTablesTest, EachTableRegistersItsRelationsInOrder) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> catalogue = {
        {"NALOZIS",
         {"SKPDEV r/r SKPD:PO_NALOGU NLS:BROJ=SKPD:NALOG", "SKPROMET r/r SKP:PO_NALOGU NLS:BROJ=SKP:NALOG"}},
        {"SKPROMET", {"NALOZIS", "NAZIVI", "SINTETIK n/n SIN:PO_SINT SKP:SINTETIKA=SIN:SINTETIKA"}},
        {"SKMATIC", {"NAZIVI n/n NAZ:PO_KONTU SKM:ANALITIKA=NAZ:ANALITIKA"}},
        {"KOMPNAL", {"NAZIVI", "KOMPSTA r/r KS:PO_BROJU KN:BROJ=KS:BROJ"}},
        {"KOMPSTA", {"KOMPNAL", "TRMESTA n/n TRM:PO_TM KS:TRMESTO=TRM:TM"}},
        {"PNAZIV", {"OTPREM r/r OTP:PO_PREVOZU PNA:ANALITIKA=OTP:PREVOZNIK", "ODVAGE", "NOTP", "OBRISANIODV"}},
        {"AZPROMET", {"IMENAKUPACA"}},
    };
    for (const auto& [label, expected] : catalogue) {
        SCOPED_TRACE(label);
        EXPECT_EQ(dh::testing::registeredRelations(label), dh::testing::presentRelations(expected));
    }
    for (const char* label : {"AZNALK", "SKPROTMP", "AOSTAVKE", "SKPROMETAlias", "KONSAL", "SKKONTA"})
        EXPECT_TRUE(dh::testing::registeredRelations(label).empty()) << label;
    // The other sides register the compensations plainly, and the partner
    // register holds the definition towards its compensations.
    auto has = [](const std::vector<std::string>& v, const std::string& e) {
        return std::find(v.begin(), v.end(), e) != v.end();
    };
    EXPECT_TRUE(has(dh::testing::registeredRelations("TRMESTA"), "KOMPSTA"));
    EXPECT_TRUE(has(dh::testing::registeredRelations("NAZIVI"), "KOMPNAL r/r KN:PO_ANALITICI NAZ:ANALITIKA=KN:ANALITIKA"));
}
