// BrowseRMPROMETNAL: the window "STAVKE NALOGA NIVELACIJE" of the lines of
// the price-levelling voucher in the NALOZIR buffer: per article the
// quantity levelled, the old and the new price, the change in percent and
// the amount, with the number of lines and the total amount. Lines are kept
// through UpdateRMPNIV, which reads the stock of the voucher's warehouse in
// the working period from a work table of this window's own (ASTANJA,
// computed once when the window opens, dropped when it closes). Ctrl+D
// reveals the button that deletes all lines at once.
//
// When the window closes the voucher's total is written into its header
// (credit side for the average-price basis "H", else debit side); a voucher
// whose lines were opened in a form returns to the entered state and loses
// its general-ledger postings.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/voucher_lines.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;
using dh::goodsrow::VoucherKey;

class LevellingLinesList : public dh::goodsrow::VoucherLinesBrowse {
public:
    LevellingLinesList() : VoucherLinesBrowse("BrowseRMPROMETNAL", "STAVKE NALOGA NIVELACIJE", true) {
        // Every opening of the line form counts, whatever its outcome.
        SetUpdateProcedure([this] {
            changed_ = true;
            UpdateRMPNIV();
        });
        deleteAll_ = AddAction("OBRIŠI SVE STAVKE", 0, [this] { DeleteAll(); });
        Hide(deleteAll_);
    }
    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == key::CtrlD) {
            Hide(deleteAll_, false);
            return;
        }
        Browse::TakeAlertKey(keyCode, control);
    }
    bool Changed() const { return changed_; }

private:
    // Deletes every line of the voucher; this alone marks no change.
    void DeleteAll() {
        const VoucherKey v = VoucherKey::FromBuffer();
        {
            ProgressWindow progress("BrowseRMPROMETNAL", "Executing query...");
            dh::goodsrow::Library().Use(progress);
            progress.Open();
            progress.Step(0, "Delete from rmpromet...");
            if (ACCESS_RMPROMET->Sql("DELETE FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
                                     {v.mag, v.kind, v.broj}) != 0) {
                const auto& e = ACCESS_RMPROMET->LastError();
                Refuse(e.driverCode + " # " + e.driverMessage);
            }
            progress.Shut();
        }
        Hide(deleteAll_);
        ResetList();
    }

    bool changed_ = false;
    int deleteAll_ = 0;
};

// The stock of the voucher's warehouse in the working period into the
// window's work table: the sums of the goods (not services, not advances)
// with the date of the last movement, the article's prices and the
// levelling mark at 0.01; no catalogue flags, no categories.
void ComputeStock(dh::goodsrow::StockWorkTable& table) {
    dh::goodsrow::StockFill f;
    f.table = table.Name();
    f.warehouse = NALR.MAGACIN.clipped();
    f.from = ODDATUMA;
    f.to = DODATUMA;
    f.nameInInsert = true;
    f.lastMovementDate = true;
    f.ownRetailPrice = true;
    f.catalogueFlags = false;
    f.levelThreshold = 0.01;
    f.noIssueMark = false;
    auto steps = dh::goodsrow::StockFillSteps(f);
    std::erase_if(steps, [&f](const dh::goodsrow::FillStep& s) { return s.tag == f.categoryTag; });
    table.Run(steps);
}

}  // namespace

void BrowseRMPROMETNAL() {
    dh::goodsrow::StockWorkTable table("BrowseRMPROMETNAL", "tmprob_nivs");
    dh::db::OpenTables open(RELATE_NALOZIR, RELATE_RMPROMET, ACCESS_ARTIKLI, ACCESS_GKPROMET, ACCESS_PTARIFE);
    if (open.MakeUsable() != 0) return;
    ComputeStock(table);
    bool changed = false;
    uint8_t response = RequestCancelled;
    {
        LevellingLinesList w;
        dh::goodsrow::Library().Run(w);
        changed = w.Changed();
        response = GLOBALRESPONSE;
    }
    dh::goodsrow::StoreVoucherTotals(VoucherKey::FromBuffer(), changed, true);
    GLOBALRESPONSE = response;
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseRMPROMETNAL);
