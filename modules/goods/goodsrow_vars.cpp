// The goods library's window variables. See goodsrow_vars.h.
#include "modules/goods/goodsrow_vars.h"

#include <string>

dh::datalib::FixedTextGlobal ODARTIKLA{"ODARTIKLA", 7};
dh::datalib::FixedTextGlobal DOARTIKLA{"DOARTIKLA", 7};
dh::datalib::FixedTextGlobal ZAOKRUZI{"ZAOKRUZI", 2};
dh::datalib::RealGlobal PROCNIV{"PROCNIV"};
dh::datalib::ByteGlobal ZBIRNA{"ZBIRNA"};
dh::datalib::CStringGlobal PROIZVODJAC{"PROIZVODJAC", 31};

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
