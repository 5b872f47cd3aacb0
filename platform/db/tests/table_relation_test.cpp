// The relation manager on both engines: cascades, restrict refusals and
// whole rollback.
#include <gtest/gtest.h>

#include "platform/db/tests/table_fixture.h"
#include "platform/rt/text.h"

using namespace dh::db;

namespace {

// A document with two lines, each with two parts.
void addDocument(const char* doc) {
    DOK.DOKUMENT = doc;
    DOK.IZNOS = 1;
    ASSERT_EQ(ACCESS_TDOK->Insert(), LevelOk);
    for (int rb = 1; rb <= 2; ++rb) {
        STA.DOKUMENT = doc;
        STA.RB = rb;
        ASSERT_EQ(ACCESS_TSTAV->Insert(), LevelOk);
        for (int x = 1; x <= 2; ++x) {
            SUB.DOKUMENT = doc;
            SUB.RB = rb;
            SUB.X = x;
            ASSERT_EQ(ACCESS_TSUB->Insert(), LevelOk);
        }
    }
}

// Rows of a table whose DOKUMENT is doc.
int countOf(Connection& c, const char* table, const char* doc) {
    auto cur = c.query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE DOKUMENT = ?", {std::string(doc)});
    cur->next();
    return static_cast<int>(std::get<int64_t>(cur->value(0)));
}

}  // namespace

class RelationTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        RELATE_TDOK->SetOpenRelated();
        ASSERT_EQ(RELATE_TDOK->Open(), LevelOk);
        // The forcing open reaches every related table.
        ASSERT_GT(ACCESS_TSUB->UseCount(), 0);
        ASSERT_GT(ACCESS_TSREF->UseCount(), 0);
        addDocument("A");
        addDocument("B");
    }
    void TearDown() override {
        RELATE_TDOK->Close();
        TableTest::TearDown();
    }
    void fetchDocument(const char* doc) {
        DOK.DOKUMENT = doc;
        ASSERT_EQ(ACCESS_TDOK->Fetch(DOK.PO_DOK), LevelOk);
        RELATE_TDOK->Save();
    }
};

TEST_F(RelationTest, RelationsAreRegisteredOnFirstNeedOnly) {
    // After start-up no relation is registered; the open walk registered TDOK's.
    EXPECT_TRUE(RELATE_TDOK->DeferedRelationsDone);
    EXPECT_EQ(RELATE_TDOK->GetRelationType(*RELATE_TSTAV), 1);
    EXPECT_EQ(RELATE_TSTAV->GetRelationType(*RELATE_TDOK), 0);
    EXPECT_EQ(RELATE_TSTAV->GetRelationType(*RELATE_TREF), -1);
    auto pairs = RELATE_TSUB->ListLinkingFields(*RELATE_TSTAV);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, &SUB.DOKUMENT);
    EXPECT_EQ(pairs[0].second, &STA.DOKUMENT);
    EXPECT_FALSE(RELATE_TGRAD->DeferedRelationsDone);
}

TEST_F(RelationTest, CascadeDeleteRemovesTheWholeSubtree) {
    fetchDocument("A");
    ASSERT_EQ(RELATE_TDOK->Delete(false), LevelOk);
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 0);
    EXPECT_EQ(countOf(*conn, "TSTAV", "A"), 0);
    EXPECT_EQ(countOf(*conn, "TSUB", "A"), 0);
    EXPECT_EQ(countOf(*conn, "TSUB", "B"), 4) << "the other document is untouched";
    EXPECT_TRUE(shown().empty());
}

TEST_F(RelationTest, CascadeUpdateCarriesTheNewKeyDownTwoLevels) {
    fetchDocument("A");
    DOK.DOKUMENT = "C";
    ASSERT_EQ(RELATE_TDOK->Update(), LevelOk);
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 0);
    EXPECT_EQ(countOf(*conn, "TSTAV", "C"), 2);
    EXPECT_EQ(countOf(*conn, "TSUB", "C"), 4);
    EXPECT_EQ(countOf(*conn, "TSUB", "A"), 0);
    EXPECT_TRUE(shown().empty());
}

TEST_F(RelationTest, UpdateThatLeavesLinkedFieldsAloneTouchesNoChild) {
    fetchDocument("A");
    DOK.IZNOS = 99;
    ASSERT_EQ(RELATE_TDOK->Update(), LevelOk);
    EXPECT_EQ(countOf(*conn, "TSTAV", "A"), 2);
}

TEST_F(RelationTest, RestrictRefusesDeleteWithMessage36NamingTheChild) {
    REF.ID = 1;
    REF.DOKUMENT = "a";  // linked, whatever the case
    ASSERT_EQ(ACCESS_TREF->Insert(), LevelOk);
    fetchDocument("A");
    EXPECT_EQ(RELATE_TDOK->Delete(false), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(sink.last().text.find("TREF"), std::string::npos);
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 1);
    EXPECT_EQ(countOf(*conn, "TSTAV", "A"), 2) << "the cascade done before the refusal is rolled back";
    EXPECT_EQ(countOf(*conn, "TSUB", "A"), 4);
}

