// The project's own standard lists for the VAT tables' templates: the 122
// POPDV positions in the fixed numbering of the annex, the standard VAT
// categories and a set of exemption reasons.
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

// Fills the templates POPDVSH, PDVKSH and PDVISH of the company database
// through their file managers (the running thread's tables must be in use).
void fillVatTemplates();
