// A shared global as a control's variable. See global_binding.h.
#include "modules/goods/global_binding.h"

#include <string>

namespace dh::goodsrow {

dh::ui::Binding BindGlobal(dh::datalib::Global& g) {
    dh::ui::Binding b;
    b.get = [&g] { return g.text(); };
    b.set = [&g](std::string_view s) { g.setText(s); };
    b.numeric = !g.isText();
    b.name = std::string(g.name());
    return b;
}

}  // namespace dh::goodsrow
