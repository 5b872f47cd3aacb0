// A test over the system's registered tables: a fresh company-year database
// (CON names it), the shared globals at their load values, the running
// thread's objects of every registered table, and a recording message sink.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/engine.h"
#include "platform/rt/errors.h"
#include "platform/testing/testdb.h"

namespace dh::testing {

class TablesTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Numbers of the messages shown so far, and the last one's text.
    std::vector<int> shown() const;
    std::string lastText() const;

    // One integer from a query on the test's own connection (-1: no row).
    long long scalar(const std::string& sql, const db::Params& params = {});

    // The running thread's registrations of a table, in order, each as
    // "LABEL" (plain) or "LABEL u/d KEY mine=theirs,..." (a definition; rules
    // n none, r restrict, c cascade).
    static std::vector<std::string> relationsOf(std::string_view label);
    // Those of `expected` whose table (the first word) the running thread
    // has: what a catalogue registers while other tables are still missing.
    static std::vector<std::string> presentOnly(const std::vector<std::string>& expected);

    rt::RecordingMessageSink sink;
    std::unique_ptr<rt::ScopedMessageSink> scoped;
};

}  // namespace dh::testing
