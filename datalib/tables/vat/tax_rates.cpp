// The tax rates FKPOREZI, with the checks of their municipality and
// wholesale account, and the tariff groups PTARIFE.
#include "datalib/tables/vat/tax_rates.h"

#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/vat_managers.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::sqlTable;
using dh::db::RuleNone;

const dh::db::TableInfo& FKPOREZI::def() {
    static const dh::db::TableInfo d = sqlTable("FKPOREZI", "FKP");
    return d;
}

const dh::db::TableInfo& PTARIFE::def() {
    static const dh::db::TableInfo d = sqlTable("PTARIFE", "PTA");
    return d;
}

namespace {

// FKPOREZI: field 2, the municipality, must be blank or a code of OPSTINE;
// field 11, the wholesale account, blank or an account of SINTETIK. The two
// other accounts are the rate form's business.
class FkporeziFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
            case 2: return CheckInFile(n, handleErrors, base, ACCESS_OPSTINE, OPS.PO_SIFRI, {{&OPS.SIFRA, &FKP.OPSTINA}});
            case 11: return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &FKP.SINTVPP}});
            default: return base;
        }
    }
};

}  // namespace

DH_DEFINE_TABLE_FM(FKPOREZI, FKP, 13, FkporeziFileManager)
DH_DEFINE_TABLE(PTARIFE, PTA, 10)

// A rate names its wholesale account and its municipality; neither link
// refuses or passes on anything.
DH_TABLE_RELATIONS(FKPOREZI) {
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&FKP.SINTVPP, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_OPSTINE, RuleNone, RuleNone, OPS.PO_SIFRI, {{&FKP.OPSTINA, &OPS.SIFRA}});
}

// The articles, stock rows and shop articles define their links to the
// tariff group from their side.
DH_TABLE_RELATIONS(PTARIFE) {
    AddPlainRelation(rm, "ARTIKLI");
    AddPlainRelation(rm, "ASTANJA");
    AddPlainRelation(rm, "ARTPROD");
}
