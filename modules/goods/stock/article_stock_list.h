// The stock lists read straight from the goods master (ARTIKLI) of one
// warehouse: the current stock and the articles below their minimum. The
// warehouse is chosen in a drop list of all warehouses; the heading shows
// its code, name and stock account; the tabs order by code (the first),
// name (filter locator) and barcode; each row gets StanjeKol (ULAZ-IZLAZ)
// and StanjeFin (DUGUJE-POTRAZUJE), bound under these names for the query;
// "VIDI &KARTICU" opens the goods card of the row, "&ISPIS" the list's
// print with the query in QUERYRESULT.
#pragma once
#include <string>

#include "platform/rt/expr.h"
#include "platform/ui/browse.h"

namespace dh::goodsrow {

class ArticleStockList : public dh::ui::Browse {
public:
    ArticleStockList(std::string procedure, std::string caption, dh::ui::Procedure print);

    int Init() override;
    void TakeEvent(const dh::ui::Event& e) override;

protected:
    // Quantity and value on hand of the row in the buffers.
    static double StanjeKol();
    static double StanjeFin();
    // The filter of tab `tab` (0-based) in the expression language; the
    // view is read again with it when the tab changes.
    virtual std::string TabFilter(int tab) const = 0;
    // Adds the buttons; call last in the derived constructor.
    void AddButtons(dh::ui::QueryList& query);

    dh::rt::ExprBindings names_;

private:
    void applyTabFilter();
    dh::ui::Procedure print_;
    int warehouse_ = 0;
    int filteredTab_ = -1;
};

}  // namespace dh::goodsrow
