// The two creation runs: wholesale "F" invoices from the dispatch notes of a
// period and from the contract templates. See creation.h.
//
// The dispatch-note run sums the period's dispatch-note lines per warehouse,
// article and customer on the server (work table Rekap) and lists the
// customers to invoice (work table STANJA); the customers' dispatch-note
// lists and the tax rates of the tariffs involved go into the run's values
// table. Inside the run's transaction the warehouse's next "F" number is
// asked once; then one statement writes every header (customers in
// ascending code order take consecutive numbers) and one statement every
// line. The template run does the same over the active templates, numbering
// each warehouse from its own next number.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/carriers.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/partners/balance_work.h"
#include "datalib/tables/stock/daily_cards.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/receivers.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/invoicing/invoice_form.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook {

namespace {

namespace db = dh::db;
namespace rt = dh::rt;

constexpr const char* kByNoteList = "po specifikaciji";
// Steps of the run, as the failure text names them.
constexpr int kStepNumber = 99, kStepHeader = 1, kStepNumberTable = 98, kStepLine = 2;

// The numbering carrier of one run, made before the transaction begins and
// dropped when the run ends.
struct NumberTable {
    dh::datalib::Carrier carrier = dh::datalib::Carrier::Ainc();
    NumberTable() { carrier.Begin(dh::datalib::AincUseName("faku")); }
    ~NumberTable() { carrier.End(); }
};

// A connection-local work table named through its name global, made and
// opened for the run and dropped at its end.
class WorkTable {
public:
    WorkTable(dh::rt::FixedTextGlobal& name, std::string_view sqlName, db::AccessRefBase& access)
        : name_(name), given_(sqlName), access_(access) {
        name = given_;
        access_->TryCreateTable();
        open_.emplace(access_);
        open_->MakeUsable();
        sql_ = db::sqlTableName(name.clip());
    }
    // The name global is process-wide: it is set again so that the table
    // removed is this one.
    ~WorkTable() {
        open_.reset();
        name_ = given_;
        access_->RemoveTable();
    }
    const std::string& Sql() const { return sql_; }

private:
    dh::rt::FixedTextGlobal& name_;
    std::string given_;
    db::AccessRefBase& access_;
    std::optional<db::OpenTables> open_;
    std::string sql_;
};

// A column's value in a statement that inserts rows: its SQL expression
// and the values bound in it, in order.
struct Value {
    std::string sql;
    db::Params params;
};
Value Bound(db::SqlValue v) { return {"?", {std::move(v)}}; }

// "INSERT INTO <table> (every column) SELECT <each column's value> <rest>":
// the columns `values` names take its values, every other column '' or 0,
// as a row built on an empty record. The parameters follow in column order,
// then those of `rest`.
std::pair<std::string, db::Params> InsertSelect(const db::Table& record, std::string_view table,
                                                const std::map<std::string, Value>& values, const std::string& rest,
                                                const db::Params& restParams = {}) {
    std::string columns, select;
    db::Params params;
    for (const db::Field* f : record.fields()) {
        if (f->number() == 0) continue;
        if (!columns.empty()) {
            columns += ", ";
            select += ", ";
        }
        columns += f->column();
        const auto it = values.find(f->column());
        if (it == values.end()) {
            select += f->isText() ? "''" : "0";
            continue;
        }
        select += it->second.sql;
        params.insert(params.end(), it->second.params.begin(), it->second.params.end());
    }
    params.insert(params.end(), restParams.begin(), restParams.end());
    return {"INSERT INTO " + std::string(table) + " (" + columns + ") SELECT " + select + " " + rest, params};
}

// A whole number as five digits with leading zeros, in SQL.
std::string FiveDigitsSql(const std::string& number) {
    return "SUBSTR(CAST(100000 + " + number + " AS TEXT), 2, 5)";
}

// The work table "#zzz_tsql" of a run: per customer ('K' and the code) the
// list of its dispatch notes, and per tariff ('T' and the article's tariff)
// the tax rate on the invoice date, its account ("999" when no rate is
// valid) and the tariff as a number.
class RunValues {
public:
    RunValues() : table_(TSQLVAR_DAT, "#zzz_tsql", ACCESS_TSQLVAR) {}
    const std::string& Sql() const { return table_.Sql(); }
    void Add(const std::string& tag, const std::string& text, int64_t number, double real) {
        db::Execute(*ACCESS_TSQLVAR,
                    "INSERT INTO " + Sql() + " (REC_ID, R_STR, R_LONG, R_SHORT, R_REAL) VALUES (?, ?, ?, 0, ?)",
                    {tag, text, number, real});
    }
    // The rates of the tariffs the query `tariffs` lists (one column, read
    // back through the work table).
    void AddRates(const std::string& tariffs, int32_t date) {
        std::vector<std::string> codes;
        if (ACCESS_TSQLVAR->Sql(tariffs) == db::LevelOk)
            while (ACCESS_TSQLVAR->TryNext() == 0) codes.push_back(T.REC_ID.clipped());
        for (const std::string& code : codes) {
            const long number = std::strtol(code.c_str(), nullptr, 10);
            TaxRateAccount = "999";
            const double rate = TaxRateLookup(rt::zeroPad(number, 5), date);
            Add("T" + code, TaxRateAccount, number, rate);
        }
    }

private:
    WorkTable table_;
};

// The columns of an invoice line the two runs fill alike from the article
// (A), its tariff's row of the run's values (TR), the quantity and the price.
std::map<std::string, Value> LineValues(const std::string& quantity, const Value& price) {
    auto times = [&](const std::string& before, const std::string& after) {
        return Value{before + "(" + price.sql + ")" + after, price.params};
    };
    return {
        {"VRSTAKNJIZ", {"'F'", {}}},
        {"NAZIV", {"COALESCE(A.NAZIV, '')", {}}},
        {"JMR", {"COALESCE(A.JEDMERE, '')", {}}},
        {"TARIFA", {FiveDigitsSql("TR.R_LONG"), {}}},
        {"ZNAK_TARIFE", {"SUBSTR(COALESCE(A.TARIFA, ''), 3, 1)", {}}},
        {"STOPA", {"TR.R_REAL", {}}},
        {"SINT_POR", {"TR.R_STR", {}}},
        {"KOLICINA", {quantity, {}}},
        {"FAK_CENA", price},
        {"ROB_CENA", price},
        {"IZNOS", times(quantity + " * ", "")},
        {"IZNOS_POREZA", times("(" + quantity + " * ", ") * TR.R_REAL / 100")},
    };
}

// A price in euro times the rate when both are given, else the dinar price.
Value PriceSql(const std::string& euro, double rate, const std::string& dinar) {
    if (rate == 0) return {dinar, {}};
    return {"CASE WHEN " + euro + " <> 0 THEN " + euro + " * ? ELSE " + dinar + " END", {rate}};
}

// The header columns both runs fill alike; the caller adds the rest.
std::map<std::string, Value> HeaderValues(const CreationFields& f) {
    return {
        {"LASTUSER", Bound(int64_t{f.vatType})},
        {"VRSTAKNJIZ", {"'F'", {}}},
        {"DATUM", Bound(int64_t{f.date})},
        {"KONTO", Bound(rt::clip(f.account))},
        {"NACIN_OTPREM", Bound(rt::clip(f.shipping))},
        {"POREZ", {"'Ima'", {}}},
        {"VALUTA", Bound(int64_t{f.due})},
        {"ROK_PLACANJA", Bound(int64_t{f.term})},
        {"RACUN", Bound(rt::clip(f.bankAccount))},
        {"OZNAKA", {"'EUR'", {}}},
    };
}

// Runs one statement of a step; a refusal throws DbError.
void Send(db::Transaction& tx, int step, const std::pair<std::string, db::Params>& statement) {
    tx.Step(step);
    db::Execute(*ACCESS_FAKTURE, statement.first, statement.second);
}

// The next "F" number of a warehouse (step 99); 0 after a failure, which
// is put into `failure`.
int32_t FirstNumber(NumberTable& numbers, db::Transaction& tx, const std::string& warehouse, std::string& failure) {
    tx.Step(kStepNumber);
    const int32_t n = invoice::NextInvoiceNumber(numbers.carrier, "F", warehouse);
    if (n == 0) failure = tx.Fail(numbers.carrier.Error());
    return n;
}

// Empties the number table after the headers (step 98).
void EmptyNumberTable(NumberTable& numbers, db::Transaction& tx, std::string& failure) {
    tx.Step(kStepNumberTable);
    if (numbers.carrier.Send("DELETE FROM " + numbers.carrier.SqlName()) != 0) failure = tx.Fail(numbers.carrier.Error());
}

// The run's end: commit, or the failure shown after a beep.
std::string Finish(db::Transaction& tx, std::string failure) {
    if (failure.empty() && !tx.Commit()) failure = tx.Failure();
    if (!failure.empty()) dh::ui::Sound(dh::ui::Beep::Exclamation);
    return failure;
}

}  // namespace

