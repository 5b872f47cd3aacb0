// IZMENAIZABRANOGKONTA: renumbers a synthetic account across the database for
// the planned change in the MENK buffer (the list's highlighted row). The new
// synthetic account is first added to the chart as a copy of the old one
// when missing; then one transaction moves every row that carries the old
// code to the new one, table by table (account_renumbering.h), and marks the
// row done. Only whole synthetic accounts are renumbered ("CEO" ticked); the
// analytic codes of the row are not used.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/ledger_checks.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/account_renumbering.h"
#include "modules/ledger/ledger.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::ledgerline {

std::span<const RenumberStep> RenumberSteps() {
    static constexpr RenumberStep kSteps[] = {
        {"A# ", "GKPROMET", "SINTETIKA", RenumberStep::Postings},
        {"B# ", "SKPROMET", "SINTETIKA", RenumberStep::Entries},
        {"C# ", "SKMATIC", "SINTETIKA", RenumberStep::Column},
        {"D# ", "ANALITIK", "SINTETIKA", RenumberStep::Column},
        {"E# ", "KONNAL", "SINTETIKA", RenumberStep::Column},
        {"G# ", "KONSAL", "SINTETIKA", RenumberStep::Column},
        {"J# ", "FAKTURE", "KONTO", RenumberStep::Column},
        {"K# ", "ULKALKUL", "KONTO", RenumberStep::Column},
        {"L# ", "MKALKUL", "KONTO", RenumberStep::Column},
        {"P1# ", "PRODAV", "SINTETIKA", RenumberStep::Column},
        {"P2# ", "PRODAV", "SINTRUCA", RenumberStep::Column},
        {"P3# ", "PRODAV", "SINTPDV", RenumberStep::Column},
        {"P4# ", "PRODAV", "SINPOREZA", RenumberStep::Column},
        {"P5# ", "PRODAV", "SINNAB", RenumberStep::Column},
        {"P6# ", "PRODAV", "SINPRI", RenumberStep::Column},
        {"P7# ", "PRODAV", "SINBAN", RenumberStep::Column},
        {"M1# ", "MAGACINI", "SINTETIKA", RenumberStep::Column},
        {"M2# ", "MAGACINI", "SINRAB", RenumberStep::Column},
        {"M3# ", "MAGACINI", "SINRUCA", RenumberStep::Column},
        {"M4# ", "MAGACINI", "SINUSLUGA", RenumberStep::Column},
        {"M5# ", "MAGACINI", "SINEXTTR", RenumberStep::Column},
        {"M6# ", "MAGACINI", "SININTTR", RenumberStep::Column},
        {"M7# ", "MAGACINI", "SINODOB", RenumberStep::Column},
        {"M8# ", "MAGACINI", "SINPRIHODA", RenumberStep::Column},
        {"M9# ", "MAGACINI", "SINPRIM", RenumberStep::Column},
        {"M10# ", "MAGACINI", "SINNAB", RenumberStep::Column},
        {"M11 ", "MAGACINI", "SINNABM", RenumberStep::Column},
        {"M12# ", "MAGACINI", "SINPOG", RenumberStep::Column},
        {"M13# ", "MAGACINI", "SININO", RenumberStep::Column},
        {"M14# ", "MAGACINI", "SINULKAV", RenumberStep::Column},
        {"F1# ", "FKPOREZI", "SINTVPP", RenumberStep::Column},
        {"F2# ", "FKPOREZI", "SINTMPP", RenumberStep::Column},
        {"F3# ", "FKPOREZI", "SINTPDV", RenumberStep::Column},
        {"R1# ", "IZBRACUN", "SINTETIKA", RenumberStep::Column},
    };
    return kSteps;
}

}  // namespace dh::ledgerline

namespace {

using dh::ledgerline::RenumberStep;

// The statement of one step; the parameters are the new code (and for
// postings the new class) and then the old code.
std::string statement(const RenumberStep& s) {
    const std::string table = s.table, col = s.column;
    switch (s.kind) {
        case RenumberStep::Postings:
            return "UPDATE " + table + " SET " + col + " = ?, KLASA = ?, RECNO = 'EXC' || RECNO WHERE " + col +
                   " = ? AND SUBSTR(RECNO, 1, 3) <> 'EXC'";
        case RenumberStep::Entries:
            return "UPDATE " + table + " SET " + col + " = ?, RECNO = 'EXC' || RECNO WHERE " + col +
                   " = ? AND SUBSTR(RECNO, 1, 3) <> 'EXC'";
        case RenumberStep::Column:
            break;
    }
    return "UPDATE " + table + " SET " + col + " = ? WHERE " + col + " = ?";
}

dh::db::FileManager& tableOf(const RenumberStep& s) { return *dh::db::findTable(s.table)->access(); }

}  // namespace

