// The partner sub-ledger tables: field checks of the entries, the restrict
// rules of vouchers and partners, key order and case of the identifier, and
// the column order that postings insert by.
#include <gtest/gtest.h>

#include <functional>

#include "datalib/runtime/globals.h"
#include "datalib/runtime/runtime.h"
#include "datalib/runtime/thread_managers.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/partners/partner_tables.h"
#include "platform/db/sql.h"
#include "platform/rt/errors.h"
#include "platform/rt/threads.h"
#include "platform/testing/testdb.h"

namespace {

class PartnerEnvironment : public ::testing::Environment {
public:
    void SetUp() override { lib_ = std::make_unique<dh::datalib::LoadedLibrary>(); }
    void TearDown() override { lib_.reset(); }

private:
    std::unique_ptr<dh::datalib::LoadedLibrary> lib_;
};
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new PartnerEnvironment);

// Records the messages shown instead of showing them.
class Sink : public dh::rt::MessageSink {
public:
    int show(const dh::rt::Message& m) override {
        shown.push_back(m);
        return static_cast<int>(dh::rt::button::Yes);
    }
    std::vector<dh::rt::Message> shown;
};

class PartnerTables : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        CON = owner;
    }
    void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }
    long rowsOf(const char* label) {
        long n = 0;
        inThread([&] {
            dh::db::FileManager& fm = *dh::db::findTable(label)->access();
            fm.Open();
            n = static_cast<long>(fm.Records());
            fm.Close();
        });
        return n;
    }
    void seed() {
        inThread([] {
            RELATE_SINTETIK->Open();
            SIN.clear();
            SIN.SINTETIKA = "202";
            SIN.MODEL = 1;
            ASSERT_EQ(ACCESS_SINTETIK->Insert(), 0);
            RELATE_SINTETIK->Close();
            RELATE_NAZIVI->Open();
            NAZ.clear();
            NAZ.ANALITIKA = "00001";
            NAZ.NAZIV1 = "Kupac";
            ASSERT_EQ(ACCESS_NAZIVI->Insert(), 0);
            RELATE_NAZIVI->Close();
            RELATE_NALOZIS->Open();
            NLS.clear();
            NLS.BROJ = "1";
            ASSERT_EQ(ACCESS_NALOZIS->Insert(), 0);
            NLS.BROJ = "2";
            ASSERT_EQ(ACCESS_NALOZIS->Insert(), 0);
            RELATE_NALOZIS->Close();
            RELATE_SKPROMET->Open();
            SKP.clear();
            SKP.SINTETIKA = "202";
            SKP.ANALITIKA = "00001";
            SKP.NALOG = "1";
            SKP.DUGPOT = "D";
            SKP.RECNO = "abc";
            SKP.IZNOS = 10;
            ASSERT_EQ(ACCESS_SKPROMET->Insert(), 0);
            RELATE_SKPROMET->Close();
        });
    }
};

}  // namespace

