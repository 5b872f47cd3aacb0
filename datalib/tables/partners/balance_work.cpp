// The partner balance work tables and their relations. See balance_work.h.
#include "datalib/tables/partners/balance_work.h"

#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/work_table_info.h"

using dh::db::RuleNone;
using dh::partners::workTable;

const dh::db::TableInfo& STANJA::def() {
    static const dh::db::TableInfo d = workTable("STANJA", "STA", STANJA_DAT, "STANJA_DAT");
    return d;
}
const dh::db::TableInfo& STANJAD::def() {
    static const dh::db::TableInfo d = workTable("STANJAD", "STAD", STANJAD_DAT, "STANJAD_DAT");
    return d;
}
const dh::db::TableInfo& STANJAO::def() {
    static const dh::db::TableInfo d = workTable("STANJAO", "STAO", STANJAO_DAT, "STANJAO_DAT");
    return d;
}
const dh::db::TableInfo& SKSTANJA::def() {
    static const dh::db::TableInfo d = workTable("SKSTANJA", "SKS", SKSTANJA_DAT, "SKSTANJA_DAT");
    return d;
}
const dh::db::TableInfo& ZBSTANJA::def() {
    static const dh::db::TableInfo d = workTable("ZBSTANJA", "ZBS", ZBSTANJA_DAT, "ZBSTANJA_DAT");
    return d;
}
const dh::db::TableInfo& SSRAV::def() {
    static const dh::db::TableInfo d = workTable("SSRAV", "SSR", SSRAV_DAT, "SSRAV_DAT");
    return d;
}

DH_DEFINE_TABLE(STANJA, STA, 1)
DH_DEFINE_TABLE(STANJAD, STAD, 1)
DH_DEFINE_TABLE(STANJAO, STAO, 1)
DH_DEFINE_TABLE(SKSTANJA, SKS, 1)
DH_DEFINE_TABLE(ZBSTANJA, ZBS, 1)
DH_DEFINE_TABLE(SSRAV, SSR, 1)

// The relations only tie the tables together for opening and closing.
DH_TABLE_RELATIONS(STANJA) {
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&STA.SINTETIKA, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&STA.ANALITIKA, &NAZ.ANALITIKA}});
}

DH_TABLE_RELATIONS(STANJAD) {
    rm.AddRelation(*RELATE_SINTETIK);
    rm.AddRelation(*RELATE_NAZIVI);
}

DH_TABLE_RELATIONS(SKSTANJA) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&SKS.ANALITIKA, &NAZ.ANALITIKA}});
}

DH_TABLE_RELATIONS(ZBSTANJA) { rm.AddRelation(*RELATE_NAZIVI); }
