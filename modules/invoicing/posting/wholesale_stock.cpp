// Stock issue and cost of goods of a wholesale invoice (WriteStock).
//
// One issue row (RMPROMET, "P") per invoice line, valued by the warehouse's
// price basis (MAG:VRSTACENA):
// - "Stvarne": the line amount;
// - "Planske", "Prose~ne": quantity x the goods price the line carries;
// - "FIFO": the quantity is taken from the article's price layers, cheapest
//   first, one row per layer touched, each at the layer's price;
// - anything else: no row for goods lines.
// Lines that are not goods (services "%...", texts, the code of value 2) get
// a value row with their amount whatever the basis. The cost of the goods
// issued (advance articles aside) goes into FAK:ROBNORAZ; the advance
// amounts and taxes into the run's accumulators. The billed dispatch note
// gets the invoice's date and number.
//
// The lines are read in one statement with their articles; the price layers
// of every article the invoice issues in one grouped statement (received and
// issued quantity per article and price); the layers are then used up in
// memory line after line, so that a second line of the same article sees the
// first one's issue, as reading the stock rows again would; the rows are
// written together at the end.
#include <algorithm>
#include <cmath>
#include <map>

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/invoicing/posting/wholesale_run.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"

namespace dh::billbook::posting {

namespace {

double Round2(double x) { return rt::roundPlaces(x, 2); }

// A price layer of an article: quantity received and issued at one price.
struct Layer {
    double received = 0;
    double issued = 0;
};
using Layers = std::map<double, Layer>;  // by price, ascending

// One invoice line as the step reads it.
struct Line {
    std::string rbr, article, name;
    double tax = 0, quantity = 0, goodsPrice = 0, invoicePrice = 0, amount = 0, discount = 0;
    bool articleFound = false;
    std::string articleName, articleTariff;
};

// The line's row number read as a number, stored into a byte.
uint8_t RowNumberByte(const std::string& rbr) {
    const double x = std::trunc(rt::toNumber(rbr));
    const long long n = std::fabs(x) < 9e18 ? static_cast<long long>(x) : 0;
    return static_cast<uint8_t>(n & 0xFF);
}

// Builds the issue rows of one invoice.
class StockIssue {
public:
    StockIssue(WholesaleRun& w, const StockRules& rules) : w_(w), rules_(rules), batch_(*ACCESS_RMPROMET) {}

    void Run() {
        if (rules_.linkDispatchNote) LinkDispatchNote();
        ReadLines();
        for (const Line& l : lines_)
            if (l.articleFound && rt::containsNoCase(l.articleName, "AVANS")) w_.anyAdvanceArticle = true;
        if (w_.priceBasis == "FIFO") ReadLayers();
        for (const Line& l : lines_) Issue(l);
        FAK.ROBNORAZ = w_.robnoraz;
        if (batch_.Size() > 0) {
            w_.run.Step(firstStep_);
            batch_.Flush(w_.run);
        }
    }

private:
    void LinkDispatchNote() {
        int book = 0, number = 0;
        if (!DispatchNoteOf(w_.brojOtprem, book, number)) return;
        w_.run.Step(73);
        w_.run.Exec(*ACCESS_NOTP, "UPDATE NOTP SET DATUMF = ?, BROJF = ? WHERE KNJIGA = ? AND BROJ = ?",
                    {static_cast<int64_t>(w_.datum), w_.broj, static_cast<int64_t>(book), static_cast<int64_t>(number)});
    }

    void ReadLines() {
        w_.run.Read(*ACCESS_FPROMET,
                    "SELECT F.RBR, F.ARTIKAL, F.NAZIV, F.IZNOS_POREZA, F.KOLICINA, F.ROB_CENA, F.FAK_CENA, F.IZNOS, "
                    "F.RABAT, A.ARTIKAL, A.NAZIV, A.TARIFA FROM FPROMET F LEFT JOIN ARTIKLI A ON A.SIFRAMAG = ? AND "
                    "A.ARTIKAL = F.ARTIKAL WHERE F.MAGACIN = ? AND F.VRSTAKNJIZ = ? AND F.BROJ = ? ORDER BY F.RBR",
                    {w_.mag, w_.mag, w_.kind, w_.broj}, [&](const dh::db::Cursor& c) {
                        Line l;
                        l.rbr = SqlText(c.value(0));
                        l.article = SqlText(c.value(1));
                        l.name = SqlText(c.value(2));
                        l.tax = SqlNumber(c.value(3));
                        l.quantity = SqlNumber(c.value(4));
                        l.goodsPrice = SqlNumber(c.value(5));
                        l.invoicePrice = SqlNumber(c.value(6));
                        l.amount = SqlNumber(c.value(7));
                        l.discount = SqlNumber(c.value(8));
                        l.articleFound = !std::holds_alternative<std::monostate>(c.value(9));
                        l.articleName = SqlText(c.value(10));
                        l.articleTariff = rt::trim(SqlText(c.value(11)));
                        lines_.push_back(std::move(l));
                    });
    }

