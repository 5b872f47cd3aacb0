// The chart of accounts and the cost centres: KLASE, SINTETIK, ANALITIK,
// TRMESTA and the three aliases, with their checks and relations.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/ledger_managers.h"
#include "datalib/tables/ledger/mail_register.h"
#include "datalib/tables/ledger/trial_balances.h"
#include "datalib/tables/ledger/vouchers.h"

using dh::db::RuleCascade;
using dh::db::RuleNone;
using dh::db::RuleRestrict;
using dh::ledger::AddPlainRelation;
using dh::ledger::AddRelationTo;
using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;

const dh::db::TableInfo& KLASE::def() {
    static const dh::db::TableInfo d{
        .label = "KLASE", .prefix = "KLA", .name = "KLASE", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& SINTETIK::def() {
    static const dh::db::TableInfo d{
        .label = "SINTETIK", .prefix = "SIN", .name = "SINTETIK", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& ANALITIK::def() {
    static const dh::db::TableInfo d{
        .label = "ANALITIK", .prefix = "ANA", .name = "ANALITIK", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& TRMESTA::def() {
    static const dh::db::TableInfo d{
        .label = "TRMESTA", .prefix = "TRM", .name = "TRMESTA", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& SINTETIKAlias::def() {
    static const dh::db::TableInfo d{.label = "SINTETIKAlias",
                                     .prefix = "SIN1",
                                     .name = "SINTETIK",
                                     .owner = &CompanyOwner,
                                     .options = kOptions,
                                     .aliasOf = "SINTETIK"};
    return d;
}

const dh::db::TableInfo& TRMESTAAlias::def() {
    static const dh::db::TableInfo d{.label = "TRMESTAAlias",
                                     .prefix = "TRM1",
                                     .name = "TRMESTA",
                                     .owner = &CompanyOwner,
                                     .options = kOptions,
                                     .aliasOf = "TRMESTA"};
    return d;
}

const dh::db::TableInfo& ANALITIKAlias::def() {
    static const dh::db::TableInfo d{.label = "ANALITIKAlias",
                                     .prefix = "ANA1",
                                     .name = "ANALITIK",
                                     .owner = &CompanyOwner,
                                     .options = kOptions,
                                     .aliasOf = "ANALITIK"};
    return d;
}

namespace {

// ANALITIK: field 2, the synthetic account, must be in SINTETIK.
class AnalitikFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 2) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &ANA.SINTETIKA}});
    }
};

}  // namespace

DH_DEFINE_TABLE(KLASE, KLA, 15)
DH_DEFINE_TABLE_FM(ANALITIK, ANA, 15, AnalitikFileManager)
DH_DEFINE_TABLE(SINTETIK, SIN, 16)
DH_DEFINE_TABLE(TRMESTA, TRM, 16)
DH_DEFINE_TABLE(ANALITIKAlias, ANA1, 23)
DH_DEFINE_TABLE(TRMESTAAlias, TRM1, 23)
DH_DEFINE_TABLE(SINTETIKAlias, SIN1, 23)

// A class whose accounts have postings can be neither deleted nor
// renumbered; the trial balances name it too.
DH_TABLE_RELATIONS(KLASE) {
    rm.AddRelation(*RELATE_GKPROMET, RuleRestrict, RuleRestrict, GKP.PO_K_D_S, {{&KLA.KLASA, &GKP.KLASA}});
    rm.AddRelation(*RELATE_Bilans);
    rm.AddRelation(*RELATE_B1);
    rm.AddRelation(*RELATE_B3);
}

// A synthetic account with analytic accounts or postings can be neither
// deleted nor renumbered.
DH_TABLE_RELATIONS(SINTETIK) {
    AddPlainRelation(rm, "SKPDEV");
    AddPlainRelation(rm, "STANJA");
    rm.AddRelation(*RELATE_ANALITIK, RuleRestrict, RuleRestrict, ANA.PO_ANALITICI, {{&SIN.SINTETIKA, &ANA.SINTETIKA}});
    rm.AddRelation(*RELATE_GKPROMET, RuleRestrict, RuleRestrict, GKP.PO_ANALITICI, {{&SIN.SINTETIKA, &GKP.SINTETIKA}});
    rm.AddRelation(*RELATE_Bilans);
    rm.AddRelation(*RELATE_B3);
    AddPlainRelation(rm, "SKPROMET");
    AddPlainRelation(rm, "FKPOREZI");
    AddPlainRelation(rm, "TIPEVID");
    AddPlainRelation(rm, "KOOKVIR");
    AddPlainRelation(rm, "MAGACINI");
    AddPlainRelation(rm, "DSKPROM");
    AddPlainRelation(rm, "FAKTURE");
    AddPlainRelation(rm, "ULKALKUL");
    AddPlainRelation(rm, "IZVODI");
    AddPlainRelation(rm, "BKPROMET");
    AddPlainRelation(rm, "KONNAL");
    AddRelationTo(rm, "STANJAD", RuleNone, RuleNone, "PO_KONTU", {{&SIN.SINTETIKA, "SINTETIKA"}});
}

// An analytic account used by postings or named by a bank statement can be
// neither deleted nor renumbered.
DH_TABLE_RELATIONS(ANALITIK) {
    rm.AddRelation(*RELATE_GKPROMET, RuleRestrict, RuleRestrict, GKP.PO_ANALITICI,
                   {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
    rm.AddRelation(*RELATE_SINTETIK);
    AddPlainRelation(rm, "MAGACINI");
    AddPlainRelation(rm, "BKPROMET");
    AddRelationTo(rm, "IZVODI", RuleRestrict, RuleRestrict, "PO_ANALITICI",
                  {{&ANA.SINTETIKA, "SINTETIKA"}, {&ANA.ANALITIKA, "ANALITIKA"}});
}

// A cost centre with postings cannot be deleted; a new code reaches its
// postings and no other table.
DH_TABLE_RELATIONS(TRMESTA) {
    rm.AddRelation(*RELATE_GKPROMET, RuleCascade, RuleRestrict, GKP.PO_TM, {{&TRM.TM, &GKP.TM}});
    AddPlainRelation(rm, "KONNAL");
    AddPlainRelation(rm, "KONPRO");
    AddPlainRelation(rm, "KONTPRO");
    AddPlainRelation(rm, "KONFAK");
    AddPlainRelation(rm, "MKALKUL");
    AddPlainRelation(rm, "FAKTURE");
    AddPlainRelation(rm, "ULKALKUL");
    AddPlainRelation(rm, "Onalozi");
    AddPlainRelation(rm, "LStavke");
    AddPlainRelation(rm, "OStavkez");
    AddPlainRelation(rm, "IRACUNI");
    AddPlainRelation(rm, "BKPROMET");
    AddPlainRelation(rm, "ZStavke");
    rm.AddRelation(*RELATE_Posta);
    AddPlainRelation(rm, "KADROVI");
    AddPlainRelation(rm, "PRODAV");
    AddPlainRelation(rm, "KOMPSTA");
    AddPlainRelation(rm, "DSKPROM");
}
