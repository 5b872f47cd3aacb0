// The SQL spellings of the runtime expression language for each engine:
// views hand the one of their connection's engine to Expr::toSql.
#pragma once
#include "platform/db/engine.h"
#include "platform/rt/expr.h"

namespace dh::db {

// The dialect of engine (one object per engine, for the life of the program).
const rt::SqlDialect& exprDialect(EngineKind engine);

}  // namespace dh::db
