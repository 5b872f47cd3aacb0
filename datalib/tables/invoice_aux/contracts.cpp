// The contract templates and invoice notes. See contracts.h.
#include "datalib/tables/invoice_aux/contracts.h"

#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"

using dh::db::RuleNone;

namespace {

// SABLONIF: the partner and the note, when given, must exist (message 18
// names NAZIVI or NAPOMF).
class SablonifFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        auto& r = static_cast<SABLONIF&>(Record());
        switch (n) {
        case 1: return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &r.ANALITIKA}});
        case 6: return CheckInFile(n, handleErrors, base, ACCESS_NAPOMF, NAP.PO_SIFRI, {{&NAP.SHNAPOMENE, &r.SHNAPOMENE}});
        default: return base;
        }
    }
};

}  // namespace

const dh::db::TableInfo& SABLONIF::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("SABLONIF", "SAB");
    return d;
}
const dh::db::TableInfo& NAPOMF::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("NAPOMF", "NAP");
    return d;
}

DH_DEFINE_TABLE_FM(SABLONIF, SAB, 17, SablonifFileManager)
DH_DEFINE_TABLE(NAPOMF, NAP, 17)

// The article and the note are looked up only; the partner holds its own
// definition.
DH_TABLE_RELATIONS(SABLONIF) {
    rm.AddRelation(*RELATE_ARTIKLI, RuleNone, RuleNone, ART.PO_KONTU,
                   {{&SAB.SIFRAMAG, &ART.SIFRAMAG}, {&SAB.ARTIKAL, &ART.ARTIKAL}});
    rm.AddRelation(*RELATE_NAPOMF, RuleNone, RuleNone, NAP.PO_SIFRI, {{&SAB.SHNAPOMENE, &NAP.SHNAPOMENE}});
    rm.AddRelation(*RELATE_NAZIVI);
}

// The template holds the definition.
DH_TABLE_RELATIONS(NAPOMF) { rm.AddRelation(*RELATE_SABLONIF); }
