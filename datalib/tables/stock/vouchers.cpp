// The goods vouchers, the journal and the contra lines with their checks and
// relations. See vouchers.h.
#include "datalib/tables/stock/vouchers.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/stock_managers.h"

using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// NALOZIR: the voucher's warehouse must be in MAGACINI.
class NalozirFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<NALOZIR&>(Record());
        return n == 2 ? dh::stock::CheckWarehouse(*this, n, handleErrors, base, r.MAGACIN) : base;
    }
};

// RMPROMET: the article must exist in the row's own warehouse, the
// warehouse in MAGACINI.
class RmprometFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<RMPROMET&>(Record());
        switch (n) {
        case 2: return dh::stock::CheckArticle(*this, n, handleErrors, base, r.SIFRAMAG, r.ARTIKAL);
        case 3: return dh::stock::CheckWarehouse(*this, n, handleErrors, base, r.SIFRAMAG);
        default: return base;
        }
    }
};

// KONNAL: the synthetic account must be in SINTETIK.
class KonnalFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 5) return base;
        return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT,
                           {{&SIN.SINTETIKA, &static_cast<KONNAL&>(Record()).SINTETIKA}});
    }
};

}  // namespace

const dh::db::TableInfo& NALOZIR::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NALOZIR", "NALR");
    return d;
}
const dh::db::TableInfo& RMPROMET::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("RMPROMET", "RMP");
    return d;
}
const dh::db::TableInfo& KONNAL::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("KONNAL", "KONR");
    return d;
}
const dh::db::TableInfo& IZLAZIR::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("IZLAZIR", "IZLR");
    return d;
}
const dh::db::TableInfo& MAGPOV::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("MAGPOV", "MAGPOV");
    return d;
}

DH_DEFINE_TABLE_FM(NALOZIR, NALR, 25, NalozirFileManager)
DH_DEFINE_TABLE_FM(RMPROMET, RMP, 25, RmprometFileManager)
DH_DEFINE_TABLE_FM(KONNAL, KONR, 25, KonnalFileManager)
DH_DEFINE_TABLE(IZLAZIR, IZLR, 25)
DH_DEFINE_TABLE(MAGPOV, MAGPOV, 25)

// A voucher with journal rows can be neither deleted nor given another
// warehouse, kind or number.
DH_TABLE_RELATIONS(NALOZIR) {
    rm.AddRelation(*RELATE_RMPROMET, RuleRestrict, RuleRestrict, RMP.PO_NALOGU_GR,
                   {{&NALR.MAGACIN, &RMP.SIFRAMAG}, {&NALR.VRSTAKNJIZ, &RMP.VRSTAKNJIZ}, {&NALR.BROJ, &RMP.NALOG}});
    rm.AddRelation(*RELATE_MAGACINI);
}

// The journal's owners (voucher, article, warehouse, partner) hold the
// definitions.
DH_TABLE_RELATIONS(RMPROMET) {
    rm.AddRelation(*RELATE_NALOZIR);
    rm.AddRelation(*RELATE_ARTIKLI);
    rm.AddRelation(*RELATE_MAGACINI);
    rm.AddRelation(*RELATE_NAZIVI);
}

// A contra line looks up its synthetic account and cost centre.
DH_TABLE_RELATIONS(KONNAL) {
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&KONR.SINTETIKA, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&KONR.TM, &TRM.TM}});
}

// An issue row looks up its partner.
DH_TABLE_RELATIONS(IZLAZIR) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&IZLR.KOMIT, &NAZ.ANALITIKA}});
}
