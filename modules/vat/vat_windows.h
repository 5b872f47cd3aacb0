// What the VAT library's windows share: codes written with leading zeros,
// the caption of a lookup button, a day-number global as an entry's
// variable, the colours of accounts with a sub-ledger, and procedures of
// other libraries reached by name, statements whose failure is shown, and
// account columns of lists.
#pragma once
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "platform/db/engine.h"
#include "platform/db/file_manager.h"
#include "platform/rt/shared_globals.h"
#include "platform/ui/model.h"
#include "platform/ui/window.h"

namespace dh::taxbook {

// A typed code as `digits` digits with leading zeros ("47" -> "047"; blank
// or text that is no number -> all zeros).
std::string PadCode(std::string_view typed, int digits);
// The caption of the "..." button beside an entry with this prompt.
std::string LookupCaption(std::string_view prompt);
// A whole-number global (a day number, a record type) as an entry's
// variable.
template <class Global>
dh::ui::Binding NumberBinding(Global& g) {
    dh::ui::Binding b;
    b.get = [&g] { return std::to_string(g.get()); };
    b.set = [&g](std::string_view s) {
        g = static_cast<decltype(g.get())>(std::strtol(std::string(s).c_str(), nullptr, 10));
    };
    b.numeric = true;
    b.name = g.name();
    return b;
}
// A day-number global as the variable of a date entry.
inline dh::ui::Binding DayBinding(dh::rt::LongGlobal& g) { return NumberBinding(g); }
// The text of an account field for a list column: blank when the account is
// blank or zero.
std::function<std::string()> AccountColumn(const dh::db::Field& account);
// Red text, also when highlighted: accounts that keep a sub-ledger.
dh::ui::RowColors RedRow();
// The library's account pick list (BrowseSintetike) opened at the value of
// an account field; a pick replaces the field. False when cancelled.
bool PickAccount(dh::db::Field& account);
// An account field as it is left: rewritten as three digits with leading
// zeros (blank becomes 000) and looked up in SINTETIK; a missing account
// opens the pick list. False when the user cancelled it.
bool CheckAccount(dh::db::Field& account);
// Runs procedure `name` of library `library` with the request; when the
// program does not have it, says so (message 30) and answers cancelled.
int CallNamed(std::string_view library, std::string_view name, int request = dh::ui::NoRequest);

// Runs a statement on a table's connection. A failure is shown as the
// server's error code, the statement's step tag (" #A ") and the server's
// message run together, and the caller goes on: false tells it failed.
bool RunSql(dh::db::FileManager& table, std::string_view sql, const dh::db::Params& params, std::string_view tag);

}  // namespace dh::taxbook
