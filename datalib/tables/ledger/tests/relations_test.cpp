// The relation rules of the ledger tables on both engines: vouchers and cost
// centres cascade a new code into their postings, the chart and the mail
// register refuse to lose rows that others use, and nothing else is touched.
#include <gtest/gtest.h>

#include <functional>

#include "datalib/tables/ledger/tests/ledger_fixture.h"
#include "platform/db/registry.h"

using namespace dh::db;

namespace {

// A small ledger: classes, accounts, cost centres, two vouchers with lines
// (FIN/000001 and I01/000001 share the number), one without, and a mail
// register row of kind 3, party 7, cost centre 000009.
class LedgerRelationTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        for (AccessRefBase* a : std::initializer_list<AccessRefBase*>{&ACCESS_KLASE, &ACCESS_SINTETIK, &ACCESS_ANALITIK,
                                                                     &ACCESS_TRMESTA, &ACCESS_NALOZI, &ACCESS_GKPROMET,
                                                                     &ACCESS_VPoste, &ACCESS_PStranke, &ACCESS_Posta})
            ASSERT_EQ((*a)->Open(), LevelOk);
        addClass("2");
        addClass("3");
        addSynthetic("241");
        addSynthetic("242");
        addSynthetic("243");
        addAnalytic("241", "00001");
        addAnalytic("241", "00002");
        addAnalytic("242", "00001");
        for (const char* tm : {"000001", "000002", "000009"}) addCostCentre(tm);
        addVoucher("FIN", "000001");
        addVoucher("FIN", "000002");
        addVoucher("I01", "000001");
        addPosting("FIN", "000001", "241", "00001", "000001", "A1", 100);
        addPosting("FIN", "000001", "241", "00001", "000001", "A2", 0, 100);
        addPosting("I01", "000001", "242", "00001", "000002", "B1", 50);
        addMailKind(3);
        addMailKind(4);
        addParty(7);
        addParty(8);
        addMail(3, 7, "2019/03-1", "000009");
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : std::initializer_list<AccessRefBase*>{&ACCESS_KLASE, &ACCESS_SINTETIK, &ACCESS_ANALITIK,
                                                                     &ACCESS_TRMESTA, &ACCESS_NALOZI, &ACCESS_GKPROMET,
                                                                     &ACCESS_VPoste, &ACCESS_PStranke, &ACCESS_Posta})
            (*a)->Close();
        LedgerTest::TearDown();
    }
    long long count(const std::string& where, const Params& p = {}) {
        return scalar("SELECT COUNT(*) FROM " + where, p);
    }
};

}  // namespace

TEST_F(LedgerRelationTest, RenamingAVoucherRenamesItsLinesOnly) {
    NAL.VRSTA = "FIN";
    NAL.DOKUMENT = "000001";
    RelationManager& rm = fetchedForChange(RELATE_NALOZI, NAL.PO_DOKUM);
    NAL.DOKUMENT = "000005";
    ASSERT_EQ(rm.Update(), LevelOk);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(count("GKPROMET WHERE VRSTA = 'FIN' AND DOKUMENT = '000005'"), 2);
    EXPECT_EQ(count("GKPROMET WHERE VRSTA = 'FIN' AND DOKUMENT = '000001'"), 0);
    EXPECT_EQ(count("GKPROMET WHERE VRSTA = 'I01' AND DOKUMENT = '000001'"), 1)
        << "lines of another kind with the same number keep theirs";
    EXPECT_EQ(count("NALOZI WHERE VRSTA = 'FIN' AND DOKUMENT = '000005'"), 1);
}

TEST_F(LedgerRelationTest, ChangingACostCentreMovesItsPostingsButNotTheMailRegister) {
    TRM.TM = "000001";
    RelationManager& rm = fetchedForChange(RELATE_TRMESTA, TRM.PO_TM);
    TRM.TM = "000011";
    ASSERT_EQ(rm.Update(), LevelOk);
    EXPECT_EQ(count("GKPROMET WHERE TM = '000011'"), 2);
    EXPECT_EQ(count("GKPROMET WHERE TM = '000001'"), 0);
    EXPECT_EQ(count("GKPROMET WHERE TM = '000002'"), 1);

    TRM.TM = "000009";
    RelationManager& rm9 = fetchedForChange(RELATE_TRMESTA, TRM.PO_TM);
    TRM.TM = "000019";
    ASSERT_EQ(rm9.Update(), LevelOk);
    EXPECT_EQ(count("POSTA WHERE TM = '000009'"), 1) << "register rows keep their cost centre";
    EXPECT_TRUE(shown().empty());
}

