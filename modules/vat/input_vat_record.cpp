// The input-VAT record's sections, period and fill. See input_vat_record.h.
#include "modules/vat/input_vat_record.h"

#include "datalib/tables/vat/evat_records.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/ui/frontend.h"

namespace dh::taxbook {

namespace {

constexpr const char* kInvoices = "Elektronske fakture";
constexpr const char* kFiscal = "Fiskalni računi";
constexpr const char* kOther = "Drugi računi";
constexpr const char* kForeigner = "IR-STRANO LICE";
constexpr const char* kVatPayer = "IR-OBVEZNIK PDV";

const char* const kDeductionCaption = "PDV koji se može odbiti kao prethodni porez:";

// Columns of sections 1.1, 1.2, 1.3 and 1.5.
std::vector<EppColumn> invoiceColumns() {
    return {{"INVOICE", "Elektronske fakture:", kInvoices, false, true, true},
            {"FISCALINVOICE", "Fiskalni računi:", kFiscal, false, true, true},
            {"OTHERINVOICE", "Drugi računi:", kOther, false, true, true},
            {"TOTAL", "Ukupno:", nullptr, false, true, true},
            {"DEDUCTION", kDeductionCaption, nullptr, true, false, true}};
}

// Columns of sections 1.4 and 1.6. Other documentation has no source of its
// own among the VAT records' sources: it takes the other invoices, as the
// reduction documents do.
std::vector<EppColumn> reductionColumns() {
    return {{"INVOICE", "Elektronske fakture:", kInvoices, false, true, true},
            {"FISCALINVOICE", "Fiskalni računi:", kFiscal, false, true, true},
            {"OTHERREDUCTIONDOCUMENTS", "Drugi dokumenti o smanjenju:", kOther, false, true, true},
            {"OTHERDOCUMENTATION", "Druga dokumentacija:", kOther, false, true, true},
            {"TOTAL", "Ukupno:", nullptr, false, true, true}};
}

// Columns of sections 2.1, 2.2, 2.3 and 2.5, and (bases only) 2.4 and 2.6.
std::vector<EppColumn> internalColumns(bool basesOnly) {
    std::vector<EppColumn> c = {{"INTERNALINVOICEFOREIGNER", "Interni račun - strano lice:", kForeigner, false, true, !basesOnly},
                                {"INTERNALINVOICEVATPAYER", "Interni račun - obveznik PDV:", kVatPayer, false, true, !basesOnly},
                                {"TOTAL", "Ukupno:", nullptr, false, true, !basesOnly}};
    if (!basesOnly) c.push_back({"DEDUCTION", kDeductionCaption, nullptr, true, false, true});
    return c;
}

EppSection grid(std::string code, std::string tag, bool advance, std::vector<EppColumn> columns) {
    EppSection s;
    s.code = code;
    s.tab = code + ")";
    s.tag = std::move(tag);
    for (char ch : code)
        if (ch != '.') s.suffix += ch;
    s.row20 = advance ? "Avans za promet po stopi od 20%" : "Promet po stopi od 20%";
    s.row10 = advance ? "Avans za promet po stopi od 10%" : "Promet po stopi od 10%";
    s.columns = std::move(columns);
    return s;
}

EppSection singles(std::string code, std::string tag, std::vector<EppSingle> amounts) {
    EppSection s;
    s.code = code;
    s.tab = code + ")";
    s.tag = std::move(tag);
    s.singles = std::move(amounts);
    return s;
}

const char* const kBoth = "P.PDV1 + P.PDV2";
const char* const kDeductibleType = "(T.NEMAPRAVOODBITKA IS NULL OR T.NEMAPRAVOODBITKA <> 1)";

// One amount of a fill statement: the sum of `expr` over the records that
// satisfy `cond`, 0 over none.
std::string amount(const std::string& field, const std::string& cond, const std::string& expr) {
    return "COALESCE(SUM(CASE WHEN " + cond + " THEN " + expr + " ELSE 0 END), 0) AS " + field;
}

// The text of a string constant in a statement. The codes and sources are
// the program's own constants; a quote is doubled all the same.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

}  // namespace

const std::vector<EppSection>& EppSections() {
    static const std::vector<EppSection> all = [] {
        std::vector<EppSection> v;
        v.push_back(grid("1.1", "#11 ", false, invoiceColumns()));
        v.push_back(grid("1.2", "#12 ", false, invoiceColumns()));
        v.push_back(grid("1.3", "#13 ", false, invoiceColumns()));
        v.push_back(grid("1.4", "#14 ", false, reductionColumns()));
        v.push_back(grid("1.5", "#15 ", true, invoiceColumns()));
        v.push_back(grid("1.6", "#16 ", true, reductionColumns()));
        v.push_back(grid("2.1", "#21 ", false, internalColumns(false)));
        v.push_back(grid("2.2", "#22 ", false, internalColumns(false)));
        v.push_back(grid("2.3", "#23 ", false, internalColumns(false)));
        v.push_back(grid("2.4", "#24 ", false, internalColumns(true)));
        v.push_back(grid("2.5", "#25 ", true, internalColumns(false)));
        v.push_back(grid("2.6", "#26 ", true, internalColumns(true)));
        v.push_back(singles("3", "#3 ",
                            {{"PAIDVATRATE20_3", "Plaćeni PDV po stopi od 20% - Plaćeni PDV:", "3", "P.PDV2", false},
                             {"PAIDDEDUCTIBLEVATRATE20_3", "Plaćeni PDV po stopi od 20% - Plaćeni PDV koji se može odbiti:",
                              "3", "P.PDV2", true},
                             {"PAIDVATRATE10_3", "Plaćeni PDV po stopi od 10% - Plaćeni PDV:", "3", "P.PDV1", false},
                             {"PAIDDEDUCTIBLEVATRATE10_3", "Plaćeni PDV po stopi od 10% - Plaćeni PDV koji se može odbiti:",
                              "3", "P.PDV1", true},
                             {"TOTALPAIDVAT_3", "Ukupno plaćeni PDV:", "3", kBoth, false},
                             {"TOTALPAIDDEDUCTIBLEVAT_3", "Ukupno plaćeni PDV koji se može odbiti:", "3", kBoth, true}}));
        v.push_back(singles("4", "#4 ",
                            {{"TOTALVATPAIDTOFARMER_4", "Ukupna PDV nadoknada plaćena poljoprivredniku:", "4", "P.PDV1", false},
                             {"TOTALDEDUCTIBLEVAT_4", "Ukupna PDV nadoknada koja se može odbiti kao prethodni porez:", "4",
                              "P.PDV1", false}}));
        v.push_back(singles(
            "5.1", "#5 ",
            {{"TOTALDEDUCTIBLEVAT_51",
              "Sticanje prava na odbitak prethodnog poreza po osnovu naknadnog prihvatanja elektronske fakture:", "5.1.1",
              kBoth, false},
             {"VATDEDUCTIONBASEDONEQIPMENTANDFACILITIES_51",
              "Naknadno sticanje prava na odbitak prethodnog poreza za opremu i objekte za vršenje delatnosti, odnosno "
              "ulaganja u objekte za vršenje delatnosti:",
              "5.1.2", kBoth, false},
             {"VATDEDUCTIONBASEDONDECISIONOFTAXAUTHORITY_51", "Odluka poreskog organa:", "5.1.3", kBoth, false},
             {"VATDEDUCTIONBASEDONINCREASEOFVATDEDUCTIONINLASTTAXPERIOD_51",
              "Povećanje srazmernog poreskog odbitka u poslednjem poreskom periodu kalendarske godine ili poslednjem "
              "poreskom periodu:",
              "5.1.4", kBoth, false},
             {"VATDEDUCTIONBASEDONVATRECORD_51",
              "Sticanje prava na odbitak prethodnog poreza kod evidentiranja za obavezu plaćanja PDV:", "5.1.5", kBoth,
              false},
             {"VATDEDUCTIONBASEDONOTHERREASON_51", "Drugi osnov:", "5.1.6", kBoth, false}}));
        // The customs decision has no section code of its own among the record
        // types' codes: it is typed by hand. Code 5.2.6 is the reduction of the
        // compensation paid to farmers, as the section chooser names it.
        v.push_back(singles(
            "5.2", "#5 ",
            {{"VATDEDUCTIONBASEDONEQUIPMENTANDFACILITIES_52",
              "Prestanak uslova za ostvarivanje prava na odbitak prethodnog poreza za opremu i objekte za vršenje "
              "delatnosti, odnosno ulaganja u objekte za vršenje delatnosti:",
              "5.2.1", kBoth, false},
             {"VATDEDUCTIONBASEDONDECISIONOFTAXAUTHORITY_52", "Odluka poreskog organa:", "5.2.2", kBoth, false},
             {"VATDEDUCTIONBASEDONINCREASEOFVATDEDUCTIONINLASTTAXPERIOD_52",
              "Smanjenje srazmernog poreskog odbitka u poslednjem poreskom periodu kalendarske godine ili poslednjem "
              "poreskom periodu:",
              "5.2.3", kBoth, false},
             {"VATDEDUCTIONBASEDONDELETIONREQUESTFROMVATPAYERSREGISTER_52",
              "Podnošenje zahteva za brisanje iz evidencije obveznika PDV:", "5.2.4", kBoth, false},
             {"VATDEDUCTIONBASEDONOTHERREASON_52", "Drugi osnov / Odluka carinskog organa - drugi osnov:", "5.2.5", kBoth,
              false},
             {"CORRECTIONOFDEDUCTIBLEVATBASEDONCUSTOMSAUTHORITY_52",
              "Drugi osnov / Odluka carinskog organa - carina:", nullptr, kBoth, false},
             {"CORRECTIONOFDEDUCTIBLEVATBASEDONVATPAIDTOFARMER_52",
              "Smanjenje PDV nadoknade plaćene poljoprivredniku:", "5.2.6", kBoth, false}}));
        return v;
    }();
    return all;
}

std::string EppField(const EppColumn& c, bool vat, int rate, const EppSection& s) {
    return std::string(c.kind) + (vat ? "_VAT_" : "_BASE_") + std::to_string(rate) + "_" + s.suffix;
}

void DeriveEppPeriod() {
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    const int32_t from = EPP.ODDATUMA, to = EPP.DODATUMA;
    if (from == 0 || to == 0) return;
    const int y = dh::rt::year(to), m = dh::rt::month(to);
    const std::string year = std::to_string(y);
    if (to - from <= 31) {
        EPP.VATPERIODRANGE = "Monthly";
        EPP.VATPERIOD = months[m - 1];
        EPP.YEAR = y;
        EPP.VATDEDUCTIONRECORDNUMBER = year + "-" + (m < 10 ? "0" : "") + std::to_string(m);
        return;
    }
    EPP.VATPERIODRANGE = "Quarterly";
    static const char* const quarters[] = {"FirstQuarter", "SecondQuarter", "ThirdQuarter", "FourthQuarter"};
    static const char* const numerals[] = {"-I", "-II", "-III", "-IV"};
    if (m % 3 != 0) {
        EPP.VATPERIOD = "Unknown";
        return;
    }
    EPP.VATPERIOD = quarters[m / 3 - 1];
    EPP.YEAR = y;
    EPP.VATDEDUCTIONRECORDNUMBER = year + numerals[m / 3 - 1];
}

bool FillEpp(int32_t id) {
    dh::db::OpenTables open(ACCESS_EPP, ACCESS_PDVEVID, ACCESS_TIPEVID);
    if (open.MakeUsable() != 0) return false;
    dh::db::Transaction tx(1000, ACCESS_EPP);
    const std::vector<EppSection>& all = EppSections();
    for (size_t i = 0; i < all.size();) {
        // Sections that share a step tag (5.1 and 5.2) are one statement.
        std::vector<std::string> sets, sums, codes;
        const std::string tag = all[i].tag;
        for (; i < all.size() && all[i].tag == tag; ++i) {
            const EppSection& s = all[i];
            const std::string inSection = "T.OZNAKA_EPP = " + quoted(s.code);
            auto add = [&](const std::string& field, std::string cond, const std::string& expr) {
                sets.push_back(field + " = S." + field);
                sums.push_back(amount(field, cond, expr));
            };
            for (const EppColumn& c : s.columns)
                for (int rate : {20, 10}) {
                    std::string cond = inSection;
                    if (c.source) cond += " AND P.IZVOREPP = " + quoted(c.source);
                    if (c.deductible) cond += std::string(" AND ") + kDeductibleType;
                    const char* base = rate == 20 ? "P.OSNOVA2" : "P.OSNOVA1";
                    const char* vat = rate == 20 ? "P.PDV2" : "P.PDV1";
                    if (c.base) add(EppField(c, false, rate, s), cond, base);
                    if (c.vat) add(EppField(c, true, rate, s), cond, vat);
                }
            if (!s.columns.empty()) codes.push_back(quoted(s.code));
            for (const EppSingle& a : s.singles) {
                if (!a.code) continue;
                std::string cond = "T.OZNAKA_EPP = " + quoted(a.code);
                if (a.deductible) cond += std::string(" AND ") + kDeductibleType;
                add(a.field, cond, a.sum);
                codes.push_back(quoted(a.code));
            }
        }
        std::string sql = "UPDATE EPP SET ";
        for (size_t k = 0; k < sets.size(); ++k) sql += (k ? ", " : "") + sets[k];
        sql += " FROM (SELECT ";
        for (size_t k = 0; k < sums.size(); ++k) sql += (k ? ", " : "") + sums[k];
        sql += " FROM EPP E INNER JOIN PDVEVID P ON P.DATUM >= E.ODDATUMA AND P.DATUM <= E.DODATUMA"
               " INNER JOIN TIPEVID T ON T.TIP = P.TIP WHERE E.ID = ? AND T.OZNAKA_EPP IN (";
        for (size_t k = 0; k < codes.size(); ++k) sql += (k ? ", " : "") + codes[k];
        sql += ")) S WHERE EPP.ID = ?";
        try {
            dh::db::Execute(*ACCESS_EPP, sql, {int64_t{id}, int64_t{id}});
        } catch (const dh::db::DbError& e) {
            tx.Rollback();
            dh::ui::Refuse(e.code + tag + e.message);
            return false;
        }
    }
    if (!tx.Commit()) {
        dh::ui::Refuse(tx.Failure());
        return false;
    }
    return true;
}

}  // namespace dh::taxbook
