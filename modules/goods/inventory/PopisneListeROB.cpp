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

// Fills the work table (named in ASTANJA_DAT) for warehouse `mag` and the
// period ODDATUMA..DODATUMA.
void FillCountStock(const std::string& mag, ProgressWindow& progress) {
    const std::string t = dh::db::sqlTableName(ASTANJA_DAT.get());
    const std::string od = std::to_string(ODDATUMA.get()), doo = std::to_string(DODATUMA.get());
    const std::string flags = "STATUS, AKCIJA, HIT, NOVO, ARHIVA, PRIKAZI, NOVART";
    const std::string skipped = "DELETE FROM " + t + " WHERE SUBSTR(ARTIKAL, 1, 1) = '%' OR CHARINDEX('AVANS', NAZIV) > 0";
    // One column of the warehouse's (or the catalogue's) row of the same code.
    auto fromArticle = [&](const std::string& column, const std::string& warehouse) {
        return "(SELECT A." + column + " FROM ARTIKLI A WHERE A.SIFRAMAG = " + warehouse + " AND A.ARTIKAL = " + t +
               ".ARTIKAL)";
    };
    std::string data, catalogue;
    for (const char* c : {"NAZIV", "JEDMERE", "BARCODE", "TARIFA", "CENAVELIKO", "CENAMALO", "SHKAT", "POREKLO",
                          "PROIZVODJAC", "OPISART"})
        data += std::string(data.empty() ? "" : ", ") + c + " = " + fromArticle(c, t + ".SIFRAMAG");
    for (const char* c : {"STATUS", "AKCIJA", "HIT", "NOVO", "ARHIVA", "PRIKAZI", "NOVART"})
        catalogue += std::string(catalogue.empty() ? "" : ", ") + c + " = " + fromArticle(c, "'099'");
    const std::string exists = " WHERE EXISTS (SELECT 1 FROM ARTIKLI A WHERE A.SIFRAMAG = ";
    struct Statement {
        const char* tag;
        std::string sql;
        dh::db::Params params;
    };
    std::vector<Statement> statements = {
        {" #A ",
         "INSERT INTO " + t +
             " (BARCODE, ARTIKAL, NAZIV, JEDMERE, TARIFA, CENAVELIKO, CENAMALO, ULAZ, IZLAZ, STANJER, DUGUJE, "
             "POTRAZUJE, SALDOR, DATUMZP, NIVEL, SIFRAMAG, KAT1, KAT2, KAT3, SHKAT, POREKLO, PROIZVODJAC, OPISART, " +
             flags +
             ") SELECT '', R.ARTIKAL, '', '', '', 0, 0, SUM(R.ULAZ), SUM(R.IZLAZ), SUM(R.ULAZ - R.IZLAZ), "
             "SUM(R.DUGUJE), SUM(R.POTRAZUJE), SUM(R.DUGUJE - R.POTRAZUJE), MAX(R.DATUM), 0, R.SIFRAMAG, '', '', '', "
             "'', '', '', '', 0, 0, 0, 0, 0, 0, 0 FROM RMPROMET R WHERE R.SIFRAMAG = ? AND R.DATUM >= " +
             od + " AND R.DATUM <= " + doo + " GROUP BY R.ARTIKAL, R.SIFRAMAG",
         {mag}},
        {" #B ", "UPDATE " + t + " SET " + data + exists + t + ".SIFRAMAG AND A.ARTIKAL = " + t + ".ARTIKAL)", {}},
        {" #BB1 ", skipped, {}},
        {" #BB ", "UPDATE " + t + " SET " + catalogue + exists + "'099' AND A.ARTIKAL = " + t + ".ARTIKAL)", {}},
    };
    if (dh::goodsrow::ZBIRNA_N.get() != 0) {
        statements.push_back(
            {" #C1 ",
             "INSERT INTO " + t +
                 " (BARCODE, ARTIKAL, NAZIV, JEDMERE, TARIFA, CENAVELIKO, CENAMALO, ULAZ, IZLAZ, STANJER, DUGUJE, "
                 "POTRAZUJE, SALDOR, DATUMZP, NIVEL, SIFRAMAG, KAT1, KAT2, KAT3, SHKAT, POREKLO, PROIZVODJAC, OPISART, " +
                 flags +
                 ") SELECT A.BARCODE, A.ARTIKAL, A.NAZIV, A.JEDMERE, A.TARIFA, A.CENAVELIKO, A.CENAMALO, 0, 0, 0, 0, 0, "
                 "0, 0, 0, ?, '', '', '', A.SHKAT, A.POREKLO, A.PROIZVODJAC, A.OPISART, A.STATUS, A.AKCIJA, A.HIT, "
                 "A.NOVO, A.ARHIVA, A.PRIKAZI, A.NOVART FROM ARTIKLI A WHERE A.SIFRAMAG = ? AND NOT EXISTS "
                 "(SELECT 1 FROM " +
                 t + " T WHERE T.SIFRAMAG = ? AND T.ARTIKAL = A.ARTIKAL)",
             {mag, mag, mag}});
        statements.push_back({" #BB11 ", skipped, {}});
    }
    statements.push_back({" #D ",
                          "UPDATE " + t +
                              " SET KAT1 = (SELECT K.KAT1 FROM KATARTIK K WHERE K.SHKAT = " + t +
                              ".SHKAT), KAT2 = (SELECT K.KAT2 FROM KATARTIK K WHERE K.SHKAT = " + t +
                              ".SHKAT), KAT3 = (SELECT K.KAT3 FROM KATARTIK K WHERE K.SHKAT = " + t +
                              ".SHKAT) WHERE EXISTS (SELECT 1 FROM KATARTIK K WHERE K.SHKAT = " + t + ".SHKAT)",
                          {}});
    const int32_t started = dh::rt::clock();
    int n = 1;
    for (const Statement& s : statements) {
        auto& fm = *ACCESS_ASTANJA;
        if (fm.Sql(s.sql, s.params) != 0) {
            const auto& e = fm.LastError();
            Refuse(e.text + s.tag + e.driverMessage);
        }
        progress.Step(100 * ++n / 8, "Obrada u toku... " +
                                         dh::rt::format(static_cast<long long>(dh::rt::clock() - started), "@t4"));
    }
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
    ProgressWindow progress("PopisneListeROB", "Executing query...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0, "Open Files...");
    ASTANJA_DAT = dh::datalib::WorkTableName("tmprob_pop");
    ACCESS_ASTANJA->TryCreateTable();
    {
        dh::db::OpenTables open(RELATE_ASTANJA, ACCESS_ARTIKLI, ACCESS_MAGACINI, ACCESS_RMPROMET, ACCESS_PTARIFE,
                                ACCESS_KATARTIK);
        open.MakeUsable();
        FillCountStock(mag, progress);
        progress.Shut();
        CountStockList w;
        dh::goodsrow::Library().Run(w);
    }
    ACCESS_ASTANJA->RemoveTable();
}

DH_EXPORT_PROCEDURE(goodsrow, PopisneListeROB);
