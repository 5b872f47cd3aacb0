#include "platform/testing/tables_test.h"

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"
#include "platform/db/relation_manager.h"

namespace dh::testing {

std::string describeRelation(const db::Relation& r) {
    std::string s = r.related->Me->Record().label();
    if (!r.isDefinition) return s;
    auto rule = [](int v) {
        return v == db::RuleRestrict ? "r" : v == db::RuleCascade ? "c" : v == db::RuleNone ? "n" : "?";
    };
    s += std::string(" ") + rule(r.updateRule) + "/" + rule(r.deleteRule) + " " + r.relatedKey->fullName() + " ";
    for (size_t i = 0; i < r.links.size(); ++i)
        s += (i ? "," : "") + r.links[i].mine->fullName() + "=" + r.links[i].other->fullName();
    return s;
}

void TablesTest::SetUp() {
    DbTest::SetUp();
    dh::datalib::InitGlobalVariables();
    CON = owner;
    scoped = std::make_unique<rt::ScopedMessageSink>(sink);
    db::createAllThreadObjects();
}

void TablesTest::TearDown() {
    db::killAllThreadObjects();
    scoped.reset();
    dh::datalib::InitGlobalVariables();
    DbTest::TearDown();
}

std::vector<int> TablesTest::shown() const {
    std::vector<int> out;
    for (const auto& m : sink.messages()) out.push_back(m.number);
    return out;
}

std::string TablesTest::lastText() const { return sink.count() ? sink.last().text : std::string(); }

long long TablesTest::scalar(const std::string& sql, const db::Params& params) {
    auto cur = conn->query(sql, params);
    if (!cur->next()) return -1;
    const db::SqlValue v = cur->value(0);
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return static_cast<long long>(*d);
    return -1;
}

std::vector<std::string> registeredRelations(std::string_view label) {
    db::RelationManager& rm = *db::findTable(label)->relate().get();
    rm.EnsureRelations();
    std::vector<std::string> got;
    for (const db::Relation& r : rm.Relations()) got.push_back(describeRelation(r));
    return got;
}

std::vector<std::string> presentRelations(const std::vector<std::string>& catalogue) {
    std::vector<std::string> present;
    for (const std::string& e : catalogue) {
        const db::TableEntry* other = db::findTable(e.substr(0, e.find(' ')));
        if (other && other->created()) present.push_back(e);
    }
    return present;
}

int expectPlainCounterparts(const std::vector<std::string>& labels) {
    int definitions = 0;
    for (const std::string& label : labels) {
        db::RelationManager& rm = *db::findTable(label)->relate().get();
        rm.EnsureRelations();
        for (const db::Relation& r : rm.Relations()) {
            r.related->EnsureRelations();
            if (!r.isDefinition) continue;
            ++definitions;
            EXPECT_EQ(r.related->GetRelationType(rm), 0) << label << " -> " << r.related->Me->Record().label();
            EXPECT_FALSE(r.links.empty()) << label;
        }
    }
    return definitions;
}

int TablesTest::insertInto(db::AccessRefBase& access, const std::function<void()>& fill) {
    access->Record().clear();
    fill();
    return access->Insert();
}

void TablesTest::expectSecondRowRefused(const std::vector<DuplicateCase>& cases) {
    for (const DuplicateCase& c : cases) {
        SCOPED_TRACE(c.key);
        db::AccessRefBase& a = *c.access;
        ASSERT_EQ(a->Open(), db::LevelOk);
        sink.clear();
        const int64_t before = a->Records();
        ASSERT_EQ(insertInto(a, c.first), db::LevelOk) << lastText();
        EXPECT_NE(insertInto(a, c.second), db::LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{15});
        EXPECT_NE(lastText().find(c.key), std::string::npos) << lastText();
        EXPECT_EQ(a->Records(), before + 1) << "the second row is not written";
        a->Close();
    }
}

void TablesTest::expectLookup(db::FileManager& fm, int field, const char* missingIn) {
    sink.clear();
    const int quiet = fm.TryValidateField(field);
    EXPECT_TRUE(shown().empty());
    const int loud = fm.ValidateField(field);
    const bool ok = *missingIn == 0;
    EXPECT_EQ(quiet == 0, ok);
    EXPECT_EQ(loud == 0, ok);
    if (ok) {
        EXPECT_TRUE(shown().empty());
    } else {
        EXPECT_EQ(shown(), std::vector<int>{18});
        EXPECT_NE(lastText().find(missingIn), std::string::npos) << lastText();
    }
}

db::RelationManager& TablesTest::fetchedForChange(db::RelateRefBase& relate, db::Key& key) {
    EXPECT_EQ(relate->Me->Fetch(key), db::LevelOk);
    relate->Save();
    return *relate;
}

void TablesTest::expectCreatedAndRemovedUnderItsGlobal(const char* label,
                                                      const std::function<void(const std::string&)>& setName) {
    SCOPED_TRACE(label);
    const std::string name = std::string("zzz_w_") + label;
    setName(name);
    db::FileManager& fm = *db::findTable(label)->access().get();
    ASSERT_EQ(fm.CreateTable(), db::LevelOk);
    EXPECT_TRUE(conn->tableExists(name));
    setName(name + "_2");
    EXPECT_EQ(fm.RemoveTable(), db::LevelOk);
    EXPECT_TRUE(conn->tableExists(name)) << "removal goes by the name the global holds now";
    setName(name);
    EXPECT_EQ(fm.RemoveTable(), db::LevelOk);
    EXPECT_FALSE(conn->tableExists(name));
}

}  // namespace dh::testing
