// The list of the vouchers of one warehouse and one kind, shared by the
// goods voucher list (kind "K", BrowseNaloziROB) and the price-levelling
// voucher list (kind "N", BrowseNaloziRobN): the warehouse drop list (real
// warehouses the user may work with), the vouchers in number order, grey
// before the posting lock date, their state icons, and the buttons for the
// lines, the line view, the ledger voucher, the posting, the print and the
// hidden lock button (Ctrl+L).
//
// The caller must hold: NALOZIR, ZKPDV and MAGACINI open in the running
// thread, ZKDATUM loaded.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/browse.h"

namespace dh::goodsrow {

// What differs between the two lists: names of the window and of the
// procedures its buttons call (exported names, looked up when called).
struct VoucherListKind {
    std::string procedure, caption, kind;
    dh::ui::Procedure update;
    std::string lines, viewLines, print, lock;
    bool levelling = false;  // the basis columns of a levelling voucher
};

class VoucherList : public dh::ui::Browse {
public:
    explicit VoucherList(VoucherListKind k);
    void FormatRow(dh::ui::ListRow& row) override;
    void TakeEvent(const dh::ui::Event& e) override;
    void TakeTimer() override;
    void TakeAlertKey(int keyCode, int control) override;

private:
    // The chosen warehouse into the MAGACINI buffer, where the list's range
    // and the procedures it calls read it.
    void TakeWarehouse();
    // The checks before the lines are opened or the voucher is posted.
    bool Refused() const;

    VoucherListKind kind_;
    std::vector<std::pair<std::string, std::string>> warehouses_;
    std::string warehouse_, warehouseName_;
    int choice_ = 0, state_ = 0, lock_ = 0, lockButton_ = 0;
};

// Runs the list in the running thread.
void RunVoucherList(VoucherListKind k);

// The name of a levelling basis code ("G" -> "Po cenovniku"); blank for a
// code that names none.
std::string LevellingBasisName(const std::string& code);

// The warehouses a warehouse drop list offers, as (caption "code name",
// code): real warehouses (codes below "099"), or those the SQL condition
// `where` on the warehouse M names (written by the program), only those the
// user may work with when the host names the user's rights table (all while
// that table has not been made yet: no rights are recorded). MAGACINI must
// be open.
std::vector<std::pair<std::string, std::string>> OfferedWarehouses(const std::string& where = "M.SIFRA < '099'");

}  // namespace dh::goodsrow
