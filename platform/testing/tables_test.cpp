#include "platform/testing/tables_test.h"

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"

namespace dh::testing {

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

std::vector<std::string> TablesTest::relationsOf(std::string_view label) {
    auto rule = [](int v) {
        return v == db::RuleRestrict ? "r" : v == db::RuleCascade ? "c" : v == db::RuleNone ? "n" : "?";
    };
    db::RelationManager& rm = *db::findTable(label)->relate().get();
    rm.EnsureRelations();
    std::vector<std::string> out;
    for (const db::Relation& r : rm.Relations()) {
        std::string s = r.related->Me->Record().label();
        if (r.isDefinition) {
            s += std::string(" ") + rule(r.updateRule) + "/" + rule(r.deleteRule) + " " + r.relatedKey->fullName() + " ";
            for (size_t i = 0; i < r.links.size(); ++i)
                s += (i ? "," : "") + r.links[i].mine->fullName() + "=" + r.links[i].other->fullName();
        }
        out.push_back(s);
    }
    return out;
}

std::vector<std::string> TablesTest::presentOnly(const std::vector<std::string>& expected) {
    std::vector<std::string> out;
    for (const std::string& e : expected) {
        const db::TableEntry* other = db::findTable(e.substr(0, e.find(' ')));
        if (other && other->created()) out.push_back(e);
    }
    return out;
}

}  // namespace dh::testing
