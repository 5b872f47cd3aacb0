// A test over the system's registered tables: a fresh company-year database
// (CON names it), the shared globals at their load values, the running
// thread's objects of every registered table, and a recording message sink.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/engine.h"
#include "platform/db/file_manager.h"
#include "platform/db/relation_manager.h"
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

// The registrations of a table's relation manager in order, described as
// above (the list is registered first if it is not yet).
std::vector<std::string> registeredRelations(std::string_view label);
// The entries of a catalogue whose other table (the first word) the running
// thread can use: registrations towards later tables are passed over.
std::vector<std::string> presentRelations(const std::vector<std::string>& catalogue);
// Checks that every definition the tables register (linked fields given) has
// its plain counterpart on the other table; returns how many there are.
int expectPlainCounterparts(const std::vector<std::string>& labels);

class TablesTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Numbers of the messages shown so far, and the last one's text.
    std::vector<int> shown() const;
    std::string lastText() const;

    // Clears the record of `access`, lets `fill` set it and inserts it.
    static int insertInto(db::AccessRefBase& access, const std::function<void()>& fill);

    // One unique key met twice: the first row is added, the second is refused
    // with message 15 naming `key` (the key's registered description) and
    // leaves the table one row larger than before.
    struct DuplicateCase {
        db::AccessRefBase* access;
        std::function<void()> first;
        std::function<void()> second;
        const char* key;
    };
    void expectSecondRowRefused(const std::vector<DuplicateCase>& cases);

    // A field check of `fm`'s record as it stands, quiet and then with its
    // message: it passes when `missingIn` is "", else both fail and message
    // 18 names `missingIn`.
    void expectLookup(db::FileManager& fm, int field, const char* missingIn);

    // Fetches a row by `key` into its buffer and takes the relation manager's
    // baseline for a change or deletion through it.
    static db::RelationManager& fetchedForChange(db::RelateRefBase& relate, db::Key& key);

    // Creates the work table `label` under `name` (set into its name global
    // by `setName`), then checks that removal goes by the name the global
    // holds at that moment.
    void expectCreatedAndRemovedUnderItsGlobal(const char* label,
                                               const std::function<void(const std::string&)>& setName);

    // One integer from a query on the test's own connection (-1: no row).
    long long scalar(const std::string& sql, const db::Params& params = {});

    rt::RecordingMessageSink sink;
    std::unique_ptr<rt::ScopedMessageSink> scoped;
};

}  // namespace dh::testing
