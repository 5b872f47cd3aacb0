// Crop-charge debts: a wholesale invoice to a grower marked FAK:ZAD, with
// the crop's warehouse and article (FAK:SIFRAMAGP, FAK:ARTIKAL), becomes a
// debt order of the cooperative: a ZNALOG header and one ZSTAVKE line per
// invoice line with an article, so that the crop settlement deducts the
// goods. The order number is the warehouse's letter followed by characters
// 2-5 of the invoice number; warehouses without a letter get no order.
//
// The posting removes and rewrites the order of one invoice; the rebuild
// PROVERAZADUZENJAZAD does the same for every posted crop-charge invoice.
// Both go through the statements below, over the invoices a condition on
// FAKTURE (alias F) selects.
#pragma once
#include <string>
#include <string_view>

#include "modules/invoicing/posting/posting_frame.h"

namespace dh::billbook::posting {

// The warehouse's letter: "001".."011" A..K, "012" L, "070" U, "099" M;
// 'q' for any other warehouse (no order).
char CropOrderLetter(std::string_view warehouse);
// Letter + characters 2-5 of the five-digit invoice number.
std::string CropOrderNumber(std::string_view warehouse, std::string_view broj);

// The invoices whose debt orders a run handles: an SQL condition over
// FAKTURE AS F with its bound values.
struct CropInvoices {
    std::string where;
    dh::db::Params params;
};

// Removes the debt orders of the invoices: their lines by statement
// (tag " #ZZ "), then their headers (step 62).
void DeleteCropOrders(Run& run, const CropInvoices& invoices);
// Writes the debt orders of those invoices that carry the crop-charge flag,
// a warehouse with a letter and both crop fields: one line per invoice line
// with an article (step 30), numbered in invoice and line order, then a
// header for every order that got lines (step 61). The lines carry the
// invoice's cost centre when `costCentre` is set.
void WriteCropOrders(Run& run, const CropInvoices& invoices, bool costCentre);

}  // namespace dh::billbook::posting

namespace dh::billbook {

// Rebuilds the debt orders of every posted crop-charge invoice of the
// warehouses below "099" in one transaction, after the user's "Da".
void PROVERAZADUZENJAZAD();

}  // namespace dh::billbook
