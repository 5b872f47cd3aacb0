// The till receipt headers. See receipts.h.
#include "datalib/tables/till/receipts.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/instalment_customers.h"
#include "datalib/tables/till/tills.h"

namespace {

// NALKASE: the till, guarantor, customer name and partner code, when given,
// must exist (message 18 naming the field and the other table). Till 0 is
// not looked up, whatever the shop.
class NalkaseFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        NALKASE& r = static_cast<NALKASE&>(Record());
        switch (n) {
            case 2:
                return CheckInFile(n, handleErrors, base, ACCESS_KASE, KASE.PO_ID,
                                   {{&KASE.SHPRO, &r.SHPRO}, {&KASE.IDKASE, &r.IDKASE}}, "NALK:IDKASE");
            case 28:
                return dh::datalib::CheckInTable(*this, n, handleErrors, base, "GARAN", "GARAN:PO_ID", "GARAN:USERID",
                                                 "NALK:USERID");
            case 29:
                return CheckInFile(n, handleErrors, base, ACCESS_IMENAKUPACA, IMEKUP.PO_IMENU,
                                   {{&IMEKUP.IMEKUPCA, &r.IMEKUPCA}}, "NALK:ImeKupca");
            case 30:
                return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU,
                                   {{&NAZ.ANALITIKA, &r.ANALITIKA}}, "NALK:ANALITIKA");
            default:
                return base;
        }
    }
};

}  // namespace

const dh::db::TableInfo& NALKASE::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NALKASE", "NALK");
    return d;
}

DH_DEFINE_TABLE_FM(NALKASE, NALK, 40, NalkaseFileManager)

// The customer's partner is only looked up; the till and the person register
// hold their rules from their own side. Loyalty points, receipt lines,
// guarantors and payment rows join this list when the library has them.
DH_TABLE_RELATIONS(NALKASE) {
    rm.AddRelation(*RELATE_NAZIVI, dh::db::RuleNone, dh::db::RuleNone, NAZ.PO_KONTU,
                   {{&NALK.ANALITIKA, &NAZ.ANALITIKA}});
    rm.AddRelation(*RELATE_KASE);
    rm.AddRelation(*RELATE_IMENAKUPACA);
}
