// The relations of the VAT tables on both engines: each table registers its
// catalogue in order, every definition has its plain counterpart on the other
// side (the chart, the municipalities and the position texts included), a
// REF-4 header keeps its lines, and the links without rules refuse and pass
// on nothing.
#include <gtest/gtest.h>

#include "datalib/system/partners.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/vat/tests/vat_fixture.h"
#include "platform/db/registry.h"

using namespace dh::db;
using dh::testing::presentRelations;
using dh::testing::registeredRelations;

namespace {

const char* const kWithRelations[] = {"TIPEVID", "PDVEVID", "PDVEVIDX", "POPDV", "FKPOREZI", "PTARIFE",
                                      "REKAOP",  "REF4N",   "REF4S",    "PDVK",  "PDVI"};

class VatRelationTest : public VatTest {
protected:
    long long count(const std::string& where) { return scalar("SELECT COUNT(*) FROM " + where); }
};

}  // namespace

// Registrations of tables the library does not hold yet are passed over.
TEST_F(VatRelationTest, EachTableRegistersItsRelationsInOrder) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> catalogue = {
        {"TIPEVID",
         {"SINTETIK n/n SIN:PO_SINT TIP:SINTVPP1=SIN:SINTETIKA", "PDVEVID r/r PDV:PO_TIP TIP:TIP=PDV:TIP", "ZSTAVKE",
          "OStavkez", "FAKTURE", "ULKALKUL", "MKALKUL", "PDVEVIDX", "POPDV n/n POPDV:PO_ID TIP:ID_POPDV=POPDV:ID"}},
        {"PDVEVID", {"TIPEVID"}},
        {"PDVEVIDX", {"TIPEVID n/n TIP:PO_TIP PDVX:TIP=TIP:TIP"}},
        {"POPDV", {"TIPEVID"}},
        {"FKPOREZI",
         {"SINTETIK n/n SIN:PO_SINT FKP:SINTVPP=SIN:SINTETIKA", "OPSTINE n/n OPS:PO_SIFRI FKP:OPSTINA=OPS:SIFRA"}},
        {"PTARIFE", {"ARTIKLI", "ASTANJA", "ARTPROD"}},
        {"REKAOP", {"MatAOP"}},
        {"REF4N", {"REF4S r/r R4S:PO_EVIDBROJU R4N:EVIDBROJ=R4S:EVIDBROJ"}},
        {"REF4S", {"REF4N"}},
        {"PDVK", {"FAKTURE"}},
        {"PDVI", {"FAKTURE"}},
        // The other sides of the VAT tables' links.
        {"MatAOP", {"REKAOP n/n REK:PO_AOP MAT:AOP=REK:AOP_01"}},
    };
    for (const auto& [label, expected] : catalogue)
        EXPECT_EQ(registeredRelations(label), presentRelations(expected)) << label;
    for (const char* label : {"TIPEVIDAlias", "PDVEVIDT", "ZPDV", "ZKPDV", "POPDVSH", "POPDVX", "POPDVXS",
                              "POPDVXAlias", "PDVKSH", "PDVISH", "SEFP", "SEFPR", "SEFZ", "EPP"}) {
        RelationManager& rm = *findTable(label)->relate().get();
        rm.EnsureRelations();
        EXPECT_TRUE(rm.Relations().empty()) << label;
    }
}

TEST_F(VatRelationTest, EveryDefinitionHasItsPlainCounterpart) {
    const int definitions = dh::testing::expectPlainCounterparts(
        {std::begin(kWithRelations), std::end(kWithRelations)});
    EXPECT_EQ(definitions, 7);
    // The chart and the municipalities name the VAT tables that link to them.
    for (const auto& [label, vat] : {std::pair{"SINTETIK", "TIPEVID"}, std::pair{"SINTETIK", "FKPOREZI"},
                                     std::pair{"OPSTINE", "FKPOREZI"}}) {
        RelationManager& rm = *findTable(label)->relate().get();
        rm.EnsureRelations();
        bool found = false;
        for (const Relation& r : rm.Relations()) found = found || r.related->Me->Record().label() == vat;
        EXPECT_TRUE(found) << label << " registers " << vat;
    }
}

