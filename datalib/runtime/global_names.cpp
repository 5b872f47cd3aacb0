// The shared globals seen by the expression language: a filter or query may
// name a global (ODDATUMA, GLO:RAD_GOD) without binding it first. Each is
// read once per use of the expression (a view reads it once per reading) and
// goes to SQL as a bound value.
#include "datalib/runtime/global_var.h"
#include "platform/rt/expr.h"

namespace dh::datalib {
namespace {

class GlobalNames : public rt::ExprResolver {
public:
    std::optional<rt::NameRef> lookup(std::string_view name) const override {
        const auto& all = allGlobals();
        const Global* g = findGlobal(name);
        if (!g) return std::nullopt;
        rt::NameRef r;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == g) r.handle = static_cast<int>(i);
        switch (g->kind()) {
            case GlobalKind::FixedText:
            case GlobalKind::Text: r.type = rt::FieldType::Text; break;
            case GlobalKind::Real: r.type = rt::FieldType::Real; break;
            default: r.type = rt::FieldType::Integer; break;
        }
        return r;
    }
    rt::Value value(const rt::NameRef& ref) const override {
        const auto& all = allGlobals();
        if (ref.handle < 0 || static_cast<size_t>(ref.handle) >= all.size()) return rt::Value::null();
        const Global* g = all[static_cast<size_t>(ref.handle)];
        return g->isText() ? rt::Value::str(g->text()) : rt::Value::num(g->number());
    }
};

const GlobalNames g_names;
const bool g_installed = (rt::setGlobalNames(&g_names), true);

}  // namespace
}  // namespace dh::datalib
