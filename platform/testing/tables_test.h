// A test over the system's registered tables: a fresh company-year database
// (CON names it), the shared globals at their load values, the running
// thread's objects of every registered table, and a recording message sink.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/db/engine.h"
#include "platform/rt/errors.h"
#include "platform/testing/testdb.h"

namespace dh::db {
struct Relation;
}

namespace dh::testing {

// One registration of a relation manager as "LABEL" (plain) or
// "LABEL u/d KEY mine=theirs,..." (a definition; rules n none, r restrict,
// c cascade), for catalogue tests.
std::string describeRelation(const db::Relation& r);

class TablesTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Numbers of the messages shown so far, and the last one's text.
    std::vector<int> shown() const;
    std::string lastText() const;

    // One integer from a query on the test's own connection (-1: no row).
    long long scalar(const std::string& sql, const db::Params& params = {});

    rt::RecordingMessageSink sink;
    std::unique_ptr<rt::ScopedMessageSink> scoped;
};

}  // namespace dh::testing
