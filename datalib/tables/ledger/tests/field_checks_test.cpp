// The code checks of ANALITIK, GKPROMET, Bilans and Posta: blank codes pass,
// unknown codes fail (message 18 only when errors are handled), the code
// table's buffer is left as it was, and a record with an unknown code is not
// written through the file manager.
#include <gtest/gtest.h>

#include "datalib/tables/ledger/tests/ledger_fixture.h"

using namespace dh::db;

namespace {

class LedgerFieldCheckTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        for (AccessRefBase* a : std::initializer_list<AccessRefBase*>{&ACCESS_SINTETIK, &ACCESS_ANALITIK,
                                                                     &ACCESS_TRMESTA, &ACCESS_VPoste, &ACCESS_PStranke})
            ASSERT_EQ((*a)->Open(), LevelOk);
        addSynthetic("241");
        addSynthetic("242");
        addAnalytic("241", "00001");
        addCostCentre("000001");
        addMailKind(3);
        addParty(7);
        for (AccessRefBase* a : std::initializer_list<AccessRefBase*>{&ACCESS_SINTETIK, &ACCESS_ANALITIK,
                                                                     &ACCESS_TRMESTA, &ACCESS_VPoste, &ACCESS_PStranke})
            (*a)->Close();
        sink.clear();
    }
};

}  // namespace

TEST_F(LedgerFieldCheckTest, PostingCodesAreLookedUpInTheChart) {
    struct Case {
        int field;
        const char* sintetika;
        const char* analitika;
        const char* tm;
        bool valid;
        const char* codeTable;
    };
    const Case cases[] = {
        {3, "241", "", "", true, ""},
        {3, "", "", "", true, ""},
        {3, "249", "", "", false, "SINTETIK"},
        {4, "241", "00001", "", true, ""},
        {4, "241", "", "", true, ""},
        {4, "242", "00001", "", false, "ANALITIK"},  // exists only under another synthetic account
        {7, "", "", "000001", true, ""},
        {7, "", "", "", true, ""},
        {7, "", "", "000002", false, "TRMESTA"},
        {5, "999", "99999", "999999", true, ""},  // no other field is checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.sintetika + "/" + c.analitika + "/" + c.tm);
        GKP.clear();
        GKP.SINTETIKA = c.sintetika;
        GKP.ANALITIKA = c.analitika;
        GKP.TM = c.tm;
        sink.clear();
        EXPECT_EQ(ACCESS_GKPROMET->TryValidateField(c.field) == LevelOk, c.valid);
        EXPECT_TRUE(shown().empty()) << "the silent check shows nothing";
        EXPECT_EQ(ACCESS_GKPROMET->ValidateField(c.field) == LevelOk, c.valid);
        if (c.valid) {
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find(GKP.field(c.field)->fullName()), std::string::npos) << lastText();
            EXPECT_NE(lastText().find(c.codeTable), std::string::npos) << lastText();
        }
    }
}

TEST_F(LedgerFieldCheckTest, TheLookupLeavesTheCodeTableAsItWas) {
    ASSERT_EQ(ACCESS_SINTETIK->Open(), LevelOk);
    SIN.SINTETIKA = "242";
    ASSERT_EQ(ACCESS_SINTETIK->Fetch(SIN.PO_SINT), LevelOk);
    SIN.NAZIV = "edited, not saved";
    for (const char* code : {"241", "249"}) {
        GKP.clear();
        GKP.SINTETIKA = code;
        ACCESS_GKPROMET->TryValidateField(3);
        EXPECT_EQ(SIN.SINTETIKA.clipped(), "242");
        EXPECT_EQ(SIN.NAZIV.clipped(), "edited, not saved");
    }
    // A reading in key order goes on where it was.
    ASSERT_EQ(ACCESS_SINTETIK->Set(SIN.PO_SINT, false), LevelOk);
    ASSERT_EQ(ACCESS_SINTETIK->Next(), LevelOk);
    ASSERT_EQ(SIN.SINTETIKA.clipped(), "241");
    for (const char* code : {"242", "249"}) {
        BIL.clear();
        BIL.SINTETIKA = code;
        ACCESS_Bilans->ValidateField(3);
    }
    EXPECT_EQ(SIN.SINTETIKA.clipped(), "241");
    ASSERT_EQ(ACCESS_SINTETIK->Next(), LevelOk);
    EXPECT_EQ(SIN.SINTETIKA.clipped(), "242");
    EXPECT_EQ(ACCESS_SINTETIK->Next(), LevelFailed) << "the end of the table";
    EXPECT_EQ(ACCESS_SINTETIK->UseCount(), 1);
    ACCESS_SINTETIK->Close();
    EXPECT_EQ(ACCESS_SINTETIK->UseCount(), 0) << "a lookup that opened the code table closed it again";
}

