// IzborEtROB and IzborEtROB1: the dialog "IZBOR VRSTE ETIKETA" that picks
// the kind of shelf label and starts its print: IzborEtROB prints every
// marked article of the warehouse in the article buffer, IzborEtROB1 copies
// of the article in the buffer. Each opening sets the discount to 10 % and
// clears "Ispis cene sa PDVom"; the discount shows only for "Cena i popust".
#include <array>

#include "datalib/runtime/exports.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/shelf_labels.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using dh::goodsrow::POPUST;
using dh::goodsrow::ZBIRNA;

// The kinds in the option group and the member each dialog starts.
struct Kind {
    const char* caption;
    const char* marked;
    const char* copies;
};
constexpr std::array<Kind, 5> kKinds = {{
    {"Cena", "IspisEtiketaROBC", "IspisEtiketaROBC1"},
    {"Cena i barcode", "IspisEtiketaROBB", "IspisEtiketaROBB1"},
    {"Cena i popust", "IspisEtiketaROBP", "IspisEtiketaROBP1"},
    {"Šifra i naziv", "IspisEtiketaROBS", "IspisEtiketaROBS1"},
    {"Etiketa i deklaracija (70x55)", "IspisEtiketaROB70x55", "IspisEtiketeROB70x55"},
}};

class LabelKind : public dh::ui::WindowManager {
public:
    LabelKind(const char* procedure, bool copies)
        : WindowManager(procedure, "IZBOR VRSTE ETIKETA"), copies_(copies), kind_(copies ? "1" : "") {
        std::vector<std::pair<std::string, std::string>> radios;
        for (size_t i = 0; i < kKinds.size(); ++i) radios.emplace_back(kKinds[i].caption, std::to_string(i + 1));
        option_ = AddOption("Izbor vrste etiketa za ispis", dh::ui::Binding::of(kind_, "VRSTA"), radios);
        discountPrompt_ = AddPrompt("Popust:");
        discount_ = AddEntry("", dh::goodsrow::NumberBinding(POPUST), "@n-7.2");
        C(discount_).label = "Popust:";
        percent_ = AddPrompt("%");
        AddCheck("Ispis cene sa PDVom", dh::goodsrow::FlagBinding(ZBIRNA, "ZBIRNA"));
        ok_ = AddButton("&OK");
        cancel_ = AddButton("&Cancel");
    }
    int Init() override {
        POPUST.set(10);
        ZBIRNA.set(0);
        const int rc = WindowManager::Init();
        showDiscount();
        return rc;
    }
    void TakeNewSelection(int control) override {
        if (control == option_) showDiscount();
    }
    void TakeAccepted(int control) override {
        if (control == option_) {
            showDiscount();
        } else if (control == ok_) {
            const int k = kind_.empty() ? 0 : std::stoi(kind_);
            if (k >= 1 && k <= static_cast<int>(kKinds.size())) {
                dh::goodsrow::PrintShelfLabels(copies_ ? kKinds[k - 1].copies : kKinds[k - 1].marked);
            }
            Close(dh::ui::RequestCompleted);
        } else if (control == cancel_) {
            Close(dh::ui::RequestCancelled);
        }
    }

private:
    void showDiscount() {
        const bool on = kind_ == "3";
        for (int id : {discountPrompt_, discount_, percent_}) Hide(id, !on);
    }
    bool copies_;
    std::string kind_;
    int option_ = 0, discountPrompt_ = 0, discount_ = 0, percent_ = 0, ok_ = 0, cancel_ = 0;
};

void run(const char* procedure, bool copies) {
    LabelKind w(procedure, copies);
    dh::goodsrow::Library().Run(w);
}

}  // namespace

void IzborEtROB() { run("IzborEtROB", false); }
void IzborEtROB1() { run("IzborEtROB1", true); }

DH_EXPORT_PROCEDURE(goodsrow, IzborEtROB);
DH_EXPORT_PROCEDURE(goodsrow, IzborEtROB1);
