// IzmenaKonta: the list of planned account renumberings (MENJAKON), from
// which the renumbering of the highlighted row is run. Rows already carried
// out are grey.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/ledger_checks.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class IzmenaKontaList : public dh::ui::Browse {
public:
    IzmenaKontaList() : Browse("IzmenaKonta", "IZMENA KONTNOG PLANA", MENK) {
        AddColumn("RB", MENK.RB, "@n03");
        AddColumn("SINTETIKA", MENK.SSIN, "@n03", 'L', "STARI KONTO");
        AddColumn("ANALITIKA", MENK.SANA, "@n05", 'L', "STARI KONTO");
        AddColumn("SINTETIKA", MENK.NSIN, "@n03", 'L', "NOVI KONTO");
        AddColumn("ANALITIKA", MENK.NANA, "@n05", 'L', "NOVI KONTO");
        ceo_ = AddIconColumn("CELA SINTETIKA");
        gotovo_ = AddIconColumn("URADJENO");
        AddTab({"&1) RB", &MENK.PO_RB, false, dh::ui::LocatorKind::Incremental, &MENK.RB, "@n03"});
        SetUpdateProcedure(UpdateMENJAKON);
        AddAction("URADI PROMENU SELEKTOVANOG KONTA", 0, [this] { Call(IZMENAIZABRANOGKONTA); });
        UseListFormats("ledgerline");
        SetHelp("IzmenaKonta.htm");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (MENK.CEO) row.icons[static_cast<size_t>(ceo_)] = "~MARK.ICO";
        if (MENK.GOTOVO) {
            row.icons[static_cast<size_t>(gotovo_)] = "~MARK.ICO";
            row.colors = {dh::ui::kGrey, dh::ui::kDefaultColor, dh::ui::kGrey, dh::ui::kDefaultColor};
        }
    }

private:
    int ceo_ = 0, gotovo_ = 0;
};

}  // namespace

void IzmenaKonta() {
    dh::db::OpenTables open(RELATE_MENJAKON);
    IzmenaKontaList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, IzmenaKonta);