TEST_F(LedgerFieldCheckTest, RecordsWithUnknownCodesAreNotWritten) {
    ASSERT_EQ(ACCESS_ANALITIK->Open(), LevelOk);
    ASSERT_EQ(ACCESS_ANALITIKAlias->Open(), LevelOk);
    ASSERT_EQ(ACCESS_GKPROMET->TryOpen(), LevelOk);

    ANA.clear();
    ANA.SINTETIKA = "249";
    ANA.ANALITIKA = "00001";
    EXPECT_NE(ACCESS_ANALITIK->Insert(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(lastText().find("ANA:SINTETIKA"), std::string::npos) << lastText();

    sink.clear();
    ANA1.clear();
    ANA1.SINTETIKA = "249";
    ANA1.ANALITIKA = "00002";
    EXPECT_NE(ACCESS_ANALITIKAlias->Insert(), LevelOk) << "the alias is checked in ANALITIK";
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(lastText().find("SINTETIK"), std::string::npos) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ANALITIK WHERE SINTETIKA = '249'"), 0);

    sink.clear();
    ANA.clear();
    ANA.ANALITIKA = "00003";  // a blank synthetic account passes
    EXPECT_EQ(ACCESS_ANALITIK->Insert(), LevelOk);

    // A posting line: the first failing field in record order is reported.
    sink.clear();
    GKP.clear();
    GKP.KLASA = "2";
    GKP.SINTETIKA = "241";
    GKP.ANALITIKA = "00009";
    GKP.TM = "000009";
    GKP.RECNO = "X1";
    EXPECT_NE(ACCESS_GKPROMET->Insert(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(lastText().find("GKP:ANALITIKA"), std::string::npos) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET"), 0);

    // A change to an unknown cost centre is not written either.
    GKP.ANALITIKA = "00001";
    GKP.TM = "000001";
    ASSERT_EQ(ACCESS_GKPROMET->Insert(), LevelOk);
    sink.clear();
    GKP.TM = "000002";
    EXPECT_NE(ACCESS_GKPROMET->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GKPROMET WHERE TM = '000001'"), 1);

    ACCESS_GKPROMET->Close();
    ACCESS_ANALITIKAlias->Close();
    ACCESS_ANALITIK->Close();
}

TEST_F(LedgerFieldCheckTest, MailRowsNameExistingKindsAndParties) {
    struct Case {
        int field;
        int vrsta;
        int sifra;
        bool valid;
        const char* name;
        const char* codeTable;
    };
    const Case cases[] = {
        {1, 0, 0, true, "", ""},   {1, 3, 0, true, "", ""}, {1, 4, 0, false, "POS:Vrsta", "VPoste"},
        {3, 0, 0, true, "", ""},   {3, 0, 7, true, "", ""}, {3, 0, 8, false, "POS:Sifra", "PStranke"},
    };
    ASSERT_EQ(ACCESS_PStranke->Open(), LevelOk);
    PST.SIFRA = 7;
    ASSERT_EQ(ACCESS_PStranke->Fetch(PST.PO_SIFRI), LevelOk);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + ": " + std::to_string(c.vrsta) + "/" + std::to_string(c.sifra));
        POS.clear();
        POS.VRSTA = c.vrsta;
        POS.SIFRA = c.sifra;
        sink.clear();
        EXPECT_EQ(ACCESS_Posta->TryValidateField(c.field) == LevelOk, c.valid);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(ACCESS_Posta->ValidateField(c.field) == LevelOk, c.valid);
        if (!c.valid) {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find(c.name), std::string::npos) << lastText();
            EXPECT_NE(lastText().find(c.codeTable), std::string::npos) << lastText();
        }
        EXPECT_EQ(PST.SIFRA.value(), 7) << "the party's buffer is as before the check";
    }
    ACCESS_PStranke->Close();
}

TEST_F(LedgerFieldCheckTest, TrialBalanceSyntheticAccountIsChecked) {
    for (auto [code, valid] : {std::pair{"", true}, std::pair{"241", true}, std::pair{"249", false}}) {
        SCOPED_TRACE(code);
        BIL.clear();
        BIL.SINTETIKA = code;
        sink.clear();
        EXPECT_EQ(ACCESS_Bilans->TryValidateField(3) == LevelOk, valid);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(ACCESS_Bilans->ValidateField(3) == LevelOk, valid);
        EXPECT_EQ(shown().size(), valid ? 0u : 1u);
    }
}