std::string PeriodNote(int32_t from, int32_t to, const std::string& noteList) {
    return "Mesto i datum prometa dobara i usluga po otpremnicama u periodu od " + rt::format(static_cast<long long>(from), "@d17") + "-" +
           rt::format(static_cast<long long>(to), "@d17") + "\r" + "Otpremnice br.:" + noteList;
}

std::string CreateInvoicesFromDispatchNotes(const CreationFields& f, const CreationProgress& progress) {
    db::OpenTables open(ACCESS_ARTIKLI, ACCESS_ARTKOMIT, ACCESS_NAPOMF, ACCESS_NOTP, ACCESS_OTPSTAV, ACCESS_FAKTURE,
                        ACCESS_FPROMET, ACCESS_FKPOREZI);
    open.MakeUsable();
    NumberTable numbers;
    WorkTable rekap(REKAP_DAT, "#zzz_rekotp", ACCESS_Rekap);
    WorkTable customers(STANJA_DAT, "#zzz_stotp", ACCESS_STANJA);
    RunValues values;

    // 1 and 2: the summed lines of the period and the customers to invoice.
    // A failure is shown and the run goes on with what the tables hold.
    // Lines of notes that carry an invoice date already are not invoiced again.
    const std::string period = " S WHERE S.DATUM >= " + std::to_string(f.from) + " AND S.DATUM <= " +
                               std::to_string(f.to) + " AND S.KNJIGA <> 99 AND S.KNJIGA = " + std::to_string(f.book) +
                               " AND S.SIFRAMAG = ? AND NOT EXISTS (SELECT 1 FROM NOTP N WHERE N.KNJIGA = S.KNJIGA"
                               " AND N.BROJ = S.BROJ AND N.DATUMF <> 0)";
    const struct {
        const char* tag;
        std::string sql;
        db::Params params;
    } fills[] = {
        {" #A ",
         "INSERT INTO " + rekap.Sql() +
             " (SIFRAMAG, ARTIKAL, ANALITIKA, KOLICINA) SELECT S.SIFRAMAG, S.ARTIKAL, S.ANALITIKA, SUM(S.KOLICINA)"
             " FROM OTPSTAV" + period + " GROUP BY S.SIFRAMAG, S.ARTIKAL, S.ANALITIKA",
         {f.warehouse}},
        {" #B ",
         "INSERT INTO " + customers.Sql() +
             " (LASTUSER, SINTETIKA, ANALITIKA, NAZIV1, DUGUJE, POTRAZUJE, SALDO) SELECT 1, '204', ANALITIKA, 'X', 0, 0, "
             "COUNT(*) FROM " + rekap.Sql() + " GROUP BY ANALITIKA",
         {}},
    };
    for (const auto& fill : fills) {
        try {
            db::Execute(*ACCESS_Rekap, fill.sql, fill.params);
        } catch (const db::DbError& e) {
            dh::ui::Message(e.code + fill.tag + e.message, "", rt::Icon::Exclamation);
        }
    }

    // 3: each customer's dispatch notes of the book, warehouse and period
    // not invoiced yet, in number order; the tax rates of the articles.
    std::map<std::string, std::string> noteLists;
    NOTP.clear();
    NOTP.KNJIGA = static_cast<int16_t>(f.book);
    ACCESS_NOTP->Set(NOTP.PO_BROJU);
    while (ACCESS_NOTP->TryNext() == 0 && NOTP.KNJIGA == f.book) {
        if (NOTP.SIFRAMAG.clipped() != f.warehouse || NOTP.DATUM < f.from || NOTP.DATUM > f.to || NOTP.DATUMF != 0)
            continue;
        std::string& list = noteLists[NOTP.ANALITIKA.clipped()];
        list = rt::sub(list + "," + rt::zeroPad(NOTP.BROJ, 5), 1, 254);
    }
    const bool byNoteList = rt::clip(f.dispatchRef).empty() || rt::clip(f.dispatchRef) == kByNoteList;
    if (byNoteList)
        for (const auto& [customer, list] : noteLists) values.Add("K" + customer, list, 0, 0);
    const std::string articles = " LEFT JOIN ARTIKLI A ON A.SIFRAMAG = R.SIFRAMAG AND A.ARTIKAL = R.ARTIKAL";
    values.AddRates("SELECT DISTINCT COALESCE(A.TARIFA, '') FROM " + rekap.Sql() + " R" + articles, f.date);
    const int total = static_cast<int>(db::SelectNumber(*ACCESS_STANJA, "SELECT COUNT(*) FROM " + customers.Sql()));
    const std::string note = [&] {
        NAP.clear();
        NAP.SHNAPOMENE = static_cast<uint8_t>(f.note);
        const std::string text = ACCESS_NAPOMF->TryFetch(NAP.PO_SIFRI) == 0 ? NAP.NAPOMENA.clipped() : std::string();
        return text.empty() ? std::string(".") : text;
    }();

    // 4 to 10: one invoice per customer in ascending code order, numbered
    // from the warehouse's next number, all in one transaction.
    db::Transaction tx(1000, ACCESS_FAKTURE, ACCESS_FPROMET);
    if (!tx) return Finish(tx, tx.Failure());
    if (progress) progress(0, total);
    std::string failure;
    try {
        const int32_t first = total == 0 ? 1 : FirstNumber(numbers, tx, f.warehouse, failure);
        if (total > 0 && failure.empty()) {
            const std::string before = std::to_string(first - 1);
            std::map<std::string, Value> header = HeaderValues(f);
            header["MAGACIN"] = Bound(f.warehouse);
            header["BROJ"] = {FiveDigitsSql(before + " + ROW_NUMBER() OVER (ORDER BY C.ANALITIKA)"), {}};
            header["KUPAC"] = {"C.ANALITIKA", {}};
            header["BROJ_OTPREM"] = Bound(byNoteList ? std::string(kByNoteList) : rt::clip(f.dispatchRef));
            header["DATUM_OTPREM"] = Bound(int64_t{byNoteList ? f.date : f.dispatchDate});
            header["DATUM_NAR"] = Bound(int64_t{f.supplyDate != 0 ? f.supplyDate : f.date});
            // Without a typed reference a customer with notes gets the list of its
            // notes, the others the note of the template.
            header["TM"] = {"CASE WHEN T.REC_ID IS NULL THEN '000000' ELSE '' END", {}};
            header["NAPOMENA"] = {"CASE WHEN T.REC_ID IS NULL THEN ? ELSE ? || T.R_STR END",
                                  {note, PeriodNote(f.from, f.to, "")}};
            Send(tx, kStepHeader,
                 InsertSelect(FAK, "FAKTURE", header,
                              "FROM " + customers.Sql() + " C LEFT JOIN " + values.Sql() +
                                  " T ON T.REC_ID = 'K' || C.ANALITIKA"));
            EmptyNumberTable(numbers, tx, failure);
        }
        if (total > 0 && failure.empty()) {
            if (progress) progress(total / 2, total);
            std::map<std::string, Value> line = LineValues(
                "R.KOLICINA",
                {"CASE WHEN K.ANALITIKA IS NOT NULL THEN " + PriceSql("K.CENAEUR", f.rate, "K.CENA").sql + " ELSE " +
                     PriceSql("COALESCE(A.CENAEUR, 0)", f.rate, "COALESCE(A.CENAVELIKO, 0)").sql + " END",
                 f.rate == 0 ? db::Params{} : db::Params{f.rate, f.rate}});
            line["RBR"] = {"'otp' || SUBSTR(CAST(1000 + ROW_NUMBER() OVER (PARTITION BY R.ANALITIKA ORDER BY R.SIFRAMAG,"
                           " R.ARTIKAL) AS TEXT), 2, 3)",
                           {}};
            line["MAGACIN"] = {"R.SIFRAMAG", {}};
            line["BROJ"] = {FiveDigitsSql(std::to_string(first - 1) + " + DENSE_RANK() OVER (ORDER BY R.ANALITIKA)"), {}};
            line["ARTIKAL"] = {"R.ARTIKAL", {}};
            Send(tx, kStepLine,
                 InsertSelect(FPR, "FPROMET", line,
                              "FROM " + rekap.Sql() + " R" + articles +
                                  " LEFT JOIN ARTKOMIT K ON K.SIFRAMAG = R.SIFRAMAG AND K.ARTIKAL = R.ARTIKAL AND"
                                  " K.ANALITIKA = R.ANALITIKA LEFT JOIN " + values.Sql() +
                                  " TR ON TR.REC_ID = 'T' || COALESCE(A.TARIFA, '')"));
        }
    } catch (const db::DbError& e) {
        failure = tx.Fail(e.code, e.message);
    }
    if (failure.empty() && progress) progress(total, total);
    return Finish(tx, failure);
}

