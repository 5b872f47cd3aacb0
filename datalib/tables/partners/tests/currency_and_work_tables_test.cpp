// The foreign-currency sub-ledger, the sales representatives and the partner
// work tables as their users meet them: restrict rules and field checks of
// currencies, statements and their entries; keys that refuse a repeated
// value under their registered names; work tables created, filled by position
// and removed under whatever their name global holds.
#include <gtest/gtest.h>

#include <functional>

#include "datalib/system/partners.h"
#include "datalib/system/system_relations.h"
#include "datalib/tables/costing/costing_tables.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/partners/partner_tables.h"
#include "platform/db/registry.h"
#include "platform/db/sql.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Two currencies, a statement in euros with one line for partner 00001 on
// account 435, a partner assigned to sales representative "K1".
class CurrencyTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened()) ASSERT_EQ((*a)->Open(), LevelOk);
        SIN.clear();
        SIN.SINTETIKA = "435";
        ASSERT_EQ(ACCESS_SINTETIK->Insert(), LevelOk);
        NAZ.clear();
        NAZ.ANALITIKA = "00001";
        NAZ.NAZIV1 = "Dobavljač";
        NAZ.SH_KOM = "K1";
        ASSERT_EQ(ACCESS_NAZIVI->Insert(), LevelOk);
        KMC.clear();
        KMC.SIFRA = "K1";
        KMC.IME = "Petar Petrović";
        ASSERT_EQ(ACCESS_KOMERC->Insert(), LevelOk);
        for (const char* c : {"EUR", "USD"}) {
            OVA.OZNAKA = c;
            ASSERT_EQ(ACCESS_OVALUTE->Insert(), LevelOk);
        }
        DIZ.clear();
        DIZ.DBROJ = "1";
        DIZ.OZNAKA = "EUR";
        DIZ.DATUM = 80000;
        ASSERT_EQ(ACCESS_DIZVOD->Insert(), LevelOk);
        DIZ.DBROJ = "2";
        ASSERT_EQ(ACCESS_DIZVOD->Insert(), LevelOk);
        DSK.clear();
        DSK.OZNAKA = "EUR";
        DSK.DBROJ = "1";
        DSK.SINTETIKA = "435";
        DSK.ANALITIKA = "00001";
        DSK.DATUM = 80000;
        DSK.RECNO = "r1";
        DSK.DUGUJE = 100;
        ASSERT_EQ(ACCESS_DSKPROM->Insert(), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened()) (*a)->Close();
        TablesTest::TearDown();
    }
    static std::vector<AccessRefBase*> opened() {
        return {&ACCESS_SINTETIK, &ACCESS_NAZIVI, &ACCESS_KOMERC, &ACCESS_OVALUTE, &ACCESS_DIZVOD, &ACCESS_DSKPROM,
                &ACCESS_DSMATIC, &ACCESS_KPRB, &ACCESS_SKPDEV, &ACCESS_ULKALKUL, &ACCESS_MKALKUL};
    }
    RelationManager& fetched(RelateRefBase& relate, Key& key) {
        EXPECT_EQ(relate->Me->Fetch(key), LevelOk);
        relate->Save();
        return *relate;
    }
};

}  // namespace

