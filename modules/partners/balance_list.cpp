// The partner balance windows' shared list and run. See balance_list.h.
#include "modules/partners/balance_list.h"

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/balance_work.h"
#include "datalib/tables/partners/open_items.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/process.h"

namespace dh::partnerbook {

using namespace dh::ui;

BalanceList::BalanceList(std::string procedure, const BalanceTables& tables, std::string queryFamily,
                         std::vector<QueryItem> queryItems, bool withPlace)
    : Browse(std::move(procedure), "STANJA ANALITIČKIH KARTICA (za traženi period)", STA),
      Query(std::move(queryFamily), std::move(queryItems), &Library().Ini()),
      tables_(tables) {
    Join(NAZ, {{&NAZ.ANALITIKA, &STA.ANALITIKA}});
    AddString(Binding::of(SIN.SINTETIKA), "@n03");
    AddString(Binding::of(SIN.NAZIV), "@s50");
    AddPrompt("od");
    AddString(Binding{[] { return std::to_string(ODDATUMA.get()); }, {}, true, "ODDATUMA"}, "@d5");
    AddPrompt("do");
    AddString(Binding{[] { return std::to_string(DODATUMA.get()); }, {}, true, "DODATUMA"}, "@d5");
    AddRange(STA.SINTETIKA, SIN.SINTETIKA);
    AddTab({"&1) Analitika", &STA.PO_KONTU, false, LocatorKind::Incremental, &STA.ANALITIKA, "@n05b"});
    AddTab({"&2) Naziv", &STA.PO_NAZIVU, false, LocatorKind::Filter, &STA.NAZIV1, "@s30"});
    AddColumn("ANALITIKA", STA.ANALITIKA, "@n05");
    AddColumn("NAZIV KOMITENTA", STA.NAZIV1, "@s30");
    if (withPlace) AddColumn("MESTO", NAZ.SEDISTE, "@s30");
    AddColumn("DUGUJE", STA.DUGUJE, "@n-17.2", 'R');
    AddColumn("POTRAZUJE", STA.POTRAZUJE, "@n-17.2", 'R');
    AddColumn("Saldo", STA.SALDO, "@n-17.2", 'R');
    AddTotal(STA.DUGUJE, UKDUG);
    AddTotal(STA.POTRAZUJE, UKPOT);
    UseListFormats("partnerbook");
}

void BalanceList::AddTotalsLine() {
    AddString(Binding::of(UKDUG, "UKDUG"), "@n-17.2");
    AddString(Binding::of(UKPOT, "UKPOT"), "@n-17.2");
    AddString(Binding::of(UKSAL, "UKSAL"), "@n-17.2");
}

void BalanceList::RunNamed(const char* procedure, bool handQuery) {
    // Another window may have put its own names into the process-wide
    // globals since this one filled its tables.
    tables_.Name();
    Call(Named(procedure), NoRequest, handQuery);
}

void RunBalanceWindow(const std::string& procedure, const std::string& stanjaTemp, const std::string& stanjaPerm,
                      const std::string& ostavkeTemp, const std::string& ostavkePerm,
                      const std::function<void(const BalanceTables&)>& list) {
    dh::db::OpenTables sin(RELATE_SINTETIK);
    if (CallNamed("OdrediPeriodS") != RequestCompleted) return;
    ProgressWindow progress(procedure, "Executing query...");
    Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open files...");
    const BalanceTables tables(WorkName(stanjaTemp, stanjaPerm), WorkName(ostavkeTemp, ostavkePerm));
    progress.Step(20, "Obrada u toku...");
    dh::db::OpenTables open(RELATE_NAZIVI, RELATE_OSTAVKE, RELATE_STANJA, RELATE_SKPROMET, RELATE_ULKALKUL,
                            RELATE_MKALKUL);
    open.MakeUsable();
    FillBalances(tables, Sintetika.get(), ODDATUMA.get(), DODATUMA.get(), &progress);
    progress.Shut();
    list(tables);
}

}  // namespace dh::partnerbook
