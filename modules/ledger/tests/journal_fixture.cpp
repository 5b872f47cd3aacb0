// The fixture of the card, journal and entrepreneurs' book tests. See
// journal_fixture.h.
#include "modules/ledger/tests/journal_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "datalib/runtime/globals.h"

namespace journaltest {

void period(int32_t from, int32_t to) {
    ODDATUMA = from;
    DODATUMA = to;
}

std::vector<std::string> printedLines(const dh::report::Document& doc) {
    std::vector<std::string> out;
    for (const dh::report::Page& p : doc.pages) {
        std::map<long, std::vector<const dh::report::Item*>> rows;
        for (const dh::report::Item& it : p.items)
            if (it.kind == dh::report::ItemKind::Text && !it.text.empty()) rows[std::lround(it.y * 2)].push_back(&it);
        for (auto& [y, items] : rows) {
            std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->x < b->x; });
            std::string line;
            for (const auto* it : items) line += (line.empty() ? "" : " | ") + it->text;
            out.push_back(line);
        }
    }
    return out;
}

std::vector<std::string> linesWith(const dh::report::Document& doc, const std::string& needle) {
    std::vector<std::string> out;
    for (const std::string& l : printedLines(doc))
        if (l.find(needle) != std::string::npos) out.push_back(l);
    return out;
}

}  // namespace journaltest
