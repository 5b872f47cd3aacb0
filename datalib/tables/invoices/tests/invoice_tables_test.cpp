// The sales invoice tables on both engines: the columns in record order, the
// unique keys, the field rules of the codes (and of the second buffers,
// checked by the rules of the table they stand over), the rules that keep an
// invoice with lines, the relation catalogue
// of every table, and the invoice kind and reference texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/invoices/invoices_tables.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/record_types.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Warehouses "001" and "002", article A1 in "001" only, account 204,
// buyer 00001, VAT record type 2, bank account 160-1.
class InvoiceTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened) ASSERT_EQ(a->operator->()->Open(), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_SINTETIK, [] { SIN.SINTETIKA = "204"; }), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_NAZIVI, [] { NAZ.ANALITIKA = "00001"; NAZ.NAZIV1 = "Kupac"; }), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_TIPEVID, [] { TIP.TIP = 2; }), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_RACUNI, [] { RAC.RACUN = "160-1"; }), LevelOk);
        for (const char* mag : {"001", "002"})
            ASSERT_EQ(insertInto(ACCESS_MAGACINI, [&] { MAG.SIFRA = mag; }), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_ARTIKLI, [] { ART.SIFRAMAG = "001"; ART.ARTIKAL = "A1"; ART.BARCODE = "1"; }),
                  LevelOk) << lastText();
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened) a->operator->()->Close();
        TablesTest::TearDown();
    }

    std::string columnsOf(const char* label) {
        FileManager& fm = *findTable(label)->access();
        if (fm.Open() != LevelOk || fm.MakeUsable() != LevelOk) return "(not opened)";
        std::string out;
        for (const ColumnInfo& c : conn->columns(findTable(label)->info().currentName()))
            out += (out.empty() ? "" : ",") + c.name;
        fm.Close();
        std::transform(out.begin(), out.end(), out.begin(), ::toupper);
        return out;
    }
    static int addInvoice(const char* broj) {
        return insertInto(ACCESS_FAKTURE, [&] {
            FAK.MAGACIN = "001";
            FAK.VRSTAKNJIZ = "F";
            FAK.BROJ = broj;
            FAK.KUPAC = "00001";
        });
    }
    static int addLine(const char* broj, const char* rbr) {
        return insertInto(ACCESS_FPROMET, [&] {
            FPR.MAGACIN = "001";
            FPR.VRSTAKNJIZ = "F";
            FPR.BROJ = broj;
            FPR.RBR = rbr;
            FPR.ARTIKAL = "A1";
        });
    }

    std::vector<AccessRefBase*> opened = {&ACCESS_MAGACINI, &ACCESS_ARTIKLI, &ACCESS_SINTETIK, &ACCESS_NAZIVI,
                                          &ACCESS_TIPEVID,  &ACCESS_RACUNI,  &ACCESS_FAKTURE,  &ACCESS_FPROMET,
                                          &ACCESS_IRACUNI,  &ACCESS_PRIRACUN};
};

}  // namespace

