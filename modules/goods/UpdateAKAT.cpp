// UpdateAKAT: the form of one attribute definition: number, name and kind
// ("Oznaka", "Broj" or "Tekst"). A new attribute left at number 0 takes the
// category's largest number plus one (1 for the first); a number the category
// has already is refused with "Atribut sa tim rednim brojem već postoji!" and
// the focus goes to "&Cancel".
#include <memory>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/categories.h"
#include "modules/goods/categories_windows.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

// A whole number read back from either engine.
long long asInt(const dh::db::SqlValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return static_cast<long long>(*d);
    if (const auto* s = std::get_if<std::string>(&v)) return std::stoll(*s);
    return 0;
}

class AttributeForm : public dh::ui::Form {
public:
    AttributeForm() : Form("UpdateAKAT", "Form AKAT", AKA, *RELATE_AKAT) {
        AddSheet({"&1) General"});
        rb_ = AddField("RB:", AKA.RB, "@n1");
        AddField("OPIS:", AKA.OPIS, "@s29");
        AddOption("TIP", dh::ui::Binding::of(AKA.TIP), {{"Oznaka", "Oznaka"}, {"Broj", "Broj"}, {"Tekst", "Tekst"}});
    }
    void PrimeRecord() override {
        AKA.SHKAT = KART.SHKAT.clipped();
        AKA.RB = 0;
        AKA.TIP = "Oznaka";
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry != rb_ || !finalPass || Request() != dh::ui::InsertRecord) return true;
        dh::db::OpenTables open(ACCESS_AKAT);
        if (open.MakeUsable() != dh::db::LevelOk) return false;
        dh::db::Connection& c = dh::db::threadConnection(dh::datalib::CompanyOwner());
        if (AKA.RB == 0) {
            auto q = c.query("SELECT COALESCE(MAX(RB) + 1, 1) FROM AKAT WHERE SHKAT = ?", {AKA.SHKAT.clipped()});
            if (q->next()) AKA.RB = static_cast<uint8_t>(asInt(q->value(0)));
            return true;
        }
        auto q = c.query("SELECT COUNT(*) FROM AKAT WHERE SHKAT = ? AND RB = ?",
                         {AKA.SHKAT.clipped(), static_cast<int64_t>(AKA.RB)});
        if (q->next() && asInt(q->value(0)) > 0) {
            dh::ui::Message("Atribut sa tim rednim brojem već postoji!", "", dh::rt::Icon::Exclamation);
            PostUser(kFocusCancel);  // after the form has put the focus back on the entry
            return false;
        }
        return true;
    }

    void TakeUser(int code) override {
        if (code == kFocusCancel) Select(CancelButton);
    }

private:
    static constexpr int kFocusCancel = 1;
    int rb_ = 0;
};

}  // namespace

void UpdateAKAT() {
    AttributeForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateAKAT);
