// The VAT return of the working period. See vat_return.h.
//
// Every sum runs on the server in one statement; the annex's totals go
// through SABERINIZ_POPDV and SABERI_POPDV, and the column collapse is one
// statement per rule (the rules of one row touch different columns, so
// their order does not matter).
#include "modules/vat/vat_return.h"

#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/tables/bank/statement_lines.h"
#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::taxbook {

namespace {

std::string Rek() { return dh::db::sqlTableName(dh::rt::clip(REKAOP_DAT.get())); }
std::string Annex() { return dh::db::sqlTableName(dh::rt::clip(POPDVX_DAT.get())); }
std::string SecondAnnex() { return dh::db::sqlTableName(dh::rt::clip(POPDVXS_DAT.get())); }

// The condition "dated in the working period" on a date column.
std::string InPeriod(const std::string& column) {
    return column + " >= " + std::to_string(ODDATUMA.get()) + " AND " + column + " <= " +
           std::to_string(DODATUMA.get());
}

// The five amounts the annex sums from the VAT records.
constexpr const char* kSummed[] = {"IZNOS", "OSNOVA1", "OSNOVA2", "PDV1", "PDV2"};

// Step 4: one row per return position with the sum of every amount mapped
// to it (the five partial sums kept whole, duplicates included).
void FillPositions() {
    const std::string from =
        " FROM PDVEVID AS P INNER JOIN TIPEVID AS T ON T.TIP = P.TIP WHERE " + InPeriod("P.DATUM") + " AND ";
    const std::pair<const char*, const char*> maps[] = {
        {"AOP_01", "OSNOVA1"}, {"AOP_O2", "OSNOVA2"}, {"AOP_PDV1", "PDV1"}, {"AOP_PDV2", "PDV2"}, {"AOP_IZNOS", "IZNOS"}};
    std::string parts;
    for (const auto& [aop, amount] : maps) {
        if (!parts.empty()) parts += " UNION ALL ";
        parts += std::string("SELECT T.") + aop + " AS AOP, SUM(P." + amount + ") AS AMOUNT" + from + "T." + aop +
                 " <> 0 GROUP BY T." + aop;
    }
    RunSql(*ACCESS_REKAOP,
           "INSERT INTO " + Rek() + " SELECT X.AOP, SUM(X.AMOUNT) FROM (" + parts + ") AS X GROUP BY X.AOP", {}, " P ");
}

// Adds a row to REKAOP; a position held already stays as it is.
void AddPosition(int16_t position, const dh::rt::Decimal& amount) {
    REK.clear();
    REK.AOP_01 = position;
    REK.IZNOS = amount.toDouble();
    ACCESS_REKAOP->TryInsert();
}

// Copies the POPDV template into a work table with every amount 0.
void CopyTemplate(const std::string& table, dh::db::FileManager& fm) {
    RunSql(fm, "INSERT INTO " + table + " SELECT REDBR, ID, NAZIV, 0, 0, 0, 0, 0, 0, 0 FROM POPDV", {}, " PO ");
}

// Sets the five amounts of the rows of `table` (except 66 and 67) to the
// sums over the period's VAT records whose record type names the row's ID in
// `typeColumn`, when `condition` holds for the record.
void SumByPosition(const std::string& table, dh::db::FileManager& fm, const char* typeColumn,
                   const std::string& condition, const char* tag) {
    std::string sums, set;
    for (const char* a : kSummed) {
        sums += std::string(", SUM(P.") + a + ") AS " + a;
        if (!set.empty()) set += ", ";
        set += std::string(a) + " = COALESCE(S." + a + ", 0)";
    }
    RunSql(fm,
           "UPDATE " + table + " AS X SET " + set + " FROM (SELECT T." + typeColumn + " AS ID" + sums +
               " FROM PDVEVID AS P INNER JOIN TIPEVID AS T ON T.TIP = P.TIP WHERE " + InPeriod("P.DATUM") + " AND " +
               condition + " GROUP BY T." + typeColumn + ") AS S WHERE S.ID = X.ID AND X.REDBR NOT IN (66, 67)",
           {}, tag);
}

// Step 8: adds to row `redbr` the amounts of the period's type-98 records
// that satisfy `test` ("> = 0" or "< 0"), each column on its own.
void AddTaxBaseChanges(int redbr, const char* test, const char* tag) {
    std::string set;
    for (const char* a : kSummed) {
        if (!set.empty()) set += ", ";
        set += std::string(a) + " = " + a + " + (SELECT COALESCE(SUM(CASE WHEN P." + a + " " + test + " THEN P." + a +
               " ELSE 0 END), 0) FROM PDVEVID AS P WHERE P.TIP = 98 AND " + InPeriod("P.DATUM") + ")";
    }
    RunSql(*ACCESS_POPDVX, "UPDATE " + Annex() + " SET " + set + " WHERE REDBR = " + std::to_string(redbr), {}, tag);
}

// Step 10: row 67, the farmers' VAT compensation paid.
void FarmersCompensation() {
    const std::string t = Annex();
    RunSql(*ACCESS_POPDVX,
           "UPDATE " + t +
               " SET IZNOS = (SELECT COALESCE(SUM(P.IZNOS - P.PDV1), 0) FROM PDVEVID AS P WHERE P.TIP = 99 AND " +
               InPeriod("P.DATUM") +
               " AND SUBSTR(P.DOKUMENT, 1, 2) = 'IZ' AND SUBSTR(P.OPIS, 1, 1) <> '#'), OSNOVA1 = 0, OSNOVA2 = 0, "
               "PDV1 = 0, PDV2 = 0, PRE1 = 0, PRE2 = 0 WHERE REDBR = 67",
           {}, " UP2 ");
    RunSql(*ACCESS_POPDVX,
           "UPDATE " + t + " SET IZNOS = IZNOS + (SELECT COALESCE(SUM(B.DUGUJE), 0) FROM BKPROMET AS B WHERE " +
               InPeriod("B.DATUM") +
               " AND SUBSTR(B.OPIS, 1, 1) = '$' AND B.DUGPOT = 'D' AND B.IDPDV <> 99) WHERE REDBR = 67",
           {}, " UP$ ");
    RunSql(*ACCESS_POPDVX,
           "UPDATE " + t +
               " SET IZNOS = IZNOS + (SELECT COALESCE(SUM(P.IZNOS), 0) FROM PDVEVID AS P INNER JOIN TIPEVID AS T ON "
               "T.TIP = P.TIP WHERE T.ID_POPDV = '7.2' AND " +
               InPeriod("P.DATUM") + ") WHERE REDBR = 67",
           {}, " UP72 ");
}

// Step 11: every annex row gets the amounts of the same row of POPDVXS.
void JoinSecondAssignment() {
    std::string set;
    for (const char* a : kSummed) {
        if (!set.empty()) set += ", ";
        set += std::string(a) + " = X." + a + " + S." + a;
    }
    RunSql(*ACCESS_POPDVX,
           "UPDATE " + Annex() + " AS X SET " + set + " FROM " + SecondAnnex() + " AS S WHERE S.REDBR = X.REDBR", {},
           " UP3 ");
}

// Step 13: the annex's totals, in their order.
void AnnexTotals() {
    SABERINIZ_POPDV(6, 2, 5);
    SABERINIZ_POPDV(14, 10, 13);
    SABERINIZ_POPDV(25, 18, 24);
    SABERINIZ_POPDV(27, 25, 26);
    SABERINIZ_POPDV(35, 29, 34);
    SABERINIZ_POPDV(37, 35, 36);
    SABERI_POPDV(47, 45, "+", 1, 1, 1, 1, 1);
    SABERI_POPDV(47, 46, "-", 1, 1, 1, 1, 1);
    for (int16_t row : {27, 37, 43, 48}) SABERI_POPDV(51, row, "+", 0, 1, 0, 1, 1);
    SABERI_POPDV(63, 58, "+", 1, 1, 1, 1, 1);
    SABERINIZ_POPDV(63, 60, 62);
    SABERI_POPDV(64, 63, "+", 1, 1, 1, 1, 1);
    SABERINIZ_POPDV(77, 72, 76);
    SABERINIZ_POPDV(79, 77, 78);
    SABERINIZ_POPDV(86, 81, 85);
    SABERINIZ_POPDV(92, 89, 91);
    SABERINIZ_POPDV(98, 94, 97);
    SABERI_POPDV(106, 79, "!", 1, 1, 1, 1, 1);
    SABERI_POPDV(107, 37, "!", 1, 1, 1, 1, 1);
    SABERINIZ_POPDV(110, 106, 109);
    SABERI_POPDV(111, 110, "+", 1, 1, 1, 1, 1);
}

// One rule of the column collapse: the rows it applies to and its SET list.
struct CollapseRule {
    const char* rows;  // an SQL condition on REDBR
    const char* set;
};

constexpr const char* kRestZero = "OSNOVA1 = 0, OSNOVA2 = 0, PDV1 = 0, PDV2 = 0";

// Step 14: what each row shows of its amounts.
void CollapseColumns() {
    const std::string rest = kRestZero;
    const std::vector<CollapseRule> rules = {
        {"REDBR <= 16", kRestZero},
        {"REDBR BETWEEN 17 AND 27", "IZNOS = 0"},
        {"REDBR BETWEEN 20 AND 21", "PDV1 = 0, PDV2 = 0"},
        {"REDBR = 27", "OSNOVA1 = 0, OSNOVA2 = 0"},
        {"REDBR BETWEEN 28 AND 37", "IZNOS = 0, OSNOVA1 = 0, OSNOVA2 = 0"},
        {"REDBR BETWEEN 40 AND 42 OR REDBR IN (55, 63, 112)", "IZNOS = OSNOVA1 + OSNOVA2, OSNOVA1 = 0, OSNOVA2 = 0, PDV1 = 0, PDV2 = 0"},
        {"REDBR IN (43, 56, 64, 68, 69) OR REDBR BETWEEN 105 AND 111 OR REDBR BETWEEN 114 AND 122",
         "IZNOS = PDV1 + PDV2, OSNOVA1 = 0, OSNOVA2 = 0, PDV1 = 0, PDV2 = 0"},
        {"REDBR IN (45, 46) OR REDBR BETWEEN 60 AND 62 OR REDBR BETWEEN 80 AND 87 OR REDBR BETWEEN 93 AND 98",
         "IZNOS = 0, PDV1 = 0, PDV2 = 0"},
        {"REDBR = 48", "IZNOS = 0, OSNOVA1 = 0, OSNOVA2 = 0"},
        {"REDBR = 50", "IZNOS = OSNOVA2, OSNOVA1 = 0, OSNOVA2 = 0, PDV1 = 0, PDV2 = 0"},
        {"REDBR IN (51, 52)", "IZNOS = PDV2, OSNOVA1 = 0, OSNOVA2 = 0, PDV1 = 0, PDV2 = 0"},
        {"REDBR = 53", "IZNOS = OSNOVA1, OSNOVA1 = 0, OSNOVA2 = 0, PDV1 = 0, PDV2 = 0"},
        {"REDBR = 54", "IZNOS = PDV1, OSNOVA1 = 0, OSNOVA2 = 0, PDV1 = 0, PDV2 = 0"},
        {"REDBR IN (58, 66, 67) OR REDBR BETWEEN 101 AND 104", kRestZero},
        {"REDBR BETWEEN 71 AND 79", "IZNOS = 0"},
        {"REDBR = 77", "PDV1 = 0, PDV2 = 0"},
        {"REDBR = 79", "OSNOVA1 = 0, OSNOVA2 = 0"},
    };
    for (const CollapseRule& r : rules)
        RunSql(*ACCESS_POPDVX, "UPDATE " + Annex() + " SET " + r.set + " WHERE " + r.rows, {}, " UK ");
}

// Step 15: the return positions into the IZNOS of their annex rows.
void PositionsIntoAnnex(const ReturnForm& form) {
    const std::pair<int, int> rows[] = {{50, 3},    {52, 103},  {53, 4},   {54, 104},  {55, 5},
                                        {56, 105},  {66, 7},    {69, 107}, {104, 8},   {112, 9},
                                        {114, 106}, {115, 107}, {116, 108}, {117, 109}, {118, 110}};
    for (const auto& [row, position] : rows)
        RunSql(*ACCESS_POPDVX, "UPDATE " + Annex() + " SET IZNOS = ? WHERE REDBR = ?",
               {dh::db::Numeric{form.at(position).toString()}, int64_t{row}}, " UI ");
}

}  // namespace

