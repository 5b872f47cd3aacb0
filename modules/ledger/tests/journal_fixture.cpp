// The fixture of the card, journal and entrepreneurs' book tests. See
// journal_fixture.h.
#include "modules/ledger/tests/journal_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "platform/db/engine.h"
#include "platform/rt/date.h"

namespace journaltest {

void add(const Posting& p) {
    static int n = 0;
    const std::string recno = p.recno.empty() ? "J" + std::to_string(++n) : p.recno;
    mastertest::inThread([&] {
        auto& conn = dh::db::threadConnection(CON.get());
        RELATE_GKPROMET->Open();
        ACCESS_GKPROMET->TryOpen();
        conn.execute(
            "INSERT INTO GKPROMET (LASTUSER, KLASA, SINTETIKA, ANALITIKA, VRSTA, DOKUMENT, TM, SINTPOG, DATUM, "
            "MESEC, SIMBOL, OPIS, DUGUJE, POTRAZUJE, RECNO, DUGEUR, POTEUR, IDPDV) "
            "VALUES (0, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
            {p.sint.substr(0, 1), p.sint, p.anal, p.vrsta, p.dokument, p.tm, static_cast<int64_t>(p.datum),
             static_cast<int64_t>(dh::rt::month(p.datum)), static_cast<int64_t>(p.simbol), p.opis, p.duguje,
             p.potrazuje, recno, p.dugeur, p.poteur});
        RELATE_GKPROMET->Close();
    });
}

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