TEST_F(LedgerRelationTest, RestrictedCodeChangeIsRefusedAndSetBack) {
    struct Case {
        const char* what;
        std::function<RelationManager&()> fetch;
        std::function<void()> change;
        std::function<std::string()> linkNow;
        const char* linkBefore;
        const char* child;
    };
    const std::vector<Case> cases = {
        {"synthetic account with analytic accounts",
         [] { SIN.SINTETIKA = "241"; return std::ref(fetchedForChange(RELATE_SINTETIK, SIN.PO_SINT)); },
         [] { SIN.SINTETIKA = "249"; }, [] { return SIN.SINTETIKA.clipped(); }, "241", "ANALITIK"},
        {"analytic account with postings",
         [] { ANA.SINTETIKA = "242"; ANA.ANALITIKA = "00001"; return std::ref(fetchedForChange(RELATE_ANALITIK, ANA.PO_ANALITICI)); },
         [] { ANA.ANALITIKA = "00009"; }, [] { return ANA.ANALITIKA.clipped(); }, "00001", "GKPROMET"},
        {"mail kind with register rows",
         [] { VPO.VRSTA = 3; return std::ref(fetchedForChange(RELATE_VPoste, VPO.PO_VRSTI)); },
         [] { VPO.VRSTA = 5; }, [] { return std::to_string(VPO.VRSTA.value()); }, "3", "Posta"},
        {"party with register rows",
         [] { PST.SIFRA = 7; return std::ref(fetchedForChange(RELATE_PStranke, PST.PO_SIFRI)); },
         [] { PST.SIFRA = 9; }, [] { return std::to_string(PST.SIFRA.value()); }, "7", "Posta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.clear();
        RelationManager& rm = c.fetch();
        c.change();
        EXPECT_NE(rm.Update(), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{37});
        EXPECT_NE(lastText().find(c.child), std::string::npos) << lastText();
        EXPECT_EQ(c.linkNow(), c.linkBefore) << "the linking field is set back";
    }
    EXPECT_EQ(count("SINTETIK WHERE SINTETIKA = '249'"), 0);
    EXPECT_EQ(count("POSTA WHERE VRSTA = 3 AND SIFRA = 7"), 1);
}

TEST_F(LedgerRelationTest, DeleteRulesKeepRowsThatOthersUse) {
    struct Case {
        const char* what;
        std::function<RelationManager&()> fetch;
        const char* refusedBy;  // nullptr: the delete goes through
        const char* table;      // where the parent row is counted afterwards
        const char* where;
    };
    const std::vector<Case> cases = {
        {"synthetic account with analytic accounts and postings",
         [] { SIN.SINTETIKA = "241"; return std::ref(fetchedForChange(RELATE_SINTETIK, SIN.PO_SINT)); }, "ANALITIK",
         "SINTETIK", "SINTETIKA = '241'"},
        {"unused synthetic account",
         [] { SIN.SINTETIKA = "243"; return std::ref(fetchedForChange(RELATE_SINTETIK, SIN.PO_SINT)); }, nullptr,
         "SINTETIK", "SINTETIKA = '243'"},
        {"analytic account with postings",
         [] { ANA.SINTETIKA = "241"; ANA.ANALITIKA = "00001"; return std::ref(fetchedForChange(RELATE_ANALITIK, ANA.PO_ANALITICI)); },
         "GKPROMET", "ANALITIK", "SINTETIKA = '241' AND ANALITIKA = '00001'"},
        {"unused analytic account",
         [] { ANA.SINTETIKA = "241"; ANA.ANALITIKA = "00002"; return std::ref(fetchedForChange(RELATE_ANALITIK, ANA.PO_ANALITICI)); },
         nullptr, "ANALITIK", "SINTETIKA = '241' AND ANALITIKA = '00002'"},
        {"cost centre with postings",
         [] { TRM.TM = "000001"; return std::ref(fetchedForChange(RELATE_TRMESTA, TRM.PO_TM)); }, "GKPROMET", "TRMESTA",
         "TM = '000001'"},
        {"cost centre named only by the mail register",
         [] { TRM.TM = "000009"; return std::ref(fetchedForChange(RELATE_TRMESTA, TRM.PO_TM)); }, nullptr, "TRMESTA",
         "TM = '000009'"},
        {"voucher with lines",
         [] { NAL.VRSTA = "FIN"; NAL.DOKUMENT = "000001"; return std::ref(fetchedForChange(RELATE_NALOZI, NAL.PO_DOKUM)); },
         "GKPROMET", "NALOZI", "VRSTA = 'FIN' AND DOKUMENT = '000001'"},
        {"voucher without lines",
         [] { NAL.VRSTA = "FIN"; NAL.DOKUMENT = "000002"; return std::ref(fetchedForChange(RELATE_NALOZI, NAL.PO_DOKUM)); },
         nullptr, "NALOZI", "VRSTA = 'FIN' AND DOKUMENT = '000002'"},
        {"class used by postings",
         [] { KLA.KLASA = "2"; return std::ref(fetchedForChange(RELATE_KLASE, KLA.BY_KLASA)); }, "GKPROMET", "KLASE",
         "KLASA = '2'"},
        {"class without postings",
         [] { KLA.KLASA = "3"; return std::ref(fetchedForChange(RELATE_KLASE, KLA.BY_KLASA)); }, nullptr, "KLASE",
         "KLASA = '3'"},
        {"mail kind with register rows",
         [] { VPO.VRSTA = 3; return std::ref(fetchedForChange(RELATE_VPoste, VPO.PO_VRSTI)); }, "Posta", "VPOSTE", "VRSTA = 3"},
        {"mail kind without rows",
         [] { VPO.VRSTA = 4; return std::ref(fetchedForChange(RELATE_VPoste, VPO.PO_VRSTI)); }, nullptr, "VPOSTE", "VRSTA = 4"},
        {"party with register rows",
         [] { PST.SIFRA = 7; return std::ref(fetchedForChange(RELATE_PStranke, PST.PO_SIFRI)); }, "Posta", "PSTRANKE",
         "SIFRA = 7"},
        {"party without rows",
         [] { PST.SIFRA = 8; return std::ref(fetchedForChange(RELATE_PStranke, PST.PO_SIFRI)); }, nullptr, "PSTRANKE",
         "SIFRA = 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.clear();
        RelationManager& rm = c.fetch();
        const int r = rm.Delete(false);
        if (c.refusedBy) {
            EXPECT_NE(r, LevelOk);
            EXPECT_EQ(shown(), std::vector<int>{36});
            EXPECT_NE(lastText().find(c.refusedBy), std::string::npos) << lastText();
            EXPECT_EQ(count(std::string(c.table) + " WHERE " + c.where), 1);
        } else {
            EXPECT_EQ(r, LevelOk);
            EXPECT_TRUE(shown().empty());
            EXPECT_EQ(count(std::string(c.table) + " WHERE " + c.where), 0);
        }
    }
    EXPECT_EQ(count("GKPROMET"), 3) << "no delete reached a posting";
    EXPECT_EQ(count("POSTA WHERE TM = '000009'"), 1);
}

TEST_F(LedgerRelationTest, TrialBalanceRowsSurviveChangesOfTheirCodes) {
    B3_DAT = "zzz_tmpbil3_rel";
    ASSERT_EQ(ACCESS_B3->Open(), LevelOk);
    addSynthetic("343");
    B3.clear();
    B3.KLASA = "3";
    B3.K2 = "34";
    B3.SINTETIKA = "343";
    ASSERT_EQ(ACCESS_B3->Insert(), LevelOk);
    SIN.SINTETIKA = "343";
    ASSERT_EQ(fetchedForChange(RELATE_SINTETIK, SIN.PO_SINT).Delete(false), LevelOk);
    KLA.KLASA = "3";
    ASSERT_EQ(fetchedForChange(RELATE_KLASE, KLA.BY_KLASA).Delete(false), LevelOk);
    EXPECT_EQ(count("zzz_tmpbil3_rel WHERE KLASA = '3' AND SINTETIKA = '343'"), 1);
    ACCESS_B3->Close();
    ACCESS_B3->RemoveTable();
}

// Every rule is held once, by its parent, and the child knows the parent.
TEST_F(LedgerRelationTest, EveryDefinitionHasItsPlainCounterpart) {
    const int definitions =
        dh::testing::expectPlainCounterparts({"KLASE", "SINTETIK", "ANALITIK", "TRMESTA", "NALOZI", "GKPROMET", "B1",
                                              "B3", "Bilans", "MatAOP", "VPoste", "PStranke", "Posta"});
    EXPECT_GE(definitions, 13) << "the ledger's own definitions";
}

// Changes and deletions through an alias obey the rules of the aliased table,
// and leave the aliased table's own buffer as it was.
TEST_F(LedgerRelationTest, AnAliasObeysTheRulesOfItsTable) {
    ASSERT_EQ(RELATE_SINTETIKAlias->Open(), LevelOk);
    SIN.SINTETIKA = "999";

    SIN1.SINTETIKA = "241";
    fetchedForChange(RELATE_SINTETIKAlias, SIN1.PO_SINT);
    SIN1.SINTETIKA = "249";
    EXPECT_NE(RELATE_SINTETIKAlias->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(SIN1.SINTETIKA.clipped(), "241") << "the linking field is set back";

    sink.clear();
    fetchedForChange(RELATE_SINTETIKAlias, SIN1.PO_SINT);
    EXPECT_NE(RELATE_SINTETIKAlias->Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_EQ(count("SINTETIK WHERE SINTETIKA = '241'"), 1);

    sink.clear();
    fetchedForChange(RELATE_SINTETIKAlias, SIN1.PO_SINT);
    SIN1.NAZIV = "Novi naziv";
    EXPECT_EQ(RELATE_SINTETIKAlias->Update(), LevelOk) << lastText();
    EXPECT_EQ(count("SINTETIK WHERE SINTETIKA = '241' AND NAZIV = 'Novi naziv'"), 1);
    EXPECT_EQ(SIN.SINTETIKA.clipped(), "999") << "the aliased table's buffer is untouched";
    RELATE_SINTETIKAlias->Close();
}

// A new code that another row already holds is refused as a duplicate, and the
// cascade that went with it is rolled back: every line keeps its voucher and
// cost centre.
TEST_F(LedgerRelationTest, CascadeOntoAnExistingCodeIsRefusedWhole) {
    NAL.VRSTA = "FIN";
    NAL.DOKUMENT = "000001";
    RelationManager& voucher = fetchedForChange(RELATE_NALOZI, NAL.PO_DOKUM);
    NAL.DOKUMENT = "000002";
    EXPECT_NE(voucher.Update(), LevelOk);
    EXPECT_FALSE(shown().empty()) << "the refusal is shown";
    EXPECT_EQ(count("GKPROMET WHERE VRSTA = 'FIN' AND DOKUMENT = '000001'"), 2);
    EXPECT_EQ(count("GKPROMET WHERE DOKUMENT = '000002'"), 0);
    EXPECT_EQ(count("NALOZI WHERE VRSTA = 'FIN'"), 2);

    sink.clear();
    TRM.TM = "000001";
    RelationManager& centre = fetchedForChange(RELATE_TRMESTA, TRM.PO_TM);
    TRM.TM = "000002";
    EXPECT_NE(centre.Update(), LevelOk);
    EXPECT_FALSE(shown().empty());
    EXPECT_EQ(count("GKPROMET WHERE TM = '000001'"), 2);
    EXPECT_EQ(count("GKPROMET WHERE TM = '000002'"), 1);
    EXPECT_EQ(count("TRMESTA"), 3);
}

// The synthetic account's rule over the postings looks at the account alone,
// whatever analytic account the lines carry.
TEST_F(LedgerRelationTest, SyntheticAccountWithPostingsOnlyIsKept) {
    addSynthetic("244");
    addPosting("FIN", "000002", "244", "", "000001", "C1", 10);
    sink.clear();
    SIN.SINTETIKA = "244";
    EXPECT_NE(fetchedForChange(RELATE_SINTETIK, SIN.PO_SINT).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("GKPROMET"), std::string::npos) << lastText();
    EXPECT_EQ(count("SINTETIK WHERE SINTETIKA = '244'"), 1);
}

// A refused change puts back the linking field only; the user's other edits
// stay in the buffer, and nothing of the change is stored.
TEST_F(LedgerRelationTest, RefusedChangeKeepsTheUsersOtherEdits) {
    SIN.SINTETIKA = "241";
    RelationManager& rm = fetchedForChange(RELATE_SINTETIK, SIN.PO_SINT);
    SIN.SINTETIKA = "249";
    SIN.NAZIV = "Izmenjen naziv";
    EXPECT_NE(rm.Update(), LevelOk);
    EXPECT_EQ(SIN.SINTETIKA.clipped(), "241");
    EXPECT_EQ(SIN.NAZIV.clipped(), "Izmenjen naziv");
    EXPECT_EQ(count("SINTETIK WHERE NAZIV = 'Izmenjen naziv'"), 0);
}

using dh::testing::presentRelations;
using dh::testing::registeredRelations;

// The registrations of every ledger table, in their order, with the rules,
// keys and links of its definitions. Registrations of tables the library does
// not hold yet are passed over.
TEST_F(LedgerRelationTest, EachTableRegistersItsRelationsInOrder) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> catalogue = {
        {"KLASE", {"GKPROMET r/r GKP:PO_K_D_S KLA:KLASA=GKP:KLASA", "Bilans", "B1", "B3"}},
        {"SINTETIK",
         {"SKPDEV", "STANJA", "ANALITIK r/r ANA:PO_ANALITICI SIN:SINTETIKA=ANA:SINTETIKA",
          "GKPROMET r/r GKP:PO_ANALITICI SIN:SINTETIKA=GKP:SINTETIKA", "Bilans", "B3", "SKPROMET", "FKPOREZI",
          "TIPEVID", "KOOKVIR", "MAGACINI", "DSKPROM", "FAKTURE", "ULKALKUL", "IZVODI", "BKPROMET", "KONNAL",
          "STANJAD n/n STAD:PO_KONTU SIN:SINTETIKA=STAD:SINTETIKA"}},
        {"ANALITIK",
         {"GKPROMET r/r GKP:PO_ANALITICI ANA:SINTETIKA=GKP:SINTETIKA,ANA:ANALITIKA=GKP:ANALITIKA", "SINTETIK",
          "MAGACINI", "BKPROMET",
          "IZVODI r/r IZV:PO_ANALITICI ANA:SINTETIKA=IZV:SINTETIKA,ANA:ANALITIKA=IZV:ANALITIKA"}},
        {"TRMESTA",
         {"GKPROMET c/r GKP:PO_TM TRM:TM=GKP:TM", "KONNAL", "KONPRO", "KONTPRO", "KONFAK", "MKALKUL", "FAKTURE",
          "ULKALKUL", "Onalozi", "LStavke", "OStavkez", "IRACUNI", "BKPROMET", "ZSTAVKE", "Posta", "KADROVI",
          "PRODAV", "KOMPSTA", "DSKPROM"}},
        {"NALOZI", {"GKPROMET c/r GKP:PO_DOKUM NAL:VRSTA=GKP:VRSTA,NAL:DOKUMENT=GKP:DOKUMENT"}},
        {"GKPROMET", {"KLASE", "ANALITIK", "NALOZI", "SINTETIK", "TRMESTA"}},
        {"B1", {"KLASE n/n KLA:BY_KLASA B1:KLASA=KLA:KLASA"}},
        {"B3", {"KLASE n/n KLA:BY_KLASA B3:KLASA=KLA:KLASA", "SINTETIK n/n SIN:PO_SINT B3:SINTETIKA=SIN:SINTETIKA"}},
        {"Bilans",
         {"KLASE n/n KLA:BY_KLASA BIL:KLASA=KLA:KLASA", "SINTETIK n/n SIN:PO_SINT BIL:SINTETIKA=SIN:SINTETIKA"}},
        {"MatAOP", {"REKAOP n/n REK:PO_AOP MAT:AOP=REK:AOP_01"}},
        {"VPoste", {"Posta r/r POS:PO_VRSTI VPO:VRSTA=POS:VRSTA"}},
        {"PStranke", {"Posta r/r POS:PO_SIFRI PST:SIFRA=POS:SIFRA"}},
        {"Posta", {"VPoste", "PStranke", "TRMESTA n/n TRM:PO_TM POS:TM=TRM:TM"}},
    };
    for (const auto& [label, expected] : catalogue)
        EXPECT_EQ(registeredRelations(label), presentRelations(expected)) << label;
    // The tables without relations register none.
    for (const char* label : {"KNALOG", "ZATVKART", "NALFINSTANJE", "KKNJIZ", "MENJAKON", "BS", "POPUNJEN", "BBSA",
                              "BUD5", "Plan", "KIR", "Odluke", "Poslov", "Firma", "Pisma", "MESTA", "SINTETIKAlias"}) {
        RelationManager& rm = *findTable(label)->relate().get();
        rm.EnsureRelations();
        EXPECT_TRUE(rm.Relations().empty()) << label;
    }
}
