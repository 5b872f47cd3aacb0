// The standard lists of the VAT tables' templates, made by the project.
#include "datalib/tables/vat/tests/vat_templates.h"

#include <gtest/gtest.h>

#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/vat_categories.h"
#include "platform/db/scoped.h"

namespace {

// Appends a title row and `count` positions "<id>.1" ... "<id>.<count>".
void section(std::vector<TemplateRow>& rows, const std::string& id, int count, const char* kind = "ODELJAK") {
    rows.push_back({id, std::string(kind) + " " + id, 0});
    for (int i = 1; i <= count; ++i) rows.push_back({id + "." + std::to_string(i), "Pozicija " + id + "." + std::to_string(i), 0});
}

void position(std::vector<TemplateRow>& rows, const std::string& id) { rows.push_back({id, "Pozicija " + id, 0}); }

}  // namespace

const std::vector<TemplateRow>& popdvTemplate() {
    static const std::vector<TemplateRow> rows = [] {
        std::vector<TemplateRow> r;
        section(r, "1", 7);
        section(r, "2", 7);
        section(r, "3", 10);
        section(r, "3a", 9);
        r.push_back({"4", "ODELJAK 4", 0});
        section(r, "4.1", 4, "GRUPA");
        section(r, "4.2", 4, "GRUPA");
        section(r, "5", 7);
        r.push_back({"6", "ODELJAK 6", 0});
        position(r, "6.1");
        section(r, "6.2", 3, "GRUPA");
        position(r, "6.3");
        position(r, "6.4");
        section(r, "7", 4);
        r.push_back({"8", "ODELJAK 8", 0});
        section(r, "8a", 8, "GRUPA");
        section(r, "8b", 7, "GRUPA");
        section(r, "8v", 4, "GRUPA");
        section(r, "8g", 6, "GRUPA");
        section(r, "8d", 3, "GRUPA");
        position(r, "8dj");
        section(r, "8e", 6, "GRUPA");
        position(r, "9");
        section(r, "9a", 4);
        position(r, "10");
        section(r, "11", 3);
        for (size_t i = 0; i < r.size(); ++i) r[i].redbr = static_cast<int>(i) + 1;
        return r;
    }();
    return rows;
}

const std::vector<TemplateRow>& categoryTemplate() {
    static const std::vector<TemplateRow> rows = {
        {"S", "Standardna i posebna stopa"}, {"AE", "Obrnuto obračunavanje"},   {"Z", "Nulta stopa"},
        {"E", "Oslobođenje od PDV"},        {"R", "Izuzimanje od PDV"},       {"O", "Van sistema PDV"},
        {"OE", "Nije predmet oporezivanja"}, {"SS", "Posebni postupci"},       {"N", "Anulirani iznos"},
    };
    return rows;
}

const std::vector<TemplateRow>& exemptionTemplate() {
    static const std::vector<TemplateRow> rows = {
        {"PDV-RS-11-1-1", "Promet dobara i usluga bez naknade, član 11 stav 1 tačka 1 Zakona o PDV"},
        {"PDV-RS-24-1", "Oslobođenje sa pravom na odbitak prethodnog poreza, član 24 stav 1 Zakona o PDV"},
        {"PDV-RS-25-1", "Oslobođenje bez prava na odbitak prethodnog poreza, član 25 stav 1 Zakona o PDV"},
        {"PDV-RS-25-2", "Oslobođenje bez prava na odbitak prethodnog poreza, član 25 stav 2 Zakona o PDV"},
        {"PDV-RS-33", "Neoporezivo po čl.33 st.3 Zakona o PDVu"},
    };
    return rows;
}

void fillVatTemplates() {
    dh::db::OpenTables open{ACCESS_POPDVSH, ACCESS_PDVKSH, ACCESS_PDVISH};
    for (const TemplateRow& t : popdvTemplate()) {
        SHPOP.clear();
        SHPOP.ID = t.code;
        SHPOP.NAZIV = t.text;
        SHPOP.REDBR = t.redbr;
        ASSERT_EQ(ACCESS_POPDVSH->Insert(), dh::db::LevelOk) << t.code;
    }
    for (const TemplateRow& t : categoryTemplate()) {
        SHPK.clear();
        SHPK.SIFRA = t.code;
        SHPK.NAZIV = t.text;
        ASSERT_EQ(ACCESS_PDVKSH->Insert(), dh::db::LevelOk) << t.code;
    }
    for (const TemplateRow& t : exemptionTemplate()) {
        SHPI.clear();
        SHPI.KOD = t.code;
        SHPI.OPIS = t.text;
        ASSERT_EQ(ACCESS_PDVISH->Insert(), dh::db::LevelOk) << t.code;
    }
}
