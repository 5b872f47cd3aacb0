// StanjaSvihROB: the stock of every article in every warehouse and shop for
// a period, one row per location and article. Warehouse rows are summed from
// the movement journal (warehouses below "099"), shop rows from the shop
// article cards under location "1" and the shop code's last two digits;
// names and prices come from the warehouse's article row or from the shop's
// catalogue row; advances and codes beginning with "%" are left out. The
// list shows the rows with their totals, prints them, exports them and opens
// the card of a row; its work table goes when it closes.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/stock_fill.h"
#include "modules/goods/stock/stock_locations.h"
#include "modules/goods/stock/stock_views.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using dh::goodsrow::FillStep;
using dh::goodsrow::InsertSelectSql;

// The sums of the period's lines (alias L) grouped by `location`.
std::string PeriodSums(const std::string& table, const char* lines, const std::string& location) {
    return InsertSelectSql(table, AST, dh::goodsrow::LineSums(location),
                           std::string("FROM ") + lines + " L WHERE L.DATUM >= ? AND L.DATUM <= ?" +
                               (std::string(lines) == "RMPROMET" ? " AND L.SIFRAMAG < '099'" : "") +
                               " GROUP BY L.ARTIKAL, " + location);
}

// The statements of the fill of the work table named by ASTANJA_DAT.
std::vector<FillStep> FillSteps() {
    const std::string a = dh::db::sqlTableName(ASTANJA_DAT.get());
    const dh::db::Params period = {int64_t{ODDATUMA.get()}, int64_t{DODATUMA.get()}};
    return {
        {" #A ", PeriodSums(a, "RMPROMET", "L.SIFRAMAG"), period},
        {" #D ", PeriodSums(a, "PRARTPRO", dh::goodsrow::LocationCodeSql("L.SIFRAPRO")), period},
        {" #B ", dh::db::updateFromSql(a, "AST",
                                       "NAZIV = ART.NAZIV, JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE,"
                                       " TARIFA = ART.TARIFA, SHKAT = ART.SHKAT, POREKLO = ART.POREKLO,"
                                       " PROIZVODJAC = ART.PROIZVODJAC, CENAVELIKO = ART.CENAVELIKO,"
                                       " CENAMALO = ART.CENAMALO, OPISART = ART.OPISART",
                                       "ARTIKLI AS ART",
                                       "ART.SIFRAMAG = AST.SIFRAMAG AND ART.ARTIKAL = AST.ARTIKAL"
                                       " AND AST.SIFRAMAG LIKE '0%'")},
        {" #E ", dh::db::updateFromSql(a, "AST",
                                       "NAZIV = ARTP.NAZIV, JEDMERE = ARTP.JEDMERE, BARCODE = ARTP.BARCODE,"
                                       " TARIFA = ARTP.TARIFA, SHKAT = ARTP.SHKAT, POREKLO = ARTP.POREKLO,"
                                       " PROIZVODJAC = ARTP.PROIZVODJAC, CENAVELIKO = ARTP.CENAMALO,"
                                       " CENAMALO = ARTP.CENAMALO",
                                       "ARTPROD AS ARTP",
                                       "ARTP.SIFRAMAG = '099' AND ARTP.ARTIKAL = AST.ARTIKAL AND ARTP.SIFRAPRO = " +
                                           dh::goodsrow::CodeOfLocationSql("AST.SIFRAMAG") +
                                           " AND AST.SIFRAMAG LIKE '1%'")},
        {" #BB1 ", "DELETE FROM " + a + " WHERE SUBSTR(ARTIKAL, 1, 1) = '%' OR CHARINDEX('AVANS', NAZIV) <> 0"},
        {" #F ", dh::goodsrow::CategoriesSql(a)},
    };
}

