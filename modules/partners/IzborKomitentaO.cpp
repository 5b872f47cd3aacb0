// IzborKomitentaO: the partner choice for statements of open items. It fills
// the same balances and items as StanjaPeriodSAL into tables of its own and
// prints from the list the statement of the highlighted partner, or of a
// range of partners, with or without its open links, and opens the partner's
// items and card.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/balance_work.h"
#include "modules/partners/balance_list.h"
#include "modules/partners/partnerbook.h"

namespace {

using namespace dh::ui;

class PartnerChoice : public dh::partnerbook::BalanceList {
public:
    explicit PartnerChoice(const dh::partnerbook::BalanceTables& tables)
        : BalanceList("IzborKomitentaO", tables, "IzborKomitentaO",
                      {{"Saldo", "STA:SALDO", "@n-17.2"},
                       {"DUGUJE", "STA:DUGUJE", "@n-17.2"},
                       {"POTRAZUJE", "STA:POTRAZUJE", "@n-17.2"},
                       {"NAZIV", "UPPER(STA:NAZIV1)", "@s30"},
                       {"SEDISTE", "UPPER(NAZ:SEDISTE)", "@s30"},
                       {"KOMERCIJALISTA", "UPPER(NAZ:SH_KOM)", "@s4"}},
                      false) {
        AddTotalsLine();
        AddQueryButton("&UPIT", Query);
        AddAction("&IOS", 0, [this] { RunNamed("IspisIOS", false); }, false, false);
        AddAction("&GRUPA IO&Sa", 0, [this] { RunNamed("IspisGrupeIOSaSA", true); });
        AddAction("I&OS (bez povezivanja)", 0, [this] { RunNamed("IspisIOSbez", false); }, false, false);
        AddAction("&GRUPA IOSa (bez povezivanja)", 0, [this] { RunNamed("IspisGrupeIOSa", true); });
        AddAction("&VIDI OTVORENE STAVKE", 0, [this] { RunNamed("VidiOtvorene", false); }, false, false);
        AddAction("VIDI &KARTICU", 0, [this] { RunNamed("KarticaPeriodSAL", false); });
    }
};

}  // namespace

void IzborKomitentaO() {
    dh::partnerbook::RunBalanceWindow("IzborKomitentaO", "tmpsal_sk", "tmpsal_sk", "tmpsal_ok", "tmpsal_ok",
                                      [](const dh::partnerbook::BalanceTables& t) {
                                          PartnerChoice w(t);
                                          dh::partnerbook::Library().Run(w);
                                      });
}

DH_EXPORT_PROCEDURE(partnerbook, IzborKomitentaO);
