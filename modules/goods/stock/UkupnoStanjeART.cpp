// UkupnoStanjeART: how much of each article the company holds, over every
// warehouse and shop together, from every movement of the year. Four work
// tables are filled by SQL: the stock per warehouse (ASTANJAR), per shop
// (ASTANJAP, shops written as locations "1xx"), both (ASTANJAX) and the
// total per article (ASTANJA, under the catalogue "099" with its data and
// flags). The list shows the totals; from a row the user sees the article
// by location, prints the list or exports it. The tables are dropped when
// the list closes.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/categories.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/shop/article_cards.h"
#include "datalib/tables/shop/shop_articles.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/stock/shop_stock.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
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
using dh::goodsrow::RunFillSteps;
using dh::goodsrow::InsertSelectSql;

// Fills the four tables (their names in the name globals; created and
// open); `step` advances the progress window after each statement.
void Fill(const std::function<void(int)>& step) {
    const std::string a = dh::db::sqlTableName(ASTANJA_DAT.get());
    const std::string r = dh::db::sqlTableName(ASTANJAR_DAT.get());
    const std::string p = dh::db::sqlTableName(ASTANJAP_DAT.get());
    const std::string x = dh::db::sqlTableName(ASTANJAX_DAT.get());
    const auto advance = [&step](int) { step(0); };

    RunFillSteps(
        *ACCESS_ASTANJAR,
        {{" #A ", InsertSelectSql(r, ASTR, dh::goodsrow::LineSums("L.SIFRAMAG", "0"),
                                  "FROM RMPROMET L JOIN ARTIKLI A ON A.SIFRAMAG = L.SIFRAMAG AND A.ARTIKAL = L.ARTIKAL"
                                  " WHERE L.SIFRAMAG < '099' GROUP BY L.ARTIKAL, L.SIFRAMAG")},
         {" #B ", dh::db::updateFromSql(
                      r, "AST",
                      "NAZIV = ART.NAZIV, JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE, TARIFA = ART.TARIFA,"
                      " CENAVELIKO = ART.CENAVELIKO, CENAMALO = ART.CENAMALO, SHKAT = ART.SHKAT,"
                      " POREKLO = ART.POREKLO, PROIZVODJAC = ART.PROIZVODJAC, OPISART = ART.OPISART, NAZIVPM = M.NAZIV",
                      "ARTIKLI AS ART, MAGACINI AS M",
                      "ART.SIFRAMAG = AST.SIFRAMAG AND ART.ARTIKAL = AST.ARTIKAL AND M.SIFRA = AST.SIFRAMAG")},
         {" #BB ", "DELETE FROM " + r + " WHERE SUBSTR(ARTIKAL, 1, 1) = '%' OR CHARINDEX('AVANS', NAZIV) <> 0"},
         {" #C ", dh::goodsrow::CategoriesSql(r)}},
        advance);
    RunFillSteps(
        *ACCESS_ASTANJAP,
        {{" #B ", InsertSelectSql(p, ASTP, dh::goodsrow::LineSums("L.SIFRAPRO", "1"),
                                  "FROM PRARTPRO L JOIN ARTPROD A ON A.SIFRAPRO = L.SIFRAPRO AND A.SIFRAMAG = '099'"
                                  " AND A.ARTIKAL = L.ARTIKAL GROUP BY L.ARTIKAL, L.SIFRAPRO")},
         {" #E ", dh::db::updateFromSql(p, "AST",
                                        "NAZIV = ART.NAZIV, JEDMERE = ART.JEDMERE, BARCODE = ART.BARCODE,"
                                        " TARIFA = ART.TARIFA, CENAMALO = ART.CENAMALO, SHKAT = ART.SHKAT,"
                                        " POREKLO = ART.POREKLO, PROIZVODJAC = ART.PROIZVODJAC, NAZIVPM = M.NAZIV",
                                        "ARTPROD AS ART, PRODAV AS M",
                                        "M.SIFRA = AST.SIFRAMAG AND ART.SIFRAPRO = AST.SIFRAMAG"
                                        " AND ART.SIFRAMAG = '099' AND ART.ARTIKAL = AST.ARTIKAL")},
         {" #EE ", "DELETE FROM " + p +
                       " WHERE SUBSTR(ARTIKAL, 1, 1) = '%' OR CHARINDEX('AVANS', NAZIV) <> 0"
                       " OR CHARINDEX('_', NAZIV) <> 0"},
         {" #F ", dh::goodsrow::CategoriesSql(p)}},
        advance);
    // Every shop row becomes its location; sent without a check.
    ACCESS_ASTANJAP->Sql("UPDATE " + p + " SET SIFRAMAG = " + dh::goodsrow::LocationCodeSql("SIFRAMAG") +
                         " WHERE NIVEL = 1");
    std::string columns;
    for (const dh::db::Field* f : ASTX.fields()) columns += (columns.empty() ? "" : ", ") + f->column();
    RunFillSteps(*ACCESS_ASTANJAX,
                 {{" #G ", "INSERT INTO " + x + " (" + columns + ") SELECT " + columns + " FROM " + p +
                               " UNION SELECT " + columns + " FROM " + r}},
                 advance);
    RunFillSteps(
        *ACCESS_ASTANJA,
        {{" #K ", InsertSelectSql(a, AST, dh::goodsrow::LineSums("'099'", "0", "DATUMZP"),
                                  "FROM " + x + " L GROUP BY L.ARTIKAL")},
         {" #L ", dh::db::updateFromSql(a, "AST",
                                        "JEDMERE = ART.JEDMERE, NAZIV = ART.NAZIV, BARCODE = ART.BARCODE,"
                                        " TARIFA = ART.TARIFA, CENAVELIKO = ART.CENAVELIKO, CENAMALO = ART.CENAMALO,"
                                        " SHKAT = ART.SHKAT, POREKLO = ART.POREKLO, PROIZVODJAC = ART.PROIZVODJAC,"
                                        " OPISART = ART.OPISART",
                                        "ARTIKLI AS ART", "ART.SIFRAMAG = AST.SIFRAMAG AND ART.ARTIKAL = AST.ARTIKAL")},
         {" #LL ", dh::db::updateFromSql(a, "AST",
                                         "STATUS = ART.STATUS, AKCIJA = ART.AKCIJA, HIT = ART.HIT, NOVO = ART.NOVO,"
                                         " ARHIVA = ART.ARHIVA, PRIKAZI = ART.PRIKAZI, NOVART = ART.NOVART,"
                                         " CENAMALO = ART.CENAMALO",
                                         "ARTIKLI AS ART", "ART.SIFRAMAG = '099' AND ART.ARTIKAL = AST.ARTIKAL")},
         {" #M ", dh::goodsrow::CategoriesSql(a)}},
        advance);
}