TEST_F(RelationTest, RestrictRefusesChangeWithMessage37AndResetsTheLink) {
    REF.ID = 1;
    REF.DOKUMENT = "A";
    ASSERT_EQ(ACCESS_TREF->Insert(), LevelOk);
    fetchDocument("A");
    DOK.DOKUMENT = "Z";
    EXPECT_EQ(RELATE_TDOK->Update(), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{37});
    EXPECT_NE(sink.last().text.find("TREF"), std::string::npos);
    EXPECT_EQ(DOK.DOKUMENT.clipped(), "A");
    EXPECT_EQ(countOf(*conn, "TDOK", "Z"), 0);
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 1);
    EXPECT_EQ(countOf(*conn, "TSTAV", "A"), 2) << "the cascaded lines are rolled back";
}

TEST_F(RelationTest, RefusalDeepInTheCascadeRollsBackEverything) {
    SRF.ID = 1;
    SRF.DOKUMENT = "A";
    SRF.RB = 2;  // refers to the second line only
    ASSERT_EQ(ACCESS_TSREF->Insert(), LevelOk);
    fetchDocument("A");
    EXPECT_EQ(RELATE_TDOK->Delete(false), LevelFailed);
    ASSERT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(sink.last().text.find("TSREF"), std::string::npos);
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 1);
    EXPECT_EQ(countOf(*conn, "TSTAV", "A"), 2) << "line 1, deleted before the refusal, is back";
    EXPECT_EQ(countOf(*conn, "TSUB", "A"), 4);
}

TEST_F(RelationTest, DeleteWithConfirmationAnsweredNoTouchesNothing) {
    fetchDocument("A");
    sink.answer(dh::rt::button::No);
    EXPECT_EQ(RELATE_TDOK->Delete(true), LevelCancelled);
    EXPECT_EQ(shown(), std::vector<int>{11});
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 1);
}

TEST_F(RelationTest, InsertingAnOrphanChildSucceeds) {
    STA.DOKUMENT = "NOPARENT";
    STA.RB = 1;
    EXPECT_EQ(RELATE_TSTAV->Insert(), LevelOk);
}

TEST_F(RelationTest, TransactionThatCannotBeFramedShowsMessage27) {
    ACCESS_TREF->Records();  // every table of the walk exists
    ACCESS_TSREF->Records();
    // Another connection holds a write lock on the documents.
    conn->begin(100);
    conn->execute("INSERT INTO TDOK (DOKUMENT, IZNOS) VALUES ('LOCK', 0)");
    fetchDocument("A");
    EXPECT_EQ(RELATE_TDOK->Delete(false), LevelFailed);
    conn->rollback();
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front(), 27);
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 1);
    EXPECT_EQ(countOf(*conn, "TSTAV", "A"), 2);
}

// A parent row is changed and deleted while the tables of its children do not
// exist yet in the database (nobody has written a child row so far): the
// children's tables are created on the way and nothing fails.
TEST_F(TableTest, RelationManagerWorksBeforeChildTablesExist) {
    ASSERT_EQ(ACCESS_TDOK->Open(), LevelOk);
    DOK.DOKUMENT = "Z";
    DOK.IZNOS = 1;
    ASSERT_EQ(ACCESS_TDOK->Insert(), LevelOk);
    ASSERT_FALSE(conn->tableExists("TSTAV"));
    ASSERT_FALSE(conn->tableExists("TREF"));

    ASSERT_EQ(ACCESS_TDOK->Fetch(DOK.PO_DOK), LevelOk);
    RELATE_TDOK->Save();
    DOK.DOKUMENT = "Y";
    EXPECT_EQ(RELATE_TDOK->Update(), LevelOk);
    EXPECT_EQ(ACCESS_TDOK->Fetch(DOK.PO_DOK), LevelOk);
    RELATE_TDOK->Save();
    EXPECT_EQ(RELATE_TDOK->Delete(false), LevelOk);
    EXPECT_EQ(ACCESS_TDOK->Records(), 0);
    EXPECT_TRUE(shown().empty());
    ACCESS_TDOK->Close();
}

