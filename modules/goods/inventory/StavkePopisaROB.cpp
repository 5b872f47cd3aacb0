// StavkePopisaROB: the window "STAVKE POPISA", the lines of the stock-take
// voucher in the POPMAGN buffer, by mark, article, bar code or name, with
// the number of lines and their quantity (truncated to a whole number) over
// what the order and query show. Lines are typed through UpdatePOPMAGS or
// scanned ("UNOS (BARKOD)"); "OBRIŠI" deletes the batch of lines whose mark
// begins with the 13 characters typed under OZNAKA (one import run, or the
// lines typed in the same hundredth of a second), and does nothing for
// another length.
#include <cmath>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/stocktake.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class StockTakeLines : public Browse {
public:
    StockTakeLines() : Browse("StavkePopisaROB", "STAVKE POPISA", MS) {
        AddRange(MS.SIFRAMAG, MN.SIFRAMAG);
        AddRange(MS.SHRAD, MN.SHRAD);
        AddRange(MS.DATUM, MN.DATUM);
        AddTab({"&1) OZNAKA", &MS.PO_DATUMU, false, LocatorKind::Incremental, &MS.RECNO, "@s39"});
        AddTab({"&2) ARTIKAL", &MS.PO_ARTIKLU, false, LocatorKind::Filter, &MS.ARTIKAL, "@s7"});
        AddTab({"&3) BARCODE", &MS.PO_BARCODE, false, LocatorKind::Filter, &MS.BARCODE, "@s13"});
        AddTab({"&4) NAZIV", &MS.PO_NAZIVU, false, LocatorKind::Filter, &MS.NAZIV, "@s30"});
        AddColumn("BARCODE", MS.BARCODE, "@s13");
        AddColumn("ARTIKAL", MS.ARTIKAL, "@s7");
        AddColumn("NAZIV ARTIKLA", MS.NAZIV, "@s30");
        AddColumn("KOLICINA", MS.KOLICINA, "@n17.2", 'R');
        AddColumn("OZNAKA", MS.RECNO, "@s39");
        AddCount(UKSTAVKI);
        AddTotal(MS.KOLICINA, sum_);
        C(AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n7")).label = "Ukupno stavki:";
        AddString(Binding::of(UKKOLICINA, "UKKOLICINA"), "@n11");
        SetUpdateProcedure(UpdatePOPMAGS);
        AddAction("&ISPIS", 0, [this] { Call(IspisStavkiPopisaMAG, NoRequest, true); });
        AddQueryButton("&UPIT", query_);
        AddAction("UNOS (BARKOD)", 0, [this] { Call(UnosPrekoBR); }, false);
        AddEntry("OZNAKA", Binding::of(OZNAKA, "OZNAKA"), "@s13");
        AddAction("OBRIŠI", 0, [this] { DeleteBatch(); }, false);
        UseListFormats("goodsrow");
    }
    void TakeTotals() override { UKKOLICINA = static_cast<long>(std::trunc(sum_)); }

    long UKSTAVKI = 0, UKKOLICINA = 0;
    std::string OZNAKA;

private:
    // The lines of this voucher whose mark begins with OZNAKA (13 characters).
    void DeleteBatch() {
        const std::string mark = dh::rt::clip(OZNAKA);
        if (dh::rt::len(mark) != 13) return;
        try {
            dh::db::Execute(*ACCESS_POPMAGS,
                            "DELETE FROM POPMAGS WHERE SIFRAMAG = ? AND SHRAD = ? AND DATUM = ? "
                            "AND SUBSTR(RECNO, 1, 13) = ?",
                            {MN.SIFRAMAG.clipped(), static_cast<int64_t>(static_cast<int16_t>(MN.SHRAD)),
                             static_cast<int64_t>(static_cast<int32_t>(MN.DATUM)), mark});
        } catch (const dh::db::DbError& e) {
            Refuse(e.code + " " + e.message);
        }
        ResetList();
        Select(ListId());
    }

    double sum_ = 0;
    QueryList query_{"StavkePopisaROB",
                     {{"BARCODE", "UPPER(MS:BARCODE)", "@s13"},
                      {"ARTIKAL", "UPPER(MS:ARTIKAL)", "@s7"},
                      {"NAZIV", "UPPER(MS:NAZIV)", "@s30"},
                      {"OZNAKA", "UPPER(MS:RECNO)", "@s39"}}};
};

}  // namespace

void StavkePopisaROB() {
    dh::db::OpenTables open(RELATE_POPMAGS, RELATE_POPMAGN);
    if (open.MakeUsable() != 0) return;
    StockTakeLines w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StavkePopisaROB);