TEST_F(CurrencyTablesTest, CurrencyAndStatementInUseCanBeNeitherDeletedNorRecoded) {
    struct Case {
        const char* what;
        std::function<RelationManager&()> fetch;
        std::function<void()> recode;
        std::function<std::string()> codeNow;
        const char* codeBefore;
    };
    const std::vector<Case> cases = {
        {"currency with statements", [&]() -> RelationManager& { OVA.OZNAKA = "EUR"; return fetched(RELATE_OVALUTE, OVA.PO_OZNACI); },
         [] { OVA.OZNAKA = "RSD"; }, [] { return OVA.OZNAKA.clipped(); }, "EUR"},
        {"statement with lines", [&]() -> RelationManager& { DIZ.DBROJ = "1"; return fetched(RELATE_DIZVOD, DIZ.PO_DBROJ); },
         [] { DIZ.DBROJ = "9"; }, [] { return DIZ.DBROJ.clipped(); }, "1"},
        {"statement's currency", [&]() -> RelationManager& { DIZ.DBROJ = "1"; return fetched(RELATE_DIZVOD, DIZ.PO_DBROJ); },
         [] { DIZ.OZNAKA = "USD"; }, [] { return DIZ.OZNAKA.clipped(); }, "EUR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.clear();
        RelationManager& rm = c.fetch();
        c.recode();
        EXPECT_NE(rm.Update(), LevelOk);
        EXPECT_EQ(c.codeNow(), c.codeBefore) << "the old value is put back";
        EXPECT_EQ(shown(), std::vector<int>{37});
        sink.clear();
        c.fetch();
        EXPECT_NE(rm.Delete(false), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{36});
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DSKPROM WHERE DBROJ = '1' AND OZNAKA = 'EUR'"), 1);
    // Without statements (USD) or lines (statement 2) both go.
    OVA.OZNAKA = "USD";
    EXPECT_EQ(fetched(RELATE_OVALUTE, OVA.PO_OZNACI).Delete(false), LevelOk);
    DIZ.DBROJ = "2";
    EXPECT_EQ(fetched(RELATE_DIZVOD, DIZ.PO_DBROJ).Delete(false), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OVALUTE"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DIZVOD"), 1);
}

TEST_F(CurrencyTablesTest, PartnerWithForeignCurrencyEntriesCannotBeDeleted) {
    NAZ.ANALITIKA = "00001";
    EXPECT_NE(fetched(RELATE_NAZIVI, NAZ.PO_KONTU).Delete(false), LevelOk);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0], 36);
    EXPECT_NE(lastText().find("DSKPROM"), std::string::npos) << lastText();
}

TEST_F(CurrencyTablesTest, RepresentativeStillAssignedToPartnersCanBeDeleted) {
    KMC.SIFRA = "K1";
    EXPECT_EQ(fetched(RELATE_KOMERC, KMC.PO_SIFRI).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NAZIVI WHERE SH_KOM = 'K1'"), 1) << "the partner keeps the code";
}

TEST_F(CurrencyTablesTest, FieldsAreCheckedAgainstTheirTables) {
    struct Case {
        FileManager* fm;
        int field;
        std::function<void()> fill;
        bool ok;
        const char* names;  // the field and the table message 18 names
        const char* table;
    };
    const std::vector<Case> cases = {
        {ACCESS_DIZVOD.get(), 2, [] { DIZ.OZNAKA = "EUR"; }, true, "", ""},
        {ACCESS_DIZVOD.get(), 2, [] { DIZ.OZNAKA = ""; }, true, "", ""},
        {ACCESS_DIZVOD.get(), 2, [] { DIZ.OZNAKA = "CHF"; }, false, "DIZ:OZNAKA", "OVALUTE"},
        {ACCESS_DSKPROM.get(), 2, [] { DSK.SINTETIKA = "435"; }, true, "", ""},
        {ACCESS_DSKPROM.get(), 2, [] { DSK.SINTETIKA = "999"; }, false, "DSK:SINTETIKA", "SINTETIK"},
        {ACCESS_DSKPROM.get(), 3, [] { DSK.ANALITIKA = "00001"; }, true, "", ""},
        {ACCESS_DSKPROM.get(), 3, [] { DSK.ANALITIKA = "00009"; }, false, "DSK:ANALITIKA", "NAZIVI"},
        {ACCESS_DSMATIC.get(), 3, [] { DSM.ANALITIKA = "00009"; }, false, "DSM:ANALITIKA", "NAZIVI"},
        {ACCESS_DSMATIC.get(), 3, [] { DSM.ANALITIKA = ""; }, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fm->Record().info().label + " " + std::to_string(c.field) + " " + c.names);
        sink.clear();
        c.fm->Record().clear();
        c.fill();
        EXPECT_EQ(c.fm->ValidateField(c.field) == LevelOk, c.ok);
        if (c.ok) {
            EXPECT_TRUE(shown().empty());
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find(c.names), std::string::npos) << lastText();
            EXPECT_NE(lastText().find(c.table), std::string::npos) << lastText();
        }
    }
}

