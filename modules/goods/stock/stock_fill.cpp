// The standard stock fill and its work table. See stock_fill.h.
#include "modules/goods/stock/stock_fill.h"

#include <cstdio>

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_status.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"

namespace dh::goodsrow {

namespace {

// The 30 columns every stock work table starts its row with, in order.
constexpr const char* kColumns =
    "BARCODE,ARTIKAL,NAZIV,JEDMERE,TARIFA,CENAVELIKO,CENAMALO,ULAZ,IZLAZ,STANJER,DUGUJE,POTRAZUJE,SALDOR,"
    "DATUMZP,NIVEL,SIFRAMAG,KAT1,KAT2,KAT3,SHKAT,POREKLO,PROIZVODJAC,OPISART,STATUS,AKCIJA,HIT,NOVO,ARHIVA,"
    "PRIKAZI,NOVART";

// A threshold written as SQL text.
std::string number(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4g", v);
    return b;
}

// The delete of '%' codes and "AVANS" names.
std::string exclusions(const std::string& t) {
    return "DELETE FROM " + t + " WHERE SUBSTR(ARTIKAL,1,1)='%' OR CHARINDEX('AVANS',NAZIV)<>0";
}

}  // namespace

std::vector<FillStep> StockFillSteps(const StockFill& f) {
    const std::string& t = f.table;
    std::vector<FillStep> steps;

    // #A: the sums of the period per warehouse and article.
    std::string cols = kColumns, select, from = " FROM RMPROMET AS R", group = " GROUP BY R.ARTIKAL,R.SIFRAMAG";
    std::string where = " WHERE R.DATUM>=" + std::to_string(f.from) + " AND R.DATUM<=" + std::to_string(f.to);
    dh::db::Params params;
    if (!f.warehouse.empty()) {
        where += " AND R.SIFRAMAG=?";
        params.push_back(f.warehouse);
    }
    if (!f.condition.empty()) {
        where += " AND (" + f.condition + ")";
        params.insert(params.end(), f.conditionParams.begin(), f.conditionParams.end());
    }
    std::string name = "''";
    if (f.nameInInsert) {
        from += " JOIN ARTIKLI AS ART ON ART.SIFRAMAG=R.SIFRAMAG AND ART.ARTIKAL=R.ARTIKAL";
        where += " AND SUBSTR(R.ARTIKAL,1,1)<>'%' AND CHARINDEX('AVANS',ART.NAZIV)=0";
        group += ",ART.NAZIV";
        name = "ART.NAZIV";
    }
    select = "SELECT '',R.ARTIKAL," + name +
             ",'','',0E2,0E2,SUM(R.ULAZ),SUM(R.IZLAZ),SUM(R.ULAZ-R.IZLAZ),SUM(R.DUGUJE),SUM(R.POTRAZUJE),"
             "SUM(R.DUGUJE-R.POTRAZUJE)," +
             std::string(f.lastMovementDate ? "MAX(R.DATUM)" : "0") + ",0,R.SIFRAMAG,'','','','','','','',0,0,0,0,0,0,0";
    for (const auto& [column, expression] : f.groupColumns) {
        cols += "," + column;
        select += "," + expression;
        group += "," + expression;
    }
    steps.push_back({" #A ", "INSERT INTO " + t + " (" + cols + ") " + select + from + where + group +
                                 (f.having.empty() ? "" : " HAVING " + f.having),
                     params});

    // #B: the article's data from its row of the same warehouse.
    steps.push_back({" #B ", dh::db::updateFromSql(t, "AST",
                                                   "NAZIV=ART.NAZIV,JEDMERE=ART.JEDMERE,BARCODE=ART.BARCODE,"
                                                   "TARIFA=ART.TARIFA,CENAVELIKO=ART.CENAVELIKO,CENAMALO=ART." +
                                                       std::string(f.ownRetailPrice ? "CENAMALO" : "NABCENA") +
                                                       ",SHKAT=ART.SHKAT,POREKLO=ART.POREKLO,"
                                                       "PROIZVODJAC=ART.PROIZVODJAC,OPISART=ART.OPISART",
                                                   "ARTIKLI AS ART",
                                                   "ART.SIFRAMAG=AST.SIFRAMAG AND ART.ARTIKAL=AST.ARTIKAL"),
                     {}});
    if (!f.nameInInsert) steps.push_back({" #BB1 ", exclusions(t), {}});

    // #BB: the display flags of the catalogue row. Rows whose catalogue
    // flags are all 0 keep the zeros of #A and are not written again; the
    // work table leads the statement (each row looks up its catalogue row
    // by key), whatever the engine knows of the two tables.
    if (f.catalogueFlags) {
        const std::string catalogue = " FROM ARTIKLI AS C WHERE C.SIFRAMAG='099' AND C.ARTIKAL=" + t + ".ARTIKAL";
        steps.push_back({" #BB ",
                         "UPDATE " + t +
                             " SET (STATUS,AKCIJA,HIT,NOVO,ARHIVA,PRIKAZI,NOVART)=(SELECT C.STATUS,C.AKCIJA,C.HIT,"
                             "C.NOVO,C.ARHIVA,C.PRIKAZI,C.NOVART" + catalogue + ") WHERE EXISTS (SELECT 1" + catalogue +
                             " AND (C.STATUS<>0 OR C.AKCIJA<>0 OR C.HIT<>0 OR C.NOVO<>0 OR C.ARHIVA<>0 OR C.PRIKAZI<>0"
                             " OR C.NOVART<>0))",
                         {}});
    }

    // #C: the levelling mark.
    steps.push_back({" #C ",
                     "UPDATE " + t + " SET NIVEL=1 WHERE ABS(ROUND(STANJER*CENAVELIKO-SALDOR,2))>=" +
                         number(f.levelThreshold),
                     {}});

    // #C1: the warehouse's articles without lines, with zero sums, their own
    // retail price and flags; then the exclusions again.
    if (f.withoutMovement) {
        steps.push_back(
            {" #C1 ",
             "INSERT INTO " + t + " (" + kColumns +
                 ") SELECT S.BARCODE,S.ARTIKAL,S.NAZIV,S.JEDMERE,S.TARIFA,S.CENAVELIKO,S.CENAMALO,0,0,0,0,0,0,0,0,"
                 "S.SIFRAMAG,'','','',S.SHKAT,S.POREKLO,S.PROIZVODJAC,S.OPISART,S.STATUS,S.AKCIJA,S.HIT,S.NOVO,"
                 "S.ARHIVA,S.PRIKAZI,S.NOVART FROM ARTIKLI AS S WHERE S.SIFRAMAG=? AND NOT EXISTS (SELECT 1 FROM " +
                 t + " AS T WHERE T.SIFRAMAG=S.SIFRAMAG AND T.ARTIKAL=S.ARTIKAL)",
             {f.warehouse},
             true});
        steps.push_back({" #BB11 ", exclusions(t), {}});
    }

    // #D: nothing issued, and the article row says DECCENA 11.
    if (f.noIssueMark)
        steps.push_back({" #D ",
                         dh::db::updateFromSql(t, "AST", "DATUMZP=1", "ARTIKLI AS A",
                                               "A.SIFRAMAG=AST.SIFRAMAG AND A.ARTIKAL=AST.ARTIKAL AND "
                                               "ABS(ROUND(AST.IZLAZ,2))=0 AND A.DECCENA=11"),
                         {}});

    // Categories.
    steps.push_back({f.categoryTag,
                     dh::db::updateFromSql(t, "AST", "KAT1=K.KAT1,KAT2=K.KAT2,KAT3=K.KAT3", "KATARTIK AS K",
                                           "AST.SHKAT=K.SHKAT"),
                     {}});
    return steps;
}

std::string FillStepMessage(const FillStep& step, const dh::db::FileError& e) {
    if (step.codeLast) return dh::rt::clip(e.driverMessage) + step.tag + e.driverCode;
    return dh::rt::clip(e.text) + step.tag + dh::rt::clip(e.driverMessage);
}

int RunFillSteps(dh::db::FileManager& fm, const std::vector<FillStep>& steps, const std::function<void(int)>& after) {
    int failed = 0, n = 0;
    for (const FillStep& st : steps) {
        if (fm.Sql(st.sql, st.params) != 0) {
            ++failed;
            dh::ui::Refuse(FillStepMessage(st, fm.LastError()));
        }
        if (after) after(++n);
    }
    return failed;
}

// ---- the work table ----

struct StockWorkTable::Open {
    explicit Open(dh::db::AccessRefBase& access) : tables(RELATE_ARTIKLI, access, ACCESS_MAGACINI, ACCESS_RMPROMET) {
        tables.MakeUsable();
    }
    dh::db::OpenTables tables;
};

StockWorkTable::StockWorkTable(std::string procedure, std::string_view purpose)
    : StockWorkTable(std::move(procedure), purpose, ASTANJA_DAT, ACCESS_ASTANJA) {}

StockWorkTable::StockWorkTable(std::string procedure, std::string_view purpose, dh::rt::FixedTextGlobal& nameGlobal,
                               dh::db::AccessRefBase& access)
    : access_(access) {
    progress_ = std::make_unique<dh::ui::ProgressWindow>(std::move(procedure), "Obrada u toku...");
    Library().Use(*progress_);
    progress_->Open();
    progress_->Step(0, "Open Files...");
    nameGlobal = dh::datalib::WorkTableName(purpose);
    name_ = dh::db::sqlTableName(nameGlobal.clip());
    access_->TryCreateTable();
    open_ = std::make_unique<Open>(access_);
    progress_->Step(0, "Obrada u toku...");
}

StockWorkTable::~StockWorkTable() {
    shutProgress();
    open_.reset();
    access_->RemoveTable();
}

void StockWorkTable::shutProgress() {
    if (!progress_) return;
    progress_->Shut();
    progress_.reset();
}

void StockWorkTable::Fill(StockFill fill) {
    fill.table = name_;
    Run(StockFillSteps(fill));
}

void StockWorkTable::Run(const std::vector<FillStep>& steps) {
    if (progress_) {
        const int total = static_cast<int>(steps.size());
        RunFillSteps(*access_, steps, [&](int n) { progress_->Step(n * 100 / (total ? total : 1), "Obrada u toku..."); });
    } else {
        RunFillSteps(*access_, steps);
    }
    shutProgress();
}

}  // namespace dh::goodsrow
