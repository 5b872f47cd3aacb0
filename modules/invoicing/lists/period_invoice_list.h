// The list of the invoices of a period that two windows share: the invoices
// list of one warehouse (SpiskoviFaktura) and the list of every warehouse
// (SpisakSveFakture). Invoices of type 0 dated from ODDATUMA to DODATUMA,
// narrowed by a query by example, with their VAT at the two rates, discount
// and amount payable, the count and totals of every listed invoice, and the
// posting state by colour and icon. From here one invoice is printed, its
// lines and ledger voucher viewed, the list printed with the query in force,
// and a group of invoices printed in a thread of its own.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/query.h"
#include "platform/ui/window.h"

namespace dh::billbook {

// What sets the two windows apart.
struct PeriodListShape {
    std::string procedure;                  // INI section, list formats, error handler
    bool allWarehouses = false;             // every warehouse, with its column, and the invoice form for
                                            // viewing and inserting; else the warehouse drop list
    std::vector<dh::ui::QueryItem> query;   // the query's fields (saved under "SpiskoviFaktura")
    dh::ui::Procedure listPrint;            // the printed list
};

// The query fields of the two lists: the thirteen they open with, the
// list's own `middle`, the five they share after it, the cancelled mark
// under `stornoTitle`, and the kind last.
std::vector<dh::ui::QueryItem> PeriodQuery(std::vector<dh::ui::QueryItem> middle, const std::string& stornoTitle);

// Resets the invoice lists' variables and runs the list.
void RunPeriodInvoiceList(const PeriodListShape& shape);

}  // namespace dh::billbook
