// The VAT records on both engines: the record type must be 0 or a known type,
// the document code is unique without regard to case, whatever the type and
// date, and the books read the records by type and date.
#include <gtest/gtest.h>

#include "datalib/tables/vat/tests/vat_fixture.h"
#include "platform/db/registry.h"

using namespace dh::db;

namespace {

// Record types 10 and 20, and the VAT records open.
class VatRecordTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        ASSERT_EQ(ACCESS_TIPEVID->Open(), LevelOk);
        addType(10);
        addType(20);
        ACCESS_TIPEVID->Close();
        ASSERT_EQ(ACCESS_PDVEVID->TryOpen(), LevelOk);  // creates the table
        sink.clear();
    }
    void TearDown() override {
        ACCESS_PDVEVID->Close();
        VatTest::TearDown();
    }
    long long records(const std::string& where = "1 = 1") {
        return scalar("SELECT COUNT(*) FROM PDVEVID WHERE " + where);
    }
};

}  // namespace

TEST_F(VatRecordTest, RecordTypeIsLookedUpInTheTypes) {
    struct Case {
        int tip;
        bool valid;
    };
    const Case cases[] = {{0, true}, {10, true}, {20, true}, {11, false}, {99, false}};
    ASSERT_EQ(ACCESS_TIPEVID->Open(), LevelOk);
    TIP.TIP = 20;
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk);
    TIP.NAZIV = "edited, not saved";
    const RecordImage typeBuffer = TIP.save();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        PDV.clear();
        PDV.TIP = c.tip;
        sink.clear();
        EXPECT_EQ(ACCESS_PDVEVID->TryValidateField(1) == LevelOk, c.valid);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(ACCESS_PDVEVID->ValidateField(1) == LevelOk, c.valid);
        if (c.valid) {
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find("PDV:TIP"), std::string::npos) << lastText();
            EXPECT_NE(lastText().find("TIPEVID"), std::string::npos) << lastText();
        }
        EXPECT_TRUE(TIP.equals(typeBuffer)) << "the type's buffer holds what it held";
    }
    ACCESS_TIPEVID->Close();
}

TEST_F(VatRecordTest, RecordOfAnUnknownTypeIsNotWritten) {
    PDV.clear();
    PDV.TIP = 11;
    PDV.DATUM = 80000;
    PDV.DOKUMENT = "UDK1";
    EXPECT_NE(ACCESS_PDVEVID->Insert(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_EQ(records(), 0);

    addRecord(0, 80000, "UDK1");  // type 0 is never refused
    addRecord(10, 80000, "UDK2");
    PDV.DOKUMENT = "UDK2";
    ASSERT_EQ(ACCESS_PDVEVID->Fetch(PDV.PO_DOKUM), LevelOk);
    PDV.TIP = 11;
    sink.clear();
    EXPECT_NE(ACCESS_PDVEVID->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_EQ(records("DOKUMENT = 'UDK2' AND TIP = 10"), 1);
}

TEST_F(VatRecordTest, DocumentCodeIsUniqueWhateverTypeAndDate) {
    addRecord(10, 80000, "G0001");
    addRecord(10, 80000, "G0002");  // same type and date, another code
    sink.clear();
    struct Case {
        int tip;
        int datum;
        const char* dokument;
    };
    const Case taken[] = {{20, 80005, "G0001"}, {0, 80000, "G0001"}, {20, 80000, "g0001"}};
    for (const Case& c : taken) {
        SCOPED_TRACE(std::to_string(c.tip) + " " + c.dokument);
        PDV.clear();
        PDV.TIP = c.tip;
        PDV.DATUM = c.datum;
        PDV.DOKUMENT = c.dokument;
        sink.clear();
        EXPECT_NE(ACCESS_PDVEVID->Insert(), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{15});
        EXPECT_NE(lastText().find("PDV:PO_DOKUM"), std::string::npos) << lastText();
    }
    EXPECT_EQ(records(), 2);

    // A posting fetches its earlier row by the code and deletes it first.
    PDV.DOKUMENT = "g0001";
    ASSERT_EQ(ACCESS_PDVEVID->Fetch(PDV.PO_DOKUM), LevelOk);
    EXPECT_EQ(PDV.DOKUMENT, "G0001");
    ASSERT_EQ(ACCESS_PDVEVID->Delete(), LevelOk);
    addRecord(20, 80005, "G0001");
    EXPECT_EQ(records("DOKUMENT = 'G0001' AND TIP = 20"), 1);
}

TEST_F(VatRecordTest, BooksReadByTypeThenDateAndReviewsByDate) {
    addRecord(20, 80001, "F0001");
    addRecord(10, 80003, "F0002");
    addRecord(10, 80001, "F0004");
    addRecord(10, 80001, "F0003");
    addRecord(20, 80000, "F0005");

    auto read = [](Key& key) {
        std::vector<std::string> out;
        PDV.clear();
        EXPECT_EQ(ACCESS_PDVEVID->Set(key, false), LevelOk);
        while (ACCESS_PDVEVID->Next() == LevelOk)
            out.push_back(std::to_string(PDV.TIP.value()) + "/" + std::to_string(PDV.DATUM.value()) + "/" +
                          PDV.DOKUMENT.clipped());
        return out;
    };
    EXPECT_EQ(read(PDV.PO_TIP), (std::vector<std::string>{"10/80001/F0003", "10/80001/F0004", "10/80003/F0002",
                                                           "20/80000/F0005", "20/80001/F0001"}));
    EXPECT_EQ(read(PDV.PO_DATUMU), (std::vector<std::string>{"20/80000/F0005", "20/80001/F0001", "10/80001/F0003",
                                                              "10/80001/F0004", "10/80003/F0002"}));
    EXPECT_TRUE(shown().empty());
}
