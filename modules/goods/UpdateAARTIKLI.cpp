// UpdateAARTIKLI: the form of one article's attribute-value row on the AAR
// buffer. The article code is looked up among the catalogue articles
// (warehouse "099"), the catalogue pick list opening when it is missing; the
// article's name and description and its category follow the row; the
// attribute panel shows the definitions of the article's category. A new
// row keeps an empty category code.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "modules/goods/article_info.h"
#include "modules/goods/attribute_panel.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/goodsrow.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class ArticleValueForm : public dh::ui::Form {
public:
    ArticleValueForm() : Form("UpdateAARTIKLI", "Form AARTIKLI", AAR, *RELATE_AARTIKLI) {
        code_ = AddField("ARTIKAL", AAR.ARTIKAL, "@s7");
        lookup_ = AddLookup(code_, {ACCESS_ARTIKLI.get(),
                                    &ART.PO_KONTU,
                                    {{&ART.SIFRAMAG, &AAR.SIFRAMAG}, {&ART.ARTIKAL, &AAR.ARTIKAL}},
                                    SviArtikli,
                                    {{&AAR.SIFRAMAG, &ART.SIFRAMAG}, {&AAR.ARTIKAL, &ART.ARTIKAL}}});
        for (auto* f : {&KART.KAT1, &KART.KAT2, &ART.NAZIV}) SetReadOnly(AddString(dh::ui::Binding::of(*f), "@s30"));
        SetReadOnly(AddString(dh::ui::Binding::of(ART.OPISART), "@s40"));
        panel_.Build(*this, ".)");
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == dh::ui::ViewRecord) panel_.SetReadOnly(*this);
        if (Request() == dh::ui::InsertRecord) panel_.Clear(*this);
        else fillPanel();
        return rc;
    }
    void TakeAccepted(int control) override {
        // The code is looked up in the catalogue warehouse only.
        if (control == code_) AAR.SIFRAMAG = "099";
        Form::TakeAccepted(control);
        if (control == code_ || control == lookup_) fillPanel();
    }
    // The article and category shown follow the value row.
    void BeforeDisplay() override {
        ART.SIFRAMAG = AAR.SIFRAMAG.clipped();
        ART.ARTIKAL = AAR.ARTIKAL.clipped();
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != dh::db::LevelOk) ART.clear();
        KART.SHKAT = ART.SHKAT.clipped();
        if (ACCESS_KATARTIK->TryFetch(KART.PO_SHKAT) != dh::db::LevelOk) KART.clear();
        Form::BeforeDisplay();
    }

private:
    void fillPanel() {
        BeforeDisplay();
        panel_.Fill(*this, ART.SHKAT.clipped());
    }

    dh::goodsrow::AttributePanel panel_;
    int code_ = 0, lookup_ = 0;
};

}  // namespace

void UpdateAARTIKLI() {
    ArticleValueForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateAARTIKLI);
