// The shop stock count heads. See stocktaking.h.
#include "datalib/tables/shop/stocktaking.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/tables/stock/receivers.h"

using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// POPPRON: the shop must be in PRODAV, the worker in RADNICI.
class PoppronFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<POPPRON&>(Record());
        switch (n) {
        case 1:
            return dh::datalib::CheckInTable(*this, n, handleErrors, base, "PRODAV", "PRO:PO_SIFRI", "PRO:SIFRA",
                                             "PN:SHPRO");
        case 2:
            return CheckInFile(n, handleErrors, base, ACCESS_RADNICI, RADN.PO_SHRAD, {{&RADN.SHRAD, &r.SHRAD}},
                               "PN:ShRad");
        default: return base;
        }
    }
};

}  // namespace

const dh::db::TableInfo& POPPRON::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("POPPRON", "PN");
    return d;
}

DH_DEFINE_TABLE_FM(POPPRON, PN, 29, PoppronFileManager)

// A head with lines can be neither deleted nor moved; it looks up its shop
// and worker.
DH_TABLE_RELATIONS(POPPRON) {
    AddRelationTo(rm, "POPPROS", RuleRestrict, RuleRestrict, "PS:PO_DATUMU",
                  {{&PN.SHPRO, "PS:SHPRO"}, {&PN.SHRAD, "PS:SHRAD"}, {&PN.DATUM, "PS:DATUM"}});
    AddRelationTo(rm, "PRODAV", RuleNone, RuleNone, "PRO:PO_SIFRI", {{&PN.SHPRO, "PRO:SIFRA"}});
    rm.AddRelation(*RELATE_RADNICI, RuleNone, RuleNone, RADN.PO_SHRAD, {{&PN.SHRAD, &RADN.SHRAD}});
}
