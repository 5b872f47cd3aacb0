// The cooperative's debt orders. See debt_orders.h.
#include "datalib/tables/cooperative/debt_orders.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/record_types.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::AddRelationTo;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

const dh::db::TableInfo& ZNALOG::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ZNALOG", "ZNA");
    return d;
}

const dh::db::TableInfo& ZSTAVKE::def() {
    static const dh::db::TableInfo d = dh::datalib::sqlTable("ZSTAVKE", "ZST");
    return d;
}

DH_DEFINE_TABLE(ZNALOG, ZNA, 30)
DH_DEFINE_TABLE(ZSTAVKE, ZST, 30)

// An order with lines can be neither deleted nor renumbered.
DH_TABLE_RELATIONS(ZNALOG) {
    rm.AddRelation(*RELATE_ZSTAVKE, RuleRestrict, RuleRestrict, ZST.PO_NALOGU, {{&ZNA.NALOG, &ZST.NALOG}});
    AddRelationTo(rm, "ZASTAV", RuleRestrict, RuleRestrict, "ZAS:PO_NALOGU", {{&ZNA.NALOG, "ZAS:NALOG"}});
}

// A line belongs to its order, grower and article (their rules are theirs)
// and looks up its VAT record type, warehouse, crop and cost centre.
DH_TABLE_RELATIONS(ZSTAVKE) {
    rm.AddRelation(*RELATE_ZNALOG);
    rm.AddRelation(*RELATE_NAZIVI);
    AddPlainRelation(rm, "ARTIKLI");
    rm.AddRelation(*RELATE_TIPEVID, RuleNone, RuleNone, TIP.PO_TIP, {{&ZST.TIP, &TIP.TIP}});
    rm.AddRelation(*RELATE_MAGACINI, RuleNone, RuleNone, MAG.PO_SIFRI, {{&ZST.SIFRAMAG, &MAG.SIFRA}});
    rm.AddRelation(*RELATE_ZMAG, RuleNone, RuleNone, ZMA.PO_SIFRI, {{&ZST.ZMAG, &ZMA.SIFRA}});
    rm.AddRelation(*RELATE_ZARTIKLI, RuleNone, RuleNone, ZAR.PO_KONTU,
                   {{&ZST.ZMAG, &ZAR.SIFRAMAG}, {&ZST.ZART, &ZAR.ARTIKAL}});
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&ZST.TM, &TRM.TM}});
}
