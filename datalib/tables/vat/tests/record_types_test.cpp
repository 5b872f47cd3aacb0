// The VAT record types on both engines: the wholesale account of the special
// rate must be an account of the chart (also through the second view), the
// second view keeps a row of its own, type numbers are unique, and a type
// that VAT records name can be neither deleted nor renumbered.
#include <gtest/gtest.h>

#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/vat/tests/vat_fixture.h"
#include "platform/db/registry.h"

using namespace dh::db;

namespace {

// A chart with the accounts 241 and 242, and the record types open.
class RecordTypeTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        ASSERT_EQ(ACCESS_SINTETIK->Open(), LevelOk);
        addSynthetic("241");
        addSynthetic("242");
        ACCESS_SINTETIK->Close();
        ASSERT_EQ(ACCESS_TIPEVID->TryOpen(), LevelOk);  // creates the table
        ASSERT_EQ(ACCESS_TIPEVIDAlias->Open(), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        ACCESS_TIPEVIDAlias->Close();
        ACCESS_TIPEVID->Close();
        VatTest::TearDown();
    }
    long long types(const std::string& where = "1 = 1") { return scalar("SELECT COUNT(*) FROM TIPEVID WHERE " + where); }
};

}  // namespace

TEST_F(RecordTypeTest, WholesaleAccountIsLookedUpInTheChart) {
    struct Case {
        int field;
        const char* account;
        bool valid;
    };
    const Case cases[] = {
        {3, "241", true},
        {3, "", true},
        {3, "999", false},  // a special code counts only where the chart holds it
        {3, "24", false},
        {4, "999", true},   // the five other accounts are not checked here
        {5, "999", true},
        {6, "999", true},
        {8, "999", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.account);
        TIP.clear();
        TIP.TIP = 10;
        TIP.field(c.field)->setText(c.account);
        sink.clear();
        EXPECT_EQ(ACCESS_TIPEVID->TryValidateField(c.field) == LevelOk, c.valid);
        EXPECT_TRUE(shown().empty()) << "the silent check shows nothing";
        EXPECT_EQ(ACCESS_TIPEVID->ValidateField(c.field) == LevelOk, c.valid);
        if (c.valid) {
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find("TIP:SINTVPP1"), std::string::npos) << lastText();
            EXPECT_NE(lastText().find("SINTETIK"), std::string::npos) << lastText();
        }
    }
}

TEST_F(RecordTypeTest, TheLookupLeavesTheChartAsItWas) {
    ASSERT_EQ(ACCESS_SINTETIK->Open(), LevelOk);
    SIN.SINTETIKA = "242";
    ASSERT_EQ(ACCESS_SINTETIK->Fetch(SIN.PO_SINT), LevelOk);
    SIN.NAZIV = "edited, not saved";
    const RecordImage before = SIN.save();
    for (const char* account : {"241", "999"}) {
        TIP.clear();
        TIP.SINTVPP1 = account;
        ACCESS_TIPEVID->TryValidateField(3);
        EXPECT_TRUE(SIN.equals(before)) << account;
    }
    ACCESS_SINTETIK->Close();
    EXPECT_EQ(ACCESS_SINTETIK->UseCount(), 0);
}

