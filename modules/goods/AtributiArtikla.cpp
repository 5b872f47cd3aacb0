// AtributiArtikla: the attribute values "ATRIBUTI ARTIKLA" of the article in
// the ARTIKLI buffer, read through the attribute definitions of the
// article's current category. An article without a value row gets one at
// once (removed again when the window is cancelled); "&OK" writes the values
// back. A category without definitions, or whose attribute 1 has an unknown
// kind, leaves only "&Cancel".
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "modules/goods/attribute_panel.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

constexpr const char* kNoAttributes = "Nisu definisani atributi za izabranu kategoriju artikala!";

class ArticleAttributes : public dh::ui::WindowManager {
public:
    ArticleAttributes() : WindowManager("AtributiArtikla", "ATRIBUTI ARTIKLA") {
        for (auto* f : {&KART.KAT1, &KART.KAT2}) SetReadOnly(AddString(dh::ui::Binding::of(*f), "@s30"));
        SetReadOnly(AddString(dh::ui::Binding::of(ART.ARTIKAL), "@s7"));
        SetReadOnly(AddString(dh::ui::Binding::of(ART.NAZIV), "@s30"));
        SetReadOnly(AddString(dh::ui::Binding::of(ART.OPISART), "@s40"));
        panel_.Build(*this, ".");
        ok_ = AddButton("&OK");
        cancel_ = AddButton("&Cancel");
    }
    int Init() override {
        const int rc = WindowManager::Init();
        if (rc != 0) return rc;
        findOrMakeRow();
        fillPanel();
        return rc;
    }
    void TakeAccepted(int control) override {
        if (control == ok_) {
            if (ACCESS_AARTIKLI->TryUpdate() != dh::db::LevelOk) {
                const auto& e = ACCESS_AARTIKLI->LastError();
                dh::ui::Message(std::to_string(e.code) + "# " + e.text, "", dh::rt::Icon::Exclamation);
            }
            Close(dh::ui::RequestCompleted);
        } else if (control == cancel_) {
            if (made_) {
                AAR.ARTIKAL = ART.ARTIKAL.clipped();
                if (ACCESS_AARTIKLI->TryFetch(AAR.PO_ARTIKLU) != dh::db::LevelOk ||
                    ACCESS_AARTIKLI->TryDelete() != dh::db::LevelOk)
                    dh::ui::Message("Greška prilikom brisanja atributa! #" +
                                        std::to_string(ACCESS_AARTIKLI->LastError().code),
                                    "", dh::rt::Icon::Exclamation);
            }
            Close(dh::ui::RequestCancelled);
        }
    }

private:
    // The article's value row by its code, made when it has none.
    void findOrMakeRow() {
        AAR.ARTIKAL = ART.ARTIKAL.clipped();
        if (ACCESS_AARTIKLI->TryFetch(AAR.PO_ARTIKLU) == dh::db::LevelOk) return;
        AAR.clear();
        AAR.SIFRAMAG = ART.SIFRAMAG.clipped();
        AAR.ARTIKAL = ART.ARTIKAL.clipped();
        AAR.SHKAT = ART.SHKAT.clipped();
        if (ACCESS_AARTIKLI->TryInsert() != dh::db::LevelOk) {
            dh::ui::Message("Greška prilikom dodavanja atributa artikla! #" +
                                std::to_string(ACCESS_AARTIKLI->LastError().code),
                            "", dh::rt::Icon::Exclamation);
            return;
        }
        made_ = true;
    }

    // Shows the definitions of the article's category; without any, or
    // with attribute 1 of an unknown kind, only "&Cancel" is left.
    void fillPanel() {
        const auto filled = panel_.Fill(*this, ART.SHKAT.clipped());
        if (!filled.any || filled.badFirst) {
            Disable(ok_);
            dh::ui::Message(kNoAttributes, "", dh::rt::Icon::Exclamation);
        }
    }

    dh::goodsrow::AttributePanel panel_;
    int ok_ = 0, cancel_ = 0;
    bool made_ = false;
};

}  // namespace

void AtributiArtikla() {
    dh::db::OpenTables open(RELATE_AARTIKLI, RELATE_AKAT, RELATE_ARTIKLI, RELATE_KATARTIK);
    if (open.MakeUsable() != dh::db::LevelOk) return;
    ArticleAttributes w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, AtributiArtikla);
