// A goods-library variable (goodsrow.h) or any other shared global as the
// variable of a window's control.
#pragma once
#include "datalib/runtime/global_var.h"
#include "platform/ui/window.h"

namespace dh::goodsrow {

// Reads and writes the global's whole value as text; numeric for number
// globals; named after the global.
dh::ui::Binding BindGlobal(dh::datalib::Global& g);

}  // namespace dh::goodsrow
