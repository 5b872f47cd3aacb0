// One value computed by SQL and read back through the value carrier
// TSQLVAR: the statement's single result is stored in the carrier under the
// tag 'X' and read from there, under the small progress window "Executing
// query..." of the procedure. A failed statement is shown with the engine's
// error code, " A " and its text, and the value is then 0.
#pragma once
#include <string>
#include <string_view>

#include "platform/db/engine.h"

namespace dh::billbook {

// `select` returns at most one row of one number (bound parameters `params`);
// `procedure` names the progress window, `purpose` the carrier
// ("tmprob_st1": "#zzz_tmprob_st1"). Answers the number, 0 when there is no row.
double LookupReal(std::string_view procedure, std::string_view purpose, const std::string& select,
                  const dh::db::Params& params);

}  // namespace dh::billbook
