// The partner register, municipalities and exchange rates.
#include "datalib/system/partners.h"
#include "datalib/runtime/table_defs.h"

#include <cctype>

#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/rt/text.h"

const dh::db::TableInfo& NAZIVI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NAZIVI", "NAZ");
    return d;
}
const dh::db::TableInfo& OPSTINE::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("OPSTINE", "OPS");
    return d;
}
const dh::db::TableInfo& KURS::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KURS", "KUR");
    return d;
}
KursTableBase::KursTableBase() : Table(KURS::def()) {}

DH_DEFINE_TABLE(NAZIVI, NAZ, 1)
DH_DEFINE_TABLE(OPSTINE, OPS, 1)
DH_DEFINE_TABLE(KURS, KUR, 1)

namespace dh::datalib {

std::string ZeroPadCode(std::string_view typed, int width) {
    const std::string t = rt::trim(typed);
    if (t.empty() || static_cast<int>(t.size()) > width) return t;
    for (unsigned char c : t)
        if (!std::isdigit(c)) return t;
    return std::string(static_cast<size_t>(width) - t.size(), '0') + t;
}

std::string PartnerEInvoiceName(const NAZIVI& p) {
    const std::string registered = p.APRNAZIV.clipped();
    if (!rt::trim(registered).empty()) return registered;
    return p.NAZIV1.clipped() + " " + p.NAZIV2.clipped();
}

std::string PartnerLegalId(const NAZIVI& p) {
    const std::string pib = p.ZIRORACUN.clipped();
    if (rt::len(pib) == 13) return pib;
    return p.MATBROJ.clipped();
}

Seat SplitSeat(std::string_view seat) {
    bool coded = seat.size() >= 6 && seat[5] == ' ';
    for (size_t i = 0; coded && i < 5; ++i) coded = std::isdigit(static_cast<unsigned char>(seat[i])) != 0;
    if (!coded) return {{}, rt::clip(seat)};
    return {std::string(seat.substr(0, 5)), rt::clip(seat.substr(6))};
}

double RateInForce(int32_t date) {
    db::OpenTables open(RELATE_KURS);
    db::FileManager& fm = *ACCESS_KURS;
    KUR.clear();
    KUR.DATUM = date;
    double rate = 0;
    if (fm.Set(KUR.PODATUMU) == db::LevelOk && fm.TryPrevious() == db::LevelOk)
        rate = KUR.KURS;
    else
        KUR.clear();
    return rate;
}

int UpgradeNAZIVI(std::string* error) {
    struct Step {
        const char* probe;  // the step is due when the table lacks this column
        std::vector<std::pair<const char*, const db::Field*>> columns;
    };
    const std::vector<Step> steps = {
        {"EMAIL2",
         {{"EMAIL2", &NAZ.EMAIL2},
          {"oznakaDrzave", &NAZ.OZNAKADRZAVE},
          {"brojUgovora", &NAZ.BROJUGOVORA},
          {"datumUgovora", &NAZ.DATUMUGOVORA},
          {"NAPOMENA", &NAZ.NAPOMENA},
          {"CRF", &NAZ.CRF}}},
        {"APRNAZIV", {{"APRNAZIV", &NAZ.APRNAZIV}}},
        {"NIJESEF", {{"nijeSEF", &NAZ.NIJESEF}, {"nijePDV", &NAZ.NIJEPDV}}},
    };
    try {
        db::FileManager& fm = *ACCESS_NAZIVI;
        std::vector<db::ColumnInfo> stored = db::StoredColumns(fm);
        if (stored.empty()) return db::LevelOk;  // no register yet: it is made whole at first open
        auto has = [&](std::string_view column) {
            for (const db::ColumnInfo& ci : stored)
                if (rt::compareNoCase(ci.name, column) == 0) return true;
            return false;
        };
        const db::EngineKind engine = db::EngineOf(fm);
        for (const Step& s : steps) {
            if (has(s.probe)) continue;
            for (const auto& [name, field] : s.columns) {
                const std::string type =
                    field->isText() ? db::columnType(engine, db::ColumnKind::Text, field->size())
                                    : db::columnType(engine, db::ColumnKind::Integer,
                                                     field->type() == db::FieldType::Long ? 4 : 1);
                db::Execute(fm, "ALTER TABLE NAZIVI ADD " + std::string(name) + " " + type);
            }
        }
        return db::LevelOk;
    } catch (const db::DbError& e) {
        if (error) *error = e.message.empty() ? e.what() : e.message;
        return db::LevelFailed;
    }
}

}  // namespace dh::datalib