TEST_F(PartnerTables, EntryFieldsAreCheckedAgainstTheirTables) {
    seed();
    struct Case {
        int field;
        const char* sint;
        const char* anal;
        const char* nalog;
        bool ok;
        const char* table;
    };
    const Case cases[] = {
        {2, "", "", "", true, ""},          {2, "202", "", "", true, ""},
        {2, "999", "", "", false, "SINTETIK"}, {3, "", "00001", "", true, ""},
        {3, "", "00009", "", false, "NAZIVI"},  {4, "", "", "1", true, ""},
        {4, "", "", "Z77", false, "NALOZIS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + c.sint + c.anal + c.nalog);
        Sink sink;
        int quiet = -1, loud = -1;
        inThread([&] {
            dh::rt::ScopedMessageSink scoped(sink);
            RELATE_SKPROMET->Open();
            SKP.clear();
            SKP.SINTETIKA = c.sint;
            SKP.ANALITIKA = c.anal;
            SKP.NALOG = c.nalog;
            quiet = ACCESS_SKPROMET->TryValidateField(c.field);
            loud = ACCESS_SKPROMET->ValidateField(c.field);
            RELATE_SKPROMET->Close();
        });
        EXPECT_EQ(quiet == 0, c.ok);
        EXPECT_EQ(loud == 0, c.ok);
        if (c.ok) {
            EXPECT_TRUE(sink.shown.empty());
        } else {
            ASSERT_EQ(sink.shown.size(), 1u);
            EXPECT_EQ(sink.shown[0].number, 18);
            EXPECT_NE(sink.shown[0].text.find(c.table), std::string::npos) << sink.shown[0].text;
            const std::string field = c.field == 2 ? "SKP:SINTETIKA" : c.field == 3 ? "SKP:ANALITIKA" : "SKP:NALOG";
            EXPECT_NE(sink.shown[0].text.find(field), std::string::npos) << sink.shown[0].text;
        }
    }
}

TEST_F(PartnerTables, VoucherWithEntriesCannotBeDeletedOrRenumbered) {
    seed();
    Sink sink;
    int delWith = -1, delWithout = -1, renumber = -1;
    std::string numberAfter;
    inThread([&] {
        dh::rt::ScopedMessageSink scoped(sink);
        RELATE_NALOZIS->Open();
        NLS.BROJ = "1";
        ASSERT_EQ(ACCESS_NALOZIS->Fetch(NLS.PO_BROJU), 0);
        delWith = RELATE_NALOZIS->Delete(false);
        NLS.BROJ = "1";
        ASSERT_EQ(ACCESS_NALOZIS->Fetch(NLS.PO_BROJU), 0);
        RELATE_NALOZIS->Save();
        NLS.BROJ = "7";
        renumber = RELATE_NALOZIS->Update(true);
        numberAfter = NLS.BROJ.clipped();
        NLS.BROJ = "2";
        ASSERT_EQ(ACCESS_NALOZIS->Fetch(NLS.PO_BROJU), 0);
        delWithout = RELATE_NALOZIS->Delete(false);
        RELATE_NALOZIS->Close();
    });
    EXPECT_NE(delWith, 0);
    EXPECT_NE(renumber, 0);
    EXPECT_EQ(numberAfter, "1");
    EXPECT_EQ(delWithout, 0);
    ASSERT_GE(sink.shown.size(), 2u);
    EXPECT_EQ(sink.shown[0].number, 36);
    EXPECT_NE(sink.shown[0].text.find("SKPROMET"), std::string::npos);
    EXPECT_EQ(sink.shown[1].number, 37);
}

TEST_F(PartnerTables, PartnerWithEntriesCannotBeDeleted) {
    seed();
    Sink sink;
    int rc = -1;
    inThread([&] {
        dh::rt::ScopedMessageSink scoped(sink);
        RELATE_NAZIVI->Open();
        NAZ.ANALITIKA = "00001";
        ASSERT_EQ(ACCESS_NAZIVI->Fetch(NAZ.PO_KONTU), 0);
        rc = RELATE_NAZIVI->Delete(false);
        RELATE_NAZIVI->Close();
    });
    EXPECT_NE(rc, 0);
    ASSERT_FALSE(sink.shown.empty());
    EXPECT_EQ(sink.shown[0].number, 36);
}

TEST_F(PartnerTables, IdentifiersDifferingOnlyInCaseCollide) {
    seed();
    Sink sink;
    int rc = 0;
    inThread([&] {
        dh::rt::ScopedMessageSink scoped(sink);
        RELATE_SKPROMET->Open();
        SKP.clear();
        SKP.SINTETIKA = "202";
        SKP.ANALITIKA = "00001";
        SKP.NALOG = "1";
        SKP.DUGPOT = "D";
        SKP.RECNO = "ABC";
        rc = ACCESS_SKPROMET->Insert();
        RELATE_SKPROMET->Close();
    });
    EXPECT_NE(rc, 0);
    ASSERT_FALSE(sink.shown.empty());
    EXPECT_EQ(sink.shown[0].number, 15);
}

TEST_F(PartnerTables, ColumnsAreInRecordOrder) {
    std::vector<std::string> names;
    inThread([&] {
        for (const dh::db::Field* f : SKP.fields()) names.push_back(f->name());
    });
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names.front(), "LASTUSER");
    EXPECT_EQ(names[12], "RECNO");
    EXPECT_EQ(names.back(), "TM");
    std::vector<std::string> kon;
    inThread([&] {
        for (const dh::db::Field* f : KON.fields()) kon.push_back(f->name());
    });
    EXPECT_EQ(kon, (std::vector<std::string>{"LASTUSER", "KONTROL", "BROJ", "SINTETIKA", "ANALITIKA", "OPIS",
                                             "DUGUJE", "POTRAZUJE", "RECNO", "TM", "DUGEUR", "POTEUR"}));
}

TEST_F(PartnerTables, EveryDeleteOfAVoucherIsReportedToTheAuditManager) {
    seed();
    Sink sink;
    int reports = -1;
    inThread([&] {
        dh::rt::ScopedMessageSink scoped(sink);
        dh::datalib::DbAuditManager* audit = dh::datalib::ThreadAuditManager();
        ASSERT_NE(audit, nullptr);
        audit->AddLog("NALOZIS");
        const int before = audit->Reports();
        RELATE_NALOZIS->Open();
        for (const char* broj : {"1", "2"}) {  // refused (it has entries), then done
            NLS.BROJ = broj;
            ASSERT_EQ(ACCESS_NALOZIS->Fetch(NLS.PO_BROJU), 0);
            RELATE_NALOZIS->Delete(false);
        }
        RELATE_NALOZIS->Close();
        reports = audit->Reports() - before;
    });
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(rowsOf("NALOZIS"), 1);
    EXPECT_EQ(rowsOf("SKPROMET"), 1);
}
