// The window that locks posted documents of one warehouse, shared by the
// goods vouchers and the invoices: the derived window adds the warehouse and
// the two bounds of the range as its documents keep them, then the buttons;
// "&OK" turns every posted document (state 1) of that warehouse whose range
// column lies between the bounds, both included, into a locked one (state 2)
// by one UPDATE. Entered and locked documents are left alone; "&Cancel"
// changes nothing. A failure shows the server's code, "# " and its message;
// the window closes either way.
//
// The caller must hold the warehouses (MAGACINI) usable: the statement runs
// on their connection.
#pragma once
#include <string>

#include "platform/db/engine.h"
#include "platform/ui/window.h"

namespace dh::goodsrow {

// What the statement locks.
struct PostedLock {
    std::string table;            // "NALOZIR", "INROB", "FAKTURE", "IRACUNI"
    std::string stateColumn;      // "PROKNJ", "PROKNJIZENO"
    std::string warehouseColumn;  // "MAGACIN", "SIFRA"
    std::string rangeColumn;      // "DATUM", "BROJ"
    std::string condition;        // a further " AND ..." of the caller's, or empty
};

class PostedLockWindow : public dh::ui::WindowManager {
public:
    PostedLockWindow(std::string procedure, std::string caption, PostedLock lock);

protected:
    // "&OK" (the default) and "&Cancel", below the fields the derived window added.
    void AddButtons();
    // The warehouse code and the first and last value of the range, as the
    // statement binds them.
    virtual dh::db::Params Bounds() const = 0;

private:
    void TakeAccepted(int control) override;
    void Lock();

    PostedLock lock_;
    int ok_ = 0, cancel_ = 0;
};

}  // namespace dh::goodsrow
