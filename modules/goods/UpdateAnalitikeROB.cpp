// UpdateAnalitikeROB: the form of one analytic account: its synthetic
// account (three digits, must exist; its name shown beside it), its number
// (five digits, fixed on change) and name. A new row starts in the
// synthetic account of the warehouse buffer.
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class AnalyticForm : public dh::ui::Form {
public:
    AnalyticForm() : Form("UpdateAnalitikeROB", "Form ANALITIK", ANA, *RELATE_ANALITIK) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        synthetic_ = AddField("SINTETIKA:", ANA.SINTETIKA, "@N03");
        AddLookup(synthetic_, {ACCESS_SINTETIK.get(), &SIN.PO_SINT, {{&SIN.SINTETIKA, &ANA.SINTETIKA}}, BrowseSintetike,
                               {{&ANA.SINTETIKA, &SIN.SINTETIKA}}, "n03"});
        AddString(dh::ui::Binding::of(SIN.NAZIV), "@s50");
        code_ = AddField("ANALITIKA:", ANA.ANALITIKA, "@N05");
        AddField("NAZIV:", ANA.NAZIV, "@s50");
        EndTab();
        AskOnCancel = dh::ui::CancelQuestion::None;
    }
    void PrimeRecord() override { ANA.SINTETIKA = MAG.SINTETIKA.clipped(); }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == dh::ui::ChangeRecord) Disable(code_);
        return rc;
    }
    void BeforeDisplay() override {
        SIN.SINTETIKA = ANA.SINTETIKA.clipped();
        if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != dh::db::LevelOk) SIN.NAZIV = "";
    }
    bool CheckField(int entry, bool) override {
        if (entry == synthetic_) {
            ANA.SINTETIKA = dh::goodsrow::NumericCode(ANA.SINTETIKA.clipped(), 3);
            return ACCESS_ANALITIK->TryValidateField(ANA.SINTETIKA.number()) == 0;
        }
        if (entry == code_) ANA.ANALITIKA = dh::goodsrow::NumericCode(ANA.ANALITIKA.clipped(), 5);
        return true;
    }

private:
    int synthetic_ = 0, code_ = 0;
};

}  // namespace

void UpdateAnalitikeROB() {
    dh::db::OpenTables open(ACCESS_SINTETIK);
    AnalyticForm f;
    dh::goodsrow::Library().Run(f);
}
