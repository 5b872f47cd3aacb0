// The input-VAT record (EPP) of one tax period: the layout of its sections
// (shared by the form, the print and the fill), the period fields derived
// from its dates, and the fill of its amounts from the VAT records.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dh::taxbook {

// One column of a section of the two-rate grid (sections 1.1 to 2.6): its
// field-name head ("INVOICE"), its caption, the VAT-record source it sums
// (empty: every source), whether it takes only record types with the right
// of deduction, and whether it has a base and a VAT field.
struct EppColumn {
    const char* kind;
    const char* caption;
    const char* source;
    bool deductible;
    bool base;
    bool vat;
};

// One amount of a section named on its own (sections 3, 4, 5.1, 5.2): the
// field, its caption, the section code whose records it sums, the summed
// expression over the VAT record P and whether only deductible types count.
struct EppSingle {
    const char* field;
    const char* caption;
    const char* code;
    const char* sum;
    bool deductible;
};

// A section of the record: its code ("1.1"), the tab caption ("1.1)"), the
// step tag of its fill statement, the row captions of the two rates (20 %
// then 10 %) and its columns, or its single amounts.
struct EppSection {
    std::string code;
    std::string tab;
    std::string tag;
    std::string suffix;  // "11": the section in the field names
    std::string row20, row10;
    std::vector<EppColumn> columns;
    std::vector<EppSingle> singles;
};

// Every section in form order: 1.1 .. 1.6, 2.1 .. 2.6, 3, 4, 5.1, 5.2 (the
// fill runs 5.1 and 5.2 as one statement).
const std::vector<EppSection>& EppSections();
// The field name of a grid column's amount: "INVOICE_BASE_20_11".
std::string EppField(const EppColumn& c, bool vat, int rate, const EppSection& s);

// Derives the period fields of the EPP buffer from its two dates: a period of
// up to 31 days is a month ("Monthly", its English name, "2025-03"), a longer
// one a quarter by the month of the last day ("Quarterly", "FirstQuarter",
// "2025-I"; another month gives "Unknown" and keeps year and number). A date
// of 0 changes nothing.
void DeriveEppPeriod();

// Fills every amount of the stored record `id` from the VAT records of its
// period, one statement per section, all in one transaction. A failure rolls
// the fill back, shows the server's code, the section's step tag and the
// server's message, and returns false.
bool FillEpp(int32_t id);

}  // namespace dh::taxbook
