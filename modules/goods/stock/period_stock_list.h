// The list window of a period stock work table (ASTANJA) of one warehouse:
// the heading with the warehouse, its account and the period; the tabs by
// code, name and barcode; the quantities and values of the period with the
// VAT rate and the levelling mark; red rows for negative stock; totals over
// every row that passes the query; the card of the row's article; the
// print with the query in QUERYRESULT. What differs between the lists is in
// PeriodStockListShape.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/browse.h"
#include "platform/ui/query.h"

namespace dh::goodsrow {

struct PeriodStockListShape {
    std::string procedure;            // "StanjaROB"
    std::string caption;
    dh::ui::Procedure print;
    std::string purchasePrompt;       // "Poslednja ulazna cena:"
    bool full = true;                 // StanjaROB: grey rows, quantity totals, STANJE edited in place,
                                      // the description, attributes, labels and export
    std::vector<dh::ui::QueryItem> query;  // the query's items; empty: PeriodStockQuery(full)
};

// The items of the list's query (saved under BrowseArtikliROB): the full
// list asks for "NEMA PROMETA" and the supplier, the list of the articles
// in stock for the date of the latest line ("ZADNJA PROMENA").
std::vector<dh::ui::QueryItem> PeriodStockQuery(bool full);

class PeriodStockList : public dh::ui::Browse {
public:
    explicit PeriodStockList(const PeriodStockListShape& shape);

    void FormatRow(dh::ui::ListRow& row) override;
    void TakeTotals() override;

private:
    void total(const char* name, double& v);
    void run(const dh::ui::Procedure& p, bool handQuery);
    void article(const dh::ui::Procedure& p);

    bool full_;
    int mark_ = 0;
    double ukulaz_ = 0, ukizlaz_ = 0, ukkol_ = 0, ukdug_ = 0, ukpot_ = 0, ukstanje_ = 0;
    dh::ui::QueryList query_;
};

}  // namespace dh::goodsrow
