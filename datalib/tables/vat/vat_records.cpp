// The VAT records PDVEVID, with the check of their record type, and the VAT
// split rows PDVEVIDX.
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_managers.h"
#include "datalib/tables/vat/vat_records.h"

using dh::datalib::sqlTable;

const dh::db::TableInfo& PDVEVID::def() {
    static const dh::db::TableInfo d = sqlTable("PDVEVID", "PDV");
    return d;
}

const dh::db::TableInfo& PDVEVIDX::def() {
    static const dh::db::TableInfo d = sqlTable("PDVEVIDX", "PDVX");
    return d;
}

namespace {

// PDVEVID: field 1, the record type, must be 0 or a type of TIPEVID.
class PdvevidFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 1) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_TIPEVID, TIP.PO_TIP, {{&TIP.TIP, &PDV.TIP}});
    }
};

}  // namespace

DH_DEFINE_TABLE_FM(PDVEVID, PDV, 13, PdvevidFileManager)
DH_DEFINE_TABLE(PDVEVIDX, PDVX, 18)

// The link to the record type is defined by TIPEVID.
DH_TABLE_RELATIONS(PDVEVID) { rm.AddRelation(*RELATE_TIPEVID); }

// A split row names its record type; nothing is refused or passed on.
DH_TABLE_RELATIONS(PDVEVIDX) {
    rm.AddRelation(*RELATE_TIPEVID, dh::db::RuleNone, dh::db::RuleNone, TIP.PO_TIP, {{&PDVX.TIP, &TIP.TIP}});
}
