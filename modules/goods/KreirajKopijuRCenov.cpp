// KreirajKopijuRCenov: saves the names and the three prices of every article
// of the warehouse in the MAGACINI buffer into RCENBAK under today's date,
// replacing a copy of that warehouse made earlier the same day. The delete
// and the copy run in one transaction on RCENBAK (lock wait 1 s): a failure
// keeps the earlier copy of the day.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/price_logs.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/price_list_copies.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

namespace {

// Runs the copy; the failure text, or "" when the copy was committed.
std::string copyPrices(const std::string& warehouse, int32_t day) {
    dh::ui::ProgressWindow progress("KreirajKopijuRCenov", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(50, "Backup...");
    dh::db::OpenTables open(RELATE_ARTIKLI, RELATE_RCENBAK);
    open.MakeUsable();
    dh::db::Transaction tx(1000, ACCESS_RCENBAK);
    if (!tx) return progress.Shut(), tx.Failure();
    const std::string date = std::to_string(day);
    struct Statement {
        const char* name;
        std::string sql;
    };
    const Statement steps[] = {
        {"RCENBAK", "DELETE FROM RCENBAK WHERE SIFRAMAG = ? AND DATUM = " + date},
        {"ARTIKLI", "INSERT INTO RCENBAK (SIFRAMAG, ARTIKAL, NAZIV, CENAVELIKO, CENAMALO, CENAEUR, DATUM, STATUS) "
                    "SELECT A.SIFRAMAG, A.ARTIKAL, A.NAZIV, A.CENAVELIKO, A.CENAMALO, A.CENAEUR, " +
                        date + ", 0 FROM ARTIKLI AS A WHERE A.SIFRAMAG = ?"},
    };
    int n = 0;
    for (const Statement& s : steps) {
        tx.Step(++n, s.name);
        if (ACCESS_RCENBAK->Sql(s.sql, {warehouse}) != 0) {
            const std::string failure = tx.Fail(ACCESS_RCENBAK->LastError());
            progress.Shut();
            return failure;
        }
        progress.Step(50 * n, "Backup...");
    }
    if (!tx.Commit()) return progress.Shut(), tx.Failure();
    progress.Shut();
    return {};
}

class CopyDialog : public dh::ui::WindowManager {
public:
    CopyDialog() : WindowManager("KreirajKopijuRCenov", "KREIRANJE KOPIJE CENOVNIKA") {
        AddPrompt("ŽELITE LI DA KREIRATE KOPIJU CENOVNIKA NA DAN");
        AddString(dh::ui::Binding::of(today_, "DANAS"), "@d6.");
        AddPrompt("Ako postoji prethodna kopija na za izabrani dan biće izbrisana !");
        ok_ = AddButton("&OK");
        C(ok_).isDefault = true;
        cancel_ = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == cancel_) return Close(dh::ui::RequestCancelled);
        if (control != ok_) return;
        const std::string failure = copyPrices(MAG.SIFRA.clipped(), static_cast<int32_t>(today_));
        if (!failure.empty()) dh::ui::Refuse(failure);
        Close(dh::ui::RequestCompleted);
    }

private:
    long today_ = dh::rt::today();
    int ok_ = 0, cancel_ = 0;
};

}  // namespace

void KreirajKopijuRCenov() {
    CopyDialog w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, KreirajKopijuRCenov);
