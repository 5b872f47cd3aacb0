// RestoreRCenov: writes the names, euro prices and wholesale prices of the
// copy of a warehouse (MAGACIN) and date (DODATUMA) back into the articles
// of that warehouse, in one statement and one transaction on ARTIKLI (lock
// wait 1 s). Retail prices, articles without a row in the copy and the copy
// itself are left as they are.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_list_copies.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/shared_globals.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

using dh::goodsrow::MAGACIN;

namespace {

// The warehouse code as three digits with leading zeros ("5" is "005"); a
// code that is not a number is kept as typed.
std::string threeDigits(const std::string& code) {
    if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos) return code;
    return dh::rt::format(std::stoll(code), "@n03");
}

// The warehouse of MAGACIN into the MAGACINI buffer; false when missing.
bool fetchWarehouse() {
    MAG.SIFRA = threeDigits(dh::rt::clip(MAGACIN.get()));
    return ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) == 0;
}

class RestoreDialog : public dh::ui::WindowManager {
public:
    RestoreDialog() : WindowManager("RestoreRCenov", "VRATI IZABRANI CENOVNIK") {
        code_ = AddEntry("MAGACIN:", dh::goodsrow::BindGlobal(MAGACIN), "@s3");
        lookup_ = AddButton("MAGACIN ...");
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        AddEntry("IZABERI DATUM CENOVNIKA KOJI VRAĆATE:", dh::goodsrow::BindGlobal(DODATUMA), "@d6");
        calendar_ = AddButton("...");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == code_) return checkCode();
        if (control == lookup_) {
            pick();
            return;
        }
        if (control == calendar_) {
            if (auto day = dh::ui::DateDialog(DODATUMA)) DODATUMA = *day;
            return;
        }
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        MAGACIN = threeDigits(dh::rt::clip(MAGACIN.get()));
        if (!fetchWarehouse()) {
            dh::ui::Refuse("Izabrali ste nepostojeći magacin!");
            Select(code_);
            return;
        }
        restore();
        Close(dh::ui::RequestCompleted);
    }

private:
    // The code rewritten with three digits, looked up, picked when missing.
    void checkCode() {
        MAGACIN = threeDigits(dh::rt::clip(MAGACIN.get()));
        if (dh::rt::clip(MAGACIN.get()).empty() || fetchWarehouse()) return;
        if (!pick()) Select(code_);
    }
    bool pick() {
        MAG.SIFRA = dh::rt::clip(MAGACIN.get());
        GLOBALREQUEST = dh::ui::SelectRecord;
        dh::goodsrow::Named("BrowseMagaciniROB")();
        if (GLOBALRESPONSE != dh::ui::RequestCompleted) return false;
        MAGACIN = MAG.SIFRA.clipped();
        return true;
    }
    void restore() {
        dh::ui::ProgressWindow progress("RestoreRCenov", "Executing query...");
        dh::goodsrow::Library().Use(progress);
        progress.Open();
        progress.Step(100, "Restore...");
        dh::db::OpenTables open(RELATE_ARTIKLI, RELATE_RCENBAK);
        open.MakeUsable();
        dh::db::Transaction tx(1000, ACCESS_ARTIKLI);
        if (!tx) {
            progress.Shut();
            return dh::ui::Refuse(tx.Failure());
        }
        tx.Step(1, "A");
        auto& fm = *ACCESS_ARTIKLI;
        if (fm.Sql("UPDATE ARTIKLI AS A SET NAZIV = R.NAZIV, CENAEUR = R.CENAEUR, CENAVELIKO = R.CENAVELIKO "
                   "FROM RCENBAK AS R WHERE R.SIFRAMAG = A.SIFRAMAG AND R.ARTIKAL = A.ARTIKAL AND R.DATUM = ? "
                   "AND A.SIFRAMAG = ?",
                   {static_cast<int64_t>(DODATUMA.get()), MAG.SIFRA.clipped()}) != 0) {
            const dh::db::FileError e = fm.LastError();
            tx.Rollback();
            progress.Shut();
            return dh::ui::Refuse(dh::rt::clip(e.text) + " #A " + dh::rt::clip(e.driverMessage));
        }
        if (!tx.Commit()) {
            progress.Shut();
            return dh::ui::Refuse(tx.Failure());
        }
        progress.Shut();
        dh::ui::Message("Cenovnik je uspešno vraćen.");
    }
    int code_ = 0, lookup_ = 0, calendar_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

void RestoreRCenov() {
    dh::db::OpenTables open(RELATE_MAGACINI);
    RestoreDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, RestoreRCenov);