ReturnTables::ReturnTables() {
    REKAOP_DAT = dh::datalib::WorkTableName("tmppdv");
    POPDVX_DAT = dh::datalib::WorkTableName("tmppopdv");
    POPDVXS_DAT = dh::datalib::WorkTableName("tmppopdvs");
    created_ = ACCESS_REKAOP->CreateTable() == 0;
    created_ = ACCESS_POPDVX->CreateTable() == 0 && created_;
    created_ = ACCESS_POPDVXS->CreateTable() == 0 && created_;
    open_.emplace(RELATE_REKAOP, RELATE_POPDVX, RELATE_POPDVXS, RELATE_POPDVXAlias);
    created_ = open_->MakeUsable() == 0 && created_;
}

ReturnTables::~ReturnTables() {
    open_.reset();
    ACCESS_REKAOP->RemoveTable();
    ACCESS_POPDVX->RemoveTable();
    ACCESS_POPDVXS->RemoveTable();
}

void RunReturnPrint(int (*print)(dh::report::ReportUi&)) {
    dh::db::OpenTables open(RELATE_REKAOP);
    const dh::db::RecordImage kept = REK.save();
    dh::ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(print(ui));
    REK.restore(kept);
}

ReturnForm ReturnForm::Read() {
    ReturnForm f;
    const dh::db::RecordImage kept = REK.save();
    auto read = [](int16_t position) {
        REK.AOP_01 = position;
        if (ACCESS_REKAOP->TryFetch(REK.PO_AOP) != 0) return dh::rt::Decimal();
        return dh::rt::Decimal::fromDouble(REK.IZNOS, 2);
    };
    for (size_t i = 0; i < kPositions.size(); ++i) {
        const int16_t p = kPositions[i];
        if (p == 5 || p == 105 || p == 9 || p == 109 || p == 110) continue;
        f.amounts[i] = read(p);
    }
    REK.restore(kept);
    auto set = [&f](int position, const dh::rt::Decimal& v) {
        for (size_t i = 0; i < kPositions.size(); ++i)
            if (kPositions[i] == position) f.amounts[i] = v;
    };
    set(5, f.at(1) + f.at(2) + f.at(3) + f.at(4));
    set(105, f.at(103) + f.at(104));
    set(9, f.at(6) + f.at(7) + f.at(8));
    set(109, f.at(106) + f.at(107) + f.at(108));
    set(110, f.at(105) - f.at(109));
    return f;
}

