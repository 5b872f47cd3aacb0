// IspisKompenzacije: the printed compensation proposal, "STANJA ANALITIČKIH
// KARTICA" of the caller's KOMPENZ by code or by name, with each partner's
// town, the balances on the two accounts, what remains after setting them
// off, and their totals; the proposal's query (QUERYRESULT) narrows it.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/open_items.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"

void IspisKompenzacije() {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    if (dh::rt::clip(KOMPENZ_DAT.get()).empty()) {
        // Only a proposal window has a work table to print.
        dh::ui::Refuse("Ispis se pokreće iz predloga za kompenzaciju.");
        GLOBALRESPONSE = dh::ui::RequestCancelled;
        return;
    }
    const std::optional<int> order = dh::ui::SelectOrder({"PO ŠIFRI", "PO NAZIVU"});
    if (!order) {
        GLOBALRESPONSE = dh::ui::RequestCancelled;
        return;
    }
    dh::db::OpenTables open(RELATE_KOMPENZ, RELATE_NAZIVI);
    dh::db::View v(KOM);
    v.join(NAZ, {{&NAZ.ANALITIKA, &KOM.ANALITIKA}});
    v.setOrder(*order == 0 ? KOM.PO_ANALITICI : KOM.PO_NAZIVU);
    auto amount = [](double v) { return rep::Value(v); };
    const auto account = [](const dh::rt::FixedTextGlobal& g) { return dh::rt::clip(g.get()); };
    const std::vector<dh::ledgerline::ListColumn> columns = {
        {"ANALITIKA", [] { return rep::Value(KOM.ANALITIKA.clipped()); }, "@n05", 18},
        {"NAZIV KOMITENTA", [] { return rep::Value(KOM.NAZIV1.clipped()); }, "@s30", 48},
        {"MESTO", [] { return rep::Value(NAZ.SEDISTE.clipped()); }, "@s30", 36},
        {account(dh::partnerbook::ODSINTETIKE), [amount] { return amount(KOM.SALDO.value()); }, "@n-15.2", 30},
        {account(dh::partnerbook::DOSINTETIKE), [amount] { return amount(KOM.SAL.value()); }, "@n-15.2", 30},
        {"PREBIJENO", [amount] { return amount(KOM.SALDO.value() + KOM.SAL.value()); }, "@n-15.2", 28}};
    const auto day = [](int32_t d) { return dh::rt::format(static_cast<long long>(d), "@d5"); };
    dh::ledgerline::PrintList(
        "IspisKompenzacije", "Report KOMPENZ",
        {"STANJA ANALITIČKIH KARTICA", "od " + day(ODDATUMA.get()) + " do " + day(DODATUMA.get())}, columns, v,
        [&columns](rep::Report& r) {
            r.info.title = "STANJA ANALITIČKIH KARTICA";
            r.info.subject = "KOMPENZACIJA";
            r.info.creator = "Knjigovodstvo";
            double x = 0;
            for (size_t i = 0; i < 3; ++i) x += columns[i].width;
            r.total.name = "total";
            r.total.height = 7;
            r.total.add(rep::line(0, 0.5, r.paper.areaWidth(), 0.5));
            r.total.add(rep::text(1, 1.5, "UKUPNO:", 30, 4)).withFont({"Arial", 9, true});
            // Under the amounts of the lines, in the same picture so that
            // the figures line up.
            for (size_t i = 3; i < columns.size(); ++i) {
                r.total.add(rep::field(x + 1, 1.5, columns[i].width - 2, columns[i].value, columns[i].picture)).sum();
                x += columns[i].width;
            }
        });
}

DH_EXPORT_PROCEDURE(partnerbook, IspisKompenzacije);
