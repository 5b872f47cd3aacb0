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

}  // namespace dh::testing
