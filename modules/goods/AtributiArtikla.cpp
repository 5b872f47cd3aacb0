// AtributiArtikla: the attribute values "ATRIBUTI ARTIKLA" of the article in
// the ARTIKLI buffer, read through the attribute definitions of the
// article's current category. An article without a value row gets one at
// once (removed again when the window is cancelled); "&OK" writes the values
// back. A category without definitions, or whose attribute 1 has an unknown
// kind, leaves only "&Cancel".
#include <array>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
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
        for (int n = 1; n <= 9; ++n) {
            Slot& s = slots_[n - 1];
            AddPrompt(std::to_string(n) + ".");
            s.label = AddString(dh::ui::Binding::of(s.name, "ATRIBUT" + std::to_string(n)), "@s29");
            const std::string a = "A" + std::to_string(n);
            s.flag = AddCheck("", dh::ui::Binding::of(*AAR.field(a + "M")));
            s.number = AddEntry("", dh::ui::Binding::of(*AAR.field(a + "B")), "@n10.2");
            s.text = AddEntry("", dh::ui::Binding::of(*AAR.field(a + "T")), "@s19");
        }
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
    struct Slot {
        std::string name;
        int label = 0, flag = 0, number = 0, text = 0;
    };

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

    // Shows, for each definition numbered 1 to 9 of the article's category,
    // its name and the value field of its kind.
    void fillPanel() {
        for (Slot& s : slots_) {
            s.name.clear();
            for (int id : {s.label, s.flag, s.number, s.text}) Hide(id);
        }
        bool any = false, badFirst = false;
        if (ACCESS_AKAT->Sql("SELECT * FROM AKAT WHERE SHKAT = ? ORDER BY RB", {ART.SHKAT.clipped()}) == dh::db::LevelOk) {
            while (ACCESS_AKAT->Next() == dh::db::LevelOk) {
                any = true;
                const int n = AKA.RB;
                if (n < 1 || n > 9) continue;
                Slot& s = slots_[n - 1];
                s.name = AKA.OPIS.clipped();
                Unhide(s.label);
                const std::string kind = AKA.TIP.clipped();
                if (kind == "Oznaka") Unhide(s.flag);
                else if (kind == "Broj") Unhide(s.number);
                else if (kind == "Tekst") Unhide(s.text);
                else if (n == 1) badFirst = true;
            }
        }
        if (!any || badFirst) {
            Disable(ok_);
            dh::ui::Message(kNoAttributes, "", dh::rt::Icon::Exclamation);
        }
    }

    std::array<Slot, 9> slots_;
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
