// UpdateARTINFO: the form of one article-information row on the AI buffer:
// the article code, looked up among the catalogue articles (warehouse "099")
// with the catalogue pick list opening when it is missing, the article's
// name, and the free-text note.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/article_info.h"
#include "datalib/tables/goods/articles.h"
#include "modules/goods/article_info.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class ArticleInfoForm : public dh::ui::Form {
public:
    ArticleInfoForm() : Form("UpdateARTINFO", "Form ARTINFO", AI, *RELATE_ARTINFO) {
        ART.SIFRAMAG = "099";
        AddSheet({"&1) General", "&2) Info", "&3) Fotografija"});
        code_ = AddField("ARTIKAL:", AI.ARTIKAL, "@s7");
        AddLookup(code_,
                  {ACCESS_ARTIKLI.get(), &ART.PO_KONTU, {{&ART.ARTIKAL, &AI.ARTIKAL}}, SviArtikli, {{&AI.ARTIKAL, &ART.ARTIKAL}}});
        AddString(dh::ui::Binding::of(ART.NAZIV), "@s30");
        AddText("NAPOMENA:", dh::ui::Binding::of(AI.NAPOMENA));
    }
    // The code is looked up in the catalogue warehouse only.
    void TakeAccepted(int control) override {
        if (control == code_) ART.SIFRAMAG = "099";
        Form::TakeAccepted(control);
    }

private:
    int code_ = 0;
};

}  // namespace

void UpdateARTINFO() {
    ArticleInfoForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateARTINFO);
