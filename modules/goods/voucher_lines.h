// The list of the lines (RMPROMET) of the voucher in the NALOZIR buffer, in
// link order, each with its article's name and unit and its tariff's VAT
// rate, the voucher's number, date and description above, the number of
// lines and the totals below, and "&ISPIS" (the voucher's print) and
// "&UPIT". A goods voucher shows quantities and values in and out, its
// credit lines red; a levelling voucher shows quantity, old and new price,
// the change in percent and the amount, its negative amounts red. Shared by
// the levelling lines window and the read-only line views.
#pragma once
#include <string>

#include "platform/ui/browse.h"

namespace dh::goodsrow {

class VoucherLinesBrowse : public dh::ui::Browse {
public:
    VoucherLinesBrowse(std::string procedure, std::string caption, bool levelling);
    void FormatRow(dh::ui::ListRow& row) override;

    double UKUPNO = 0, UKDUG = 0, UKPOT = 0;
    long UKSTAVKI = 0;

private:
    bool levelling_;
    dh::ui::QueryList query_;
};

}  // namespace dh::goodsrow
