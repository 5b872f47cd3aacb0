// IspisDospelih: "RAČUNI KOJI DOSPEVAJU", the printed entries of Sintetika
// due from DODATUMA to DoDatuma7 in account and partner order, the list's
// query (QUERYRESULT) applied too, with the total of their amounts.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

void IspisDospelih() {
    namespace rep = dh::report;
    dh::db::OpenTables open(RELATE_SKPROMET, RELATE_NAZIVI);
    dh::db::View v(SKP);
    v.join(NAZ, {{&NAZ.ANALITIKA, &SKP.ANALITIKA}});
    v.setOrder(SKP.PO_KONTU_GR);
    v.addRange(SKP.SINTETIKA, dh::db::SqlValue(dh::rt::clip(dh::partnerbook::Sintetika.get())));
    v.setSqlFilter(dh::partnerbook::DueWindowSql("A."));
    const std::vector<dh::ledgerline::ListColumn> columns = {
        {"ANALITIKA", [] { return rep::Value(SKP.ANALITIKA.clipped()); }, "@n05", 18},
        {"NAZIV KOMITENTA", [] { return rep::Value(NAZ.NAZIV1.clipped()); }, "@s30", 50},
        {"DATUM", [] { return rep::Value(static_cast<long long>(SKP.DATUM.value())); }, "@d5b", 18},
        {"VALUTA", [] { return rep::Value(static_cast<long long>(SKP.VALUTA.value())); }, "@d5b", 18},
        {"OPIS", [] { return rep::Value(SKP.OPIS.clipped()); }, "@s15", 30},
        {"NALOG", [] { return rep::Value(SKP.NALOG.clipped()); }, "@s6", 16},
        {"IZNOS", [] { return rep::Value(SKP.IZNOS.value()); }, "@n-17.2", 40}};
    double amountAt = 0;
    for (size_t i = 0; i + 1 < columns.size(); ++i) amountAt += columns[i].width;
    dh::ledgerline::PrintList(
        "IspisDospelih", "Report SKPROMET",
        {"RAČUNI KOJI DOSPEVAJU", "od " + dh::rt::format(static_cast<long long>(DODATUMA.get()), "@d5") + " do " +
                                      dh::rt::format(static_cast<long long>(dh::partnerbook::DoDatuma7.get()), "@d5")},
        columns, v, [amountAt](rep::Report& r) {
            r.total.name = "total";
            r.total.height = 7;
            r.total.add(rep::line(amountAt, 0.5, amountAt + 40, 0.5));
            r.total.add(rep::field(amountAt + 1, 1.5, 38, [] { return rep::Value(SKP.IZNOS.value()); }, "@n-17.2"))
                .aligned(rep::Align::Right)
                .sum();
        });
}

DH_EXPORT_PROCEDURE(partnerbook, IspisDospelih);
