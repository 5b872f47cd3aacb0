// IzborPeriodaMagacina: the dialog "ODREDI PERIOD ZA PREGLED" in which the
// user chooses a warehouse and a period before a stock list or report of
// that warehouse is computed. The warehouse code (MAGACIN, blank or "000"
// offered as "001") is written with three digits and looked up; a code
// without a warehouse opens the warehouse list for a pick. The dates are
// ODDATUMA and DODATUMA themselves, each with a calendar. "&OK" ends with
// the warehouse in the MAGACINI buffer, or beeps and stays when there is
// none. What the user changed stays changed after "&Cancel". The same
// dialog without the dates is the warehouse dialog of the price-list
// control, and with a check box the period dialog of the stock list.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/window.h"

namespace {

using dh::goodsrow::MAGACIN;

// The warehouse of MAGACIN into the MAG buffer; false when there is none.
bool fetchWarehouse() {
    MAG.SIFRA = dh::rt::clip(MAGACIN.get());
    return ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) == dh::db::LevelOk;
}

class PeriodDialog : public dh::ui::WindowManager {
public:
    PeriodDialog(const char* procedure, const char* caption, bool period, bool withoutMovement)
        : WindowManager(procedure, caption), withoutMovement_(withoutMovement) {
        const std::string code = dh::rt::clip(MAGACIN.get());
        if (code.empty() || code == "000") MAGACIN = "001";
        if (!fetchWarehouse()) MAG.NAZIV = "";
        code_ = AddEntry("MAGACIN", dh::goodsrow::BindGlobal(MAGACIN), "@N03");
        lookup_ = AddButton("...");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        if (period) {
            AddEntry("OD DATUMA", dh::goodsrow::BindGlobal(ODDATUMA), "@d5");
            fromCalendar_ = AddButton("...");
            AddEntry("DO DATUMA", dh::goodsrow::BindGlobal(DODATUMA), "@d5");
            toCalendar_ = AddButton("...");
        }
        if (withoutMovement) {
            dh::goodsrow::ZBIRNA_N = 0;
            AddCheck("STAVI NA LAGER LISTU I ARTIKLE BEZ PROMENA",
                     dh::goodsrow::FlagBinding(dh::goodsrow::ZBIRNA_N, "ZBIRNA_N"));
        }
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == code_) {
            // The stock list's dialog reads a blank code as 000 and looks it up.
            MAGACIN = withoutMovement_ ? dh::goodsrow::NumericCode(MAGACIN.get(), 3) : threeDigits(MAGACIN.get());
            if (dh::rt::clip(MAGACIN.get()).empty() || fetchWarehouse()) return;
            if (!pick()) Select(code_);
            return;
        }
        if (control == lookup_) return void(pick());
        if (control == fromCalendar_ && fromCalendar_) {
            if (auto day = dh::ui::DateDialog(ODDATUMA)) ODDATUMA = *day;
            return;
        }
        if (control == toCalendar_ && toCalendar_) {
            if (auto day = dh::ui::DateDialog(DODATUMA)) DODATUMA = *day;
            return;
        }
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        if (!fetchWarehouse()) return dh::ui::Sound();
        Close(dh::ui::RequestCompleted);
    }

private:
    // `code` with three digits, leading zeros ("1" -> "001"); blank stays blank.
    static std::string threeDigits(const std::string& code) {
        return dh::rt::clip(code).empty() ? std::string() : dh::goodsrow::NumericCode(code, 3);
    }
    // The warehouse list for a pick; the pick goes into the field.
    bool pick() {
        MAG.SIFRA = dh::rt::clip(MAGACIN.get());
        GLOBALREQUEST = dh::ui::SelectRecord;
        BrowseMagaciniROB();
        if (GLOBALRESPONSE != dh::ui::RequestCompleted) return false;
        MAGACIN = MAG.SIFRA.clipped();
        return true;
    }
    bool withoutMovement_;
    int code_ = 0, lookup_ = 0, fromCalendar_ = 0, toCalendar_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

namespace dh::goodsrow {

void RunWarehouseDialog(const char* procedure, const char* caption, bool period, bool withoutMovement) {
    dh::db::OpenTables open(RELATE_MAGACINI);
    PeriodDialog w(procedure, caption, period, withoutMovement);
    Library().Run(w);
}

}  // namespace dh::goodsrow

void IzborPeriodaMagacina() {
    dh::goodsrow::RunWarehouseDialog("IzborPeriodaMagacina", "ODREDI PERIOD ZA PREGLED", true, false);
}

DH_EXPORT_PROCEDURE(goodsrow, IzborPeriodaMagacina);
