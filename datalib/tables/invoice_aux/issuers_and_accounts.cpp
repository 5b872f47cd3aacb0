// The goods issuers, chosen bank accounts and partner supplement. See
// issuers_and_accounts.h.
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"

namespace {

// Nazivi2: the partner, when given, must exist (message 18 names NAZIVI).
class Nazivi2FileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 1) return base;
        auto& r = static_cast<Nazivi2&>(Record());
        return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &r.ANALITIKA}});
    }
};

}  // namespace

const dh::db::TableInfo& MRAD::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("MRAD", "MRA");
    return d;
}
const dh::db::TableInfo& IZBRACUN::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("IZBRACUN", "IZBR");
    return d;
}
const dh::db::TableInfo& Nazivi2::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTableOver("Nazivi2", "NA2", "NAZIVI2");
    return d;
}

DH_DEFINE_TABLE(MRAD, MRA, 17)
DH_DEFINE_TABLE(IZBRACUN, IZBR, 17)
DH_DEFINE_TABLE_FM(Nazivi2, NA2, 17, Nazivi2FileManager)

// The bank accounts and the partners hold the definitions.
DH_TABLE_RELATIONS(IZBRACUN) { rm.AddRelation(*RELATE_RACUNI); }
DH_TABLE_RELATIONS(Nazivi2) { rm.AddRelation(*RELATE_NAZIVI); }