TEST_F(RecordTypeTest, TypeWithUnknownAccountIsNotWritten) {
    addType(10, "241");
    sink.clear();

    TIP.clear();
    TIP.TIP = 11;
    TIP.SINTVPP1 = "999";
    EXPECT_NE(ACCESS_TIPEVID->Insert(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_EQ(types("TIP = 11"), 0);

    TIP.TIP = 10;
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk);
    TIP.SINTVPP1 = "999";
    TIP.NAZIV = "Izmenjena";
    sink.clear();
    EXPECT_NE(ACCESS_TIPEVID->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_EQ(types("TIP = 10 AND SINTVPP1 = '241' AND NAZIV = 'Vrsta'"), 1) << "the row is unchanged";

    sink.clear();
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk);
    RELATE_TIPEVID->Save();
    TIP.SINTVPP1 = "999";
    EXPECT_NE(RELATE_TIPEVID->Update(), LevelOk) << "the form's save goes through the relation manager";
    EXPECT_EQ(shown(), std::vector<int>{18}) << "the check's message only, no second message about the save";
    EXPECT_EQ(types("TIP = 10 AND SINTVPP1 = '241'"), 1);

    TIP.SINTVPP1 = "242";
    sink.clear();
    EXPECT_EQ(ACCESS_TIPEVID->Update(), LevelOk);
    EXPECT_EQ(types("TIP = 10 AND SINTVPP1 = '242'"), 1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(RecordTypeTest, SecondViewIsCheckedByTheTypesRule) {
    TIP.clear();
    TIP.TIP = 5;
    TIP.NAZIV = "u baferu";
    const RecordImage typeBuffer = TIP.save();

    TIPA.clear();
    TIPA.TIP = 20;
    TIPA.SINTVPP1 = "999";
    EXPECT_NE(ACCESS_TIPEVIDAlias->Insert(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(lastText().find("SINTETIK"), std::string::npos) << lastText();
    EXPECT_EQ(types(), 0);
    EXPECT_TRUE(TIP.equals(typeBuffer)) << "the check works on a copy of the alias's record";

    TIPA.SINTVPP1 = "241";
    sink.clear();
    EXPECT_EQ(ACCESS_TIPEVIDAlias->Insert(), LevelOk);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(types("TIP = 20"), 1);
    EXPECT_TRUE(TIP.equals(typeBuffer));
}

TEST_F(RecordTypeTest, SecondViewHoldsARowOfItsOwn) {
    addType(10, "", "Promet");
    TIPA.clear();
    TIPA.TIP = 20;
    TIPA.NAZIV = "Storno";
    ASSERT_EQ(ACCESS_TIPEVIDAlias->Insert(), LevelOk);

    TIP.TIP = 20;
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk) << "a row added through one view is found by the other";
    EXPECT_EQ(TIP.NAZIV, "Storno");
    TIPA.TIP = 10;
    ASSERT_EQ(ACCESS_TIPEVIDAlias->Fetch(TIPA.PO_TIP), LevelOk);
    EXPECT_EQ(TIPA.NAZIV, "Promet");
    EXPECT_EQ(TIP.TIP, 20) << "each buffer keeps its own row";
    EXPECT_EQ(TIP.NAZIV, "Storno");
}

TEST_F(RecordTypeTest, SecondTypeWithTheSameNumberIsRefused) {
    addType(10);
    sink.clear();
    TIP.clear();
    TIP.TIP = 10;
    TIP.NAZIV = "Druga";
    EXPECT_NE(ACCESS_TIPEVID->Insert(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{15});
    EXPECT_NE(lastText().find("TIP:PO_TIP"), std::string::npos) << lastText();
    EXPECT_EQ(types(), 1);
}

TEST_F(RecordTypeTest, TypeNamedByVatRecordsCanBeNeitherDeletedNorRenumbered) {
    addType(10, "241");
    addType(11);
    ASSERT_EQ(ACCESS_PDVEVID->Open(), LevelOk);
    addRecord(10, 80000, "G0001");
    addRecord(10, 80001, "G0002");
    sink.clear();

    TIP.TIP = 10;
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk);
    RELATE_TIPEVID->Save();
    EXPECT_NE(RELATE_TIPEVID->Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("PDVEVID"), std::string::npos) << lastText();
    EXPECT_EQ(types("TIP = 10"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PDVEVID WHERE TIP = 10"), 2);

    sink.clear();
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk);
    RELATE_TIPEVID->Save();
    TIP.TIP = 12;
    EXPECT_NE(RELATE_TIPEVID->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(TIP.TIP, 10) << "the number is set back";
    EXPECT_EQ(types("TIP = 12"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PDVEVID WHERE TIP = 10"), 2);

    // Saving the same record again without reading it anew: the refused
    // change was rolled back, so the row is still the one read.
    sink.clear();
    RELATE_TIPEVID->Save();
    TIP.NAZIV = "Novi naziv";
    EXPECT_EQ(RELATE_TIPEVID->Update(), LevelOk) << "a change that leaves the number is allowed: " << lastText();
    EXPECT_EQ(types("TIP = 10 AND NAZIV = 'Novi naziv'"), 1);

    TIP.TIP = 11;
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk);
    RELATE_TIPEVID->Save();
    TIP.TIP = 13;
    EXPECT_EQ(RELATE_TIPEVID->Update(), LevelOk) << "a type without records is renumbered";
    RELATE_TIPEVID->Save();
    EXPECT_EQ(RELATE_TIPEVID->Delete(false), LevelOk) << "and deleted";
    EXPECT_EQ(types("TIP IN (11, 13)"), 0);
    EXPECT_TRUE(shown().empty());
    ACCESS_PDVEVID->Close();
}
