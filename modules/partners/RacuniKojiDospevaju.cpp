// RacuniKojiDospevaju: "RAČUNI KOJI DOSPEVAJU U ZADATOM PERIODU", the entries
// of the account OdrediPeriodD chose whose due date lies from DODATUMA to
// DoDatuma7 (both sides alike), by partner, with the total of their amounts,
// and their print IspisDospelih.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"

namespace dh::partnerbook {

std::string DueWindowSql(const std::string& alias) {
    return alias + "VALUTA >= " + std::to_string(DODATUMA.get()) + " AND " + alias +
           "VALUTA <= " + std::to_string(DoDatuma7.get());
}

}  // namespace dh::partnerbook

namespace {

using namespace dh::ui;

class DueList : public Browse {
public:
    DueList()
        : Browse("RacuniKojiDospevaju", "RAČUNI KOJI DOSPEVAJU U ZADATOM PERIODU", SKP),
          query_("RacuniKojiDospevaju",
                 {{"ANALITIKA", "SKP:ANALITIKA", "@n05"},
                  {"NALOG", "UPPER(SKP:NALOG)", "@s6"},
                  {"NAZIV", "UPPER(NAZ:NAZIV1)", "@s30"},
                  {"DATUM", "SKP:DATUM", "@d5"},
                  {"VALUTA", "SKP:VALUTA", "@d5"},
                  {"OPIS", "UPPER(SKP:OPIS)", "@s15"},
                  {"IZNOS", "SKP:IZNOS", "@n-17.2"},
                  {"KOMERCIJALISTA", "UPPER(NAZ:SH_KOM)", "@s4"}},
                 &dh::partnerbook::Library().Ini()) {
        Join(NAZ, {{&NAZ.ANALITIKA, &SKP.ANALITIKA}});
        View().addRange(SKP.SINTETIKA, dh::db::SqlValue(dh::rt::clip(dh::partnerbook::Sintetika.get())));
        View().setSqlFilter(dh::partnerbook::DueWindowSql("A."));
        AddString(Binding{[] { return std::to_string(DODATUMA.get()); }, {}, true, "DODATUMA"}, "@d5");
        AddPrompt("-");
        AddString(Binding{[] { return std::to_string(dh::partnerbook::DoDatuma7.get()); }, {}, true, "DoDatuma7"},
                  "@d5");
        AddTab({"&1) Analitika", &SKP.PO_KONTU_GR, false, LocatorKind::Incremental, &SKP.ANALITIKA, "@n05"});
        AddColumn("ANALITIKA", SKP.ANALITIKA, "@n05");
        AddColumn("NAZIV KOMITENTA", NAZ.NAZIV1, "@s30");
        AddColumn("DATUM", SKP.DATUM, "@d5", 'C');
        AddColumn("VALUTA", SKP.VALUTA, "@d5", 'C');
        AddColumn("OPIS", SKP.OPIS, "@s15");
        AddColumn("NALOG", SKP.NALOG, "@s6");
        AddColumn("IZNOS", SKP.IZNOS, "@n-17.2", 'R');
        AddTotal(SKP.IZNOS, UKIZNOS);
        AddString(Binding::of(UKIZNOS, "UKIZNOS"), "@n-17.2");
        AddAction("&ISPIS", 0, [this] { Call(dh::partnerbook::Named("IspisDospelih"), NoRequest, true); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("partnerbook");
    }

private:
    QueryList query_;
    double UKIZNOS = 0;
};

}  // namespace

void RacuniKojiDospevaju() {
    if (dh::partnerbook::CallNamed("OdrediPeriodD") != RequestCompleted) return;
    dh::db::OpenTables open(RELATE_SKPROMET, RELATE_NAZIVI);
    DueList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, RacuniKojiDospevaju);
