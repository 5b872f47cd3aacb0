// The inventory counts and stock-takes with their checks and relations. See
// inventory.h.
#include "datalib/tables/stock/inventory.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/receivers.h"
#include "datalib/tables/stock/stock_managers.h"

using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// INROB: the warehouse must be in MAGACINI.
class InrobFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        return n == 1 ? dh::stock::CheckWarehouse(*this, n, handleErrors, base, static_cast<INROB&>(Record()).SIFRA)
                      : base;
    }
};

// POPMAGN: the warehouse and the counting worker must exist.
class PopmagnFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<POPMAGN&>(Record());
        switch (n) {
        case 1: return dh::stock::CheckWarehouse(*this, n, handleErrors, base, r.SIFRAMAG);
        case 2:
            return CheckInFile(n, handleErrors, base, ACCESS_RADNICI, RADN.PO_SHRAD, {{&RADN.SHRAD, &r.SHRAD}},
                               "MN:ShRad");
        default: return base;
        }
    }
};

// POPMAGS: the article must exist in the sheet's warehouse.
class PopmagsFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<POPMAGS&>(Record());
        return n == 4 ? dh::stock::CheckArticle(*this, n, handleErrors, base, r.SIFRAMAG, r.ARTIKAL) : base;
    }
};

}  // namespace

const dh::db::TableInfo& INROB::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("INROB", "INR");
    return d;
}
const dh::db::TableInfo& IRSTAV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("IRSTAV", "IRS");
    return d;
}
const dh::db::TableInfo& POPMAGN::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("POPMAGN", "MN");
    return d;
}
const dh::db::TableInfo& POPMAGS::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("POPMAGS", "MS");
    return d;
}

DH_DEFINE_TABLE_FM(INROB, INR, 28, InrobFileManager)
DH_DEFINE_TABLE(IRSTAV, IRS, 28)
DH_DEFINE_TABLE_FM(POPMAGN, MN, 28, PopmagnFileManager)
DH_DEFINE_TABLE_FM(POPMAGS, MS, 28, PopmagsFileManager)

// A count voucher with lines can be neither deleted nor renumbered.
DH_TABLE_RELATIONS(INROB) {
    rm.AddRelation(*RELATE_MAGACINI);
    rm.AddRelation(*RELATE_IRSTAV, RuleRestrict, RuleRestrict, IRS.PO_BROJU,
                   {{&INR.SIFRA, &IRS.SIFRAMAG}, {&INR.BROJ, &IRS.BROJ}});
}

DH_TABLE_RELATIONS(IRSTAV) {
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_INROB);
}

// A sheet with lines can be neither deleted nor moved to another
// warehouse, worker or day; it looks up its warehouse and worker.
DH_TABLE_RELATIONS(POPMAGN) {
    rm.AddRelation(*RELATE_POPMAGS, RuleRestrict, RuleRestrict, MS.PO_DATUMU,
                   {{&MN.SIFRAMAG, &MS.SIFRAMAG}, {&MN.SHRAD, &MS.SHRAD}, {&MN.DATUM, &MS.DATUM}});
    rm.AddRelation(*RELATE_MAGACINI, RuleNone, RuleNone, MAG.PO_SIFRI, {{&MN.SIFRAMAG, &MAG.SIFRA}});
    rm.AddRelation(*RELATE_RADNICI, RuleNone, RuleNone, RADN.PO_SHRAD, {{&MN.SHRAD, &RADN.SHRAD}});
}

// A line looks up its article in the sheet's warehouse.
DH_TABLE_RELATIONS(POPMAGS) {
    rm.AddRelation(*RELATE_POPMAGN);
    rm.AddRelation(*RELATE_ARTIKLI, RuleNone, RuleNone, ART.PO_KONTU, {{&MS.SIFRAMAG, &ART.SIFRAMAG}, {&MS.ARTIKAL, &ART.ARTIKAL}});
}
