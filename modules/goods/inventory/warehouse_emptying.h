// The two services the goods-voucher forms call while a voucher is entered:
// the emptying of a warehouse for a new voucher whose number begins with "-"
// and the stock of one article up to the date of the line being edited.
#pragma once
#include <string>

// For the voucher in the NALOZIR buffer: one line per article of its
// warehouse with stock or value left up to the voucher date (articles coded
// "%..." or named "...AVANS..." left out) that takes exactly that quantity
// and value out as a negative receipt (LASTUSER 44, SIMBOL 19), so that the
// warehouse stands at zero on that date. One transaction: all lines or none.
void ISPRAZNI_MAG();

// The stock quantity (receipts less issues) of an article in a warehouse
// over the journal rows dated up to RMP:DATUM of the caller's RMPROMET
// buffer; 0 when there are none, or after the message when the read failed.
double SAMOSTANJEARTIKLA(const std::string& artikal, const std::string& magacin);
