// UpdateIzborEtROB: the mark of one article for shelf labels ("OBELEŽI ZA
// ISPIS" on ART:STATUS); it changes or shows an article and refuses insert
// and delete requests.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/shelf_labels.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class MarkForm : public dh::ui::Form {
public:
    MarkForm() : Form("UpdateIzborEtROB", "Form ARTIKLI", ART, *RELATE_ARTIKLI) {
        AllowInsert = false;
        AllowDelete = false;
        AddSheet({"&1) General"});
        AddCheck("OBELEŽI ZA ISPIS", dh::ui::Binding::of(ART.STATUS), "1", "0");
    }
};

}  // namespace

void UpdateIzborEtROB() {
    MarkForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateIzborEtROB);
