// PopisneListeROB: the book stock of one warehouse for a period (chosen in
// IzborPeriodaMagStanje), computed into a per-user work table ASTANJA and
// shown as "STANJA ARTIKALA ZA IZABRANI PERIOD", from which the count
// sheets are printed (IspisListeROB1 without, IspisListeROB2 with the book
// quantity), under the list's query.
//
// The stock is the movement total of the period only: every article of the
// warehouse that moved in it, with its data from the warehouse's article
// row and its flags from the catalogue row (warehouse '099'); with "STAVI NA
// LAGER LISTU I ARTIKLE BEZ PROMENA" also the warehouse's articles without
// movement (zero stock, their own row's flags). Articles whose code begins
// with '%' or whose name holds "AVANS" are never listed. A failing step of
// the fill shows its tag and the next step still runs.
#include <algorithm>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "platform/ui/query.h"

namespace {

using namespace dh::ui;

// The standard stock fill of the warehouse and period, with the latest
// movement date, the article's own retail price, the warehouse's articles
// without movement when asked for, and no levelling mark.
std::vector<dh::goodsrow::FillStep> CountStockSteps(const std::string& table, const std::string& mag) {
    dh::goodsrow::StockFill f;
    f.table = table;
    f.warehouse = mag;
    f.from = ODDATUMA.get();
    f.to = DODATUMA.get();
    f.lastMovementDate = true;
    f.ownRetailPrice = true;
    f.withoutMovement = dh::goodsrow::ZBIRNA_N.get() != 0;
    f.noIssueMark = false;
    f.categoryTag = " #D ";
    std::vector<dh::goodsrow::FillStep> steps = dh::goodsrow::StockFillSteps(f);
    std::erase_if(steps, [](const dh::goodsrow::FillStep& s) { return s.tag == " #C "; });
    return steps;
}

std::vector<QueryItem> QueryFields() {
    return {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},      {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
            {"TARIFA", "UPPER(AST:TARIFA)", "@s3"},        {"ULAZ", "AST:ULAZ", "@n-12.2"},
            {"IZLAZ", "AST:IZLAZ", "@n-12.2"},             {"STANJE", "AST:STANJER", "@n-15.2"},
            {"DUGUJE", "AST:DUGUJE", "@n-17.2"},           {"POTRAZUJE", "AST:POTRAZUJE", "@n-17.2"},
            {"SALDO", "AST:SALDOR", "@n-15.2"},            {"ZADNJA PROMENA", "AST:DATUMZP", "@d6"},
            {"NIVELELACIJA", "AST:NIVEL", "@n3"},          {"KAT1", "UPPER(AST:KAT1)", "@s30"},
            {"KAT2", "UPPER(AST:KAT2)", "@s30"},           {"KAT3", "UPPER(AST:KAT3)", "@s30"},
            {"SHKAT", "UPPER(AST:SHKAT)", "@s12"},         {"POREKLO", "UPPER(AST:POREKLO)", "@s30"},
            {"BRAND", "UPPER(AST:PROIZVODJAC)", "@s30"},   {"OPIS ARTIKLA", "UPPER(AST:OPISART)", "@s40"},
            {"STATUS", "AST:STATUS", "@n3"},               {"AKCIJA", "AST:AKCIJA", "@n3"},
            {"HIT", "AST:HIT", "@n3"},                     {"NOVO", "AST:NOVO", "@n3"},
            {"ARHIVA", "AST:ARHIVA", "@n3"},               {"PRIKAZI", "AST:PRIKAZI", "@n3"},
            {"NOVI ARTIKAL", "AST:NOVART", "@n3"},         {"BARCODE", "UPPER(AST:BARCODE)", "@s13"},
            {"CENA", "AST:CENAMALO", "@n15.2"}};
}

class CountStockList : public Browse {
public:
    CountStockList()
        : Browse("PopisneListeROB", "STANJA ARTIKALA ZA IZABRANI PERIOD", AST),
          query_("PopisneListeROB", QueryFields(), &dh::goodsrow::Library().Ini()) {
        Join(PTA, {{&PTA.TARIFA, &AST.TARIFA}});
        AddRange(AST.SIFRAMAG, MAG.SIFRA);
        AddString(Binding::of(MAG.SIFRA), "@s3");
        AddString(Binding::of(MAG.NAZIV), "@s30");
        AddString(Binding::of(MAG.SINTETIKA), "@s3");
        AddString(Binding::of(MAG.ANALITIKA), "@s5");
        AddString(Binding::of(oddatuma_, "ODDATUMA"), "@d6");
        AddString(Binding::of(dodatuma_, "DODATUMA"), "@d6");
        AddTab({"&1) ARTIKAL", &AST.PO_ARTIKLU, false, LocatorKind::Incremental, &AST.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &AST.PO_NAZIVU, false, LocatorKind::Incremental, &AST.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &AST.PO_BARCODE, false, LocatorKind::Incremental, &AST.BARCODE, "@s13"});
        AddColumn("ARTIKAL", AST.ARTIKAL, "@s7");
        AddColumn("BARCODE", AST.BARCODE, "@s13");
        AddColumn("NAZIV", AST.NAZIV, "@s30");
        AddColumn("PDV%", PTA.STOPA, "@n6.2", 'R');
        AddColumn("JM", AST.JEDMERE, "@s3");
        AddColumn("CENA", AST.CENAVELIKO, "@n15.2", 'R');
        AddColumn("ULAZ", AST.ULAZ, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", AST.IZLAZ, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("STANJE", AST.STANJER, "@n-15.2", 'R', "K O L I Č I N A");
        AddColumn("DUGUJE", AST.DUGUJE, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("POTRAZUJE", AST.POTRAZUJE, "@n-17.2", 'R', "V R E D N O S T");
        AddColumn("SALDO", AST.SALDOR, "@n-15.2", 'R', "V R E D N O S T");
        for (auto& c : C(ListId()).columns) c.colored = true;
        AddString(Binding::of(AST.PROIZVODJAC), "@s30");
        AddString(Binding::of(AST.KAT1), "@s30");
        AddString(Binding::of(AST.KAT2), "@s30");
        AddString(Binding::of(AST.KAT3), "@s30");
        AddTotal(AST.DUGUJE, UKDUG);
        AddTotal(AST.POTRAZUJE, UKPOT);
        AddString(Binding::of(UKDUG, "UKDUG"), "@n-15.2");
        AddString(Binding::of(UKPOT, "UKPOT"), "@n-15.2");
        AddString(Binding::of(UKSTANJE, "UKSTANJE"), "@n-15.2");
        AddQueryButton("&UPIT", query_);
        AddAction("&POPISNA LISTA", 0, [this] { Call(IspisListeROB1, NoRequest, true); }, false);
        AddAction("POPISNA &LISTA (sa količinama)", 0, [this] { Call(IspisListeROB2, NoRequest, true); }, false);
        UseListFormats("goodsrow");
    }
    void FormatRow(ListRow& row) override {
        if (AST.STANJER < 0) row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
    }
    void TakeTotals() override { UKSTANJE = UKDUG - UKPOT; }

    double UKDUG = 0, UKPOT = 0, UKSTANJE = 0;

private:
    long oddatuma_ = ODDATUMA.get(), dodatuma_ = DODATUMA.get();
    QueryList query_;
};

}  // namespace

void PopisneListeROB() {
    dh::partnerbook::Exported("IzborPeriodaMagStanje")();
    if (GLOBALRESPONSE != RequestCompleted) return;
    const std::string mag = dh::rt::trim(dh::goodsrow::MAGACIN.get());
    dh::goodsrow::StockWorkTable table("PopisneListeROB", "tmprob_pop");
    dh::db::OpenTables open(ACCESS_PTARIFE, ACCESS_KATARTIK);
    open.MakeUsable();
    table.Run(CountStockSteps(table.Name(), mag));
    CountStockList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, PopisneListeROB);
