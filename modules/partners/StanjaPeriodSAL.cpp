// StanjaPeriodSAL: "STANJA ANALITIČKIH KARTICA (za traženi period)". For the
// sub-ledger account and period of OdrediPeriodS it computes every partner's
// debit, credit and balance into the user's STANJA and every partner's items
// by link into OSTAVKE, lists the balances with totals, and opens from them
// the partner's card, its items, the prints and the export. Both work tables
// live as long as the window.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/balance_work.h"
#include "modules/partners/balance_list.h"
#include "modules/partners/partnerbook.h"

namespace {

using namespace dh::ui;

class PeriodBalances : public dh::partnerbook::BalanceList {
public:
    explicit PeriodBalances(const dh::partnerbook::BalanceTables& tables)
        : BalanceList("StanjaPeriodSAL", tables, "StanjaPeriod",
                      {{"ANALITIKA", "STA:ANALITIKA", "@n05"},
                       {"NAZIV", "UPPER(STA:NAZIV1)", "@s30"},
                       {"DUGUJE", "STA:DUGUJE", "@n-17.2"},
                       {"POTRAZUJE", "STA:POTRAZUJE", "@n-17.2"},
                       {"SALDO", "STA:SALDO", "@n-17.2"},
                       {"Kontakt", "UPPER(NAZ:KONTAKT)", "@s30"},
                       {"Telefoni", "UPPER(NAZ:TELEFONI)", "@s30"},
                       {"Tekuci", "UPPER(NAZ:TEKUCI)", "@s20"},
                       {"Komercijalista", "UPPER(NAZ:SH_KOM)", "@s4"}},
                      true) {
        SetReadOnly(AddEntry("Telefon:", Binding::of(NAZ.TELEFONI), "@s30"));
        SetReadOnly(AddEntry("Kontakt:", Binding::of(NAZ.KONTAKT), "@s30"));
        SetReadOnly(AddEntry("Tekući račun:", Binding::of(NAZ.TEKUCI), "@s20"));
        AddTotalsLine();
        AddAction("&ISPIS", 0, [this] { RunNamed("IspisStanjaPeriod", true); }, false, false);
        AddAction("ISPIS KARTICA", 0, [this] { RunNamed("IspisKarticaSAL", false); });
        AddQueryButton("&UPIT", Query);
        AddAction("&VIDI KARTICU", 0, [this] { RunNamed("KarticaPeriodSAL", false); });
        AddAction("VIDI &OTVORENE STAVKE", 0, [this] { RunNamed("VidiOtvorene", false); });
        AddAction("EXPORT", 0, [this] { RunNamed("ExportStanjaSAL", true); });
    }
};

}  // namespace

void StanjaPeriodSAL() {
    dh::partnerbook::RunBalanceWindow("StanjaPeriodSAL", "tmpsal_stanja", "tmpsal_s", "tmpsal_ostavke", "tmpsal_o",
                                      [](const dh::partnerbook::BalanceTables& t) {
                                          PeriodBalances w(t);
                                          dh::partnerbook::Library().Run(w);
                                      });
}

DH_EXPORT_PROCEDURE(partnerbook, StanjaPeriodSAL);