TEST_F(CurrencyTablesTest, RepeatedUniqueValueIsRefusedNamingTheRegisteredKey) {
    struct Case {
        AccessRefBase* access;
        std::function<void()> fill;
        const char* key;
    };
    const std::vector<Case> cases = {
        {&ACCESS_OVALUTE, [] { OVA.OZNAKA = "eur"; }, "OVA:Po_Oznaci"},
        // A statement number is unique across currencies.
        {&ACCESS_DIZVOD, [] { DIZ.DBROJ = "1"; DIZ.OZNAKA = "USD"; }, "DIZ:Po_DBroj"},
        {&ACCESS_DSKPROM, [] { DSK.OZNAKA = "EUR"; DSK.SINTETIKA = "435"; DSK.ANALITIKA = "00001"; DSK.DATUM = 80000;
                               DSK.RECNO = "R1"; DSK.DBROJ = "2"; }, "DSK:Po_Kontu"},
        {&ACCESS_KOMERC, [] { KMC.SIFRA = "k1"; }, "KMC:PO_SIFRI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        sink.clear();
        (*c.access)->Record().clear();
        c.fill();
        EXPECT_NE((*c.access)->Insert(), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{15});
        EXPECT_NE(lastText().find(c.key), std::string::npos) << lastText();
    }
    // Totals: one row per currency and account; card numbers: one row each.
    for (int i = 0; i < 2; ++i) {
        DSM.clear();
        DSM.OZNAKA = "EUR";
        DSM.SINTETIKA = "435";
        DSM.ANALITIKA = "00001";
        EXPECT_EQ(ACCESS_DSMATIC->Insert() == LevelOk, i == 0);
        KPRB.clear();
        KPRB.SIFRA = 99000001;
        EXPECT_EQ(ACCESS_KPRB->Insert() == LevelOk, i == 0);
        ULK.clear();
        ULK.MAGACIN = "001";
        ULK.VRSTAKNJIZ = "U";
        ULK.BROJ = "00012";
        EXPECT_EQ(ACCESS_ULKALKUL->Insert() == LevelOk, i == 0);
    }
}

TEST_F(CurrencyTablesTest, EveryRelationTheCatalogueWaitedForIsRegistered) {
    for (const std::string& p : dh::datalib::PendingSystemRelations())
        for (const char* mine : {"DSKPROM", "SKPDEV", "KOMERC", "STANJA", "STANJAD", "SKSTANJA", "ZBSTANJA", "OSTAVKE",
                                 "OSTAVKED", "SKDEVPR", "KOMPENZ", "DSMATIC", "ULKALKUL", "MKALKUL"})
            EXPECT_EQ(p.find(std::string(" ") + mine + " "), std::string::npos) << p;
}

namespace {

struct WorkTable {
    const char* label;
    dh::datalib::FixedTextGlobal* global;
    size_t fields;
};

const WorkTable kWorkTables[] = {
    {"STANJA", &STANJA_DAT, 7},     {"STANJAD", &STANJAD_DAT, 11}, {"STANJAO", &STANJAO_DAT, 7},
    {"SKSTANJA", &SKSTANJA_DAT, 13}, {"ZBSTANJA", &ZBSTANJA_DAT, 6}, {"SSRAV", &SSRAV_DAT, 10},
    {"OSTAVKE", &OSTAVKE_DAT, 18},  {"OSTAVKED", &OSTAVKED_DAT, 22}, {"SKDEVPR", &SKDEVPR_DAT, 19},
    {"KOMPENZ", &KOMPENZ_DAT, 9},   {"ROZ", &ROZ_DAT, 9},
};

FileManager& managerOf(const char* label) { return *findTable(label)->access().get(); }

}  // namespace

using PartnerWorkTableTest = dh::testing::TablesTest;

TEST_F(PartnerWorkTableTest, EachWorkTableIsCreatedAndRemovedUnderItsNameGlobal) {
    for (const WorkTable& w : kWorkTables) {
        SCOPED_TRACE(w.label);
        FileManager& fm = managerOf(w.label);
        EXPECT_EQ(fm.Record().fields().size(), w.fields);
        const std::string name = std::string("zzz_w_") + w.label;
        *w.global = name;
        ASSERT_EQ(fm.CreateTable(), LevelOk);
        EXPECT_TRUE(conn->tableExists(name));
        ASSERT_EQ(fm.Open(), LevelOk);
        EXPECT_EQ(fm.Records(), 0);
        fm.Close();
        EXPECT_EQ(fm.RemoveTable(), LevelOk);
        EXPECT_FALSE(conn->tableExists(name));
    }
}

TEST_F(PartnerWorkTableTest, LongestPermanentNamesFitTheirGlobals) {
    OP_SISTEM = "1234567X";
    for (const WorkTable& w : kWorkTables) {
        SCOPED_TRACE(w.label);
        const std::string name = dh::datalib::WorkTableName("tmpsal_ostavked");
        *w.global = name;
        EXPECT_EQ(w.global->get().substr(0, name.size()), name);
    }
}

TEST_F(PartnerWorkTableTest, FillByPositionAndReadInKeyOrder) {
    OSTAVKE_DAT = dh::datalib::WorkTableName("tmpsal_ok");
    ASSERT_EQ(ACCESS_OSTAVKE->CreateTable(), LevelOk);
    ASSERT_EQ(ACCESS_OSTAVKE->Open(), LevelOk);
    const std::string t = sqlTableName(OSTAVKE_DAT.get());
    ASSERT_EQ(ACCESS_OSTAVKE->Sql("INSERT INTO " + t +
                                  " VALUES (1, '204', '00002', 'O', 'F', '000120010', 80000, 80030, 0, '00012/001',"
                                  " 'X', 0, 120, 0, 0, 120, 20, '-')"),
              LevelOk);
    ASSERT_EQ(ACCESS_OSTAVKE->Sql("INSERT INTO " + t +
                                  " VALUES (1, '204', '00001', 'O', 'F', '000110010', 80001, 80020, 0, '00011/001',"
                                  " 'X', 0, 50, 0, 0, 50, 0, '-')"),
              LevelOk);
    OST.clear();
    OST.SINTETIKA = "204";
    ACCESS_OSTAVKE->Set(OST.PO_VEZI);
    std::vector<std::string> order;
    while (ACCESS_OSTAVKE->Next() == LevelOk) order.push_back(OST.ANALITIKA.clipped() + " " + OST.OPIS.clipped());
    EXPECT_EQ(order, (std::vector<std::string>{"00001 00011/001", "00002 00012/001"}));
    // The compensation window finds an item by account, partner, kind and link.
    OST.SINTETIKA = "204";
    OST.ANALITIKA = "00002";
    OST.VRSTAVEZE = "f";
    OST.VEZA = "000120010";
    ASSERT_EQ(ACCESS_OSTAVKE->Fetch(OST.PO_VEZI), LevelOk);
    EXPECT_DOUBLE_EQ(OST.POTRAZUJE.value(), 20);
    OST.KASNI = 1;
    EXPECT_EQ(ACCESS_OSTAVKE->Update(), LevelOk);
    OST.clear();
    OST.SINTETIKA = "204";
    OST.ANALITIKA = "00002";
    OST.VRSTAVEZE = "F";
    OST.VEZA = "000120010";
    ASSERT_EQ(ACCESS_OSTAVKE->Fetch(OST.PO_VEZI), LevelOk);
    EXPECT_EQ(OST.KASNI.value(), 1);
    ACCESS_OSTAVKE->Close();
    EXPECT_EQ(ACCESS_OSTAVKE->RemoveTable(), LevelOk);
}
