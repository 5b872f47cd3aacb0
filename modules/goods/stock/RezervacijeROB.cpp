// RezervacijeROB: the reserved articles of a warehouse ("SPISAK
// REZERVISANIH ARTIKALA"): per warehouse and article the quantity that
// valid reservations hold (lines of articles missing from the warehouse's
// register left out), with the article's data, summed into a work table
// when the list opens and dropped when it closes. The warehouse is chosen
// among those the user may work with (the first of them at the start); the
// list shows its rows and their total; from a row the pro-formas behind it.
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouse_rights.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/proformas.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/goods/voucher_list.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/date.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

class ReservedList : public dh::goodsrow::ReadOnlyStockList {
public:
    ReservedList() : ReadOnlyStockList("RezervacijeROB", "SPISAK REZERVISANIH ARTIKALA", ASTX) {
        warehouses_ = dh::goodsrow::OfferedWarehouses();
        MAG.clear();
        if (!warehouses_.empty()) Choose(warehouses_.front().second);
        choice_ = AddDropList("MAGACIN:",
                              dh::ui::Binding{[] { return MAG.SIFRA.clipped(); },
                                              [this](std::string_view v) { Choose(std::string(v)); }, false,
                                              "MAGACIN"},
                              warehouses_);
        AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30");
        AddRange(ASTX.SIFRAMAG, MAG.SIFRA);
        AddTab({"&1) ARTIKAL", &ASTX.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &ASTX.ARTIKAL, "@s7"});
        AddColumn("ARTIKAL", ASTX.ARTIKAL, "@s7");
        AddColumn("BARCODE", ASTX.BARCODE, "@s13");
        AddColumn("NAZIV ARTIKLA", ASTX.NAZIV, "@s30");
        AddColumn("VP", ASTX.CENAVELIKO, "@n15.2b", 'R', "C E N A");
        AddColumn("MP", ASTX.CENAMALO, "@n12.2b", 'R', "C E N A");
        AddColumn("REZERVISANO", ASTX.STANJER, "@n-15.2", 'R');
        AddTotal(ASTX.STANJER, ukrasp_);
        AddPrompt("UKUPNO REZERVISANO:");
        AddString(dh::ui::Binding::of(ukrasp_, "UKRASP"), "@n-17.2");
        AddAction("VIDI &REZERVACIJE", 0, [this] { Call(VidiRezervacijeROB); });
        AddAction("&ISPIS", 0, [this] { Call(IspisRezervacijaROB); });
        UseListFormats("RezervacijeROB");
    }

    void TakeEvent(const dh::ui::Event& e) override {
        if (e.kind == dh::ui::EventKind::Accepted && e.control == choice_) {
            ResetList();
            Select(ListId());
            return;
        }
        ReadOnlyStockList::TakeEvent(e);
    }

private:
    // The chosen warehouse into the MAGACINI buffer (its name blank when the
    // register lacks it).
    static void Choose(const std::string& code) {
        MAG.SIFRA = code;
        if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != dh::db::LevelOk) MAG.NAZIV = "";
    }

    std::vector<std::pair<std::string, std::string>> warehouses_;
    int choice_ = 0;
    double ukrasp_ = 0;
};

}  // namespace

void RezervacijeROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables shops(RELATE_PREDRAC, ACCESS_PREDSTAV, ACCESS_ARTPROD);
    shops.MakeUsable();
    dh::goodsrow::StockWorkTable table("RezervacijeROB", "tmpx_sta", ASTANJAX_DAT, ACCESS_ASTANJAX);
    const std::string x = table.Name();
    table.Run({{" #B ",
                dh::goodsrow::InsertSelectSql(
                    x, ASTX, {{"SIFRAMAG", "P.MAGACIN"}, {"ARTIKAL", "P.ARTIKAL"}, {"STANJER", "SUM(P.KOLICINA)"},
                              {"NIVEL", "1"}},
                    "FROM PREDSTAV P JOIN PREDRAC PR ON PR.MAGACIN = P.MAGACIN AND PR.VRSTAKNJIZ = P.VRSTAKNJIZ"
                    " AND PR.BROJ = P.BROJ JOIN ARTIKLI A ON A.SIFRAMAG = P.MAGACIN AND A.ARTIKAL = P.ARTIKAL"
                    " WHERE PR.REZERVACIJA = 1 AND PR.VALUTA >= ? GROUP BY P.ARTIKAL, P.MAGACIN"),
                {int64_t{dh::rt::today()}}},
               {" #E ",
                dh::db::updateFromSql(x, "AST",
                                      "NAZIV = ART.NAZIV, JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE,"
                                      " TARIFA = ART.TARIFA, CENAVELIKO = ART.CENAVELIKO, CENAMALO = ART.CENAMALO,"
                                      " SHKAT = ART.SHKAT, POREKLO = ART.POREKLO, PROIZVODJAC = ART.PROIZVODJAC,"
                                      " NAZIVPM = M.NAZIV",
                                      "ARTIKLI AS ART, MAGACINI AS M",
                                      "ART.SIFRAMAG = AST.SIFRAMAG AND ART.ARTIKAL = AST.ARTIKAL"
                                      " AND M.SIFRA = AST.SIFRAMAG")}});
    ReservedList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, RezervacijeROB);