class AllLocationsList : public dh::goodsrow::ReadOnlyStockList {
public:
    AllLocationsList() : ReadOnlyStockList("StanjaSvihROB", "STANJA ARTIKALA SVI MAGACINI I PRODAVNICE ZA IZABRANI PERIOD", AST) {
        Join(PTA, {{&PTA.TARIFA, &AST.TARIFA}});
        View().setSqlFilter("A.SIFRAMAG <> '099'");
        AddTab({"&1) ARTIKAL", &AST.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &AST.SIFRAMAG, "@s3"});
        AddTab({"&2) NAZIV", &AST.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &AST.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &AST.PO_BARCODE, false, dh::ui::LocatorKind::Incremental, &AST.BARCODE, "@s13"});
        AddColumn("MAG.", AST.SIFRAMAG, "@s3");
        AddColumn("ARTIKAL", AST.ARTIKAL, "@s7");
        AddColumn("BARCODE", AST.BARCODE, "@s13");
        AddColumn("NAZIV", AST.NAZIV, "@s30");
        AddColumn("JM", AST.JEDMERE, "@s3");
        AddColumn("CENA", AST.CENAVELIKO, "@n12.2", 'R');
        AddColumn("ULAZ", AST.ULAZ, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("IZLAZ", AST.IZLAZ, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("STANJE", AST.STANJER, "@n-12.2", 'R', "K O L I Č I N A");
        AddColumn("DUGUJE", AST.DUGUJE, "@n-15.2", 'R', "V R E D N O S T");
        AddColumn("POTRAZUJE", AST.POTRAZUJE, "@n-15.2", 'R', "V R E D N O S T");
        AddColumn("SALDOR", AST.SALDOR, "@n-15.2", 'R', "V R E D N O S T");
        AddTotal(AST.ULAZ, ukulaz_);
        AddTotal(AST.STANJER, ukstkol_);
        AddTotal(AST.IZLAZ, ukizlaz_);
        AddTotal(AST.DUGUJE, ukdug_);
        AddTotal(AST.POTRAZUJE, ukpot_);
        AddPrompt("Poslednja ulazna cena:");
        AddString(dh::ui::Binding::of(AST.CENAMALO), "@n15.2b");
        AddString(dh::ui::Binding::of(AST.PROIZVODJAC), "@s30");
        AddString(dh::ui::Binding::of(AST.KAT1), "@s30");
        AddString(dh::ui::Binding::of(AST.KAT2), "@s30");
        AddString(dh::ui::Binding::of(AST.KAT3), "@s30");
        AddPrompt("Od");
        AddString(dh::goodsrow::BindGlobal(ODDATUMA), "@d6.");
        AddPrompt("do");
        AddString(dh::goodsrow::BindGlobal(DODATUMA), "@d6.");
        for (auto [prompt, value, name] : {std::tuple{"ULAZ:", &ukulaz_, "UKULAZ"}, {"IZLAZ:", &ukizlaz_, "UKIZLAZ"},
                                           {"STANJE:", &ukstkol_, "UKSTKOL"}, {"DUGUJE:", &ukdug_, "UKDUG"},
                                           {"POTRAZUJE:", &ukpot_, "UKPOT"}, {"SALDO:", &ukstanje_, "UKSTANJE"}}) {
            AddPrompt(prompt);
            AddString(dh::ui::Binding::of(*value, name), "@n-15.2");
        }
        AddAction("&ISPIS", 0, [this] { Call(IspisStanjaSvihROB, dh::ui::ProcessRecord, true); }, false, false);
        AddAction("VIDI &KARTICU", 0, [this] { Call(IZBERIMAGPRO); });
        AddQueryButton("&UPIT", query_);
        AddAction("&EKSPORT >>> .txt", 0, [this] { Call(dh::partnerbook::Exported("ExportASTANJAROB"), 0, true); });
        UseListFormats("StanjaSvihROB");
    }

    void TakeTotals() override { ukstanje_ = ukdug_ - ukpot_; }

    // Negative stock: red text and a red selection bar.
    void FormatRow(dh::ui::ListRow& row) override {
        dh::goodsrow::MarkNegative(row, AST.STANJER.toDouble());
    }

private:
    double ukulaz_ = 0, ukstkol_ = 0, ukizlaz_ = 0, ukdug_ = 0, ukpot_ = 0, ukstanje_ = 0;
    dh::ui::QueryList query_{"BrowseArtikliROB",
                             {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},
                              {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
                              {"TARIFA", "UPPER(AST:TARIFA)", "@N03"},
                              {"ULAZ", "AST:ULAZ", "@n-12.2"},
                              {"IZLAZ", "AST:IZLAZ", "@n-12.2"},
                              {"STANJE", "AST:STANJER", "@n-15.2"},
                              {"DUGUJE", "AST:DUGUJE", "@n-15.2"},
                              {"POTRAZUJE", "AST:POTRAZUJE", "@n-15.2"},
                              {"SALDO", "AST:SALDOR", "@n-15.2"},
                              {"ZADNJA PROMENA", "AST:DATUMZP", "@d6."},
                              {"KAT1", "UPPER(AST:KAT1)", "@s30"},
                              {"KAT2", "UPPER(AST:KAT2)", "@s30"},
                              {"KAT3", "UPPER(AST:KAT3)", "@s30"},
                              {"SIFRA KATEGORIJE", "UPPER(AST:SHKAT)", "@s12"},
                              {"POREKLO", "UPPER(AST:POREKLO)", "@s30"},
                              {"BRAND", "UPPER(AST:PROIZVODJAC)", "@s30"},
                              {"MAGACIN PRODAVNICA", "UPPER(AST:SIFRAMAG)", "@s3"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void StanjaSvihROB() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    if (dh::ui::CallProcedure(IzborPeriodaSvih) != dh::ui::RequestCompleted) return;
    // The shop tables the fill reads exist before it runs.
    dh::db::OpenTables shops(ACCESS_PRARTPRO, ACCESS_ARTPROD, ACCESS_PTARIFE, ACCESS_KATARTIK);
    shops.MakeUsable();
    dh::goodsrow::StockWorkTable table("StanjaSvihROB", "tmprob_ssvi");
    table.Run(FillSteps());
    AllLocationsList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, StanjaSvihROB);
