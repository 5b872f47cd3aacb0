// The invoice headers and lines with their field rules and relations. See
// sales_invoices.h.
#include "datalib/tables/invoices/sales_invoices.h"

#include <cctype>

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_categories.h"

using dh::datalib::AddRelationTo;
using dh::datalib::sqlTable;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

dh::db::TableInfo aliasOver(const char* label, const char* prefix, const char* of) {
    dh::db::TableInfo i = dh::datalib::sqlTableOver(label, prefix, of);
    i.aliasOf = of;
    return i;
}

// FAKTURE: the VAT record type, warehouse, receivable account, buyer and
// bank account must exist when given.
class FaktureFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<FAKTURE&>(Record());
        switch (n) {
        case 2: return CheckInFile(n, handleErrors, base, ACCESS_TIPEVID, TIP.PO_TIP, {{&TIP.TIP, &r.LASTUSER}});
        case 4: return CheckInFile(n, handleErrors, base, ACCESS_MAGACINI, MAG.PO_SIFRI, {{&MAG.SIFRA, &r.MAGACIN}});
        case 8: return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &r.KONTO}});
        case 9: return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &r.KUPAC}});
        case 33: return CheckInFile(n, handleErrors, base, ACCESS_RACUNI, RAC.PO_RACUNU, {{&RAC.RACUN, &r.RACUN}});
        default: return base;
        }
    }
};

// FPROMET: the article must exist in the article list of the line's own
// warehouse.
class FprometFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 6) return base;
        auto& r = static_cast<FPROMET&>(Record());
        return CheckInFile(n, handleErrors, base, ACCESS_ARTIKLI, ART.PO_KONTU,
                           {{&ART.SIFRAMAG, &r.MAGACIN}, {&ART.ARTIKAL, &r.ARTIKAL}});
    }
};

}  // namespace

const dh::db::TableInfo& FAKTURE::def() {
    static const dh::db::TableInfo d = sqlTable("FAKTURE", "FAK");
    return d;
}
const dh::db::TableInfo& FAKTUREAlias::def() {
    static const dh::db::TableInfo d = aliasOver("FAKTUREAlias", "FAK1", "FAKTURE");
    return d;
}
const dh::db::TableInfo& FAKTUREAlias2::def() {
    static const dh::db::TableInfo d = aliasOver("FAKTUREAlias2", "FAK2", "FAKTURE");
    return d;
}
const dh::db::TableInfo& FPROMET::def() {
    static const dh::db::TableInfo d = sqlTable("FPROMET", "FPR");
    return d;
}
const dh::db::TableInfo& FPROMETAlias::def() {
    static const dh::db::TableInfo d = aliasOver("FPROMETAlias", "FPR1", "FPROMET");
    return d;
}

DH_DEFINE_TABLE_FM(FAKTURE, FAK, 12, FaktureFileManager)
DH_DEFINE_TABLE(FAKTUREAlias, FAK1, 12)
DH_DEFINE_TABLE(FAKTUREAlias2, FAK2, 12)
DH_DEFINE_TABLE_FM(FPROMET, FPR, 12, FprometFileManager)
DH_DEFINE_TABLE(FPROMETAlias, FPR1, 12)

// An invoice with lines or references to earlier invoices can be neither
// deleted nor renumbered; its codes are looked up without rules.
DH_TABLE_RELATIONS(FAKTURE) {
    rm.AddRelation(*RELATE_OVALUTE, RuleNone, RuleNone, OVA.PO_OZNACI, {{&FAK.OZNAKA, &OVA.OZNAKA}});
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&FAK.KUPAC, &NAZ.ANALITIKA}});
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&FAK.KONTO, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_MAGACINI, RuleNone, RuleNone, MAG.PO_SIFRI, {{&FAK.MAGACIN, &MAG.SIFRA}});
    rm.AddRelation(*RELATE_RACUNI, RuleNone, RuleNone, RAC.PO_RACUNU, {{&FAK.RACUN, &RAC.RACUN}});
    rm.AddRelation(*RELATE_TIPEVID, RuleNone, RuleNone, TIP.PO_TIP, {{&FAK.LASTUSER, &TIP.TIP}});
    rm.AddRelation(*RELATE_FPROMET, RuleRestrict, RuleRestrict, FPR.PO_MVB,
                   {{&FAK.MAGACIN, &FPR.MAGACIN}, {&FAK.VRSTAKNJIZ, &FPR.VRSTAKNJIZ}, {&FAK.BROJ, &FPR.BROJ}});
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&FAK.TM, &TRM.TM}});
    rm.AddRelation(*RELATE_PDVI, RuleNone, RuleNone, PI.PO_KODU, {{&FAK.PDVKOD, &PI.KOD}});
    rm.AddRelation(*RELATE_PDVK, RuleNone, RuleNone, PK.PO_SIFRI, {{&FAK.PDVKATEGORIJA, &PK.SIFRA}});
    AddRelationTo(rm, "FAKREF", RuleRestrict, RuleRestrict, "FR:PO_BROJU",
                  {{&FAK.MAGACIN, "FR:MAGACIN"}, {&FAK.VRSTAKNJIZ, "FR:VRSTAKNJIZ"}, {&FAK.BROJ, "FR:BROJ"}});
}

// The line's owners (article, invoice) hold the definitions.
DH_TABLE_RELATIONS(FPROMET) {
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_FAKTURE);
}

namespace dh::invoices {

InvoiceKind KindOf(std::string_view brojOtprem) {
    auto up = [&](size_t i) {
        return i < brojOtprem.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(brojOtprem[i]))) : ' ';
    };
    switch (up(0)) {
    case 'A': return InvoiceKind::Advance;
    case 'O': return InvoiceKind::CreditNote;
    case 'Z': return InvoiceKind::DebitNote;
    case 'F': return up(1) == 'I' ? InvoiceKind::Cash : InvoiceKind::Invoice;
    default: return InvoiceKind::Invoice;
    }
}

const char* KindTitle(InvoiceKind kind) {
    switch (kind) {
    case InvoiceKind::Advance: return "AVANSNA FAKTURA";
    case InvoiceKind::CreditNote: return "ODOBRENJE";
    case InvoiceKind::DebitNote: return "KNJIŽNO ZADUŽENJE";
    case InvoiceKind::Cash: return "GOTOVINSKI RAČUN";
    case InvoiceKind::Invoice: break;
    }
    return "FAKTURA";
}

std::string InvoiceReference(std::string_view broj, std::string_view magacin, int year) {
    size_t first = broj.find_first_not_of(" 0");
    std::string number = first == std::string_view::npos ? "0" : std::string(broj.substr(first));
    while (!number.empty() && number.back() == ' ') number.pop_back();
    std::string wh(magacin);
    while (!wh.empty() && wh.back() == ' ') wh.pop_back();
    return number + "-" + wh + "-" + std::to_string(year);
}

}  // namespace dh::invoices
