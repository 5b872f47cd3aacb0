// The lock-date settings tables ZPDV and ZKPDV, and the loading of their
// dates into the process-wide globals ZDATUM and ZKDATUM.
#include "datalib/tables/vat/lock_dates.h"
#include "datalib/tables/vat/vat_managers.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using dh::datalib::sqlTable;

const dh::db::TableInfo& ZPDV::def() {
    static const dh::db::TableInfo d = sqlTable("ZPDV", "ZPD");
    return d;
}

const dh::db::TableInfo& ZKPDV::def() {
    static const dh::db::TableInfo d = sqlTable("ZKPDV", "ZKP");
    return d;
}

DH_DEFINE_TABLE(ZPDV, ZPD, 6)
DH_DEFINE_TABLE(ZKPDV, ZKP, 17)

namespace dh::vat {

namespace {

// Reads the row with RB = 1 of a lock-date table and stores its DATUM in
// `target`, or 1 January of RAD_GOD when the row cannot be read.
template <class T>
int32_t loadLockDate(db::AccessRefBase& access, T& row, datalib::LongGlobal& target) {
    int32_t value = rt::date(1, 1, RAD_GOD.get());
    if (access) {
        db::OpenTables open(access);
        row.RB = 1;
        if (access->TryFetch(row.PO_RB) == db::LevelOk) value = row.DATUM;
    }
    target = value;
    return value;
}

}  // namespace

int32_t LoadVatLockDate() { return loadLockDate(ACCESS_ZPDV, ZPD, ZDATUM); }

int32_t LoadVoucherLockDate() { return loadLockDate(ACCESS_ZKPDV, ZKP, ZKDATUM); }

}  // namespace dh::vat
