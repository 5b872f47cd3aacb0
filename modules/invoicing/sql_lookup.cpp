// The value carrier lookups. See sql_lookup.h.
#include "modules/invoicing/sql_lookup.h"

#include "datalib/system/carriers.h"
#include "modules/invoicing/billbook.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"

namespace dh::billbook {

double LookupReal(std::string_view procedure, std::string_view purpose, const std::string& select,
                  const dh::db::Params& params) {
    dh::ui::ProgressWindow progress(std::string(procedure), "Executing query...");
    Library().Use(progress);
    progress.Open();
    progress.Step(50, "Open Files...");
    auto carrier = dh::datalib::Carrier::Tsqlvar();
    if (carrier.Begin(dh::datalib::TsqlvarName(purpose)) != 0) return 0;
    progress.Step(50, "Obrada u toku...");
    const std::string sql = "INSERT INTO " + carrier.SqlName() + " (REC_ID, R_REAL) SELECT 'X', V FROM (" + select + ") Q";
    if (carrier.Send(sql, params) != 0) {
        const dh::db::FileError& e = carrier.Error();
        dh::ui::Message(e.driverCode + " A " + e.driverMessage, "", dh::rt::Icon::Exclamation);
        return 0;
    }
    T.clear();
    return carrier.ReadTag("X") ? static_cast<double>(T.R_REAL) : 0.0;
}

}  // namespace dh::billbook
