// The project's own version-server database for the VAT tables' templates:
// the 122 POPDV positions in the fixed numbering of the annex, the standard
// VAT categories and a set of exemption reasons; the categories and reasons
// go into a fresh database that CONVER then names.
#pragma once
#include <string>
#include <vector>

struct TemplateRow {
    std::string code;  // POPDV ID, category code or exemption code
    std::string text;  // title, name or reason text
    int redbr = 0;     // POPDV order number (0 for the other lists)
};

// The POPDV positions, REDBR 1 to 122 (20 titles, 102 positions).
const std::vector<TemplateRow>& popdvTemplate();
// The VAT categories (9) and the exemption reasons.
const std::vector<TemplateRow>& categoryTemplate();
const std::vector<TemplateRow>& exemptionTemplate();

// Fills POPDVSH (in the company database) and PDVKSH and PDVISH (in the
// database CONVER names), through their file managers (the running thread's
// tables must be in use).
void fillVatTemplates();
