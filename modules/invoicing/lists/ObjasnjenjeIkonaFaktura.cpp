// ObjasnjenjeIkonaFaktura: the legend of the invoice lists' status icons,
// each icon beside its meaning (posted; cancelled with its storno invoice
// made; cancelled without it; a storno invoice). It holds no data; "&IZLAZ"
// closes it.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/lists/all_invoices.h"
#include "platform/ui/window.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

// The icons and captions, top to bottom.
constexpr std::pair<const char*, const char*> kLegend[] = {
    {"BRuleOk.ico", "PROKNJIŽENA FAKTURA"},
    {"Checkon7.ico", "STORNIRANA FAKTURA I URADJENA STORNO FAKTURA"},
    {"checkondim.ico", "STORNIRANA FAKTURA I NIJE URADJENA STORNO FAKTURE"},
    {"CheckondimX.ico", "STORNO FAKTURE"},
};

class IconLegend : public WindowManager {
public:
    explicit IconLegend(int answer) : WindowManager("ObjasnjenjeIkonaFaktura", "OZNAKE UZ FAKTURE"), answer_(answer) {
        for (size_t i = 0; i < std::size(kLegend); ++i) {
            icons_[i] = kLegend[i].first;
            AddImage(Binding::of(icons_[i], "ICON" + std::to_string(i + 1)));
            AddPrompt(kLegend[i].second);
        }
        exit_ = AddButton("&IZLAZ");
        C(exit_).isDefault = true;
        CloseResponse = answer_;
    }
    void TakeAccepted(int control) override {
        if (control == exit_) Close(answer_);
    }

private:
    std::string icons_[std::size(kLegend)];
    int answer_;
    int exit_ = 0;
};

}  // namespace

void ObjasnjenjeIkonaFaktura() {
    const int request = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    IconLegend w(request == SelectRecord ? RequestCancelled : RequestCompleted);
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(ObjasnjenjeIkonaFaktura);
