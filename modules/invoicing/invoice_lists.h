// What the invoice lists share: the library's variables that a list resets
// when it opens, the warehouses its drop list offers, the posting icon and
// row colour of an invoice, and the refusal to print an unposted invoice.
#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/browse.h"

namespace dh::billbook {

// Colours of the invoice rows (red, green, blue as the system writes them).
constexpr long kInvoiceRed = 255;
constexpr long kInvoiceGreen = 255L << 8;
constexpr long kInvoiceBlue = 255L << 16;

// On opening an invoice list: the kind letter "F", the print options
// cleared, BROJKOPIJA 2, and the clause lines loaded from KLAUZULA (lines
// numbered 0 or more, in order, at most six; elements past the lines read
// keep what they held). KLAUZULA must be open.
void ResetInvoiceListVariables();

// The warehouses a drop list offers as (caption "code name", code), in code
// order: only those the user may work in when the host names the user's
// rights table (every warehouse while that table has not been made yet), and
// only wholesale ones (code beginning with "0") when `wholesaleOnly`.
// MAGACINI must be open.
std::vector<std::pair<std::string, std::string>> InvoiceWarehouses(bool wholesaleOnly);

// Loads the warehouse `code` into the MAGACINI buffer (cleared but for the
// code when it is missing) and puts it, with the kind letter, into the
// FAKTURE buffer.
void TakeInvoiceWarehouse(const std::string& code);

// Which of the four posting icons an invoice in the FAKTURE buffer shows:
// 0 none, 1 posted, 2 cancelled with its cancelling invoice made, 3
// cancelled without it, 4 a cancelling invoice.
int PostingIconOf();

// Red for an unposted invoice, blue for a cancelled or cancelling one, else
// the list's own colour (kDefaultColor).
long InvoiceStateColor();

// Gives the row `color` for the text and the selection bar (the background
// stays the list's own); the default colour leaves the row as it is.
void PaintRow(dh::ui::ListRow& row, long color);

// True (after the message "ZABRANJENO JE KNJIŽENJE PRE " and the lock date)
// when the invoice in the buffer is dated before the lock date ZDATUM.
bool RefuseBeforeLockDate();

// True (after the message) when the invoice in the buffer is not posted:
// an unposted invoice is not printed.
bool RefuseUnpostedPrint();

// The printed list of the invoices of the working period (see
// IspisSpiskaFaktura): of the warehouse in the FAKTURE buffer, with the
// warehouse of the MAGACINI buffer in its heading, or of every warehouse
// with a warehouse column (IspisSpiskaSFaktura).
void PrintInvoiceList(bool allWarehouses);

// What the two invoice lists share: the FAKTURE rows of the warehouse chosen
// in the drop list with the buyer's name, their first nine columns, and the
// handling of the drop list, the print options, the copies and the icon
// legend. The list adds the controls and assigns their ids below; a chosen
// warehouse refills the list, "BARCODE" hides the options the barcode
// layout does not use, the copies move the focus to the print button.
class InvoiceBrowse : public dh::ui::Browse {
public:
    // Without `warehouseChoice` the list has no warehouse drop list and
    // ranges its rows itself.
    InvoiceBrowse(std::string procedure, std::string caption, bool wholesaleOnly, bool warehouseChoice = true);
    void TakeEvent(const dh::ui::Event& e) override;

protected:
    // BROJ, the kind "K" when `withKind`, KONTO, KUPAC, NAZIV KUPCA, the VAT
    // record type under `idHeading`, PDV, DATUM, VALUTA and the dispatch note
    // under `dispatchHeading`.
    void AddInvoiceColumns(const std::string& idHeading, const std::string& dispatchHeading,
                           const std::string& dispatchPicture, bool withKind = false);
    // The drop list "MAGACIN:" with the warehouse's name beside it.
    void AddWarehouseChoice();
    void ApplyBarcodeRule();

    std::vector<std::pair<std::string, std::string>> warehouses_;
    std::string warehouse_;
    int print_ = 0, withVat_ = 0, barcode_ = 0, descriptions_ = 0, copies_ = 0, legend_ = 0, choice_ = 0;
};

}  // namespace dh::billbook
