// The receivers, workers and partner prices. See receivers.h.
#include "datalib/tables/stock/receivers.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"

using dh::datalib::AddPlainRelation;
using dh::db::RuleNone;

namespace {

// ARTKOMIT: the partner must be in NAZIVI.
class ArtkomitFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 3) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU,
                           {{&NAZ.ANALITIKA, &static_cast<ARTKOMIT&>(Record()).ANALITIKA}});
    }
};

}  // namespace

const dh::db::TableInfo& PRIMIO::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PRIMIO", "PRIM");
    return d;
}
const dh::db::TableInfo& RADNICI::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("RADNICI", "RADN");
    return d;
}
const dh::db::TableInfo& ARTKOMIT::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ARTKOMIT", "ARTK");
    return d;
}

DH_DEFINE_TABLE(PRIMIO, PRIM, 25)
DH_DEFINE_TABLE(RADNICI, RADN, 25)
DH_DEFINE_TABLE_FM(ARTKOMIT, ARTK, 25, ArtkomitFileManager)

// Dispatch notes, stock-takes and shop stocktakings name receivers and
// workers through definitions of their own, without rules.
DH_TABLE_RELATIONS(PRIMIO) { AddPlainRelation(rm, "NOTP"); }

DH_TABLE_RELATIONS(RADNICI) {
    AddPlainRelation(rm, "POPMAGN");
    AddPlainRelation(rm, "POPPRON");
    AddPlainRelation(rm, "NOTP");
}

// A partner price looks up its partner.
DH_TABLE_RELATIONS(ARTKOMIT) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&ARTK.ANALITIKA, &NAZ.ANALITIKA}});
}
