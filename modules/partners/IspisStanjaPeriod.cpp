// IspisStanjaPeriod: the printed partner balances of the caller's STANJA
// rows of the account in the STANJA buffer, in account and partner order,
// with the account's name; the list's query (QUERYRESULT) narrows it.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/balance_work.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"

void IspisStanjaPeriod() {
    dh::db::OpenTables open(RELATE_STANJA, RELATE_SINTETIK, RELATE_NAZIVI);
    SIN.SINTETIKA = STA.SINTETIKA;
    if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) SIN.NAZIV = "";
    dh::db::View v(STA);
    v.join(NAZ, {{&NAZ.ANALITIKA, &STA.ANALITIKA}});
    v.setOrder(STA.PO_KONTU);
    v.addRange(STA.SINTETIKA, dh::db::SqlValue(STA.SINTETIKA.clipped()));
    namespace rep = dh::report;
    dh::ledgerline::PrintList(
        "IspisStanjaPeriod", "Report STANJA",
        {"STANJA ANALITIČKIH KARTICA",
         "Konto " + SIN.SINTETIKA.clipped() + " " + SIN.NAZIV.clipped() + "  od " +
             dh::rt::format(static_cast<long long>(ODDATUMA.get()), "@d5") + " do " + dh::rt::format(static_cast<long long>(DODATUMA.get()), "@d5")},
        {{"ANALITIKA", [] { return rep::Value(STA.ANALITIKA.clipped()); }, "@s5", 18},
         {"NAZIV KOMITENTA", [] { return rep::Value(STA.NAZIV1.clipped()); }, "@s30", 52},
         {"MESTO", [] { return rep::Value(NAZ.SEDISTE.clipped()); }, "@s30", 40},
         {"DUGUJE", [] { return rep::Value(STA.DUGUJE.value()); }, "@n-17.2", 27},
         {"POTRAŽUJE", [] { return rep::Value(STA.POTRAZUJE.value()); }, "@n-17.2", 27},
         {"SALDO", [] { return rep::Value(STA.SALDO.value()); }, "@n-17.2", 26}},
        v);
}

DH_EXPORT_PROCEDURE(partnerbook, IspisStanjaPeriod);
