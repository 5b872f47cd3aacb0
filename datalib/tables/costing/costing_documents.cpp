// The incoming costing document tables. See costing_documents.h.
#include "datalib/tables/costing/costing_documents.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"

namespace {

// PRULKALK: a non-blank article must exist under the line's own warehouse.
class PrulkalkFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n != 6) return base;
        auto& r = static_cast<PRULKALK&>(Record());
        return CheckInFile(n, handleErrors, base, ACCESS_ARTIKLI, ART.PO_KONTU,
                           {{&ART.SIFRAMAG, &r.MAGACIN}, {&ART.ARTIKAL, &r.ARTIKAL}});
    }
};

}  // namespace

const dh::db::TableInfo& ULKALKUL::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ULKALKUL", "ULK");
    return d;
}
const dh::db::TableInfo& MKALKUL::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("MKALKUL", "MLK");
    return d;
}

const dh::db::TableInfo& PRULKALK::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("PRULKALK", "PRU");
    return d;
}

DH_DEFINE_TABLE(ULKALKUL, ULK, 17)
DH_DEFINE_TABLE(MKALKUL, MLK, 17)
DH_DEFINE_TABLE_FM(PRULKALK, PRU, 17, PrulkalkFileManager)

// A header's lines, by warehouse, kind and number; no rule.
DH_TABLE_RELATIONS(ULKALKUL) {
    rm.AddRelation(*RELATE_PRULKALK, dh::db::RuleNone, dh::db::RuleNone, PRU.PO_BROJU,
                   {{&ULK.MAGACIN, &PRU.MAGACIN}, {&ULK.VRSTAKNJIZ, &PRU.VRSTAKNJIZ}, {&ULK.BROJ, &PRU.BROJ}});
}

// A line looks up its supplier; its header and its article (which restricts
// the article's deletion) hold their definitions.
DH_TABLE_RELATIONS(PRULKALK) {
    rm.AddRelation(*RELATE_NAZIVI, dh::db::RuleNone, dh::db::RuleNone, NAZ.PO_KONTU, {{&PRU.DOBAV, &NAZ.ANALITIKA}});
    rm.AddRelation(*RELATE_ULKALKUL);
    rm.AddRelation(*RELATE_ARTIKLI);
}
