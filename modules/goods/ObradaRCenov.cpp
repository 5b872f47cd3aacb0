// ObradaRCenov: raises or lowers the wholesale and retail prices of a range
// of articles of the warehouse in the MAGACINI buffer by a percentage,
// optionally only for one producer. The producer is looked up in BRAND and,
// when missing, picked from the producer list. "&OK" runs the change and
// closes with completed.
#include <optional>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/brands.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/price_updates.h"
#include "modules/goods/producers.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/shared_globals.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

using dh::goodsrow::ODARTIKLA;
using dh::goodsrow::DOARTIKLA;
using dh::goodsrow::ZAOKRUZI;
using dh::goodsrow::PROCNIV;
using dh::goodsrow::PROIZVODJAC;
using dh::goodsrow::ZBIRNA;

namespace {

using dh::goodsrow::BindGlobal;

// The producer in BRAND by its exact name.
bool producerExists(const std::string& name) {
    dh::db::OpenTables open(ACCESS_BRAND);
    BRAND.clear();
    BRAND.PROIZVODJAC = name;
    return ACCESS_BRAND->TryFetch(BRAND.PO_PROZVODJACU) == dh::db::LevelOk && BRAND.PROIZVODJAC.clipped() == name;
}

// The producer list opened to pick one at `name`; the pick, or nothing when
// cancelled.
std::optional<std::string> pickProducer(const std::string& name) {
    BRAND.PROIZVODJAC = name;
    GLOBALREQUEST = 4;  // select
    BrowseBrand();
    if (GLOBALRESPONSE != 1) return std::nullopt;
    return BRAND.PROIZVODJAC.clipped();
}

class PercentChangeDialog : public dh::ui::WindowManager {
public:
    PercentChangeDialog() : WindowManager("ObradaRCenov", "OBRADA TRENUTNOG CENOVNIKA") {
        AddPrompt("ŽELITE LI DA PROCENTUALNO PROMENITE CENE ZA IZABRANI INTERVAL ARTIKALA?");
        AddPrompt("Poželjno je da pre obrade uradite kopiju postojećeg cenovnika.");
        only_ = AddCheck("SAMO ODREĐENI PROIZVOĐAČ", BindGlobal(ZBIRNA));
        producer_ = AddEntry("", BindGlobal(PROIZVODJAC), "@s30");
        lookup_ = AddButton("...");
        AddEntry("Od artikla:", BindGlobal(ODARTIKLA), "@s7");
        AddEntry("Do artikla:", BindGlobal(DOARTIKLA), "@s7");
        AddEntry("Unesite procenat", BindGlobal(PROCNIV), "@n-8.2");
        AddOption("Zaokruzi cene", BindGlobal(ZAOKRUZI), {{"Da", "Da"}, {"Ne", "Ne"}});
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
        ZAOKRUZI = "Da";
        DOARTIKLA = "ZZZZZZZ";
        ZBIRNA = 0;
        showProducer();
    }
    void TakeAccepted(int control) override {
        if (control == only_) return showProducer();
        if (control == producer_) {
            checkProducer();
            return;
        }
        if (control == lookup_) {
            if (auto pick = pickProducer(dh::rt::clip(PROIZVODJAC.get()))) PROIZVODJAC = *pick;
            return;
        }
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        if (ZBIRNA != 0 && !checkProducer()) return;
        dh::goodsrow::PriceRange range{MAG.SIFRA.clipped(), dh::rt::clip(ODARTIKLA.get()), dh::rt::clip(DOARTIKLA.get()),
                                       std::nullopt};
        if (ZBIRNA != 0) range.producer = dh::rt::clip(PROIZVODJAC.get());
        const double percent = dh::rt::roundPlaces(PROCNIV, 2);
        dh::goodsrow::RunPriceChange(dh::goodsrow::PriceChangeKind::Percent, range, 1 + percent / 100,
                                     dh::rt::clip(ZAOKRUZI.get()) == "Da");
        Close(dh::ui::RequestCompleted);
    }

private:
    // The producer field and its button only while the check box is on.
    void showProducer() {
        Hide(producer_, ZBIRNA == 0);
        Hide(lookup_, ZBIRNA == 0);
    }
    // A blank producer passes; one missing from BRAND is picked from the
    // list, and a cancelled pick leaves the focus in the field.
    bool checkProducer() {
        const std::string name = dh::rt::clip(PROIZVODJAC.get());
        if (name.empty() || producerExists(name)) return true;
        if (auto pick = pickProducer(name)) {
            PROIZVODJAC = *pick;
            return true;
        }
        Select(producer_);
        return false;
    }
    int only_ = 0, producer_ = 0, lookup_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void ObradaRCenov() {
    PercentChangeDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, ObradaRCenov);
