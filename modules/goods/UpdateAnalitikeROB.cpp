// UpdateAnalitikeROB: the form of one analytic account: its synthetic
// account (three digits, must exist; its name shown beside it), its number
// (five digits, fixed on change) and name. A new row starts in the
// synthetic account of the warehouse buffer.
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/code_form.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class AnalyticForm : public dh::goodsrow::CodeForm {
public:
    AnalyticForm() : CodeForm("UpdateAnalitikeROB", "Form ANALITIK", ANA, *RELATE_ANALITIK, 5, true) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        synthetic_ = AddField("SINTETIKA:", ANA.SINTETIKA, "@N03");
        AddLookup(synthetic_, {ACCESS_SINTETIK.get(), &SIN.PO_SINT, {{&SIN.SINTETIKA, &ANA.SINTETIKA}}, BrowseSintetike,
                               {{&ANA.SINTETIKA, &SIN.SINTETIKA}}, "n03"});
        AddString(dh::ui::Binding::of(SIN.NAZIV), "@s50");
        AddCode("ANALITIKA:", ANA.ANALITIKA, "@N05");
        AddField("NAZIV:", ANA.NAZIV, "@s50");
        EndTab();
    }
    void PrimeRecord() override { ANA.SINTETIKA = MAG.SINTETIKA.clipped(); }
    void BeforeDisplay() override {
        SIN.SINTETIKA = ANA.SINTETIKA.clipped();
        if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != dh::db::LevelOk) SIN.NAZIV = "";
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry != synthetic_) return CodeForm::CheckField(entry, finalPass);
        ANA.SINTETIKA = dh::goodsrow::NumericCode(ANA.SINTETIKA.clipped(), 3);
        return ACCESS_ANALITIK->TryValidateField(ANA.SINTETIKA.number()) == 0;
    }

private:
    int synthetic_ = 0;
};

}  // namespace

void UpdateAnalitikeROB() {
    dh::db::OpenTables open(ACCESS_SINTETIK);
    AnalyticForm f;
    dh::goodsrow::Library().Run(f);
}
