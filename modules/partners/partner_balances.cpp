// The partner balance work tables and their fill. See partner_balances.h.
#include "modules/partners/partner_balances.h"

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/balance_work.h"
#include "datalib/tables/partners/open_items.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

namespace dh::partnerbook {

dh::rt::FixedTextGlobal Sintetika{"Sintetika", 3};
dh::rt::LongGlobal DoDatuma7{"DoDatuma7"};
dh::rt::FixedTextGlobal ODANALITIKE{"ODANALITIKE", 5};
dh::rt::FixedTextGlobal DOANALITIKE{"DOANALITIKE", 5};
dh::rt::FixedTextGlobal ODSINTETIKE{"ODSINTETIKE", 3};
dh::rt::FixedTextGlobal DOSINTETIKE{"DOSINTETIKE", 3};

std::string WorkName(std::string_view temporary, std::string_view permanent) {
    if (dh::rt::sub(OP_SISTEM.get(), 8, 1) == "X") return dh::db::uniqueWorkTableName(permanent);
    return "#zzz_" + std::string(temporary);
}

WorkTable::WorkTable(dh::db::FileManager& file, dh::rt::FixedTextGlobal& nameGlobal, std::string name)
    : file_(file), global_(nameGlobal), name_(std::move(name)) {
    Name();
    file_.TryCreateTable();
}

WorkTable::~WorkTable() {
    Name();
    file_.Close();
    file_.RemoveTable();
}

BalanceTables::BalanceTables(std::string stanja, std::string ostavke)
    : stanja_(*ACCESS_STANJA, STANJA_DAT, std::move(stanja)), ostavke_(*ACCESS_OSTAVKE, OSTAVKE_DAT, std::move(ostavke)) {
    Name();
}

BalanceTables::~BalanceTables() = default;

void BalanceTables::Name() const {
    stanja_.Name();
    ostavke_.Name();
}

namespace {

// Runs one step of a fill through a work table's file; a failure is shown
// with the engine's text, the step's tag and the runtime's text.
void Step(dh::db::FileManager& fm, std::string_view tag, const std::string& sql, const dh::db::Params& params = {}) {
    if (fm.Sql(sql, params) == 0) return;
    const dh::db::FileError& e = fm.LastError();
    dh::ui::Refuse(e.driverCode + " " + e.driverMessage + " " + std::string(tag) + " " + e.text);
}

void Advance(dh::ui::ProgressWindow* progress, int percent) {
    if (progress) progress->Step(percent, "Obrada u toku...");
}

}  // namespace

void FillBalances(const BalanceTables& tables, std::string_view account, int32_t from, int32_t to,
                  dh::ui::ProgressWindow* progress) {
    const std::string sta = dh::db::sqlTableName(tables.Stanja());
    const std::string ost = dh::db::sqlTableName(tables.Ostavke());
    const std::string period = " WHERE S.SINTETIKA = ? AND S.DATUM >= " + std::to_string(from) +
                               " AND S.DATUM <= " + std::to_string(to);
    const dh::db::Params acc{std::string(dh::rt::clip(account))};
    dh::db::FileManager& fsta = *ACCESS_STANJA;
    dh::db::FileManager& fost = *ACCESS_OSTAVKE;
    Step(fsta, " #A ",
         "INSERT INTO " + sta +
             " (LASTUSER, SINTETIKA, ANALITIKA, NAZIV1, DUGUJE, POTRAZUJE, SALDO)"
             " SELECT 1, S.SINTETIKA, S.ANALITIKA, N.NAZIV1, SUM(S.DUGUJE), SUM(S.POTRAZUJE),"
             " SUM(S.DUGUJE - S.POTRAZUJE) AS SALDO FROM SKPROMET AS S JOIN NAZIVI AS N ON N.ANALITIKA = S.ANALITIKA" +
             period + " GROUP BY S.SINTETIKA, S.ANALITIKA, N.NAZIV1",
         acc);
    Advance(progress, 30);
    // The invoice amount is the debit total, or on supplier accounts (first
    // digit 4) the credit total; the invoice number "-", or on supplier
    // accounts the description of a credit entry of the link, of any account
    // and partner (empty when none), until the steps below find a costing
    // document. Both are set here rather than by rewriting every row
    // afterwards: on the server a rewrite of every row of the new table
    // costs more than the grouping itself.
    Step(fost, " #B ",
         "INSERT INTO " + ost +
             " (LASTUSER, SINTETIKA, ANALITIKA, NALOG, VRSTAVEZE, VEZA, DATUM, VALUTA, SIMBOL, OPIS, DUGPOT, IZNOS,"
             " IZNOS_R, STATUS, KASNI, DUGUJE, POTRAZUJE, BRRACUNA)"
             " SELECT 1, S.SINTETIKA, S.ANALITIKA, 'O' AS NALOG, S.VRSTAVEZE, S.VEZA, MIN(S.DATUM) AS DATUM,"
             " MAX(S.VALUTA) AS VALUTA, 0 AS SIMBOL, SUBSTR(S.VEZA, 2, 5) || '/' || SUBSTR(S.VEZA, 7, 3) AS OPIS,"
             " 'X' AS DUGPOT, 0 AS IZNOS,"
             " CASE WHEN SUBSTR(S.SINTETIKA, 1, 1) = '4' THEN SUM(S.POTRAZUJE) ELSE SUM(S.DUGUJE) END AS IZNOS_R,"
             " 0 AS STATUS, 0 AS KASNI, SUM(S.DUGUJE), SUM(S.POTRAZUJE),"
             " CASE WHEN SUBSTR(S.SINTETIKA, 1, 1) <> '4' THEN '-' WHEN MIN(P.VEZA) IS NULL THEN ''"
             " ELSE MIN(P.OPIS) END AS BRRACUNA FROM SKPROMET AS S"
             " LEFT JOIN (SELECT VRSTAVEZE, VEZA, MIN(OPIS) AS OPIS FROM SKPROMET WHERE DUGPOT = 'P'"
             " GROUP BY VRSTAVEZE, VEZA) AS P ON P.VEZA = S.VEZA AND P.VRSTAVEZE = S.VRSTAVEZE"
             " AND SUBSTR(S.SINTETIKA, 1, 1) = '4'" +
             period + " GROUP BY S.SINTETIKA, S.ANALITIKA, S.VRSTAVEZE, S.VEZA",
         acc);
    Advance(progress, 70);
    // The link names a costing document: kind digit, number in 2-6, warehouse
    // in 7-9; "1" is a retail document.
    for (auto [tag, table, kind] : {std::tuple{" #E1 ", "ULKALKUL", "<>"}, std::tuple{" #E2 ", "MKALKUL", "="}})
        Step(fost, tag,
             dh::db::updateFromSql(ost, "O", "BRRACUNA = U.BROJ_RN_DOB", std::string(table) + " AS U",
                                   "U.MAGACIN = SUBSTR(O.VEZA, 7, 3) AND U.VRSTAKNJIZ = 'U' AND U.BROJ = SUBSTR(O.VEZA, 2, 5)"
                                   " AND SUBSTR(O.SINTETIKA, 1, 1) = '4' AND SUBSTR(O.VEZA, 1, 1) " +
                                       std::string(kind) + " '1'"));
    Advance(progress, 100);
}

void FillCompensation(const WorkTable& kompenz, std::string_view account1, std::string_view account2, int32_t from,
                      int32_t to) {
    kompenz.Name();
    // One pass over the entries of both accounts: each partner's sums on
    // account 1 and on account 2 side by side, partners missing from the
    // register left out.
    auto on = [](const char* column) {
        return std::string("SUM(CASE WHEN S.SINTETIKA = ? THEN S.") + column + " ELSE 0 END)";
    };
    auto bal = [](const char* n) {
        return std::string("SUM(CASE WHEN S.SINTETIKA = ") + n + " THEN S.DUGUJE - S.POTRAZUJE ELSE 0 END)";
    };
    const std::string a1(dh::rt::clip(account1)), a2(dh::rt::clip(account2));
    Step(*ACCESS_KOMPENZ, " #B ",
         "INSERT INTO " + dh::db::sqlTableName(kompenz.TableName()) +
             " (ANALITIKA, NAZIV1, DUGUJE, POTRAZUJE, SALDO, DUG, POT, SAL, PREBIJENO)"
             " SELECT S.ANALITIKA, N.NAZIV1, " +
             on("DUGUJE") + ", " + on("POTRAZUJE") + ", " + bal("?") + ", " + on("DUGUJE") + ", " + on("POTRAZUJE") +
             ", " + bal("?") + ", " + bal("?") + " + " + bal("?") +
             " FROM SKPROMET AS S JOIN NAZIVI AS N ON N.ANALITIKA = S.ANALITIKA"
             " WHERE S.SINTETIKA IN (?, ?) AND S.DATUM >= " +
             std::to_string(from) + " AND S.DATUM <= " + std::to_string(to) + " GROUP BY S.ANALITIKA, N.NAZIV1",
         {a1, a1, a1, a2, a2, a2, a1, a2, a1, a2});
}

std::string PeriodSql(const std::string& alias) {
    return alias + "DATUM >= " + std::to_string(ODDATUMA.get()) + " AND " + alias +
           "DATUM <= " + std::to_string(DODATUMA.get());
}

std::function<void()> Named(std::string_view name) {
    return [n = std::string(name)] {
        for (const auto& p : dh::datalib::exportedProcedures())
            if (dh::rt::compareNoCase(p.name, n) == 0) return p.run();
        dh::ui::NotDefined(n);
    };
}

int CallNamed(std::string_view name, int request) { return dh::ui::CallProcedure(Named(name), request); }

}  // namespace dh::partnerbook
