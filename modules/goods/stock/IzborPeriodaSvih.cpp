// IzborPeriodaSvih: the period of the stock of all warehouses and shops
// ("ODREDI PERIOD ZA PREGLED"): the working period's two dates, edited in
// place, each with a calendar. OK answers 1, Cancel 2.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

class PeriodDialog : public dh::ui::WindowManager {
public:
    PeriodDialog() : WindowManager("IzborPeriodaSvih", "ODREDI PERIOD ZA PREGLED") {
        AddEntry("OD DATUMA", dh::goodsrow::BindGlobal(ODDATUMA), "@d6.");
        fromCalendar_ = AddButton("OD DATUMA ...");
        AddEntry("DO DATUMA", dh::goodsrow::BindGlobal(DODATUMA), "@d6.");
        toCalendar_ = AddButton("DO DATUMA ...");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == fromCalendar_) {
            if (auto day = dh::ui::DateDialog(ODDATUMA)) ODDATUMA = *day;
        } else if (control == toCalendar_) {
            if (auto day = dh::ui::DateDialog(DODATUMA)) DODATUMA = *day;
        } else if (control == ok_) {
            Close(dh::ui::RequestCompleted);
        } else if (control == cancel_) {
            Close(dh::ui::RequestCancelled);
        }
    }

private:
    int fromCalendar_ = 0, toCalendar_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void IzborPeriodaSvih() {
    PeriodDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzborPeriodaSvih);
