// The SQL result carriers and their protocol.
#include "datalib/system/carriers.h"
#include "datalib/runtime/table_defs.h"

#include <cstdio>

#include "platform/db/sql.h"

const dh::db::TableInfo& AINC::def() {
    static const dh::db::TableInfo d{.label = "AINC",
                                     .prefix = "A",
                                     .nameGlobal = [] { return AINC_DAT.get(); },
                                     .nameGlobalLabel = "AINC_DAT",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlOptions,
                                     .attributes = 0x15};
    return d;
}

const dh::db::TableInfo& TSQLVAR::def() {
    static const dh::db::TableInfo d{.label = "TSQLVAR",
                                     .prefix = "T",
                                     .nameGlobal = [] { return TSQLVAR_DAT.get(); },
                                     .nameGlobalLabel = "TSQLVAR_DAT",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlTurboOptions,
                                     .attributes = 0x15};
    return d;
}

const dh::db::TableInfo& RESULTSET::def() {
    static const dh::db::TableInfo d{.label = "RESULTSET",
                                     .prefix = "R",
                                     .name = "PROPSQLRESULTSET",
                                     .owner = &dh::datalib::CompanyOwner,
                                     .options = dh::datalib::kSqlOptions,
                                     .attributes = 0x15};
    return d;
}

DH_DEFINE_TABLE(AINC, A, 0)
DH_DEFINE_TABLE(TSQLVAR, T, 0)
DH_DEFINE_TABLE(RESULTSET, R, 0)

namespace dh::datalib {

std::string AincUseName(std::string_view purpose, bool k) {
    std::string p = k ? "ainck_" : "ainc_";
    p += purpose;
    return db::uniqueWorkTableName(p, true);
}

std::string TsqlvarName(std::string_view purpose) { return WorkTableName(purpose); }

Carrier::Carrier(db::AccessRefBase& access, TextGlobal& global, db::Key& key, db::Field& tag)
    : access_(&access), global_(&global), key_(&key), tag_(&tag) {}

Carrier::Carrier(Carrier&& o) noexcept
    : access_(o.access_), global_(o.global_), key_(o.key_), tag_(o.tag_), begun_(o.begun_) {
    o.begun_ = false;
}

Carrier::~Carrier() {
    if (begun_) End();
}

Carrier Carrier::Ainc() { return Carrier(ACCESS_AINC, AINC_DAT, A.PO_RECID, A.REC_ID); }
Carrier Carrier::Tsqlvar() { return Carrier(ACCESS_TSQLVAR, TSQLVAR_DAT, T.PO_RECID, T.REC_ID); }

db::FileManager& Carrier::fm() const { return **access_; }

int Carrier::Begin(std::string_view name) {
    if (begun_) End();
    global_->set(name);
    fm().TryCreateTable();  // an existing carrier is left as it is; the open decides
    const int r = fm().Open();
    begun_ = (r == db::LevelOk);
    return r;
}

int Carrier::Send(std::string_view sql, const db::Params& params) { return fm().Sql(sql, params); }

bool Carrier::ReadNext() { return fm().TryNext() == db::LevelOk; }

bool Carrier::ReadTag(std::string_view tag) {
    // A tag that finds no row leaves the whole record as it was.
    const db::RecordImage before = fm().Record().save();
    tag_->setText(tag);
    if (fm().TryFetch(*key_) == db::LevelOk) return true;
    fm().Record().restore(before);
    return false;
}

void Carrier::End() {
    if (!begun_) return;
    begun_ = false;
    fm().Close();
    fm().RemoveTable();
}

std::string Carrier::SqlName() const { return db::sqlTableName(global_->get()); }

const db::FileError& Carrier::Error() const { return fm().LastError(); }

std::string NumberingSql(std::string_view table, std::string_view column, std::string_view where) {
    // Text numbers ("00123") and numeric columns alike: the column is read
    // as text, blanks left out, and taken as an integer.
    const std::string c(column);
    const std::string next =
        "(COALESCE(MAX(CAST(NULLIF(TRIM(CAST(" + c + " AS TEXT)), '') AS INTEGER)), 0) + 1)";
    std::string sql = "SELECT '1', CAST(" + next + " AS TEXT), " + next + ", 0 FROM " + db::sqlTableName(table);
    if (!where.empty()) sql += " WHERE " + std::string(where);
    return sql;
}

int32_t NextNumber(Carrier& c, std::string_view table, std::string_view column, std::string_view where,
                   const db::Params& params) {
    if (c.Send(NumberingSql(table, column, where), params) != db::LevelOk) return 0;
    if (!c.ReadNext()) return 0;
    return A.R_LONG;
}

std::string FiveDigits(long long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05lld", n);
    return buf;
}

}  // namespace dh::datalib
