// Definitions of the test tables and the fixture.
#include "platform/db/tests/table_fixture.h"

#include "platform/db/sql.h"

namespace tbltest {

std::string g_owner;
std::string g_workName;

void startTables(const std::vector<std::string>& labels) {
    for (const auto& l : labels) dh::db::findTable(l)->createObjects();
    for (const auto& l : labels) dh::db::findTable(l)->initRelations();
}

void stopTables(const std::vector<std::string>& labels) {
    for (auto it = labels.rbegin(); it != labels.rend(); ++it) dh::db::findTable(*it)->killObjects();
}

}  // namespace tbltest

namespace {
std::string owner() { return tbltest::g_owner; }
}  // namespace

#define TEST_TABLE_DEF(TYPE, PREFIX, NAME)                                                       \
    const dh::db::TableInfo& TYPE::def() {                                                       \
        static const dh::db::TableInfo d{.label = #TYPE, .prefix = PREFIX, .name = NAME, .owner = &owner}; \
        return d;                                                                                \
    }

TEST_TABLE_DEF(TGRAD, "TGR", "TGRAD")
TEST_TABLE_DEF(TNUM, "TNU", "TNUM")
TEST_TABLE_DEF(TCHK, "TCK", "TCHK")
TEST_TABLE_DEF(TDOK, "DOK", "TDOK")
TEST_TABLE_DEF(TSTAV, "STA", "TSTAV")
TEST_TABLE_DEF(TSUB, "SUB", "TSUB")
TEST_TABLE_DEF(TREF, "REF", "TREF")
TEST_TABLE_DEF(TSREF, "SRF", "TSREF")
TEST_TABLE_DEF(TSLIKA, "SLK", "TSLIKA")

const dh::db::TableInfo& TGRADAlias::def() {
    static const dh::db::TableInfo d{
        .label = "TGRADAlias", .prefix = "TGA", .name = "TGRAD", .owner = &owner, .aliasOf = "TGRAD"};
    return d;
}

const dh::db::TableInfo& TCHKAlias::def() {
    static const dh::db::TableInfo d{
        .label = "TCHKAlias", .prefix = "TCA", .name = "TCHK", .owner = &owner, .aliasOf = "TCHK"};
    return d;
}

const dh::db::TableInfo& TWORK::def() {
    static const dh::db::TableInfo d{.label = "TWORK",
                                     .prefix = "TWK",
                                     .nameGlobal = [] { return tbltest::g_workName; },
                                     .nameGlobalLabel = "TWORK_DAT",
                                     .owner = &owner,
                                     .options = "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE /TURBOSQL=TRUE"};
    return d;
}

// TCHK's own field checks.
class TchkFileManager : public dh::db::FileManager {
public:
    using FileManager::FileManager;
    int ValidateFieldServer(int n, bool handleErrors) override {
        const int base = FileManager::ValidateFieldServer(n, handleErrors);
        switch (n) {
            case 1: return CheckInFile(n, handleErrors, base, *ACCESS_TGRAD, TGR.PO_SIFRI, {{&TGR.SIFRA, &TCK.GRAD}});
            case 2: return CheckInList(n, handleErrors, base, {1, 3}, "'Prva','Treća'");
            case 3: return CheckInRange(n, handleErrors, base, 1, 12);
            default: return base;
        }
    }
};

DH_DEFINE_TABLE(TGRAD, TGR, 0)
DH_DEFINE_TABLE(TGRADAlias, TGA, 0)
DH_DEFINE_TABLE(TWORK, TWK, 0)
DH_DEFINE_TABLE(TNUM, TNU, 0)
DH_DEFINE_TABLE_FM(TCHK, TCK, 0, TchkFileManager)
DH_DEFINE_TABLE(TCHKAlias, TCA, 0)
DH_DEFINE_TABLE(TDOK, DOK, 1)
DH_DEFINE_TABLE(TSTAV, STA, 1)
DH_DEFINE_TABLE(TSUB, SUB, 1)
DH_DEFINE_TABLE(TREF, REF, 1)
DH_DEFINE_TABLE(TSREF, SRF, 1)
DH_DEFINE_TABLE(TSLIKA, SLK, 2)

DH_TABLE_RELATIONS(TDOK) {
    rm.AddRelation(*RELATE_TSTAV, dh::db::RuleCascade, dh::db::RuleCascade, STA.PO_DOK, {{&DOK.DOKUMENT, &STA.DOKUMENT}});
    rm.AddRelation(*RELATE_TREF, dh::db::RuleRestrict, dh::db::RuleRestrict, REF.PO_DOK, {{&DOK.DOKUMENT, &REF.DOKUMENT}});
}

DH_TABLE_RELATIONS(TSTAV) {
    rm.AddRelation(*RELATE_TDOK);
    rm.AddRelation(*RELATE_TSUB, dh::db::RuleCascade, dh::db::RuleCascade, SUB.PO_STAV,
                   {{&STA.DOKUMENT, &SUB.DOKUMENT}, {&STA.RB, &SUB.RB}});
    rm.AddRelation(*RELATE_TSREF, dh::db::RuleRestrict, dh::db::RuleRestrict, SRF.PO_STAV,
                   {{&STA.DOKUMENT, &SRF.DOKUMENT}, {&STA.RB, &SRF.RB}});
}

DH_TABLE_RELATIONS(TSUB) { rm.AddRelation(*RELATE_TSTAV); }
DH_TABLE_RELATIONS(TREF) { rm.AddRelation(*RELATE_TDOK); }
DH_TABLE_RELATIONS(TSREF) { rm.AddRelation(*RELATE_TSTAV); }

const std::vector<std::string> TableTest::kTables = {"TGRAD", "TGRADAlias", "TWORK", "TNUM", "TCHK", "TCHKAlias",
                                                     "TDOK",  "TSTAV",      "TSUB",  "TREF", "TSREF", "TSLIKA"};

void TableTest::SetUp() {
    DbTest::SetUp();
    tbltest::g_owner = owner;
    tbltest::g_workName = "zzz_work_a";
    scoped = std::make_unique<dh::rt::ScopedMessageSink>(sink);
    tbltest::startTables(kTables);
}

void TableTest::TearDown() {
    tbltest::stopTables(kTables);
    scoped.reset();
    DbTest::TearDown();
}

std::vector<int> TableTest::shown() const {
    std::vector<int> out;
    for (const auto& m : sink.messages()) out.push_back(m.number);
    return out;
}
