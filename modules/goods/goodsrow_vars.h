// The goods library's window variables: one value each for the whole
// process, shared by every window and thread of the library, blank or zero
// when the library is loaded. A window that sets one changes it for every
// other window; nothing locks them.
#pragma once
#include "datalib/runtime/global_var.h"
#include "platform/ui/window.h"

extern dh::datalib::FixedTextGlobal ODARTIKLA;   // first article code of a range ("Od artikla:")
extern dh::datalib::FixedTextGlobal DOARTIKLA;   // last article code of a range ("Do artikla:")
extern dh::datalib::FixedTextGlobal ZAOKRUZI;    // rounding of new prices: "Da" or "Ne"
extern dh::datalib::RealGlobal PROCNIV;          // percentage of a price change
extern dh::datalib::ByteGlobal ZBIRNA;           // a check box whose meaning each window gives it
extern dh::datalib::CStringGlobal PROIZVODJAC;   // the producer last chosen

namespace dh::goodsrow {

// A library variable as the variable of a window's control.
dh::ui::Binding BindGlobal(dh::datalib::Global& g);

}  // namespace dh::goodsrow
