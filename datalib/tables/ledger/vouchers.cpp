// Ledger vouchers and postings: NALOZI, GKPROMET, KNALOG, ZATVKART and the
// voucher-balance work table NALFINSTANJE.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/ledger_managers.h"
#include "datalib/tables/ledger/vouchers.h"

using dh::db::RuleCascade;
using dh::db::RuleRestrict;
using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;
using dh::ledger::kTurboOptions;

const dh::db::TableInfo& NALOZI::def() {
    static const dh::db::TableInfo d{
        .label = "NALOZI", .prefix = "NAL", .name = "NALOZI", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& GKPROMET::def() {
    static const dh::db::TableInfo d{
        .label = "GKPROMET", .prefix = "GKP", .name = "GKPROMET", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& KNALOG::def() {
    static const dh::db::TableInfo d{
        .label = "KNALOG", .prefix = "KNA", .name = "KNALOG", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& ZATVKART::def() {
    static const dh::db::TableInfo d{
        .label = "ZATVKART", .prefix = "ZAT", .name = "ZATVKART", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

// Shares its name global with the partner balance work table STANJA.
const dh::db::TableInfo& NALFINSTANJE::def() {
    static const dh::db::TableInfo d{.label = "NALFINSTANJE",
                                     .prefix = "NALF",
                                     .nameGlobal = [] { return STANJA_DAT.get(); },
                                     .nameGlobalLabel = "STANJA_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

namespace {

// GKPROMET: the synthetic account (field 3) must be in SINTETIK, the analytic
// account (field 4) in ANALITIK under the line's own synthetic account, the
// cost centre (field 7) in TRMESTA. Blank codes pass.
class GkprometFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
            case 3:
                return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &GKP.SINTETIKA}});
            case 4:
                return CheckInFile(n, handleErrors, base, ACCESS_ANALITIK, ANA.PO_ANALITICI,
                              {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
            case 7:
                return CheckInFile(n, handleErrors, base, ACCESS_TRMESTA, TRM.PO_TM, {{&TRM.TM, &GKP.TM}});
            default:
                return base;
        }
    }
};

}  // namespace

DH_DEFINE_TABLE_FM(GKPROMET, GKP, 15, GkprometFileManager)
DH_DEFINE_TABLE(KNALOG, KNA, 15)
DH_DEFINE_TABLE(NALOZI, NAL, 15)
DH_DEFINE_TABLE(ZATVKART, ZAT, 16)
DH_DEFINE_TABLE(NALFINSTANJE, NALF, 20)

// A voucher with lines cannot be deleted; renaming it renames its lines.
DH_TABLE_RELATIONS(NALOZI) {
    rm.AddRelation(*RELATE_GKPROMET, RuleCascade, RuleRestrict, GKP.PO_DOKUM,
                   {{&NAL.VRSTA, &GKP.VRSTA}, {&NAL.DOKUMENT, &GKP.DOKUMENT}});
}

// The lookup side: the rules over the postings belong to the other tables.
DH_TABLE_RELATIONS(GKPROMET) {
    rm.AddRelation(*RELATE_KLASE);
    rm.AddRelation(*RELATE_ANALITIK);
    rm.AddRelation(*RELATE_NALOZI);
    rm.AddRelation(*RELATE_SINTETIK);
    rm.AddRelation(*RELATE_TRMESTA);
}
