// The work tables of the VAT return (REKAOP), of its POPDV annex (POPDVX,
// POPDVXS and the second view POPDVXAlias) and of the 7.2 list (PDVEVIDT).
#include "datalib/tables/vat/vat_work_tables.h"

#include "datalib/tables/vat/vat_managers.h"

using dh::datalib::AddPlainRelation;
using dh::vat::CompanyOwner;
using dh::vat::kTurboOptions;

namespace {

// A work table of the company database named by `global`.
dh::db::TableInfo workTable(const char* label, const char* prefix, dh::datalib::FixedTextGlobal& global,
                            const char* globalLabel, const char* aliasOf = "") {
    return dh::db::TableInfo{.label = label,
                             .prefix = prefix,
                             .nameGlobal = [&global] { return global.get(); },
                             .nameGlobalLabel = globalLabel,
                             .owner = &CompanyOwner,
                             .options = kTurboOptions,
                             .aliasOf = aliasOf};
}

}  // namespace

const dh::db::TableInfo& REKAOP::def() {
    static const dh::db::TableInfo d = workTable("REKAOP", "REK", REKAOP_DAT, "REKAOP_DAT");
    return d;
}

const dh::db::TableInfo& POPDVX::def() {
    static const dh::db::TableInfo d = workTable("POPDVX", "PO", POPDVX_DAT, "POPDVX_DAT");
    return d;
}

const dh::db::TableInfo& POPDVXS::def() {
    static const dh::db::TableInfo d = workTable("POPDVXS", "PO1", POPDVXS_DAT, "POPDVXS_DAT");
    return d;
}

const dh::db::TableInfo& POPDVXAlias::def() {
    static const dh::db::TableInfo d = workTable("POPDVXAlias", "POA", POPDVX_DAT, "POPDVX_DAT", "POPDVX");
    return d;
}

const dh::db::TableInfo& PDVEVIDT::def() {
    static const dh::db::TableInfo d = workTable("PDVEVIDT", "PDVT", PDV72_DAT, "PDV72_DAT");
    return d;
}

DH_DEFINE_TABLE(REKAOP, REK, 13)
DH_DEFINE_TABLE(POPDVX, PO, 19)
DH_DEFINE_TABLE(POPDVXS, PO1, 20)
DH_DEFINE_TABLE(PDVEVIDT, PDVT, 20)
DH_DEFINE_TABLE(POPDVXAlias, POA, 23)

// The position texts define their link to the return's rows from their side.
DH_TABLE_RELATIONS(REKAOP) { AddPlainRelation(rm, "MatAOP"); }
