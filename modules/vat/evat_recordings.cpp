// The windows of the state e-invoice system's VAT recordings. See
// evat_recordings.h.
#include "modules/vat/evat_recordings.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace dh::taxbook {

namespace {

// The words the field names are made of, longest match first.
const std::vector<std::string>& words() {
    static const std::vector<std::string> w = [] {
        std::vector<std::string> v = {
            "ACC",        "AMOUNT",      "ANTIQUES",   "ART",          "BASE",        "BASIS",      "CALCULATED",
            "CALCULATION", "CHANGE",     "CHARGE",     "CODE",         "COLLECTIBLE", "DATE",       "DATUM",
            "DATUMA",     "DESCRIPTION", "DIRECTION",  "DO",           "DOCUMENT",    "DOKUMENT",   "ESTATE",
            "FOR",        "GOODS",       "ID",         "IDENTIFIER",   "INCREASE",    "INTERNAL",   "INVOICE",
            "NO",         "NUMBER",      "OD",         "OF",           "OPTION",      "OUT",        "PARTY",
            "PERIOD",     "PREPAYMENT",  "REAL",       "RECORD",       "RECORDING",   "REDUCTION",  "REGISTRATION",
            "RELATED",    "SERVICES",    "STATUS",     "SYSTEM",       "TOTAL",       "TOURIST",    "TYPE",
            "VAT",        "YEAR"};
        std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        return v;
    }();
    return w;
}

std::string render(const std::string& word, bool first) {
    if (word == "ACC") return word;
    const bool capital = !first || word == "ID" || word == "DATUM" || word == "DATUMA" || word == "OD" || word == "DO";
    std::string out;
    for (char c : word) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (capital && !out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace

std::string FieldCaption(std::string_view name) {
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < name.size()) {
        if (std::isdigit(static_cast<unsigned char>(name[i]))) {
            // A rate with the letters that follow it ("20", "20SS").
            size_t j = i;
            while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
            while (j < name.size() && std::isalpha(static_cast<unsigned char>(name[j])) &&
                   (name[j] == 'S' || name[j] == 'R'))
                ++j;
            parts.emplace_back(name.substr(i, j - i));
            i = j;
            continue;
        }
        std::string found;
        for (const std::string& w : words())
            if (name.substr(i, w.size()) == w) {
                found = w;
                break;
            }
        if (found.empty()) {
            // No known word: the rest up to a digit is one word.
            size_t j = i;
            while (j < name.size() && !std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
            found = std::string(name.substr(i, j - i));
        }
        parts.push_back(found);
        i += found.size();
    }
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += ' ';
        out += std::isdigit(static_cast<unsigned char>(parts[k][0])) ? parts[k] : render(parts[k], k == 0);
    }
    return out;
}

AllFieldsForm::AllFieldsForm(std::string procedure, std::string caption, dh::db::Table& record,
                             dh::db::RelationManager& rm, int tabs, const std::set<std::string>& skip)
    : Form(std::move(procedure), std::move(caption), record, rm) {
    std::vector<dh::db::Field*> shown;
    for (dh::db::Field* f : record.fields())
        if (!skip.count(f->name())) shown.push_back(f);
    std::vector<std::string> names;
    for (int t = 0; t < tabs; ++t)
        names.push_back("&" + std::to_string(t + 1) + ") General" +
                        (t == 0 ? "" : t == 1 ? " (cont.)" : " (cont. " + std::to_string(t) + ")"));
    const int sheet = AddSheet(names);
    const size_t perTab = (shown.size() + tabs - 1) / tabs;
    for (size_t k = 0; k < shown.size(); ++k) {
        if (k % perTab == 0) OnTab(sheet, static_cast<int>(k / perTab));
        dh::db::Field& f = *shown[k];
        const std::string name = f.name();
        std::string picture;
        if (f.isText())
            picture = "@s" + std::to_string(f.size() > 1 ? f.size() - 1 : 1);
        else if (name == "DATUM" || name == "ODDATUMA" || name == "DODATUMA")
            picture = "@d6";
        else if (f.type() == dh::db::FieldType::Real || f.type() == dh::db::FieldType::Decimal)
            picture = "@n-17.2";
        else
            picture = "@n-14";
        AddField(FieldCaption(name) + ":", f, picture);
    }
    EndTab();
}

}  // namespace dh::taxbook
