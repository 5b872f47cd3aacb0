// What the VAT library's windows share. See vat_windows.h.
#include "modules/vat/vat_windows.h"

#include <cctype>
#include <cstdlib>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::taxbook {

std::string PadCode(std::string_view typed, int digits) {
    const std::string t = dh::rt::trim(typed);
    long value = 0;
    bool number = !t.empty() && static_cast<int>(t.size()) <= digits;
    for (char c : t) number = number && std::isdigit(static_cast<unsigned char>(c));
    if (number) value = std::strtol(t.c_str(), nullptr, 10);
    std::string out = std::to_string(value);
    return std::string(static_cast<size_t>(digits) > out.size() ? static_cast<size_t>(digits) - out.size() : 0, '0') +
           out;
}

std::string LookupCaption(std::string_view prompt) {
    if (!prompt.empty() && prompt.back() == ':') prompt.remove_suffix(1);
    return std::string(prompt) + " ...";
}

std::function<std::string()> AccountColumn(const dh::db::Field& account) {
    return [&account] {
        const std::string t = dh::rt::trim(account.text());
        return std::strtol(t.c_str(), nullptr, 10) == 0 ? std::string() : t;
    };
}

dh::ui::RowColors RedRow() {
    return {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kRed};
}

bool PickAccount(dh::db::Field& account) {
    SIN.SINTETIKA = account.text();
    if (dh::ui::CallProcedure(BrowseSintetike, dh::ui::SelectRecord) != dh::ui::RequestCompleted) return false;
    account.setText(SIN.SINTETIKA.text());
    return true;
}

bool CheckAccount(dh::db::Field& account) {
    account.setText(PadCode(account.text(), 3));
    SIN.SINTETIKA = account.text();
    return ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) == dh::db::LevelOk || PickAccount(account);
}

int CallNamed(std::string_view library, std::string_view name, int request) {
    const dh::datalib::ProcedureExport* p = dh::datalib::findExportedProcedure(library, name);
    if (!p) {
        dh::ui::NotDefined(name);
        return dh::ui::RequestCancelled;
    }
    return dh::ui::CallProcedure(p->run, request);
}

bool RunSql(dh::db::FileManager& table, std::string_view sql, const dh::db::Params& params, std::string_view tag) {
    try {
        dh::db::Execute(table, sql, params);
        return true;
    } catch (const dh::db::DbError& e) {
        dh::ui::Refuse(e.code + std::string(tag) + e.message);
        return false;
    }
}

}  // namespace dh::taxbook
