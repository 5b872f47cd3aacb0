// VrstePosebnihCen: the list of the kinds of special price list. Its
// buttons open the prices of the highlighted kind for the article catalogue,
// for a chosen warehouse, or (not defined) per shop.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/price_kinds.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_kind_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class KindsList : public dh::ui::Browse {
public:
    KindsList() : Browse("VrstePosebnihCen", "VRSTE POSEBNIH CENOVNIKA", CENV) {
        AddColumn("Sifra", CENV.SHVRSTE, "@n03", 'C');
        AddColumn("Naziv cenovnika", CENV.NAZIV, "@s49");
        AddTab({"&1) Šifra", &CENV.PO_SHVRSTE, false, dh::ui::LocatorKind::Incremental, &CENV.SHVRSTE, "@n03"});
        AddTab({"&2) Naziv", &CENV.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &CENV.NAZIV, "@s49"});
        SetUpdateProcedure(UpdateCENEVRS);
        AddAction("ZA JEDINSTVENI", 0, [this] { Call(PosebniCenJedin); });
        AddAction("ZA MAGACINE", 0, [this] { Call(PosebniCenMagac); });
        AddAction("ZA PRODAVNICE", 0, [this] { Call(PosebniCenPro); });
        UseListFormats("goodsrow");
    }
};

}  // namespace

void VrstePosebnihCen() {
    dh::db::OpenTables open(RELATE_CENEVRS);
    KindsList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, VrstePosebnihCen);