std::string CreateInvoicesFromTemplates(const CreationFields& f, const CreationProgress& progress) {
    db::OpenTables open(ACCESS_ARTIKLI, ACCESS_NAPOMF, ACCESS_SABLONIF, ACCESS_FAKTURE, ACCESS_FPROMET,
                        ACCESS_FKPOREZI);
    open.MakeUsable();
    NumberTable numbers;
    RunValues values;

    // The warehouses of the active templates, and the tax rates of their articles.
    const std::string active = " FROM SABLONIF S";
    const std::string articles = " LEFT JOIN ARTIKLI A ON A.SIFRAMAG = S.SIFRAMAG AND A.ARTIKAL = S.ARTIKAL";
    std::vector<std::string> warehouses;
    SAB.clear();
    int total = 0;
    ACCESS_SABLONIF->Set(SAB.PO_ANALITICI, false);
    while (ACCESS_SABLONIF->TryNext() == 0) {
        ++total;
        if (SAB.IZBACI != 0) continue;
        const std::string w = SAB.SIFRAMAG.clipped();
        if (std::find(warehouses.begin(), warehouses.end(), w) == warehouses.end()) warehouses.push_back(w);
    }
    std::sort(warehouses.begin(), warehouses.end());
    values.AddRates("SELECT DISTINCT COALESCE(A.TARIFA, '')" + active + articles + " WHERE S.IZBACI = 0", f.date);

    // One invoice per active template, each warehouse numbered from its next
    // number in ascending customer order, all in one transaction.
    db::Transaction tx(1000, ACCESS_FAKTURE, ACCESS_FPROMET);
    if (!tx) return Finish(tx, tx.Failure());
    if (progress) progress(0, total);
    std::string failure;
    try {
        // The number before each warehouse's first: CASE S.SIFRAMAG WHEN ... END.
        std::string before = "CASE S.SIFRAMAG";
        db::Params beforeParams;
        for (const std::string& w : warehouses) {
            const int32_t first = FirstNumber(numbers, tx, w, failure);
            if (!failure.empty()) break;
            before += " WHEN ? THEN " + std::to_string(first - 1);
            beforeParams.push_back(w);
        }
        before += " END + ROW_NUMBER() OVER (PARTITION BY S.SIFRAMAG ORDER BY S.ANALITIKA)";
        if (!warehouses.empty() && failure.empty()) {
            std::map<std::string, Value> header = HeaderValues(f);
            header["MAGACIN"] = {"S.SIFRAMAG", {}};
            header["BROJ"] = {FiveDigitsSql(before), beforeParams};
            header["KUPAC"] = {"S.ANALITIKA", {}};
            header["BROJ_OTPREM"] = Bound(rt::clip(f.dispatchRef));
            header["DATUM_OTPREM"] = Bound(int64_t{f.dispatchDate});
            header["DATUM_NAR"] = Bound(int64_t{f.supplyDate});
            header["TM"] = {"'000000'", {}};
            header["NAPOMENA"] = {"CASE WHEN COALESCE(N.NAPOMENA, '') = '' THEN '.' ELSE N.NAPOMENA END", {}};
            Send(tx, kStepHeader,
                 InsertSelect(FAK, "FAKTURE", header,
                              active + " LEFT JOIN NAPOMF N ON N.SHNAPOMENE = S.SHNAPOMENE WHERE S.IZBACI = 0"));
            EmptyNumberTable(numbers, tx, failure);
        }
        if (!warehouses.empty() && failure.empty()) {
            if (progress) progress(total / 2, total);
            std::map<std::string, Value> line = LineValues("S.KOLICINA", PriceSql("S.CENAEUR", f.rate, "S.CENA"));
            line["RBR"] = {"'UG1'", {}};
            line["MAGACIN"] = {"S.SIFRAMAG", {}};
            line["BROJ"] = {FiveDigitsSql(before), beforeParams};
            line["ARTIKAL"] = {"S.ARTIKAL", {}};
            Send(tx, kStepLine,
                 InsertSelect(FPR, "FPROMET", line,
                              active + articles + " LEFT JOIN " + values.Sql() +
                                  " TR ON TR.REC_ID = 'T' || COALESCE(A.TARIFA, '') WHERE S.IZBACI = 0"));
        }
    } catch (const db::DbError& e) {
        failure = tx.Fail(e.code, e.message);
    }
    if (failure.empty() && progress) progress(total, total);
    return Finish(tx, failure);
}

}  // namespace dh::billbook
