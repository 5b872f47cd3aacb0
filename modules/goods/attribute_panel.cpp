// The attribute panel of an article's value row. See attribute_panel.h.
#include "modules/goods/attribute_panel.h"

#include "datalib/tables/goods/categories.h"

namespace dh::goodsrow {

void AttributePanel::Build(ui::WindowManager& w, const std::string& suffix) {
    for (int n = 1; n <= 9; ++n) {
        Slot& s = slots_[n - 1];
        w.AddPrompt(std::to_string(n) + suffix);
        s.label = w.AddString(ui::Binding::of(s.name, "ATRIBUT" + std::to_string(n)), "@s29");
        const std::string a = "A" + std::to_string(n);
        s.flag = w.AddCheck("", ui::Binding::of(*AAR.field(a + "M")));
        s.number = w.AddEntry("", ui::Binding::of(*AAR.field(a + "B")), "@n10.2");
        s.text = w.AddEntry("", ui::Binding::of(*AAR.field(a + "T")), "@s19");
    }
}

void AttributePanel::Clear(ui::WindowManager& w) {
    for (Slot& s : slots_) {
        s.name.clear();
        for (int id : {s.label, s.flag, s.number, s.text}) w.Hide(id);
    }
}

AttributePanel::Filled AttributePanel::Fill(ui::WindowManager& w, const std::string& category) {
    Clear(w);
    Filled r;
    if (ACCESS_AKAT->Sql("SELECT * FROM AKAT WHERE SHKAT = ? ORDER BY RB", {category}) != db::LevelOk) return r;
    while (ACCESS_AKAT->Next() == db::LevelOk) {
        r.any = true;
        const int n = AKA.RB;
        if (n < 1 || n > 9) continue;
        Slot& s = slots_[n - 1];
        s.name = AKA.OPIS.clipped();
        w.Unhide(s.label);
        const std::string kind = AKA.TIP.clipped();
        if (kind == "Oznaka") w.Unhide(s.flag);
        else if (kind == "Broj") w.Unhide(s.number);
        else if (kind == "Tekst") w.Unhide(s.text);
        else if (n == 1) r.badFirst = true;
    }
    return r;
}

void AttributePanel::SetReadOnly(ui::WindowManager& w) {
    for (Slot& s : slots_)
        for (int id : {s.number, s.text}) w.SetReadOnly(id);
}

}  // namespace dh::goodsrow