// A REF-4 header with lines can be neither deleted nor renumbered; one
// without lines can; a line needs no header.
TEST_F(VatRelationTest, RefundHeaderKeepsItsLines) {
    ASSERT_EQ(RELATE_REF4N->Open(), LevelOk);
    for (int n : {1, 2}) {
        R4N.clear();
        R4N.EVIDBROJ = n;
        R4N.KUPAC = "Kupac";
        ASSERT_EQ(ACCESS_REF4N->Insert(), LevelOk);
    }
    for (int n : {1, 9}) {  // 9: no header of its own
        R4S.clear();
        R4S.EVIDBROJ = n;
        R4S.BR_RACUNA = "a12";
        R4S.RECNO = "1";
        ASSERT_EQ(ACCESS_REF4S->Insert(), LevelOk) << n;
    }
    R4N.EVIDBROJ = 1;
    RelationManager& rm = fetchedForChange(RELATE_REF4N, R4N.PO_EVIBROJ);
    R4N.EVIDBROJ = 3;
    EXPECT_NE(rm.Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_NE(lastText().find("REF4S"), std::string::npos) << lastText();
    EXPECT_EQ(R4N.EVIDBROJ.value(), 1) << "the number is set back";
    sink.clear();
    EXPECT_NE(rm.Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_EQ(count("REF4N WHERE EVIDBROJ = 1"), 1);
    EXPECT_EQ(count("REF4S"), 2);

    sink.clear();
    R4N.EVIDBROJ = 2;
    fetchedForChange(RELATE_REF4N, R4N.PO_EVIBROJ);
    R4N.EVIDBROJ = 4;
    EXPECT_EQ(rm.Update(), LevelOk);
    EXPECT_EQ(rm.Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
    EXPECT_EQ(count("REF4N"), 1);
    RELATE_REF4N->Close();
}

// Record types, tax rates, positions and categories are linked without
// rules: deleting or renumbering the other row is neither refused nor passed
// on, and a row may name a code that does not exist.
TEST_F(VatRelationTest, LinksWithoutRulesRefuseAndPassOnNothing) {
    ASSERT_EQ(RELATE_SINTETIK->Open(), LevelOk);
    ASSERT_EQ(RELATE_OPSTINE->Open(), LevelOk);
    ASSERT_EQ(RELATE_TIPEVID->Open(), LevelOk);
    ASSERT_EQ(RELATE_FKPOREZI->Open(), LevelOk);
    ASSERT_EQ(RELATE_POPDV->Open(), LevelOk);
    ASSERT_EQ(RELATE_PDVEVIDX->Open(), LevelOk);
    addSynthetic("270");
    OPS.clear();
    OPS.SIFRA = "07";
    OPS.NAZIV = "Opština";
    ASSERT_EQ(ACCESS_OPSTINE->Insert(), LevelOk);
    POPDV.clear();
    POPDV.ID = "3.2";
    POPDV.REDBR = 19;
    ASSERT_EQ(ACCESS_POPDV->Insert(), LevelOk);
    addType(10, "270");
    TIP.TIP = 10;
    ASSERT_EQ(ACCESS_TIPEVID->Fetch(TIP.PO_TIP), LevelOk);
    TIP.ID_POPDV = "9.9";  // no such position
    ASSERT_EQ(ACCESS_TIPEVID->Update(), LevelOk);
    FKP.clear();
    FKP.OPSTINA = "07";
    FKP.TARIFA = "001";
    FKP.SINTVPP = "270";
    FKP.STOPA = 20;
    ASSERT_EQ(ACCESS_FKPOREZI->Insert(), LevelOk);
    PDVX.clear();
    PDVX.DOKUMENT = "08800001";
    PDVX.REDBR = 1;
    PDVX.TIP = 10;
    ASSERT_EQ(ACCESS_PDVEVIDX->Insert(), LevelOk);

    TIP.TIP = 10;
    RelationManager& types = fetchedForChange(RELATE_TIPEVID, TIP.PO_TIP);
    TIP.TIP = 11;
    EXPECT_EQ(types.Update(), LevelOk) << "split rows do not hold a type";
    EXPECT_EQ(types.Delete(false), LevelOk);
    OPS.SIFRA = "07";
    EXPECT_EQ(fetchedForChange(RELATE_OPSTINE, OPS.PO_SIFRI).Delete(false), LevelOk);
    SIN.SINTETIKA = "270";
    EXPECT_EQ(fetchedForChange(RELATE_SINTETIK, SIN.PO_SINT).Delete(false), LevelOk);
    POPDV.ID = "3.2";
    EXPECT_EQ(fetchedForChange(RELATE_POPDV, POPDV.PO_ID).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
    EXPECT_EQ(count("FKPOREZI WHERE OPSTINA = '07' AND SINTVPP = '270'"), 1);
    EXPECT_EQ(count("PDVEVIDX WHERE TIP = 10"), 1);
    for (RelateRefBase* r : std::initializer_list<RelateRefBase*>{&RELATE_PDVEVIDX, &RELATE_POPDV, &RELATE_FKPOREZI, &RELATE_TIPEVID, &RELATE_OPSTINE,
                             &RELATE_SINTETIK})
        (*r)->Close();
}
