// BrowseOpstine: the municipalities ("SPISAK OPŠTINA") as the warehouse
// form's pick list, with their form; a typed character moves to the first
// code starting with it.
#include "datalib/system/partners.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class MunicipalityList : public dh::ui::Browse {
public:
    MunicipalityList() : Browse("BrowseOpstine", "SPISAK OPŠTINA", OPS) {
        AddColumn("SIFRA", OPS.SIFRA, "@N02");
        AddColumn("NAZIV", OPS.NAZIV, "@s30");
        AddTab({"&1) Sifra", &OPS.PO_SIFRI, false, dh::ui::LocatorKind::Step, &OPS.SIFRA, "@s2"});
        SetUpdateProcedure(UpdateOpstine);
        UseListFormats("goodsrow");
    }
};

}  // namespace

void BrowseOpstine() {
    dh::db::OpenTables open(RELATE_OPSTINE);
    MunicipalityList w;
    dh::goodsrow::Library().Run(w);
}
