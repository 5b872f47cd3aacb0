// The VAT record types TIPEVID and their second view TIPEVIDAlias, with the
// account check and the relations of TIPEVID. The second view is checked by
// the rule of TIPEVID through the table layer.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_managers.h"
#include "datalib/tables/vat/vat_records.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::sqlTable;
using dh::db::RuleNone;
using dh::db::RuleRestrict;
using dh::vat::CompanyOwner;
using dh::vat::kOptions;

const dh::db::TableInfo& TIPEVID::def() {
    static const dh::db::TableInfo d = sqlTable("TIPEVID", "TIP");
    return d;
}

const dh::db::TableInfo& TIPEVIDAlias::def() {
    static const dh::db::TableInfo d{.label = "TIPEVIDAlias",
                                     .prefix = "TIPA",
                                     .name = "TIPEVID",
                                     .owner = &CompanyOwner,
                                     .options = kOptions,
                                     .aliasOf = "TIPEVID"};
    return d;
}

namespace {

// TIPEVID: field 3, the wholesale output-VAT account of the special rate,
// must be blank or an account of SINTETIK. The other five accounts are the
// form's business.
class TipevidFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 3) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &TIP.SINTVPP1}});
    }
};

}  // namespace

DH_DEFINE_TABLE_FM(TIPEVID, TIP, 13, TipevidFileManager)
DH_DEFINE_TABLE(TIPEVIDAlias, TIPA, 23)

// A record type named by VAT records can be neither deleted nor renumbered;
// its account and its POPDV position are links without rules. The invoices,
// costings and cooperative rows that name a type define their links from
// their side and join this list when they join the library.
DH_TABLE_RELATIONS(TIPEVID) {
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&TIP.SINTVPP1, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_PDVEVID, RuleRestrict, RuleRestrict, PDV.PO_TIP, {{&TIP.TIP, &PDV.TIP}});
    AddPlainRelation(rm, "ZStavke");
    AddPlainRelation(rm, "OStavkez");
    AddPlainRelation(rm, "FAKTURE");
    AddPlainRelation(rm, "ULKALKUL");
    AddPlainRelation(rm, "MKALKUL");
    rm.AddRelation(*RELATE_PDVEVIDX);
    rm.AddRelation(*RELATE_POPDV, RuleNone, RuleNone, POPDV.PO_ID, {{&TIP.ID_POPDV, &POPDV.ID}});
}