// Statements elsewhere insert lines by position: the columns stand in
// record order.
TEST_F(InvoiceTablesTest, EveryTableHasItsColumnsInRecordOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"FAKTURE",
         "NAPOMENA,LASTUSER,OTP_ILI_RAC,MAGACIN,VRSTAKNJIZ,BROJ,DATUM,KONTO,KUPAC,BROJ_OTPREM,DATUM_OTPREM,RABAT,"
         "ZAOKRUZENJE,MODEL,NACIN_OTPREM,VRSTA_KAMATA,KASA_SKONTO,ROK_SKONTA,BROJ_NAR,DATUM_NAR,POREZ,IZJAVA,VALUTA,"
         "ROK_PLACANJA,IZNOS_ZA_NAP,ROBNORAZ,RUC,IZN_POREZA,IZN_USLUGE,IZN_RABATA,PROKNJIZENO,PORUKA,RACUN,VAL,KURS,"
         "UKUPNO,UKRABAT,PDV1,PDV2,ZANAPLATU,UKUPANR,AVANS,UKUPAN8,PDV8,UKUPAN18,PDV18,OSN1,OSN2,ZAD,ARTIKAL,SIFRAMAGP,"
         "KONACAN,AIZNOS,AOSN1,AOSN2,APDV1,APDV2,IZNOSDEV,OZNAKA,OBRKURS,DEVIZNO,TM,SIFRA_RADNIKA,INVOICETYPE,"
         "COPYINDICATOR,ISSUEDATE,ISSUETIME,DELIVERYDATE,DELIVERYTIME,PAIDDATE,STATUSID,ELETRONICID,SOFTWAREID,"
         "DATUMAUPLATE,BROJREFERENCE,FISHPRO,FIIDKASE,FIBROJ,TIPDOKUMENTA,POCETNIDATUM,KRAJNJIDATUM,FINVOICETYPE,"
         "INVOICENUMBEREFISKAL,BROJUGOVORA,DATUMUGOVORA,BROJNARUDZBENICE,DATUMNARUDZBENICE,DODATNIKOMENTAR,"
         "DODATNANAPOMENA,CRF,PDVKATEGORIJA,PDVKOD,DATUMREFERENCE,STORNOREFERENCA,RAZLOGSTORNIRANJA,DATUMSTORNOIZJAVE,"
         "IDPDVSTORNO,POJEDINACNAPRIJAVA,OPISSEF1,OPISSEF2,OPISSEF3"},
        {"FPROMET",
         "LASTUSER,RBR,MAGACIN,VRSTAKNJIZ,BROJ,ARTIKAL,NAZIV,SINT_POR,TARIFA,ZNAK_TARIFE,STOPA,IZNOS_POREZA,KOLICINA,"
         "JMR,ROB_CENA,RABAT,IZN_RABATA,FAK_CENA,IZNOS,SAPOREZOM,KOMENTAR,KOLICINAP,PARITET,ARTIKALP,SIFRAMAGP,IDPDV"},
        {"IRACUNI",
         "LASTUSER,MAGACIN,VRSTAKNJIZ,BROJ,DATUM,SIFRAPROD,BROJ_OTPREM,DATUM_OTPREM,NABVREDROBE,RUC,POREZ,"
         "PRODVREDROBE,MODEL,PROKNJIZENO,TM"},
        {"PRIRACUN",
         "LASTUSER,RBR,MAGACIN,VRSTAKNJIZ,BROJ,ARTIKAL,DATUM,OPIS,JMR,NAZIV,TARIFA,STOPA,KOLICINA,CENA,CENANAMALO,"
         "NABVREDROBE,PROCRUCA,IZNOS_RUCA,IZNOS_POREZA,PRODVREDROBE,ARTIKAL1"},
    };
    for (const auto& [label, columns] : cases) EXPECT_EQ(columnsOf(label), columns) << label;
    EXPECT_EQ(FAK.fields().size(), 101u);
    for (const char* alias : {"FAKTUREAlias", "FAKTUREAlias2"})
        EXPECT_EQ(findTable(alias)->info().currentName(), "FAKTURE") << alias;
}

TEST_F(InvoiceTablesTest, PrimaryKeysRefuseASecondRow) {
    expectSecondRowRefused({
        {&ACCESS_FAKTURE, [] { FAK.MAGACIN = "001"; FAK.VRSTAKNJIZ = "F"; FAK.BROJ = "00001"; },
         [] { FAK.MAGACIN = "001"; FAK.VRSTAKNJIZ = "f"; FAK.BROJ = "00001"; FAK.KUPAC = "00001"; }, "FAK:PO_BROJU"},
        {&ACCESS_FPROMET, [] { FPR.MAGACIN = "001"; FPR.VRSTAKNJIZ = "F"; FPR.BROJ = "00001"; FPR.RBR = "r1"; },
         [] { FPR.MAGACIN = "001"; FPR.VRSTAKNJIZ = "F"; FPR.BROJ = "00001"; FPR.RBR = "R1"; }, "FPR:PO_MVB"},
        {&ACCESS_IRACUNI, [] { IRA.MAGACIN = "001"; IRA.VRSTAKNJIZ = "R"; IRA.BROJ = "00001"; },
         [] { IRA.MAGACIN = "001"; IRA.VRSTAKNJIZ = "r"; IRA.BROJ = "00001"; }, "IRA:PO_BROJU"},
        {&ACCESS_PRIRACUN, [] { PRIR.MAGACIN = "001"; PRIR.VRSTAKNJIZ = "R"; PRIR.BROJ = "00001"; PRIR.RBR = "x"; },
         [] { PRIR.MAGACIN = "001"; PRIR.VRSTAKNJIZ = "R"; PRIR.BROJ = "00001"; PRIR.RBR = "X"; }, "PRIR:PO_RBR"},
    });
    // Two invoices may use the same line id; lines come back in line-id order
    // without regard to case.
    sink.clear();
    EXPECT_EQ(insertInto(ACCESS_FPROMET, [] { FPR.MAGACIN = "001"; FPR.VRSTAKNJIZ = "F"; FPR.BROJ = "00002"; FPR.RBR = "r1"; }),
              LevelOk);
    for (const char* rbr : {"b", "C", "a"}) ASSERT_EQ(addLine("00003", rbr), LevelOk) << lastText();
    FPR.clear();
    FPR.MAGACIN = "001";
    FPR.VRSTAKNJIZ = "F";
    FPR.BROJ = "00003";
    std::string order;
    ACCESS_FPROMET->Set(FPR.PO_MVB);
    while (ACCESS_FPROMET->Next() == LevelOk && FPR.BROJ.clipped() == "00003") order += FPR.RBR.clipped();
    EXPECT_EQ(order, "abC");
}

