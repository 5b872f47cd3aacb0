// NalogPopisaROB: the window "NALOZI POPISA MAGACINA", every stock-take
// voucher (POPMAGN) with its worker's name, in warehouse, worker and date
// order. The header form UpdatePOPROBN inserts, changes, views and deletes
// (a voucher with lines cannot be deleted: the relation refuses it);
// "&STAVKE POPISA" opens the lines of the highlighted voucher.
#include "datalib/runtime/exports.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/receivers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/stocktake.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class StockTakeVouchers : public Browse {
public:
    StockTakeVouchers() : Browse("NalogPopisaROB", "NALOZI POPISA MAGACINA", MN) {
        Join(RADN, {{&RADN.SHRAD, &MN.SHRAD}});
        AddTab({"&1) Magacin", &MN.PO_DATUMU, false, LocatorKind::Step, &MN.SIFRAMAG, "@N03"});
        AddColumn("MAG.", MN.SIFRAMAG, "@N03", 'C');
        AddColumn("DATUM", MN.DATUM, "@d5", 'C');
        AddColumn("RADNIK", MN.SHRAD, "@n03", 'C');
        AddColumn("IME RADNIKA", RADN.IME, "@s30");
        AddColumn("OPIS", MN.OPIS, "@s30");
        SetUpdateProcedure(UpdatePOPROBN);
        AddAction("&STAVKE POPISA", 0, [this] { Call(StavkePopisaROB); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("goodsrow");
    }

private:
    QueryList query_{"NalogPopisaROB",
                     {{"MAGACIN", "UPPER(MN:SIFRAMAG)", "@N03"},
                      {"SIFRA RADNIKA", "UPPER(MN:ShRad)", "@n03"},
                      {"IME RADNIKA", "UPPER(RADN:Ime)", "@s30"},
                      {"DATUM", "UPPER(MN:DATUM)", "@d5"},
                      {"OPIS", "UPPER(MN:OPIS)", "@s30"}}};
};

}  // namespace

void NalogPopisaROB() {
    dh::db::OpenTables open(RELATE_POPMAGN, ACCESS_RADNICI);
    StockTakeVouchers w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, NalogPopisaROB);
