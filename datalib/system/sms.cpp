// The SMS gateway's message tables.
#include "datalib/system/sms.h"
#include "datalib/runtime/table_defs.h"

namespace {
dh::db::TableInfo makeDef(const char* label, const char* prefix, const char* name) {
    return dh::db::TableInfo{.label = label,
                             .prefix = prefix,
                             .name = name,
                             .owner = [] { return SMSCON.get(); },
                             .options = dh::datalib::kSqlOptions,
                             .attributes = 0x15};
}
}  // namespace

const dh::db::TableInfo& INBOX::def() {
    static const dh::db::TableInfo d = makeDef("INBOX", "INBX", "dbo.INBOX");
    return d;
}
const dh::db::TableInfo& OUTBOXMASTER::def() {
    static const dh::db::TableInfo d = makeDef("OUTBOXMASTER", "OUTM", "dbo.OUTBOXMASTER");
    return d;
}
const dh::db::TableInfo& OUTBOXRECIPIENT::def() {
    static const dh::db::TableInfo d = makeDef("OUTBOXRECIPIENT", "OUTR", "dbo.OUTBOXRECIPIENT");
    return d;
}
const dh::db::TableInfo& OUTBOXLOG::def() {
    static const dh::db::TableInfo d = makeDef("OUTBOXLOG", "OUTL", "dbo.OUTBOXLOG");
    return d;
}

DH_DEFINE_TABLE(INBOX, INBX, 3)
DH_DEFINE_TABLE(OUTBOXMASTER, OUTM, 3)
DH_DEFINE_TABLE(OUTBOXRECIPIENT, OUTR, 3)
DH_DEFINE_TABLE(OUTBOXLOG, OUTL, 3)
