// The partner sub-ledger tables with their checks and relations. See
// partner_tables.h.
#include "datalib/tables/partners/partner_tables.h"

#include <string>

#include "datalib/runtime/lookup.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"

using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

constexpr const char* kOptions = "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE";
std::string CompanyOwner() { return CON.get(); }

dh::db::TableInfo partnerInfo(const char* label, const char* prefix, const char* name) {
    return dh::db::TableInfo{.label = label, .prefix = prefix, .name = name, .owner = &CompanyOwner, .options = kOptions};
}

// SKPROMET: the synthetic account must be in SINTETIK, the partner in NAZIVI,
// the voucher in NALOZIS (blank passes; message 18 names the table).
class SkprometFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
        case 2:
            return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &Rec().SINTETIKA}});
        case 3:
            return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &Rec().ANALITIKA}});
        case 4:
            return CheckInFile(n, handleErrors, base, ACCESS_NALOZIS, NLS.PO_BROJU, {{&NLS.BROJ, &Rec().NALOG}});
        default:
            return base;
        }
    }

private:
    SKPROMET& Rec() { return static_cast<SKPROMET&>(Record()); }
};

}  // namespace

const dh::db::TableInfo& NALOZIS::def() {
    static const dh::db::TableInfo d = partnerInfo("NALOZIS", "NLS", "NALOZIS");
    return d;
}
const dh::db::TableInfo& SKPROMET::def() {
    static const dh::db::TableInfo d = partnerInfo("SKPROMET", "SKP", "SKPROMET");
    return d;
}
const dh::db::TableInfo& SKPROMETALIAS::def() {
    static const dh::db::TableInfo d = partnerInfo("SKPROMETAlias", "SKP1", "SKPROMET");
    return d;
}
const dh::db::TableInfo& KONSAL::def() {
    static const dh::db::TableInfo d = partnerInfo("KONSAL", "KON", "KONSAL");
    return d;
}
const dh::db::TableInfo& SKKONTA::def() {
    static const dh::db::TableInfo d = partnerInfo("SKKONTA", "SKK", "SKKONTA");
    return d;
}
const dh::db::TableInfo& SKMATIC::def() {
    static const dh::db::TableInfo d = partnerInfo("SKMATIC", "SKM", "SKMATIC");
    return d;
}

DH_DEFINE_TABLE(NALOZIS, NLS, 17)
DH_DEFINE_TABLE_FM(SKPROMET, SKP, 17, SkprometFileManager)
DH_DEFINE_TABLE(SKPROMETALIAS, SKP1, 24)
DH_DEFINE_TABLE(KONSAL, KON, 17)
DH_DEFINE_TABLE(SKKONTA, SKK, 17)
DH_DEFINE_TABLE(SKMATIC, SKM, 17)

// A voucher with foreign-currency or partner entries can be neither deleted
// nor renumbered.
DH_TABLE_RELATIONS(NALOZIS) {
    dh::datalib::AddRelationTo(rm, "SKPDEV", RuleRestrict, RuleRestrict, "SKPD:PO_NALOGU", {{&NLS.BROJ, "SKPD:NALOG"}});
    rm.AddRelation(*RELATE_SKPROMET, RuleRestrict, RuleRestrict, SKP.PO_NALOGU, {{&NLS.BROJ, &SKP.NALOG}});
}

// The entries name their voucher, their partner (whose relation manager
// holds the rules) and their synthetic account (no rule).
DH_TABLE_RELATIONS(SKPROMET) {
    rm.AddRelation(*RELATE_NALOZIS);
    rm.AddRelation(*RELATE_NAZIVI);
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&SKP.SINTETIKA, &SIN.SINTETIKA}});
}

// The totals look their partner up; no rule.
DH_TABLE_RELATIONS(SKMATIC) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&SKM.ANALITIKA, &NAZ.ANALITIKA}});
}