dh::rt::Decimal ReturnForm::at(int position) const {
    for (size_t i = 0; i < kPositions.size(); ++i)
        if (kPositions[i] == position) return amounts[i];
    return {};
}

ReturnForm ComputeVatReturn(const std::function<void(int stage)>& stage) {
    auto done = [&stage](int n) {
        if (stage) stage(n);
    };
    FillPositions();
    ReturnForm form = ReturnForm::Read();
    for (int16_t total : {5, 105, 9, 109, 110}) AddPosition(total, form.at(total));
    done(1);
    CopyTemplate(Annex(), *ACCESS_POPDVX);
    SumByPosition(Annex(), *ACCESS_POPDVX, "ID_POPDV", "P.TIP <> 98", " UP ");
    done(2);
    AddTaxBaseChanges(22, ">= 0", " UP35 ");
    AddTaxBaseChanges(23, "< 0", " UP36 ");
    done(3);
    CopyTemplate(SecondAnnex(), *ACCESS_POPDVXS);
    SumByPosition(SecondAnnex(), *ACCESS_POPDVXS, "ID_SPEC", "T.ID_SPEC IS NOT NULL AND T.ID_SPEC <> ''", " UPs ");
    done(4);
    FarmersCompensation();
    done(5);
    JoinSecondAssignment();
    done(6);
    REK.clear();
    REK.AOP_01 = 1;
    if (ACCESS_REKAOP->TryFetch(REK.PO_AOP) != 0) AddPosition(1, {});
    done(7);
    AnnexTotals();
    done(8);
    CollapseColumns();
    done(9);
    PositionsIntoAnnex(form);
    done(10);
    return form;
}

}  // namespace dh::taxbook
