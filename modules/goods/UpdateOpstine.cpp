// UpdateOpstine: the form of one municipality: code (two digits, fixed on
// change) and name.
#include "datalib/system/partners.h"
#include "modules/goods/code_form.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/library.h"

namespace {

class MunicipalityForm : public dh::goodsrow::CodeForm {
public:
    MunicipalityForm() : CodeForm("UpdateOpstine", "Form OPSTINE", OPS, *RELATE_OPSTINE, 2, true) {
        AddCode("SIFRA", OPS.SIFRA, "@N02");
        AddField("NAZIV", OPS.NAZIV, "@s30");
    }
};

}  // namespace

void UpdateOpstine() {
    MunicipalityForm f;
    dh::goodsrow::Library().Run(f);
}
