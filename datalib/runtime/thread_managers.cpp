// The per-thread change and audit managers. See thread_managers.h.
#include "datalib/runtime/thread_managers.h"

#include <algorithm>
#include <charconv>

namespace dh::datalib {

namespace {

std::string valueText(const dh::db::FieldValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *d);
        return std::string(buf, r.ptr);
    }
    if (const auto* dec = std::get_if<dh::rt::Decimal>(&v)) return dec->toString();
    return std::get<std::string>(v);
}

}  // namespace

// ---- DbAuditManager ----

void DbAuditManager::Init(dh::rt::ErrorClass* errors) { errors_ = errors; }

void DbAuditManager::Kill() { logs_.clear(); }

void DbAuditManager::AddLog(const std::string& label) {
    if (!HasLog(label)) logs_.push_back(label);
}

bool DbAuditManager::HasLog(const std::string& label) const {
    return std::find(logs_.begin(), logs_.end(), label) != logs_.end();
}

void DbAuditManager::OnInsert(const dh::db::Table& table) {
    if (HasLog(table.label())) ++reports_;
}

void DbAuditManager::OnDelete(const dh::db::Table& table) {
    if (HasLog(table.label())) ++reports_;
}

void DbAuditManager::OnChange(const dh::db::Table& table, const std::vector<FieldChange>& changes) {
    if (HasLog(table.label()) && !changes.empty()) ++reports_;
}

// ---- DbChangeManager ----

void DbChangeManager::Init(DbAuditManager* audit) { audit_ = audit; }

void DbChangeManager::Kill() {
    saved_.clear();
    audit_ = nullptr;
}

void DbChangeManager::snapshot(dh::db::Table& table) {
    if (Killed()) return;
    saved_[table.label()] = table.save();
}

std::vector<FieldChange> DbChangeManager::Changes(const dh::db::Table& table) const {
    std::vector<FieldChange> out;
    auto it = saved_.find(table.label());
    if (it == saved_.end()) return out;
    const dh::db::RecordImage& before = it->second;
    dh::db::RecordImage now = table.save();
    const auto& fields = table.fields();
    // Large objects follow the fields in the image; they are not tracked.
    for (size_t i = 0; i < fields.size() && i < now.size() && i < before.size(); ++i) {
        if (now[i] == before[i]) continue;
        out.push_back({fields[i]->fullName(), valueText(before[i]), valueText(now[i])});
    }
    return out;
}

void DbChangeManager::changed(dh::db::Table& table) {
    if (Killed()) return;
    std::vector<FieldChange> changes = Changes(table);
    if (!changes.empty()) audit_->OnChange(table, changes);
}

void DbChangeManager::inserted(dh::db::Table& table) {
    if (!Killed()) audit_->OnInsert(table);
}

void DbChangeManager::deleted(dh::db::Table& table) {
    if (!Killed()) audit_->OnDelete(table);
}

}  // namespace dh::datalib
