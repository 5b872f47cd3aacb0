// The query-by-example window. See query.h.
#include "platform/ui/query.h"

#include <nlohmann/json.hpp>

#include "platform/rt/shared_globals.h"
#include "platform/rt/expr.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/window.h"

namespace dh::ui {

namespace {

char pictureKind(std::string_view picture) {
    size_t i = !picture.empty() && picture[0] == '@' ? 1 : 0;
    return i < picture.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(picture[i]))) : 0;
}

std::string sqlQuoted(std::string_view s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

// The query window itself.
class QueryWindow : public WindowManager {
public:
    QueryWindow(QueryList& q, std::vector<std::string>& ops, std::vector<std::string>& values)
        : WindowManager("QueryWindow", "Query"), q_(q), ops_(ops), values_(values) {}

    int Init() override {
        WindowManager::Init();
        std::vector<std::pair<std::string, std::string>> choices;
        for (const std::string& o : queryOperators()) choices.emplace_back(o, o);
        for (size_t i = 0; i < q_.Items().size(); ++i) {
            const QueryItem& it = q_.Items()[i];
            int op = AddDropList(it.title + " (operator)", Binding::of(ops_[i], it.title + ":OP"), choices);
            C(op).label = it.title + " operator";
            AddEntry(it.title, Binding::of(values_[i], it.title), {});
        }
        AddEntry("Query name:", Binding::of(name_, "QUERYNAME"), {});
        ok_ = AddButton("&OK");
        clear_ = AddButton("&Clear");
        save_ = AddButton("&Save Query");
        load_ = AddButton("&Load Query");
        cancel_ = AddButton("&Cancel");
        C(ok_).isDefault = true;
        return 0;
    }
    void TakeAccepted(int c) override {
        if (c == ok_) {
            Close(RequestCompleted);
        } else if (c == cancel_) {
            Close(RequestCancelled);
        } else if (c == clear_) {
            for (auto& v : values_) v.clear();
            for (auto& o : ops_) o = "=";
        } else if (c == save_ && !rt::trim(name_).empty()) {
            sync();
            q_.SaveQuery(rt::trim(name_));
        } else if (c == load_ && !rt::trim(name_).empty()) {
            if (q_.LoadQuery(rt::trim(name_)))
                for (size_t i = 0; i < values_.size(); ++i) {
                    values_[i] = q_.Values()[i].value;
                    ops_[i] = q_.Values()[i].op;
                }
        }
    }

private:
    void sync() {
        for (size_t i = 0; i < values_.size(); ++i) q_.Values()[i] = QueryValue{ops_[i], values_[i]};
    }
    QueryList& q_;
    std::vector<std::string>& ops_;
    std::vector<std::string>& values_;
    std::string name_;
    int ok_ = 0, clear_ = 0, save_ = 0, load_ = 0, cancel_ = 0;
};

}  // namespace

QueryList::QueryList(std::string family, std::vector<QueryItem> items, rt::IniManager* ini)
    : family_(std::move(family)), items_(std::move(items)), values_(items_.size()), ini_(ini) {}

rt::IniManager* QueryList::ini() const { return ini_ ? ini_ : rt::sharedIniManager(); }

bool QueryList::Ask() {
    std::vector<std::string> ops, values;
    for (const QueryValue& v : values_) {
        ops.push_back(v.op);
        values.push_back(v.value);
    }
    QueryWindow w(*this, ops, values);
    if (w.Run() != RequestCompleted) return false;
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = QueryValue{ops[i], values[i]};
    filter_ = Build();
    return true;
}

void QueryList::ClearQuery() {
    for (QueryValue& v : values_) v = QueryValue{};
    filter_.clear();
}

std::string QueryList::Build() const {
    std::string out;
    for (size_t i = 0; i < items_.size(); ++i) {
        const QueryValue& v = values_[i];
        std::string typed = rt::trim(v.value);
        if (typed.empty()) continue;
        const QueryItem& it = items_[i];
        char k = pictureKind(it.picture);
        std::string literal;
        if (k == 'n' || k == 'e' || k == 'd' || k == 't') {
            try {
                literal = rt::numberLiteral(rt::deformat(typed, it.picture));
            } catch (const std::exception&) {
                literal = sqlQuoted(rt::upper(typed));
            }
        } else {
            literal = sqlQuoted(rt::upper(typed));
        }
        std::string cond;
        if (v.op == "Contains") {
            cond = "INSTRING(" + sqlQuoted(rt::upper(typed)) + ", " + it.expression + ", 1, 1) > 0";
        } else if (v.op == "Begins With") {
            cond = "SUB(" + it.expression + ", 1, " + std::to_string(rt::len(typed)) + ") = " + sqlQuoted(rt::upper(typed));
        } else {
            std::string op = v.op;
            bool known = false;
            for (const std::string& o : queryOperators()) known = known || o == op;
            if (!known) op = "=";
            cond = it.expression + " " + op + " " + literal;
        }
        out += (out.empty() ? "" : " AND ") + cond;
    }
    return out;
}

void QueryList::SaveQuery(const std::string& name) const {
    rt::IniManager* m = ini();
    if (!m) return;
    nlohmann::json j = nlohmann::json::array();
    for (size_t i = 0; i < values_.size(); ++i)
        if (!rt::trim(values_[i].value).empty())
            j.push_back({{"item", items_[i].title}, {"op", values_[i].op}, {"value", values_[i].value}});
    m->Update(family_, name, j.dump());
}

bool QueryList::LoadQuery(const std::string& name) {
    rt::IniManager* m = ini();
    if (!m) return false;
    auto text = m->TryFetch(family_, name);
    if (!text) return false;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_array()) return false;
    for (QueryValue& v : values_) v = QueryValue{};
    for (const auto& e : j) {
        if (!e.is_object()) continue;
        std::string title = e.value("item", "");
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].title == title) values_[i] = QueryValue{e.value("op", "="), e.value("value", "")};
    }
    filter_ = Build();
    return true;
}

std::vector<std::string> QueryList::SavedQueries() const {
    rt::IniManager* m = ini();
    return m ? m->Keys(family_) : std::vector<std::string>{};
}

}  // namespace dh::ui
