// The stock of one article by location. See location_stock.h.
#include "modules/goods/stock/location_stock.h"

#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/stock/stock_status.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

namespace {

struct Layout {
    const char* procedure;
    const char* caption;
    const char* nameHeader;
};

constexpr Layout kLayouts[] = {
    {"StanjaARTpoM", "STANJE ARTIKLA PO MAGACINIMA", "NAZIV MAGACINA"},
    {"StanjaARTpoP", "STANJE ARTIKLA PO PRODAVNICAMA", "NAZIV PRODAVNICE"},
    {"StanjaARTpoPM", "STANJE ARTIKLA PO PRODAVNICAMA I MAGACINIMA", "NAZIV PRODAVNICE/MAGACINA"},
};

// The list over one location table (R: its record type).
template <class R>
class LocationStockList : public dh::goodsrow::ReadOnlyStockList {
public:
    LocationStockList(LocationStockKind kind, R& rec)
        : ReadOnlyStockList(kLayouts[static_cast<int>(kind)].procedure, kLayouts[static_cast<int>(kind)].caption, rec),
          kind_(kind), rec_(rec) {
        const Layout& l = kLayouts[static_cast<int>(kind)];
        AddRange(rec.ARTIKAL, AST.ARTIKAL);
        View().setSqlFilter("A.STANJER <> 0");
        AddTab({"&1) ARTIKAL", &rec.PO_SAMOART, false, dh::ui::LocatorKind::Incremental, &rec.SIFRAMAG, "@N03"});
        AddString(dh::ui::Binding::of(AST.ARTIKAL), "@s7");
        AddString(dh::ui::Binding::of(AST.NAZIV), "@s30");
        AddColumn("SIFRA", rec.SIFRAMAG, "@N03");
        AddColumn(l.nameHeader, rec.NAZIVPM, "@s30");
        switch (kind) {
        case LocationStockKind::Warehouses: AddColumn("CENA", rec.CENAVELIKO, "@n15.2", 'R'); break;
        case LocationStockKind::Shops: AddColumn("CENA", rec.CENAMALO, "@n12.2", 'R'); break;
        case LocationStockKind::Both:
            AddColumn("VP", rec.CENAVELIKO, "@n15.2b", 'R', "C E N A");
            AddColumn("MP", rec.CENAMALO, "@n12.2b", 'R', "C E N A");
            break;
        }
        AddColumn("STANJE", rec.STANJER, "@n-15.2", 'R');
        AddTotal(rec.STANJER, ukstanje_);
        AddPrompt("UKUPNO:");
        AddString(dh::ui::Binding::of(ukstanje_, "UKSTANJE"), "@n-15.2");
        AddAction("VIDI &KARTICU", 0, [this] {
            Call([this] { OpenCard(); });
            Select(ListId());
        });
        UseListFormats(l.procedure);
    }

private:
    void OpenCard() {
        const std::string location = rec_.SIFRAMAG.clipped();
        const std::string code = rec_.ARTIKAL.clipped();
        switch (kind_) {
        case LocationStockKind::Warehouses: OpenWarehouseCard(location, code, "Nema podataka o artiklu !"); break;
        case LocationStockKind::Shops: OpenShopCard(location, code, "Nema podataka o artiklu !"); break;
        case LocationStockKind::Both: IZBORKARTICAPM(); break;
        }
    }

    LocationStockKind kind_;
    R& rec_;
    double ukstanje_ = 0;
};

template <class R>
void Run(LocationStockKind kind, R& rec, dh::db::AccessRefBase& table) {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::db::OpenTables open(ACCESS_ASTANJA, table);
    LocationStockList<R> w(kind, rec);
    Library().Run(w);
}

}  // namespace

void RunLocationStock(LocationStockKind kind) {
    switch (kind) {
    case LocationStockKind::Warehouses: return Run<ASTANJAR>(kind, ASTR, ACCESS_ASTANJAR);
    case LocationStockKind::Shops: return Run<ASTANJAR>(kind, ASTP, ACCESS_ASTANJAP);
    case LocationStockKind::Both: return Run<ASTANJAX>(kind, ASTX, ACCESS_ASTANJAX);
    }
}

}  // namespace dh::goodsrow