void IZMENAIZABRANOGKONTA() {
    const auto steps = dh::ledgerline::RenumberSteps();
    dh::ui::ProgressWindow progress("IZMENAIZABRANOGKONTA", "OBRADA U TOKU...");
    dh::ledgerline::Library().Use(progress);
    progress.Open();
    const int total = static_cast<int>(steps.size()) + 1;
    int done = 0;
    auto advance = [&] { progress.Step(100 * ++done / total); };

    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_MENJAKON);
    open.MakeUsable();
    if (!MENK.CEO) {
        progress.Shut();
        return;
    }
    const std::string oldCode = MENK.SSIN.clipped(), newCode = MENK.NSIN.clipped();
    const std::string newClass = newCode.substr(0, 1);

    // Postings on the new account already: the user decides whether the old
    // account's postings join them.
    bool stop = false;
    const dh::db::SqlValue taken = dh::db::SelectValue(
        *ACCESS_GKPROMET, "SELECT 1 FROM GKPROMET WHERE KLASA = ? AND SINTETIKA = ? LIMIT 1", {newClass, newCode});
    if (!std::holds_alternative<std::monostate>(taken)) {
        const int answer = dh::ui::Message("Na kontu " + newCode + " ima stavki, da li zelite dodati stavke sa konta " +
                                               oldCode + "?",
                                           "PROMENA KONTA", dh::rt::Icon::Exclamation, {}, dh::rt::button::No, true,
                                           dh::rt::button::Yes | dh::rt::button::No);
        if (answer != static_cast<int>(dh::rt::button::Yes)) stop = true;
    }
    // The old account must be in the chart; the new one copies it.
    SIN.clear();
    SIN.SINTETIKA = oldCode;
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) {
        dh::ui::Refuse("Nema podataka o starom kontu " + oldCode);
        stop = true;
    }
    if (stop) {
        progress.Shut();
        return;
    }
    const std::string naziv = SIN.NAZIV.clipped();
    const int model = SIN.MODEL, lastUser = SIN.LASTUSER;
    SIN.clear();
    SIN.SINTETIKA = newCode;
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) {
        SIN.clear();
        SIN.SINTETIKA = newCode;
        SIN.NAZIV = naziv;
        SIN.MODEL = model;
        SIN.LASTUSER = lastUser;
        ACCESS_SINTETIK->TryInsert();
    }

    // One transaction over every table a step writes and the list's table.
    std::vector<dh::db::FileManager*> tables;
    for (const auto& s : steps) {
        dh::db::FileManager* fm = &tableOf(s);
        if (std::find(tables.begin(), tables.end(), fm) == tables.end()) tables.push_back(fm);
    }
    tables.push_back(ACCESS_MENJAKON.get());
    dh::db::Transaction tx(tables, 1000);
    if (!tx) {
        progress.Shut();
        dh::ui::Refuse(tx.Failure());
        return;
    }
    auto fail = [&](std::string_view text) {
        tx.Rollback();
        progress.Shut();
        dh::ui::Refuse(text);
    };
    int step = 0;
    for (const auto& s : steps) {
        tx.Step(++step, s.table);
        if (step > 1) advance();
        dh::db::Params params{newCode};
        if (s.kind == RenumberStep::Postings) params.push_back(newClass);
        params.push_back(oldCode);
        // Sent on the list table's connection, inside the transaction.
        try {
            dh::db::Execute(*ACCESS_MENJAKON, statement(s), params);
        } catch (const dh::db::DbError& e) {
            if (s.kind == RenumberStep::Column && e.code == "23000") continue;
            return fail(s.tag + e.message);
        }
    }
    advance();
    // The row read again by its key and written back done.
    if (ACCESS_MENJAKON->TryFetch(MENK.PO_RB) != 0) return fail("X# " + ACCESS_MENJAKON->LastError().text);
    MENK.GOTOVO = 1;
    if (ACCESS_MENJAKON->TryUpdate() != 0) return fail("X# " + ACCESS_MENJAKON->LastError().text);
    if (!tx.Commit()) {
        progress.Shut();
        dh::ui::Refuse(tx.Failure());
        return;
    }
    progress.Shut();
}

DH_EXPORT_PROCEDURE(ledgerline, IZMENAIZABRANOGKONTA);
