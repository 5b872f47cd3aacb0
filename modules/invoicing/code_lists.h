// The shape the invoice code lists share: a list of numbered text lines
// (clan22, SWIFT, KLAUZULA) in line-number order with its record form, and
// the form of one line. The three tables have the same two fields, RB and
// RED; each list names its own table, texts and form.
#pragma once
#include <string>

#include "platform/db/relation_manager.h"
#include "platform/ui/browse.h"
#include "platform/ui/form.h"

namespace dh::billbook {

// What sets one list of lines apart from the others.
struct LineListShape {
    std::string procedure;     // "BrowseClan22": INI section, list formats, error handler
    std::string caption;       // "PODACI O FIRMI (ČLAN 22)"
    std::string tab;           // "&1) RB"
    std::string table;         // "clan22": the status text names it
    std::string numberPicture; // "@n-7" or "@n1"
    dh::ui::LocatorKind locator = dh::ui::LocatorKind::Incremental;
    dh::ui::Procedure form;    // the record form
    bool headerSort = true;    // a click on a column heading sorts by that column
};

class LineList : public dh::ui::Browse {
public:
    LineList(const LineListShape& shape, dh::db::Table& table, dh::db::Field& rb, dh::db::Field& red, dh::db::Key& key);
    void TakeEvent(const dh::ui::Event& e) override;

private:
    bool headerSort_;
};

// The form of one line: "RB:" and "RED:" (KLAUZULA without the colons).
// A number entered under a one-digit picture ("@n1") must lie in 0 .. 9
// (message 20).
class LineForm : public dh::ui::Form {
public:
    LineForm(std::string procedure, dh::db::Table& table, dh::db::RelationManager& rm, dh::db::Field& rb,
             dh::db::Field& red, const std::string& numberPicture, bool colons);
    bool CheckField(int entry, bool finalPass) override;

private:
    dh::db::Field& rb_;
    int numberEntry_ = 0;
    bool oneDigit_ = false;
};

// Opens the table's relation manager and runs the list in the library.
int RunLineList(const LineListShape& shape, dh::db::RelateRefBase& relate, dh::db::Table& table, dh::db::Field& rb,
                dh::db::Field& red, dh::db::Key& key);
// Runs the form of one line over the table.
int RunLineForm(const std::string& procedure, dh::db::RelateRefBase& relate, dh::db::Table& table,
                dh::db::Field& rb, dh::db::Field& red, const std::string& numberPicture, bool colons);

}  // namespace dh::billbook
