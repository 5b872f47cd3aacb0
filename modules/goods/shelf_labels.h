// Shelf labels of the goods library: the EAN-13 bar-code font string and the
// label prints.
#pragma once
#include <string>
#include <string_view>

void IzborEtiketaROB();   // "ISPIS ETIKETA ARTIKALA MAGACINA": marks and label prints of a warehouse
void UpdateIzborEtROB();  // the mark of one article
void IzborEtROB();   // label kind for every marked article, then its print
void IzborEtROB1();  // label kind for copies of the article in the buffer, then its print

// The 20-character text (16 code characters and four blanks) that an EAN-13
// bar-code font draws as the symbol of `code`, or "" when `code` is not 13
// characters long after its trailing blanks.
std::string EAN13(std::string_view code);

#include "platform/report/model.h"
#include "platform/report/runner.h"
#include "modules/goods/goodsrow.h"
#include "platform/rt/shared_globals.h"
#include "platform/ui/window.h"

namespace dh::goodsrow {

// A window entry over a process-wide number (POPUST, BROJDEKLARACIJA).
dh::ui::Binding NumberBinding(dh::rt::Global& g);

// The label formats of the shelf-label prints.
enum class LabelFormat { L51x29, L38x21, L65x60, L70x55Marked, L70x55Copies, L75x50 };

// Paper, print area and label sheet of a format.
void SetLabelFormat(dh::report::Report& r, LabelFormat f);

// Which rows a label print walks: the marked articles of the warehouse in
// the article buffer (status 1, or any non-zero status), copies of the
// article in the buffer (the counter rows 1 to BROJDEKLARACIJA), every
// article of that warehouse, or every numbered list.
enum class LabelRows { Marked, AnyMark, Copies, Warehouse, Numbers };

// Runs a label report over its rows: opens the tables, reads each row into
// the buffers, calls `onRow` (false skips the label) and hands the pages to
// `ui`. Returns kCompleted or kCancelled and sets GLOBALRESPONSE.
int RunLabels(dh::report::Report& r, LabelRows rows, dh::report::ReportUi& ui,
              const std::function<bool()>& onRow = {});

// The Code 39 text of a label: "!" + the clipped barcode + "!".
std::string Code39Text(std::string_view barcode);

// The bar-code font string of an EAN-13 label: the 16 code characters of
// EAN13 for a 13-character barcode, blank otherwise.
std::string Ean13LabelText(std::string_view barcode);

// The variables a label computes per row.
struct LabelVars {
    std::string BCODE;       // bar-code text: Code 39 with "!" guards, or the EAN-13 font string
    double CENAET = 0;       // price of the warehouse price labels
    std::string NAPOMCENA;   // note under that price
    std::string VRSTACENE;   // caption of the VAT-inclusive price
    double CENA = 0;         // VAT-inclusive price, 0 when not computed
    double CENAPOPUST = 0;   // discounted price
};

// The label layouts; `copies` selects the copy group's variant where it
// differs from the marked-article one. Each fills the report's detail band.
void LayoutCode39Price(dh::report::Report& r, LabelVars& v);                  // 51 x 29, bar code and price
void LayoutPriceWithVat(dh::report::Report& r, LabelVars& v, bool copies);    // 51 x 29, VAT line
void LayoutCodeAndName(dh::report::Report& r, bool copies);                   // 38 x 21
void LayoutDiscount(dh::report::Report& r, LabelVars& v, bool copies);        // 65 x 60
void LayoutDeclaration(dh::report::Report& r, LabelVars& v, bool copies);     // 70 x 55
void LayoutWarehousePrice(dh::report::Report& r, LabelVars& v, bool barcode); // 51 x 29, chosen price

// Per-row computations of the labels, from the buffers.
void ComputeVatLine(LabelVars& v);   // CENA and VRSTACENE from the tariff when ZBIRNA is set
void ComputeDiscount(LabelVars& v);  // CENAPOPUST from POPUST

// Runs one shelf-label member: its format, layout, rows and row step.
int PrintShelfLabels(const char* name, dh::report::ReportUi& ui);
// The same through the report windows of the goods library.
int PrintShelfLabels(const char* name);

}  // namespace dh::goodsrow