// Field rules: a blank code or 0 passes; a missing one fails with message
// 18 naming the field and the table; the line's article must be in the
// line's own warehouse.
TEST_F(InvoiceTablesTest, CodesAreCheckedAgainstTheirTables) {
    struct Case {
        const char* table;
        int field;
        const char* value;
        const char* missingIn;
        const char* fieldName = "";
    };
    const Case cases[] = {
        {"FAKTURE", 2, "0", ""},        {"FAKTURE", 2, "2", ""},         {"FAKTURE", 2, "5", "TIPEVID", "FAK:LASTUSER"},
        {"FAKTURE", 4, "", ""},         {"FAKTURE", 4, "001", ""},       {"FAKTURE", 4, "009", "MAGACINI", "FAK:MAGACIN"},
        {"FAKTURE", 8, "", ""},         {"FAKTURE", 8, "204", ""},       {"FAKTURE", 8, "205", "SINTETIK", "FAK:KONTO"},
        {"FAKTURE", 9, "", ""},         {"FAKTURE", 9, "00001", ""},     {"FAKTURE", 9, "00002", "NAZIVI", "FAK:KUPAC"},
        {"FAKTURE", 33, "", ""},        {"FAKTURE", 33, "160-1", ""},    {"FAKTURE", 33, "160-2", "RACUNI", "FAK:RACUN"},
        {"FAKTURE", 62, "999999", ""},  // the cost centre is not checked
        {"FPROMET", 6, "", ""},         {"FPROMET", 6, "a1", ""},        {"FPROMET", 6, "A2", "ARTIKLI", "FPR:ARTIKAL"},
        {"IRACUNI", 2, "", ""},         {"IRACUNI", 2, "002", ""},       {"IRACUNI", 2, "009", "MAGACINI", "IRA:MAGACIN"},
        {"IRACUNI", 6, "", ""},         {"IRACUNI", 6, "101", "PRODAV", "IRA:SIFRAPROD"},
        {"PRIRACUN", 6, "A1", ""},      {"PRIRACUN", 6, "A2", "ARTIKLI", "PRIR:ARTIKAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.field) + " '" + c.value + "'");
        FileManager& fm = *findTable(c.table)->access();
        fm.Record().clear();
        if (std::string(c.table) != "FAKTURE" && std::string(c.table) != "IRACUNI") fm.Record().field(3)->setText("001");
        fm.Record().field(c.field)->setText(c.value);
        expectLookup(fm, c.field, c.missingIn);
        if (*c.fieldName) EXPECT_NE(lastText().find(c.fieldName), std::string::npos) << lastText();
    }
    // The article exists only in "001": a line of "002" fails.
    FPR.clear();
    FPR.MAGACIN = "002";
    FPR.ARTIKAL = "A1";
    EXPECT_NE(ACCESS_FPROMET->TryValidateField(6), 0);
    // A row with a missing buyer is not written; without a buyer it is.
    sink.clear();
    EXPECT_NE(insertInto(ACCESS_FAKTURE, [] { FAK.MAGACIN = "001"; FAK.VRSTAKNJIZ = "F"; FAK.BROJ = "00001"; FAK.KUPAC = "00009"; }),
              LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FAKTURE"), 0);
    EXPECT_EQ(insertInto(ACCESS_FAKTURE, [] { FAK.MAGACIN = "001"; FAK.VRSTAKNJIZ = "F"; FAK.BROJ = "00001"; }), LevelOk);
}

// A row added through the third buffer is checked by FAKTURE's rules, and
// the FAKTURE buffer keeps the invoice that was in it; the second line buffer
// writes rows that FPROMET sees at once.
TEST_F(InvoiceTablesTest, SecondBuffersAreCheckedByTheirTablesRules) {
    ASSERT_EQ(RELATE_FAKTUREAlias2->Open(), LevelOk);
    ASSERT_EQ(RELATE_FPROMETAlias->Open(), LevelOk);
    FAK.clear();
    FAK.MAGACIN = "001";
    FAK.BROJ = "00077";
    FAK.KUPAC = "00001";
    sink.clear();
    EXPECT_NE(insertInto(ACCESS_FAKTUREAlias2, [] { FAK2.MAGACIN = "001"; FAK2.VRSTAKNJIZ = "F"; FAK2.BROJ = "00005"; FAK2.LASTUSER = 9; }),
              LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(lastText().find("TIPEVID"), std::string::npos) << lastText();
    EXPECT_EQ(FAK.BROJ.clipped(), "00077");
    EXPECT_EQ(FAK.KUPAC.clipped(), "00001");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FAKTURE"), 0);
    sink.clear();
    EXPECT_EQ(insertInto(ACCESS_FAKTUREAlias2, [] { FAK2.MAGACIN = "001"; FAK2.VRSTAKNJIZ = "F"; FAK2.BROJ = "00005"; FAK2.LASTUSER = 2; }),
              LevelOk) << lastText();
    EXPECT_EQ(insertInto(ACCESS_FPROMETAlias, [] { FPR1.MAGACIN = "001"; FPR1.VRSTAKNJIZ = "F"; FPR1.BROJ = "00005"; FPR1.RBR = "STORNO1"; FPR1.ARTIKAL = "A1"; }),
              LevelOk) << lastText();
    FPR.MAGACIN = "001";
    FPR.VRSTAKNJIZ = "F";
    FPR.BROJ = "00005";
    FPR.RBR = "storno1";
    EXPECT_EQ(ACCESS_FPROMET->Fetch(FPR.PO_MVB), LevelOk);
    RELATE_FPROMETAlias->Close();
    RELATE_FAKTUREAlias2->Close();

    // A document read through IRACUNIAlias leaves the IRACUNI buffer as it
    // was; one written through it is checked by IRACUNI's rules.
    ASSERT_EQ(RELATE_IRACUNIAlias->Open(), LevelOk);
    ASSERT_EQ(insertInto(ACCESS_IRACUNI, [] { IRA.MAGACIN = "002"; IRA.VRSTAKNJIZ = "R"; IRA.BROJ = "00009"; IRA.SIFRAPROD = ""; }),
              LevelOk);
    IRA.clear();
    IRA.MAGACIN = "001";
    IRA.BROJ = "00001";
    IRA1.MAGACIN = "002";
    IRA1.VRSTAKNJIZ = "R";
    IRA1.BROJ = "00009";
    EXPECT_EQ(ACCESS_IRACUNIAlias->Fetch(IRA1.PO_BROJU), LevelOk);
    EXPECT_EQ(IRA.MAGACIN.clipped(), "001");
    EXPECT_EQ(IRA.BROJ.clipped(), "00001");
    sink.clear();
    EXPECT_NE(insertInto(ACCESS_IRACUNIAlias, [] { IRA1.MAGACIN = "009"; IRA1.VRSTAKNJIZ = "R"; IRA1.BROJ = "00001"; }),
              LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(lastText().find("MAGACINI"), std::string::npos) << lastText();
    RELATE_IRACUNIAlias->Close();
}

// An invoice with lines can be neither deleted nor renumbered; once its
// lines are gone it can. The same holds for an internal invoice and its lines.
TEST_F(InvoiceTablesTest, AnInvoiceWithLinesIsKeptUntilItsLinesAreGone) {
    ASSERT_EQ(addInvoice("00001"), LevelOk);
    ASSERT_EQ(addLine("00001", "r1"), LevelOk);
    FAK.MAGACIN = "001";
    FAK.VRSTAKNJIZ = "F";
    FAK.BROJ = "00001";
    sink.clear();
    EXPECT_NE(fetchedForChange(RELATE_FAKTURE, FAK.PO_BROJU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("FPROMET"), std::string::npos) << lastText();
    sink.clear();
    fetchedForChange(RELATE_FAKTURE, FAK.PO_BROJU);
    FAK.BROJ = "00002";
    EXPECT_NE(RELATE_FAKTURE->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(FAK.BROJ.clipped(), "00001");
    // The article on a line is kept too.
    sink.clear();
    ART.SIFRAMAG = "001";
    ART.ARTIKAL = "A1";
    EXPECT_NE(fetchedForChange(RELATE_ARTIKLI, ART.PO_KONTU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});

    sink.clear();
    conn->execute("DELETE FROM FPROMET");
    FAK.BROJ = "00001";
    EXPECT_EQ(fetchedForChange(RELATE_FAKTURE, FAK.PO_BROJU).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FAKTURE"), 0);

    ASSERT_EQ(insertInto(ACCESS_IRACUNI, [] { IRA.MAGACIN = "001"; IRA.VRSTAKNJIZ = "R"; IRA.BROJ = "00001"; }), LevelOk);
    ASSERT_EQ(insertInto(ACCESS_PRIRACUN, [] {
                  PRIR.MAGACIN = "001"; PRIR.VRSTAKNJIZ = "R"; PRIR.BROJ = "00001"; PRIR.RBR = "1"; PRIR.ARTIKAL = "A1";
              }),
              LevelOk) << lastText();
    sink.clear();
    IRA.MAGACIN = "001";
    IRA.VRSTAKNJIZ = "R";
    IRA.BROJ = "00001";
    EXPECT_NE(fetchedForChange(RELATE_IRACUNI, IRA.PO_BROJU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("PRIRACUN"), std::string::npos) << lastText();
    // The warehouse of an internal invoice is kept.
    sink.clear();
    MAG.SIFRA = "001";
    EXPECT_NE(fetchedForChange(RELATE_MAGACINI, MAG.PO_SIFRI).Delete(false), LevelOk);
    sink.clear();
    conn->execute("DELETE FROM PRIRACUN");
    EXPECT_EQ(fetchedForChange(RELATE_IRACUNI, IRA.PO_BROJU).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
}

// A bank account that invoices name can be deleted: the link has no rule.
TEST_F(InvoiceTablesTest, ABankAccountCanGoWhileInvoicesNameIt) {
    ASSERT_EQ(insertInto(ACCESS_FAKTURE, [] { FAK.MAGACIN = "001"; FAK.VRSTAKNJIZ = "F"; FAK.BROJ = "00001"; FAK.RACUN = "160-1"; }),
              LevelOk);
    sink.clear();
    RAC.RACUN = "160-1";
    EXPECT_EQ(fetchedForChange(RELATE_RACUNI, RAC.PO_RACUNU).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FAKTURE WHERE RACUN = '160-1'"), 1);
}

// The registrations of every table in their order; those of tables the
// library does not hold yet wait.
TEST_F(InvoiceTablesTest, EachTableRegistersItsRelationsInOrder) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"FAKTURE",
         {"OVALUTE n/n OVA:PO_OZNACI FAK:OZNAKA=OVA:OZNAKA", "NAZIVI n/n NAZ:PO_KONTU FAK:KUPAC=NAZ:ANALITIKA",
          "SINTETIK n/n SIN:PO_SINT FAK:KONTO=SIN:SINTETIKA", "MAGACINI n/n MAG:PO_SIFRI FAK:MAGACIN=MAG:SIFRA",
          "RACUNI n/n RAC:PO_RACUNU FAK:RACUN=RAC:RACUN", "TIPEVID n/n TIP:PO_TIP FAK:LASTUSER=TIP:TIP",
          "FPROMET r/r FPR:PO_MVB FAK:MAGACIN=FPR:MAGACIN,FAK:VRSTAKNJIZ=FPR:VRSTAKNJIZ,FAK:BROJ=FPR:BROJ",
          "TRMESTA n/n TRM:PO_TM FAK:TM=TRM:TM", "PDVI n/n PI:PO_KODU FAK:PDVKOD=PI:KOD",
          "PDVK n/n PK:PO_SIFRI FAK:PDVKATEGORIJA=PK:SIFRA",
          "FAKREF r/r FR:PO_BROJU FAK:MAGACIN=FR:MAGACIN,FAK:VRSTAKNJIZ=FR:VRSTAKNJIZ,FAK:BROJ=FR:BROJ"}},
        {"FPROMET", {"ARTIKLI", "FAKTURE"}},
        {"IRACUNI",
         {"PRIRACUN r/r PRIR:PO_RBR IRA:MAGACIN=PRIR:MAGACIN,IRA:VRSTAKNJIZ=PRIR:VRSTAKNJIZ,IRA:BROJ=PRIR:BROJ",
          "PRODAV n/n PRO:PO_SIFRI IRA:SIFRAPROD=PRO:SIFRA", "MAGACINI", "TRMESTA n/n TRM:PO_TM IRA:TM=TRM:TM"}},
        {"PRIRACUN", {"IRACUNI", "ARTIKLI"}},
    };
    std::vector<std::string> labels;
    for (const auto& [label, catalogue] : cases) {
        EXPECT_EQ(dh::testing::registeredRelations(label), dh::testing::presentRelations(catalogue)) << label;
        labels.push_back(label);
    }
    for (const char* alias : {"FAKTUREAlias", "FAKTUREAlias2", "FPROMETAlias", "IRACUNIAlias"}) {
        RelationManager& rm = *findTable(alias)->relate().get();
        rm.EnsureRelations();
        EXPECT_TRUE(rm.Relations().empty()) << alias;
    }
    // Every definition has its plain counterpart, and the other sides'
    // definitions of the lines and internal invoices are live.
    dh::testing::expectPlainCounterparts(labels);
    for (const auto& [owner, entry] : std::vector<std::pair<const char*, const char*>>{
             {"ARTIKLI", "FPROMET r/r FPR:PO_ARTIKLU ART:SIFRAMAG=FPR:MAGACIN,ART:ARTIKAL=FPR:ARTIKAL"},
             {"ARTIKLI", "PRIRACUN r/r PRIR:PO_ARTIKLU ART:SIFRAMAG=PRIR:MAGACIN,ART:ARTIKAL=PRIR:ARTIKAL"},
             {"MAGACINI", "IRACUNI r/r IRA:PO_BROJU MAG:SIFRA=IRA:MAGACIN"},
             {"MAGACINI", "FAKTURE"},
             {"NAZIVI", "FAKTURE"},
             {"RACUNI", "FAKTURE"},
             {"TIPEVID", "FAKTURE"},
             {"TRMESTA", "IRACUNI"}}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(owner);
        EXPECT_NE(std::find(got.begin(), got.end(), entry), got.end()) << owner << ": " << entry;
    }
}

// The kind of a wholesale invoice comes from the first characters of its
// dispatch-note field, in any case.
TEST(InvoiceKind, IsReadFromTheDispatchNoteField) {
    using dh::invoices::KindOf;
    using dh::invoices::KindTitle;
    const std::pair<const char*, const char*> cases[] = {
        {"A", "AVANSNA FAKTURA"},   {"a-12", "AVANSNA FAKTURA"},  {"O", "ODOBRENJE"},
        {"z", "KNJIŽNO ZADUŽENJE"}, {"FI", "GOTOVINSKI RAČUN"}, {"fi 3", "GOTOVINSKI RAČUN"},
        {"F", "FAKTURA"},           {"", "FAKTURA"},           {"02-00234", "FAKTURA"},
    };
    for (const auto& [field, title] : cases) EXPECT_STREQ(KindTitle(KindOf(field)), title) << field;
    EXPECT_EQ(dh::invoices::InvoiceReference("00012", "001", 2026), "12-001-2026");
    EXPECT_EQ(dh::invoices::InvoiceReference("00023", "001", 2024), "23-001-2024");
}