class TotalStockList : public dh::goodsrow::ReadOnlyStockList {
public:
    TotalStockList() : ReadOnlyStockList("UkupnoStanjeART", "STANJA ARTIKALA (ukupno za sve magacine i prodavnice)", AST) {
        View().addRange(AST.SIFRAMAG, std::string("099"));
        AddTab({"&1) ARTIKAL", &AST.PO_ARTIKLU, false, dh::ui::LocatorKind::Incremental, &AST.ARTIKAL, "@s7"});
        AddTab({"&2) NAZIV", &AST.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &AST.NAZIV, "@s30"});
        AddTab({"&3) BARCODE", &AST.PO_BARCODE, false, dh::ui::LocatorKind::Incremental, &AST.BARCODE, "@s13"});
        AddColumn("ARTIKAL", AST.ARTIKAL, "@s7");
        AddColumn("BARCODE", AST.BARCODE, "@s13");
        AddColumn("NAZIV", AST.NAZIV, "@s30");
        AddColumn("JM", AST.JEDMERE, "@s3");
        AddColumn("CENA sa PDVom", AST.CENAMALO, "@n15.2", 'R');
        AddColumn("STANJE", AST.STANJER, "@n-15.2", 'R');
        AddPrompt("PROIZVOĐAČ:");
        AddString(dh::ui::Binding::of(AST.PROIZVODJAC), "@s30");
        AddPrompt("POREKLO:");
        AddString(dh::ui::Binding::of(AST.POREKLO), "@s30");
        AddPrompt("KAT1:");
        AddString(dh::ui::Binding::of(AST.KAT1), "@s30");
        AddPrompt("KAT2:");
        AddString(dh::ui::Binding::of(AST.KAT2), "@s30");
        AddPrompt("KAT3:");
        AddString(dh::ui::Binding::of(AST.KAT3), "@s30");
        AddAction("VIDI &STANJA", 0, [this] { Call(StanjaARTpoPM); });
        AddAction("STANJA &PRODAVNICE", 0, [this] { Call(StanjaARTpoP); });
        AddAction("STANJA &MAGACINI", 0, [this] { Call(StanjaARTpoM); });
        AddAction("&ISPIS", 0, [this] { Call(IspisUkupnoStanjeART, dh::ui::ProcessRecord, true); }, false, false);
        AddAction("EKSPORT >>> .txt", 0, [this] { Call(dh::partnerbook::Exported("ExportASTANJAROB"), 0, true); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("UkupnoStanjeART");
    }

    // Negative stock: red text and a red selection bar.
    void FormatRow(dh::ui::ListRow& row) override {
        dh::goodsrow::MarkNegative(row, AST.STANJER.toDouble());
    }

private:
    dh::ui::QueryList query_{"BrowseArtikliROB",
                             {{"ARTIKAL", "UPPER(AST:ARTIKAL)", "@s7"},
                              {"NAZIV", "UPPER(AST:NAZIV)", "@s30"},
                              {"TARIFA", "UPPER(AST:TARIFA)", "@N03"},
                              {"ULAZ", "AST:ULAZ", "@n-12.2"},
                              {"IZLAZ", "AST:IZLAZ", "@n-12.2"},
                              {"STANJE", "AST:STANJER", "@n-15.2"},
                              {"KAT1", "UPPER(AST:KAT1)", "@s30"},
                              {"KAT2", "UPPER(AST:KAT2)", "@s30"},
                              {"KAT3", "UPPER(AST:KAT3)", "@s30"},
                              {"SIFRA KATEGORIJE", "UPPER(AST:SHKAT)", "@s12"},
                              {"POREKLO", "UPPER(AST:POREKLO)", "@s30"},
                              {"BRAND", "UPPER(AST:PROIZVODJAC)", "@s30"},
                              {"STATUS", "AST:STATUS", "@n3"},
                              {"AKCIJA", "AST:AKCIJA", "@n3"},
                              {"HIT", "AST:HIT", "@n3"},
                              {"NOVO", "AST:NOVO", "@n3"},
                              {"ARHIVA", "AST:ARHIVA", "@n3"},
                              {"PRIKAZI", "AST:PRIKAZI", "@n3"},
                              {"NOVI ARTIKAL", "AST:NOVART", "@n3"},
                              {"CENA", "AST:CENAMALO", "@n-12.2"}},
                             &dh::goodsrow::Library().Ini()};
};

}  // namespace

void UkupnoStanjeART() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    dh::ui::ProgressWindow progress("UkupnoStanjeARTProgress", "Open Files...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    constexpr int kSteps = 4 + 13;
    int done = 0;
    const auto advance = [&](const std::string& text) { progress.Step(++done * 100 / kSteps, text); };
    ASTANJA_DAT = dh::datalib::WorkTableName("tmpa_sta");
    advance("Open Files...");
    ACCESS_ASTANJA->TryCreateTable();
    ASTANJAP_DAT = dh::datalib::WorkTableName("tmpp_sta");
    advance("Open Files...");
    ACCESS_ASTANJAP->TryCreateTable();
    ASTANJAR_DAT = dh::datalib::WorkTableName("tmpr_sta");
    advance("Open Files...");
    ACCESS_ASTANJAR->TryCreateTable();
    ASTANJAX_DAT = dh::datalib::WorkTableName("tmpx_sta");
    advance("Open Files...");
    ACCESS_ASTANJAX->TryCreateTable();
    {
        dh::db::OpenTables open(ACCESS_ASTANJA, ACCESS_ASTANJAP, ACCESS_ASTANJAR, ACCESS_ASTANJAX, ACCESS_STAART,
                                RELATE_ARTIKLI, ACCESS_MAGACINI, ACCESS_RMPROMET, ACCESS_PRARTPRO, ACCESS_ARTPROD,
                                ACCESS_PRODAV, ACCESS_KATARTIK);
        open.MakeUsable();
        Fill([&](int) { advance("Obrada u toku..."); });
        progress.Shut();
        TotalStockList w;
        dh::goodsrow::Library().Run(w);
    }
    ACCESS_ASTANJA->RemoveTable();
    ACCESS_ASTANJAP->RemoveTable();
    ACCESS_ASTANJAR->RemoveTable();
    ACCESS_ASTANJAX->RemoveTable();
}

DH_EXPORT_PROCEDURE(goodsrow, UkupnoStanjeART);
