// The statutory-book work tables KIR, KEPO, TKnjiga, TTKnjiga and the book
// of decisions Odluke.
#include "datalib/tables/ledger/ledger_managers.h"
#include "datalib/tables/ledger/statutory_books.h"

using dh::ledger::CompanyOwner;
using dh::ledger::kOptions;
using dh::ledger::kTurboOptions;

const dh::db::TableInfo& KIR::def() {
    static const dh::db::TableInfo d{.label = "KIR",
                                     .prefix = "KI",
                                     .nameGlobal = [] { return KIR_DAT.get(); },
                                     .nameGlobalLabel = "KIR_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& KEPO::def() {
    static const dh::db::TableInfo d{.label = "KEPO",
                                     .prefix = "KEP",
                                     .nameGlobal = [] { return KEPO_DAT.get(); },
                                     .nameGlobalLabel = "KEPO_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& TKnjiga::def() {
    static const dh::db::TableInfo d{.label = "TKnjiga",
                                     .prefix = "TKN",
                                     .nameGlobal = [] { return TKNJIGA_DAT.get(); },
                                     .nameGlobalLabel = "TKNJIGA_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& TTKnjiga::def() {
    static const dh::db::TableInfo d{.label = "TTKnjiga",
                                     .prefix = "TTK",
                                     .nameGlobal = [] { return TTKNJIGA_DAT.get(); },
                                     .nameGlobalLabel = "TTKNJIGA_DAT",
                                     .owner = &CompanyOwner,
                                     .options = kTurboOptions};
    return d;
}

const dh::db::TableInfo& Odluke::def() {
    static const dh::db::TableInfo d{
        .label = "Odluke", .prefix = "ODL", .name = "ODLUKE", .owner = &CompanyOwner, .options = kOptions};
    return d;
}

DH_DEFINE_TABLE(Odluke, ODL, 9)
DH_DEFINE_TABLE(KEPO, KEP, 9)
DH_DEFINE_TABLE(TKnjiga, TKN, 10)
DH_DEFINE_TABLE(TTKnjiga, TTK, 15)
DH_DEFINE_TABLE(KIR, KI, 20)