    // The price layers of every goods article of the invoice's lines, from
    // all stock rows of the warehouse (this invoice's own were deleted
    // before). The articles are bound one by one, so that the engine walks
    // the stock rows' key for each.
    void ReadLayers() {
        std::vector<std::string> articles;
        for (const Line& l : lines_)
            if (IsGoodsArticle(l.article) &&
                std::find(articles.begin(), articles.end(), l.article) == articles.end())
                articles.push_back(l.article);
        if (articles.empty()) return;
        std::string sql =
            "SELECT R.ARTIKAL, R.CENA, SUM(CASE WHEN R.DUGPOT = 'D' THEN R.KOLICINA ELSE 0 END), "
            "SUM(CASE WHEN R.DUGPOT = 'P' THEN R.KOLICINA ELSE 0 END) FROM RMPROMET R WHERE R.SIFRAMAG = ? "
            "AND R.ARTIKAL IN (";
        dh::db::Params params{w_.mag};
        for (const auto& a : articles) {
            sql += params.size() == 1 ? "?" : ", ?";
            params.push_back(a);
        }
        sql += ") AND R.DUGPOT IN ('D', 'P') GROUP BY R.ARTIKAL, R.CENA";
        w_.run.Read(*ACCESS_RMPROMET, sql, params, [&](const dh::db::Cursor& c) {
            Layer& layer = layers_[rt::upper(SqlText(c.value(0)))][SqlNumber(c.value(1))];
            layer.received += SqlNumber(c.value(2));
            layer.issued += SqlNumber(c.value(3));
        });
    }

    // The fields every row of the line shares.
    void Common(const Line& l) {
        RMP.clear();
        RMP.LASTUSER = 0;
        RMP.ARTIKAL = l.article;
        RMP.SIFRAMAG = w_.mag;
        RMP.VRSTAKNJIZ = w_.kind;
        RMP.NALOG = w_.broj;
        RMP.DATUM = w_.datum;
        FPR.RABAT = l.discount;
        RMP.VEZA = rt::sub(FPR.RABAT.text(), 1, 7);
        RMP.SINTPOG = "0000";
        RMP.GRUPA = 0;
        RMP.SIMBOL = RowNumberByte(l.rbr);
        RMP.OPIS = rt::sub(w_.brojOtprem, 1, 15);
        RMP.DUGPOT = "P";
        RMP.CENA = l.goodsPrice * w_.Rate();
        RMP.CENAFAK = l.invoicePrice * w_.Rate();
        RMP.ULAZ = 0;
        RMP.DUGUJE = 0;
        RMP.KOMIT = w_.kupac;
        RMP.TM = w_.tm;
    }

    void Add(int step, double quantity, double issued, double value) {
        RMP.KOLICINA = quantity;
        RMP.IZLAZ = issued;
        RMP.IZNOS = value;
        RMP.POTRAZUJE = value;
        RMP.RECNO = w_.run.rows.Next();
        if (batch_.Size() == 0) firstStep_ = step;
        batch_.Add();
    }

    void Issue(const Line& l) {
        if (rt::containsNoCase(l.name, "AVANS")) {
            (Round2(l.tax) >= 0 ? w_.advanceTaxPlus : w_.advanceTaxMinus) += l.tax;
        }
        if (!IsGoodsArticle(l.article)) {
            Common(l);
            Add(12, l.quantity, l.quantity, Round2(l.amount * w_.Rate()));
            return;
        }
        const bool advance = l.articleFound && rt::containsNoCase(l.articleName, "AVANS");
        w_.advanceArticle = advance;
        if (advance) {
            const std::string& t = l.articleTariff;
            if (t == "001" || t == "005" || t == "009")
                w_.advance1 += Round2(l.amount);
            else if (t == "006")
                w_.advance3 += Round2(l.amount);
            else
                w_.advance2 += Round2(l.amount);
        }
        const std::string& basis = w_.priceBasis;
        if (basis == "Stvarne") {
            if (!advance) w_.robnoraz += Round2(l.amount);
            Common(l);
            Add(8, l.quantity, rules_.roundActualQuantity ? Round2(l.quantity) : l.quantity, Round2(l.amount * w_.Rate()));
        } else if (basis == "Planske" || basis == "Prose~ne") {
            const double value = Round2(l.goodsPrice * l.quantity);
            if (!advance) w_.robnoraz += value;
            Common(l);
            Add(9, l.quantity, l.quantity, value);
        } else if (basis == "FIFO") {
            IssueFifo(l, advance);
        }
    }

    // Takes the line's quantity from the article's layers, cheapest first.
    // A layer with more issued than received is issued with its negative
    // quantity; what the layers cannot cover is not issued.
    void IssueFifo(const Line& l, bool advance) {
        Layers& layers = layers_[rt::upper(l.article)];
        double remaining = l.quantity;
        for (auto& [price, layer] : layers) {
            const double available = layer.received - layer.issued;
            if (available == 0) continue;
            const bool last = remaining <= available;
            const double quantity = last ? remaining : available;
            const double value = Round2(quantity * price);
            if (!advance) w_.robnoraz += value;
            Common(l);
            RMP.CENA = price;
            Add(last ? 10 : 11, quantity, quantity, value);
            layer.issued += quantity;
            if (last) return;
            remaining -= available;
        }
    }

    WholesaleRun& w_;
    const StockRules& rules_;
    RowBatch batch_;
    int firstStep_ = 0;
    std::vector<Line> lines_;
    std::map<std::string, Layers> layers_;
};

}  // namespace

void WriteStock(WholesaleRun& w) { WriteStock(w, StockRules{}); }

void WriteStock(WholesaleRun& w, const StockRules& rules) { StockIssue(w, rules).Run(); }

}  // namespace dh::billbook::posting
