// IzaberiAnalitikuROB: the analytic accounts of the synthetic account in
// the warehouse buffer (MAG:SINTETIKA, read at every filling), as the
// warehouse form's pick list; a new row starts in that synthetic account.
// IzaberiAnalitikuROBKon: the same list over the synthetic account of the
// contra line in the KONNAL buffer, for the contra-line form.
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class AnalyticList : public dh::ui::Browse {
public:
    AnalyticList(const char* procedure, dh::db::Field& synthetic)
        : Browse(procedure, "ANALITIČKA KONTA ZA ODABRANU SINTETIKU", ANA) {
        AddRange(ANA.SINTETIKA, synthetic);
        AddColumn("SINTETIKA", ANA.SINTETIKA, "@N03", 'R', "Konto");
        AddColumn("ANALITIKA", ANA.ANALITIKA, "@N05", 'R', "Konto");
        AddColumn("NAZIV", ANA.NAZIV, "@s50");
        AddTab({"&1) Konto", &ANA.PO_ANALITICI, false, dh::ui::LocatorKind::Incremental, &ANA.ANALITIKA, "@s5"});
        SetUpdateProcedure(UpdateAnalitikeROB);
        AddAction("ISPIS", 0, [this] { Call(RAnalitike); }, false, false);
        UseListFormats("goodsrow");
    }
};

}  // namespace

void IzaberiAnalitikuROB() {
    dh::db::OpenTables open(RELATE_ANALITIK, ACCESS_MAGACINI, ACCESS_SINTETIK);
    AnalyticList w("IzaberiAnalitikuROB", MAG.SINTETIKA);
    dh::goodsrow::Library().Run(w);
}

void IzaberiAnalitikuROBKon() {
    dh::db::OpenTables open(RELATE_ANALITIK, ACCESS_KONNAL, ACCESS_SINTETIK);
    AnalyticList w("IzaberiAnalitikuROBKon", KONR.SINTETIKA);
    dh::goodsrow::Library().Run(w);
}
DH_EXPORT_PROCEDURE(goodsrow, IzaberiAnalitikuROBKon);
