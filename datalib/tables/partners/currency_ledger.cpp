// The foreign-currency sub-ledger tables with their checks and relations.
// See currency_ledger.h.
#include "datalib/tables/partners/currency_ledger.h"

#include "datalib/runtime/lookup.h"
#include "datalib/runtime/table_defs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"

using dh::datalib::AddPlainRelation;
using dh::datalib::sqlTable;
using dh::db::RuleNone;
using dh::db::RuleRestrict;

namespace {

// DIZVOD: the currency (field 2) must be in OVALUTE.
class DizvodFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n == 2)
            return CheckInFile(n, handleErrors, base, ACCESS_OVALUTE, OVA.PO_OZNACI, {{&OVA.OZNAKA, &DIZ.OZNAKA}});
        return base;
    }
};

// DSKPROM: the synthetic account (field 2) must be in SINTETIK, the partner
// (field 3) in NAZIVI.
class DskpromFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
        case 2:
            return CheckInFile(n, handleErrors, base, ACCESS_SINTETIK, SIN.PO_SINT, {{&SIN.SINTETIKA, &DSK.SINTETIKA}});
        case 3:
            return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &DSK.ANALITIKA}});
        default:
            return base;
        }
    }
};

// DSMATIC: the partner (field 3) must be in NAZIVI.
class DsmaticFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        if (n == 3)
            return CheckInFile(n, handleErrors, base, ACCESS_NAZIVI, NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &DSM.ANALITIKA}});
        return base;
    }
};

}  // namespace

const dh::db::TableInfo& OVALUTE::def() {
    static const dh::db::TableInfo d = sqlTable("OVALUTE", "OVA");
    return d;
}
const dh::db::TableInfo& DIZVOD::def() {
    static const dh::db::TableInfo d = sqlTable("DIZVOD", "DIZ");
    return d;
}
const dh::db::TableInfo& DSKPROM::def() {
    static const dh::db::TableInfo d = sqlTable("DSKPROM", "DSK");
    return d;
}
const dh::db::TableInfo& DSMATIC::def() {
    static const dh::db::TableInfo d = sqlTable("DSMATIC", "DSM");
    return d;
}
const dh::db::TableInfo& SKPDEV::def() {
    static const dh::db::TableInfo d = sqlTable("SKPDEV", "SKPD");
    return d;
}

DH_DEFINE_TABLE(OVALUTE, OVA, 17)
DH_DEFINE_TABLE_FM(DIZVOD, DIZ, 17, DizvodFileManager)
DH_DEFINE_TABLE_FM(DSKPROM, DSK, 17, DskpromFileManager)
DH_DEFINE_TABLE_FM(DSMATIC, DSM, 17, DsmaticFileManager)
DH_DEFINE_TABLE(SKPDEV, SKPD, 17)

// A currency with statements can be neither deleted nor recoded; the
// documents that name a currency look it up without a rule.
DH_TABLE_RELATIONS(OVALUTE) {
    rm.AddRelation(*RELATE_DIZVOD, RuleRestrict, RuleRestrict, DIZ.PO_OZNACI, {{&OVA.OZNAKA, &DIZ.OZNAKA}});
    rm.AddRelation(*RELATE_SKPDEV);
    AddPlainRelation(rm, "BKPROMET");
    AddPlainRelation(rm, "MKALKUL");
    AddPlainRelation(rm, "ULKALKUL");
    AddPlainRelation(rm, "FAKTURE");
}

// A statement with lines can be neither deleted nor renumbered.
DH_TABLE_RELATIONS(DIZVOD) {
    rm.AddRelation(*RELATE_OVALUTE);
    rm.AddRelation(*RELATE_DSKPROM, RuleRestrict, RuleRestrict, DSK.PO_OZNACI,
                   {{&DIZ.OZNAKA, &DSK.OZNAKA}, {&DIZ.DBROJ, &DSK.DBROJ}});
}

// The entries name their statement and partner (whose managers hold the
// rules), their synthetic account and cost centre (no rule).
DH_TABLE_RELATIONS(DSKPROM) {
    rm.AddRelation(*RELATE_DIZVOD);
    rm.AddRelation(*RELATE_NAZIVI);
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&DSK.SINTETIKA, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_TRMESTA, RuleNone, RuleNone, TRM.PO_TM, {{&DSK.TRMESTO, &TRM.TM}});
}

DH_TABLE_RELATIONS(DSMATIC) {
    rm.AddRelation(*RELATE_NAZIVI, RuleNone, RuleNone, NAZ.PO_KONTU, {{&DSM.ANALITIKA, &NAZ.ANALITIKA}});
}

DH_TABLE_RELATIONS(SKPDEV) {
    rm.AddRelation(*RELATE_NALOZIS);
    rm.AddRelation(*RELATE_NAZIVI);
    rm.AddRelation(*RELATE_SINTETIK, RuleNone, RuleNone, SIN.PO_SINT, {{&SKPD.SINTETIKA, &SIN.SINTETIKA}});
    rm.AddRelation(*RELATE_OVALUTE, RuleNone, RuleNone, OVA.PO_OZNACI, {{&SKPD.OZNAKA, &OVA.OZNAKA}});
}
