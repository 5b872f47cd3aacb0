// What the two totals of the computed POPDV annex share. See popdv_totals.h.
#include "modules/vat/popdv_totals.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

namespace dh::taxbook {

std::string AnnexTable() { return dh::db::sqlTableName(dh::rt::clip(POPDVX_DAT.get())); }

void RunOnAnnex(const std::string& sql, const dh::db::Params& params, const char* tag) {
    dh::db::OpenTables open(ACCESS_POPDVX, ACCESS_POPDVXAlias);
    if (open.MakeUsable() != 0) return;
    RunSql(*ACCESS_POPDVX, sql, params, tag);
}

}  // namespace dh::taxbook
