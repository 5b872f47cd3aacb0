// kojibrand: the window "IZABERI BRAND" that asks which producer a
// supplier's stock file belongs to. The entry starts with the producer last
// chosen in the process; a name that is not a producer opens BrowseBrand for
// picking. "&OK" answers completed (1) whatever the entry holds, "&Cancel"
// cancelled (2).
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/brands.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/producers.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using dh::goodsrow::PROIZVODJAC;

class ProducerQuestion : public dh::ui::WindowManager {
public:
    ProducerQuestion() : WindowManager("kojibrand", "IZABERI BRAND") {
        AddPrompt("BRAND");
        entry_ = AddEntry("", dh::ui::Binding{[] { return PROIZVODJAC.get(); },
                                              [](std::string_view v) { PROIZVODJAC.set(v); }, false, "PROIZVODJAC"},
                          "@s30");
        lookup_ = AddButton("...");
        ok_ = AddButton("&OK");
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == entry_) {
            if (PROIZVODJAC.clip().empty()) return;
            BRAND.PROIZVODJAC = PROIZVODJAC.clip();
            if (ACCESS_BRAND->TryFetch(BRAND.PO_PROZVODJACU) == dh::db::LevelOk) {
                return;
            }
            if (!pick()) Select(entry_);
        } else if (control == lookup_) {
            BRAND.PROIZVODJAC = PROIZVODJAC.clip();
            pick();
        } else if (control == ok_) {
            Close(dh::ui::RequestCompleted);
        } else if (control == cancel_) {
            Close(dh::ui::RequestCancelled);
        }
    }

private:
    bool pick() {
        if (dh::ui::CallProcedure(BrowseBrand, dh::ui::SelectRecord) != dh::ui::RequestCompleted) return false;
        PROIZVODJAC.set(BRAND.PROIZVODJAC.clipped());
        return true;
    }
    int entry_ = 0, lookup_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void kojibrand() {
    dh::db::OpenTables open(RELATE_BRAND);
    ProducerQuestion w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, kojibrand);
