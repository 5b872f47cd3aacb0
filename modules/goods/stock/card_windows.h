// What the windows of the goods card share: red rows, and the lists of the
// card's sums (by link, voucher or partner; by day) with their article head
// and their totals of quantity and value.
#pragma once
#include <string>

#include "platform/db/table.h"
#include "platform/ui/browse.h"

namespace dh::goodsrow {

// Draws every cell of the row in red (255), with a red selection bar.
void PaintRowRed(dh::ui::Browse& list, dh::ui::ListRow& row);

// A list of the card's sums of the article in the ARTIKLI buffer: the head
// (warehouse, article, name, unit, the period shown only), rows in red while
// their net quantity is below zero, and the totals UKULAZ, UKIZLAZ, UKDUG,
// UKPOT over every row of the view with "STANJE:" UKKOL and "SALDO:"
// UKSTANJE, their differences.
class CardSumsList : public dh::ui::Browse {
public:
    CardSumsList(std::string procedure, std::string caption, dh::db::Table& table, const dh::db::Real& net);
    void FormatRow(dh::ui::ListRow& row) override;
    void TakeTotals() override;

protected:
    void AddArticleHead();
    // The four totals under their labels, then STANJE and SALDO.
    void AddSums(const dh::db::Field& in, const dh::db::Field& out, const dh::db::Field& debit,
                 const dh::db::Field& credit, const char* const labels[4]);

    double UKULAZ = 0, UKIZLAZ = 0, UKDUG = 0, UKPOT = 0, UKKOL = 0, UKSTANJE = 0;

private:
    const dh::db::Real& net_;
};

}  // namespace dh::goodsrow
