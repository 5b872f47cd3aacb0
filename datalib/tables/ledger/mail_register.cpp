// The mail register and letters: VPoste, PStranke, Posta, Pisma, TPisma,
// MESTA and the text work table LET_TMP.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/ledger_managers.h"
#include "datalib/tables/ledger/mail_register.h"

using dh::db::RuleNone;
using dh::db::RuleRestrict;
using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;
using dh::ledger::kTurboOptions;

const dh::db::TableInfo& VPoste::def() {
    static const dh::db::TableInfo d{
        .label = "VPoste", .prefix = "VPO", .name = "VPOSTE", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& PStranke::def() {
    static const dh::db::TableInfo d{
        .label = "PStranke", .prefix = "PST", .name = "PSTRANKE", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& Posta::def() {
    static const dh::db::TableInfo d{
        .label = "Posta", .prefix = "POS", .name = "POSTA", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& Pisma::def() {
    static const dh::db::TableInfo d{
        .label = "Pisma", .prefix = "PIS", .name = "PISMA", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& TPisma::def() {
    static const dh::db::TableInfo d{
        .label = "TPisma", .prefix = "TPI", .name = "TPISMA", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& MESTA::def() {
    static const dh::db::TableInfo d{
        .label = "MESTA", .prefix = "MES", .name = "MESTA", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

const dh::db::TableInfo& LET_TMP::def() {
    static const dh::db::TableInfo d{.label = "LET_TMP",
                                     .prefix = "LETTMP",
                                     .nameGlobal = [] { return LET_TMP_DAT.get(); },
                                     .nameGlobalLabel = "LET_TMP_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

namespace {

// Posta: the kind (field 1) must be in VPoste and the party (field 3) in
// PStranke; 0 means none and passes.
class PostaFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
            case 1:
                return CheckInFile(n, handleErrors, base, ACCESS_VPoste, VPO.PO_VRSTI, {{&VPO.VRSTA, &POS.VRSTA}}, "POS:Vrsta");
            case 3:
                return CheckInFile(n, handleErrors, base, ACCESS_PStranke, PST.PO_SIFRI, {{&PST.SIFRA, &POS.SIFRA}},
                              "POS:Sifra");
            default:
                return base;
        }
    }
};

}  // namespace

DH_DEFINE_TABLE_FM(Posta, POS, 9, PostaFileManager)
DH_DEFINE_TABLE(PStranke, PST, 9)
DH_DEFINE_TABLE(MESTA, MES, 9)
DH_DEFINE_TABLE(VPoste, VPO, 9)
DH_DEFINE_TABLE(TPisma, TPI, 9)
DH_DEFINE_TABLE(Pisma, PIS, 9)
DH_DEFINE_TABLE(LET_TMP, LETTMP, 9)

// A kind or a party that register rows use can be neither deleted nor
// renumbered.
DH_TABLE_RELATIONS(VPoste) {
    rm.AddRelation(*RELATE_Posta, RuleRestrict, RuleRestrict, POS.PO_VRSTI, {{&VPO.VRSTA, &POS.VRSTA}});
}

DH_TABLE_RELATIONS(PStranke) {
    rm.AddRelation(*RELATE_Posta, RuleRestrict, RuleRestrict, POS.PO_SIFRI, {{&PST.SIFRA, &POS.SIFRA}});
}

// The register names its cost centre without rules.
DH_TABLE_RELATIONS(Posta) {
    rm.AddRelation(*RELATE_VPoste);
    rm.AddRelation(*RELATE_PStranke);
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&POS.TM, &TRM.TM}});
}
