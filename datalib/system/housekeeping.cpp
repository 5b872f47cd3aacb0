// The company-database list and the housekeeping tables.
#include "datalib/system/housekeeping.h"
#include "datalib/runtime/table_defs.h"

#include "datalib/runtime/runtime.h"

const dh::db::TableInfo& MBASE::def() {
    // Enciphered (attribute 0x02) under the password of the installation's
    // settings; no password is written into the definition.
    static const dh::db::TableInfo d{.label = "MBASE",
                                     .prefix = "M",
                                     .driver = dh::db::DriverKind::LocalData,
                                     .name = "MBASE.DAT",
                                     .owner = [] { return dh::datalib::MbasePassword(); },
                                     .attributes = 0x17};
    return d;
}
const dh::db::TableInfo& CHKVER::def() {
    static const dh::db::TableInfo d{
        .label = "CHKVER", .prefix = "CHK", .driver = dh::db::DriverKind::LocalKeyed, .name = "CHKVER", .attributes = 0x14};
    return d;
}
const dh::db::TableInfo& DBVERZIJA::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("DBVERZIJA", "DBV");
    return d;
}
const dh::db::TableInfo& CONNTEST::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("CONNTEST", "CT");
    return d;
}
const dh::db::TableInfo& APRPODACI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("APRPODACI", "APR");
    return d;
}
const dh::db::TableInfo& KPZAK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KPZAK", "KPZ");
    return d;
}

DH_DEFINE_TABLE(MBASE, M, 2)
DH_DEFINE_TABLE(CHKVER, CHK, 2)
DH_DEFINE_TABLE(DBVERZIJA, DBV, 2)
DH_DEFINE_TABLE(CONNTEST, CT, 2)
DH_DEFINE_TABLE(APRPODACI, APRPODACI, 2)
DH_DEFINE_TABLE(KPZAK, KPZ, 2)
