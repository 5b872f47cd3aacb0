// The till register. See tills.h.
#include "datalib/tables/till/tills.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/till/receipts.h"

namespace {

// KASE: a shop code that is given must be in PRODAV (message 18).
class KaseFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 1) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_PRODAV, PRO.PO_SIFRI,
                           {{&PRO.SIFRA, &static_cast<struct KASE&>(Record()).SHPRO}}, "SIFRA PRODAVNICE");
    }
};

}  // namespace

const dh::db::TableInfo& KASE::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KASE", "KASE");
    return d;
}

DH_DEFINE_TABLE_FM(KASE, KASE, 40, KaseFileManager)

// A till with receipts keeps its shop and number and cannot be deleted; the
// shop only names its tills.
DH_TABLE_RELATIONS(KASE) {
    rm.AddRelation(*RELATE_NALKASE, dh::db::RuleRestrict, dh::db::RuleRestrict, NALK.PO_SHPRO,
                   {{&KASE.SHPRO, &NALK.SHPRO}, {&KASE.IDKASE, &NALK.IDKASE}});
    rm.AddRelation(*RELATE_PRODAV);
}
