// The per-thread change and audit managers (the DBCHANGEMANAGER and
// DBAUDITMANAGER roles).
//
// Every thread's file and relation managers report their fetches, inserts,
// changes and deletions to the thread's change manager (it is installed as
// the thread's dh::db::ChangeObserver). The change manager keeps, per table,
// a copy of the record taken at the last fetch or save and, after an update,
// reports the fields that differ to the thread's audit manager. The audit
// manager writes to the audit logs registered with it for a table; the system
// registers none, so in practice nothing is written.
//
// Both are used only by their own thread. The caller must hold nothing else.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/db/file_manager.h"
#include "platform/db/table.h"

namespace dh::rt {
class ErrorClass;
}

namespace dh::datalib {

// One changed field of a change report.
struct FieldChange {
    std::string field;  // full name, "A:R_LONG"
    std::string before;
    std::string after;
};

class DbAuditManager {
public:
    void Init(dh::rt::ErrorClass* errors);
    void Kill();
    dh::rt::ErrorClass* Errors() const { return errors_; }
    // Registers an audit log for a table label (none is registered by the
    // system); only tables with a log are reported on.
    void AddLog(const std::string& label);
    bool HasLog(const std::string& label) const;

    void OnInsert(const dh::db::Table& table);
    void OnDelete(const dh::db::Table& table);
    void OnChange(const dh::db::Table& table, const std::vector<FieldChange>& changes);
    // Reports written to registered logs (for tests).
    int Reports() const { return reports_; }

private:
    dh::rt::ErrorClass* errors_ = nullptr;
    std::vector<std::string> logs_;
    int reports_ = 0;
};

class DbChangeManager : public dh::db::ChangeObserver {
public:
    void Init(DbAuditManager* audit);
    void Kill();
    bool Killed() const { return audit_ == nullptr; }

    // Takes the record as it is now as the table's saved copy (SETTHREAD /
    // ADDTHREAD / ADDITEM on first use, then UPDATE).
    void snapshot(dh::db::Table& table) override;
    // After an update: reports the fields that differ from the saved copy
    // (EQUAL, CHECKCHANGES). The saved copy is not refreshed here.
    void changed(dh::db::Table& table) override;
    void inserted(dh::db::Table& table) override;
    void deleted(dh::db::Table& table) override;

    // The fields of the table that differ from its saved copy now; empty when
    // none does or the table has no saved copy.
    std::vector<FieldChange> Changes(const dh::db::Table& table) const;
    bool Tracks(const std::string& label) const { return saved_.count(label) != 0; }

private:
    DbAuditManager* audit_ = nullptr;
    std::map<std::string, dh::db::RecordImage> saved_;
};

}  // namespace dh::datalib
