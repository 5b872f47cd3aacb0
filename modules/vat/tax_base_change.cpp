// The removal of a tax-base change with its postings. See tax_base_change.h.
#include "modules/vat/tax_base_change.h"

#include <cstdlib>
#include <string>

#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"

namespace dh::taxbook {

namespace {

using dh::db::DbError;
using dh::db::Execute;
using dh::db::Params;

// Characters start..start+count-1 of the code read as a number, written with
// `digits` digits and leading zeros.
std::string Digits(const std::string& code, long start, long count, int digits) {
    return PadCode(std::to_string(std::strtol(dh::rt::sub(code, start, count).c_str(), nullptr, 10)), digits);
}

// Takes the sub-ledger rows that `where` (over alias S, with its parameters)
// picks off their accounts' totals, debit rows from DUGUJE and the others
// from POTRAZUJE, then deletes them.
void RemoveSubLedgerRows(const std::string& where, const Params& params) {
    const std::string rows = "FROM SKPROMET AS S WHERE " + where +
                             " AND S.SINTETIKA = SKMATIC.SINTETIKA AND S.ANALITIKA = SKMATIC.ANALITIKA";
    Params twice = params;
    twice.insert(twice.end(), params.begin(), params.end());
    Params thrice = twice;
    thrice.insert(thrice.end(), params.begin(), params.end());
    Execute(*ACCESS_SKMATIC,
            "UPDATE SKMATIC SET DUGUJE = DUGUJE - COALESCE((SELECT SUM(S.IZNOS) " + rows +
                " AND S.DUGPOT = 'D'), 0), POTRAZUJE = POTRAZUJE - COALESCE((SELECT SUM(S.IZNOS) " + rows +
                " AND COALESCE(S.DUGPOT, '') <> 'D'), 0) WHERE EXISTS (SELECT 1 " + rows + ")",
            thrice);
    Execute(*ACCESS_SKPROMET, "DELETE FROM SKPROMET AS S WHERE " + where, params);
}

}  // namespace

bool IsTaxBaseChange(const std::string& document) { return !document.empty() && document[0] == 'X'; }

bool DeleteTaxBaseChange() {
    const std::string doc = PDV.DOKUMENT.clipped();
    const std::string s = dh::rt::sub(doc, 2, 1);
    const int64_t symbol = std::strtol(s.c_str(), nullptr, 10);
    const std::string k = Digits(doc, 3, 2, 2);
    const std::string p = Digits(doc, 5, 5, 5);
    const std::string change = "IP" + dh::rt::sub(doc, 2, 3);
    const std::string partner = dh::rt::clip(dh::rt::sub(doc, 5, 5));

    dh::ui::ProgressWindow window("BrisanjeIzmenePoreskeOsnovice", "BRISANJE IZMENE PORESKE OSNOVICE ...");
    Library().Use(window);
    window.Open();
    window.Step(-1, "BRISANJE U TOKU ...");

    dh::db::OpenTables open(ACCESS_SKPROMET, ACCESS_SKMATIC, ACCESS_GKPROMET, ACCESS_NALOZI);
    if (open.MakeUsable() != 0) return false;
    dh::db::Transaction tx({ACCESS_PDVEVID.get(), ACCESS_SKPROMET.get(), ACCESS_SKMATIC.get(),
                            ACCESS_GKPROMET.get(), ACCESS_NALOZI.get()},
                           1000, "PDV " + doc);
    if (!tx) {
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    try {
        tx.Step(1, "ZASTAV");
        try {
            Execute(*ACCESS_PDVEVID,
                    "DELETE FROM ZASTAV WHERE KULTURA = ? AND KOMITENT = ? AND NALOG = '.IP' AND SUBSTR(OPIS, 11, 1) = ?",
                    {int64_t{std::strtol(k.c_str(), nullptr, 10)}, p, s});
        } catch (const DbError& e) {
            // A company without the cooperative's settlement lines has none
            // to remove.
            if (!e.isMissingTable()) throw;
        }
        tx.Step(2, "SKPROMET");
        RemoveSubLedgerRows("S.NALOG = ? AND S.ANALITIKA = ? AND S.SIMBOL = ?", {"IP" + s + k, p, symbol});
        tx.Step(3, "GKPROMET");
        Execute(*ACCESS_GKPROMET, "DELETE FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ? AND SIMBOL = ?",
                {"Z" + k, p, symbol});
        tx.Step(4, "NALOZI");
        Execute(*ACCESS_NALOZI,
                "UPDATE NALOZI SET DUGUJE = COALESCE((SELECT SUM(G.DUGUJE) FROM GKPROMET AS G WHERE G.VRSTA = "
                "NALOZI.VRSTA AND G.DOKUMENT = NALOZI.DOKUMENT), 0), POTRAZUJE = COALESCE((SELECT SUM(G.POTRAZUJE) "
                "FROM GKPROMET AS G WHERE G.VRSTA = NALOZI.VRSTA AND G.DOKUMENT = NALOZI.DOKUMENT), 0) "
                "WHERE VRSTA = ? AND DOKUMENT = ?",
                {"Z" + k, p});
        tx.Step(5, "SKPROMET");
        RemoveSubLedgerRows("S.NALOG = ? AND S.ANALITIKA = ?", {change, partner});
        tx.Step(6, "NALOZI");
        const std::string lines =
            "FROM GKPROMET AS G WHERE G.VRSTA = 'ZAD' AND G.DOKUMENT = ? AND SUBSTR(G.OPIS, 1, 5) = ?";
        Execute(*ACCESS_NALOZI,
                "UPDATE NALOZI SET DUGUJE = DUGUJE - COALESCE((SELECT SUM(G.DUGUJE) " + lines +
                    "), 0), POTRAZUJE = POTRAZUJE - COALESCE((SELECT SUM(G.POTRAZUJE) " + lines +
                    "), 0) WHERE VRSTA = 'ZAD' AND DOKUMENT = ?",
                {change, partner, change, partner, change});
        tx.Step(7, "GKPROMET");
        Execute(*ACCESS_GKPROMET,
                "DELETE FROM GKPROMET AS G WHERE G.VRSTA = 'ZAD' AND G.DOKUMENT = ? AND SUBSTR(G.OPIS, 1, 5) = ?",
                {change, partner});
    } catch (const DbError& e) {
        dh::ui::Refuse(tx.Fail(e));
        return false;
    }
    tx.Step(8, "PDVEVID");
    if (ACCESS_PDVEVID->Delete() != 0) {
        dh::ui::Refuse(tx.Fail(ACCESS_PDVEVID->LastError()));
        return false;
    }
    if (!tx.Commit()) {
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    return true;
}

}  // namespace dh::taxbook
