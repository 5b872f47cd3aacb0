// The references of an invoice to earlier invoices of its customer (FAKREF
// rows): the pick list IzaberiReferencuFAK of those invoices and the form
// UpdateFAKREF of one reference, whose button fills it from a picked
// invoice. The wholesale invoice form lists the references and takes its
// single advance from the same pick list.
#pragma once

namespace dh::billbook {

// "IZABERI REFERENCU": the invoices of the customer of the invoice in the
// FAKTURE buffer dated on or before it (only advance invoices for a final
// invoice), in key order, with the total payable of all of them. "&Select"
// answers 1; its own button "IZABERI REFERENCU" fills the FAKREF buffer
// from the row (its key and the reference copy) and closes answering 2.
// Either way the chosen invoice is left in the FAKTUREAlias buffer.
void IzaberiReferencuFAK();
// "Form FAKREF": one reference of the invoice in the FAKTURE buffer, by
// GLOBALREQUEST (1 insert with the owner key primed in the FAKREF buffer,
// 2 change, 3 delete, 6 view).
void UpdateFAKREF();

namespace references {
// True when the last IzaberiReferencuFAK of this thread ended with a row
// chosen, by "&Select" or by its own button (the row is in FAKTUREAlias).
bool ReferenceChosen();
// The reference copy of the invoice in the FAKTUREAlias buffer into the
// FAKREF buffer: the reference number (number without leading zeros,
// warehouse, business year: "7-010-2025"), the date, the bases, the VAT
// and the amount payable. The payment date is left as it is.
void CopyReference();
}  // namespace references

}  // namespace dh::billbook