// The rules no catalogue entry of the shared tables uses so far: clear
// empties the child's linked fields on a change and on a deletion of the
// parent; restrict left to the server (5) lets both through on the client
// and leaves the child as it was.
TEST_F(TableTest, ClearAndServerRulesOnChangeAndDelete) {
    ASSERT_EQ(ACCESS_TGRAD->Open(), LevelOk);
    ASSERT_EQ(ACCESS_TREF->Open(), LevelOk);
    RELATE_TGRAD->EnsureRelations();
    RELATE_TGRAD->AddRelation(*RELATE_TREF, RuleNone, RuleNone, REF.PO_DOK, {{&TGR.SIFRA, &REF.DOKUMENT}});
    Relation* rel = RELATE_TGRAD->GetRelation(*RELATE_TREF);
    ASSERT_NE(rel, nullptr);

    struct Case {
        uint8_t rule;
        bool deleteParent;
        const char* childAfter;
        int townsAfter;
    };
    const Case cases[] = {
        {RuleServer, true, "NS", 0},
        {RuleServer, false, "NS", 1},
        {RuleClear, true, "", 0},
        {RuleClear, false, "", 1},
        {RuleRestrict, false, "NS", 1},  // the child is not linked to the row changed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule " << int(c.rule) << (c.deleteParent ? " delete" : " change"));
        ASSERT_EQ(ACCESS_TGRAD->Empty(), LevelOk);
        ASSERT_EQ(ACCESS_TREF->Empty(), LevelOk);
        rel->updateRule = rel->deleteRule = c.rule;
        const bool linked = c.rule != RuleRestrict;
        TGR.clear();
        TGR.SIFRA = linked ? "NS" : "BG";
        ASSERT_EQ(ACCESS_TGRAD->Insert(), LevelOk);
        REF.ID = 1;
        REF.DOKUMENT = "NS";
        ASSERT_EQ(ACCESS_TREF->Insert(), LevelOk);

        ASSERT_EQ(ACCESS_TGRAD->Fetch(TGR.PO_SIFRI), LevelOk);
        RELATE_TGRAD->Save();
        if (c.deleteParent) {
            EXPECT_EQ(RELATE_TGRAD->Delete(false), LevelOk);
        } else {
            TGR.SIFRA = "NX";
            EXPECT_EQ(RELATE_TGRAD->Update(), LevelOk);
        }
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(ACCESS_TGRAD->Records(), c.townsAfter);
        REF.ID = 1;
        ASSERT_EQ(ACCESS_TREF->Fetch(REF.PO_ID), LevelOk);
        EXPECT_EQ(REF.DOKUMENT.clipped(), c.childAfter);
    }
    ACCESS_TREF->Close();
    ACCESS_TGRAD->Close();
}

// A change refused under restrict leaves the row where it was: deleting it
// straight after, without reading it again, finds the row (and is refused
// in turn by the same reference).
TEST_F(RelationTest, RowOfARefusedChangeCanBeDeletedWithoutReadingItAgain) {
    REF.ID = 1;
    REF.DOKUMENT = "A";
    ASSERT_EQ(ACCESS_TREF->Insert(), LevelOk);
    fetchDocument("A");
    DOK.DOKUMENT = "Z";
    ASSERT_EQ(RELATE_TDOK->Update(), LevelFailed);
    ASSERT_EQ(ACCESS_TREF->Empty(), LevelOk);
    sink.clear();
    EXPECT_EQ(RELATE_TDOK->Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << (shown().empty() ? "" : sink.messages().front().text);
    EXPECT_EQ(countOf(*conn, "TDOK", "A"), 0);
    EXPECT_EQ(countOf(*conn, "TSTAV", "A"), 0);
}

// The relation manager folds case as the case-insensitive keys do: a change
// of only the case of a Serbian letter in a linked field is no change, so a
// restrict rule lets it through; a change of the letter itself is refused.
TEST_F(RelationTest, ChangingOnlyTheCaseOfALinkedLetterIsNoChange) {
    struct Case {
        const char* stored;
        const char* changed;
        bool refused;
    };
    const Case cases[] = {
        {"č", "Č", false}, {"ć", "Ć", false}, {"ž", "Ž", false}, {"š", "Š", false},   {"đ", "Đ", false},
        {"dž", "DŽ", false}, {"lj", "Lj", false}, {"nj", "NJ", false}, {"Č", "C", true}, {"đ", "dj", true},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.changed);
        sink.clear();
        const std::string key = "K" + std::to_string(id);
        const std::string doc = key + c.stored;
        DOK.DOKUMENT = doc;
        DOK.IZNOS = 1;
        ASSERT_EQ(ACCESS_TDOK->Insert(), LevelOk);
        REF.ID = ++id;
        REF.DOKUMENT = dh::rt::upper(doc);  // linked, whatever the case
        ASSERT_EQ(ACCESS_TREF->Insert(), LevelOk);
        fetchDocument(doc.c_str());
        DOK.DOKUMENT = key + c.changed;
        EXPECT_EQ(RELATE_TDOK->Update(), c.refused ? LevelFailed : LevelOk);
        EXPECT_EQ(shown(), c.refused ? std::vector<int>{37} : std::vector<int>{});
    }
}
