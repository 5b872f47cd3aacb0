// The goods-master stock lists. See article_stock_list.h.
#include "modules/goods/stock/article_stock_list.h"

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "modules/goods/goodsrow.h"
#include "modules/partners/sal_support.h"
#include "modules/goods/stock/stock_procedures.h"
#include "platform/db/view.h"
#include "platform/rt/text.h"

namespace dh::goodsrow {

ArticleStockList::ArticleStockList(std::string procedure, std::string caption, dh::ui::Procedure print)
    : Browse(std::move(procedure), std::move(caption), ART), print_(std::move(print)) {
    MAG.SIFRA = MAGACIN.clip().empty() || MAGACIN.clip() == "000" ? std::string("001") : MAGACIN.clip();
    if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != dh::db::LevelOk) MAG.NAZIV = "";
    ART.SIFRAMAG = MAG.SIFRA;
    warehouse_ = AddDropList("MAGACIN:",
                             dh::ui::Binding{[] { return MAG.SIFRA.clipped(); },
                                             [](std::string_view v) {
                                                 MAG.SIFRA = std::string(v);
                                                 if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != dh::db::LevelOk) {
                                                     MAG.NAZIV = "";
                                                     MAG.SINTETIKA = "";
                                                     MAG.ANALITIKA = "";
                                                 }
                                                 ART.SIFRAMAG = MAG.SIFRA;
                                             },
                                             false, "MAGACIN"},
                             {});
    SetReadOnly(AddString(dh::ui::Binding::of(MAG.SIFRA), "@N03"));
    SetReadOnly(AddString(dh::ui::Binding::of(MAG.NAZIV), "@s30"));
    AddPrompt("KONTO:");
    SetReadOnly(AddString(dh::ui::Binding::of(MAG.SINTETIKA), "@s3"));
    SetReadOnly(AddString(dh::ui::Binding::of(MAG.ANALITIKA), "@s5"));
    AddRange(ART.SIFRAMAG, MAG.SIFRA);
    AddTab({"&1) ARTIKAL", &ART.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &ART.ARTIKAL, "@s7"});
    AddTab({"&2) NAZIV", &ART.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &ART.NAZIV, "@s30"});
    AddTab({"&3) BARCODE", &ART.PO_BAR, false, dh::ui::LocatorKind::Incremental, &ART.BARCODE, "@s13"});
    names_.bind("StanjeKol", [] { return dh::rt::Value::num(StanjeKol()); }, dh::rt::FieldType::Real);
    names_.bind("StanjeFin", [] { return dh::rt::Value::num(StanjeFin()); }, dh::rt::FieldType::Real);
    View().setBindings(&names_);
    HideStandardButtons = true;
}

void ArticleStockList::AddButtons(dh::ui::QueryList& query) {
    AddAction("&ISPIS", 0, [this] {
        Call(print_, dh::ui::NoRequest, true);
        Select(ListId());
    }, false);
    AddAction("VIDI &KARTICU", 0, [this] {
        Call(dh::partnerbook::Exported("KarticaROB"));
        ResetList();
        Select(ListId());
    });
    AddQueryButton("&UPIT", query);
}

int ArticleStockList::Init() {
    applyTabFilter();
    const int rc = Browse::Init();
    if (rc != 0) return rc;
    const auto chosen = MAG.save();
    dh::db::View v(MAG);
    v.setOrder(MAG.PO_SIFRI);
    FillDropList(warehouse_, v, {{&MAG.SIFRA, "@N03"}, {&MAG.NAZIV, "@s30"}}, MAG.SIFRA);
    MAG.restore(chosen);
    return rc;
}

void ArticleStockList::TakeEvent(const dh::ui::Event& e) {
    if (e.kind == dh::ui::EventKind::Accepted && e.control == warehouse_) {
        ResetList();
        Select(ListId());
        return;
    }
    Browse::TakeEvent(e);
    if (CurrentTab() != filteredTab_) {
        applyTabFilter();
        ResetList();
    }
}

void ArticleStockList::applyTabFilter() {
    filteredTab_ = CurrentTab();
    View().setFilter(TabFilter(filteredTab_));
}

double ArticleStockList::StanjeKol() { return ART.ULAZ.toDouble() - ART.IZLAZ.toDouble(); }
double ArticleStockList::StanjeFin() { return ART.DUGUJE.toDouble() - ART.POTRAZUJE.toDouble(); }

}  // namespace dh::goodsrow
