// The till tables on both engines: their columns in record order, the keys,
// the field checks of a receipt header and of a till, the relation
// catalogues, and what the relations keep (a till or a person named by a
// receipt stays).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/partners/instalment_customers.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/till/till_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

class TillTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened) ASSERT_EQ((*a)->Open(), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_PRODAV, [] { PRO.SIFRA = "001"; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_KASE, [] { KASE.SHPRO = "001"; KASE.IDKASE = 1; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_IMENAKUPACA, [] { IMEKUP.IMEKUPCA = "Petar Petrović"; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_NAZIVI, [] { NAZ.ANALITIKA = "00001"; }), LevelOk) << lastText();
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened) (*a)->Close();
        TablesTest::TearDown();
    }
    static void receipt(const char* shop, int till, int number) {
        NALK.clear();
        NALK.SHPRO = shop;
        NALK.IDKASE = till;
        NALK.BROJFI = number;
    }
    std::vector<AccessRefBase*> opened = {&ACCESS_PRODAV, &ACCESS_KASE, &ACCESS_NALKASE, &ACCESS_IMENAKUPACA,
                                          &ACCESS_NAZIVI, &ACCESS_AZPROMET};
};

}  // namespace

TEST_F(TillTablesTest, ColumnsStandInRecordOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"KASE", "SHPRO,IDKASE,NAZIV,PROIZVODJAC,TOKEN,APIURL,APILPFR,PIN,JID,LOZINKA,PAK,PRINTERNAME,SIRINATRAKE,"
                 "AUTOPIN,SAMOOBUKA"},
        {"NALKASE",
         "SHPRO,IDKASE,OPERATER,BROJFI,DATUM,VREME1,GOTOVINA,CEK,KARTICA,PREKORACUNA,UKUPNO,PROKNJ,VREME2,VRACUNA,"
         "DATUM1,DATUM2,DATUM3,DATUM4,DATUM5,DATUM6,RATA1,RATA2,RATA3,RATA4,RATA5,RATA6,BRRATA,USERID,IMEKUPCA,"
         "ANALITIKA,PDV_1,PDV_2,PDV_3,GPDV_1,CPDV_1,KPDV_1,RPDV_1,GPDV_2,CPDV_2,KPDV_2,RPDV_2,GPDV_3,CPDV_3,KPDV_3,"
         "RPDV_3,USLUGA,VALUTA,BFR,PRIMIO,LK,REGBRVOZILA,KUPACFI,ADRESAFI,MESTOFI,TELEFONFI,DATUMISPORUKE,NAPOMENA,"
         "UKSTAVKI,UKKOLICINA,UKRUC,DATUM7,DATUM8,DATUM9,DATUM10,DATUM11,DATUM12,RATA7,RATA8,RATA9,RATA10,RATA11,"
         "RATA12,KPSIFRA,TRGOVAC,KPKARTICA,REF4,RBREF4,DATUMREF4,DATUMREF,PDVREF4,BONOVI,INSTANTP,NOVIBON,ISPORUCENO,"
         "DATUM_ISPORUKE,INSTANT_IZNOS,KUSUR,DATEANDTIMEOFISSUE,BUYERID,BUYERCOSTCENTERID,INVOICETYPE,TRANSACTIONTYPE,"
         "REFERENTDOCUMENTNUMBER,REFERENTDOCUMENTDT,PAYMENTTYPE,REQUESTEDBY,SDCDATETIME,INVOICENUMBER,INVOICECOUNTER,"
         "TOTALCOUNTER,TRANSACTIONTYPECOUNTER,VERIFICATIONURL,SIGNEDBY,OMITQRCODEGEN,OMITTEXTUALREPRESENTATION,PFRPIB,"
         "PFRDOBAVLJAC,PFRMESTO,PFRADRESA,PFROPSTINA,T1SLOVO,T1PROCENAT,T2SLOVO,T2PROCENAT,T3SLOVO,T3PROCENAT"},
        {"IMENAKUPACA", "IMEKUPCA,ADRESA,SEDISTE,TELEFONI,LK,JMBG,FIRMA,ANALITIKA,MATBR,BPG,EMAIL,BUYERID,BUYERIDTYPE"},
    };
    for (const auto& [label, columns] : cases) {
        ASSERT_EQ(findTable(label)->access()->MakeUsable(), LevelOk);
        std::string got;
        for (const ColumnInfo& c : conn->columns(label)) got += (got.empty() ? "" : ",") + c.name;
        std::transform(got.begin(), got.end(), got.begin(), ::toupper);
        EXPECT_EQ(got, columns) << label;
    }
    EXPECT_EQ(NALK.fields().size(), 116u);
}

// Till 0 passes whatever the shop; a till of another shop fails. Blank or
// all-space guarantor, customer and partner pass; leading spaces are looked
// up as they stand. The customer's message names "NALK:ImeKupca".
TEST_F(TillTablesTest, AReceiptChecksItsTillCustomerAndPartner) {
    const struct {
        int field;
        const char* shop;
        const char* value;
        const char* missing;  // "" when accepted
        const char* label;
    } cases[] = {
        {2, "009", "0", "", ""},
        {2, "001", "1", "", ""},
        {2, "002", "1", "KASE", "NALK:IDKASE"},
        {28, "001", "   ", "", ""},
        {28, "001", "G1", "GARAN", "NALK:USERID"},
        {29, "001", "", "", ""},
        {29, "001", "petar petrović", "", ""},
        {29, "001", " Petar Petrović", "IMENAKUPACA", "NALK:ImeKupca"},
        {30, "001", "   ", "", ""},
        {30, "001", "00001", "", ""},
        {30, "001", "00002", "NAZIVI", "NALK:ANALITIKA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " '" + c.value + "'");
        receipt(c.shop, 0, 1);
        NALK.field(c.field)->setText(c.value);
        expectLookup(*ACCESS_NALKASE, c.field, c.missing);
        if (*c.label) EXPECT_NE(lastText().find(c.label), std::string::npos) << lastText();
    }
}

// A till's shop must be in PRODAV; a blank one passes.
TEST_F(TillTablesTest, ATillChecksItsShop) {
    const struct {
        const char* value;
        const char* missing;
    } cases[] = {{"", ""}, {"001", ""}, {"002", "PRODAV"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        KASE.clear();
        KASE.SHPRO = c.value;
        expectLookup(*ACCESS_KASE, 1, c.missing);
    }
    EXPECT_NE(lastText().find("SIFRA PRODAVNICE"), std::string::npos) << lastText();
}

// One till per shop and number, one receipt per shop, till and number (the
// shop compared without case), one person per name.
TEST_F(TillTablesTest, UniqueKeysRefuseASecondRow) {
    ASSERT_EQ(insertInto(ACCESS_PRODAV, [] { PRO.SIFRA = "00A"; }), LevelOk) << lastText();
    ASSERT_EQ(insertInto(ACCESS_KASE, [] { KASE.SHPRO = "00A"; KASE.IDKASE = 2; }), LevelOk) << lastText();
    expectSecondRowRefused({
        {&ACCESS_KASE, [] { KASE.SHPRO = "001"; KASE.IDKASE = 2; }, [] { KASE.SHPRO = "001"; KASE.IDKASE = 2; },
         "KASE:PO_ID"},
        {&ACCESS_NALKASE, [] { receipt("00A", 2, 7); }, [] { receipt("00a", 2, 7); }, "NALK:PO_SHPRO"},
        {&ACCESS_IMENAKUPACA, [] { IMEKUP.IMEKUPCA = "Ana"; }, [] { IMEKUP.IMEKUPCA = "ANA"; }, "IMEKUP:po_imenu"},
    });
    EXPECT_EQ(insertInto(ACCESS_KASE, [] { KASE.SHPRO = "00A"; KASE.IDKASE = 1; }), LevelOk) << lastText();
    EXPECT_EQ(insertInto(ACCESS_NALKASE, [] { receipt("001", 1, 7); }), LevelOk) << lastText();
}

// Receipts without a customer, a card or a fiscal number stay in every key;
// the fiscal number's key carries its mixed-case name.
TEST_F(TillTablesTest, EveryReceiptIsInEveryKey) {
    ASSERT_EQ(insertInto(ACCESS_NALKASE, [] { receipt("001", 1, 1); }), LevelOk) << lastText();
    for (Key* k : {&NALK.PO_SHPRO, &NALK.PO_DATUMU, &NALK.PO_KUPCU, &NALK.PO_KPSIFRA, &NALK.PO_INVOICENUMBER}) {
        SCOPED_TRACE(k->name());
        NALK.clear();
        ACCESS_NALKASE->Set(*k);
        EXPECT_EQ(ACCESS_NALKASE->Next(), LevelOk);
        EXPECT_EQ(NALK.BROJFI.value(), 1u);
    }
    EXPECT_EQ(NALK.PO_INVOICENUMBER.description(), "NALK:PO_invoiceNumber");
}

TEST_F(TillTablesTest, EachTableRegistersItsRelationsInOrder) {
    EXPECT_EQ(dh::testing::registeredRelations("KASE"),
              dh::testing::presentRelations(
                  {"NALKASE r/r NALK:PO_SHPRO KASE:SHPRO=NALK:SHPRO,KASE:IDKASE=NALK:IDKASE", "PRODAV"}));
    EXPECT_EQ(dh::testing::registeredRelations("NALKASE"),
              dh::testing::presentRelations(
                  {"NAZIVI n/n NAZ:PO_KONTU NALK:ANALITIKA=NAZ:ANALITIKA", "KASE", "IMENAKUPACA"}));
    EXPECT_EQ(dh::testing::registeredRelations("IMENAKUPACA"),
              dh::testing::presentRelations({"DISPOZ", "NALKASE r/r NALK:PO_KUPCU IMEKUP:IMEKUPCA=NALK:IMEKUPCA",
                                             "NAZIVI n/n NAZ:PO_KONTU IMEKUP:ANALITIKA=NAZ:ANALITIKA",
                                             "AZPROMET r/r AZP:PO_KUPCU IMEKUP:IMEKUPCA=AZP:IMEKUPCA", "ODVAGE",
                                             "OBRISANIODV"}));
    dh::testing::expectPlainCounterparts({"KASE", "NALKASE", "IMENAKUPACA"});
}

// A till with a receipt, and a person a receipt names, can be neither deleted
// nor re-keyed; once the receipt is gone both can be deleted.
TEST_F(TillTablesTest, ATillAndAPersonNamedByAReceiptStay) {
    ASSERT_EQ(insertInto(ACCESS_NALKASE, [] { receipt("001", 1, 5); NALK.IMEKUPCA = "Petar Petrović"; }), LevelOk)
        << lastText();
    sink.clear();
    const auto till = [] { KASE.clear(); KASE.SHPRO = "001"; KASE.IDKASE = 1; };
    const auto person = [] { IMEKUP.clear(); IMEKUP.IMEKUPCA = "Petar Petrović"; };
    till();
    EXPECT_NE(fetchedForChange(RELATE_KASE, KASE.PO_ID).Delete(false), LevelOk);
    person();
    EXPECT_NE(fetchedForChange(RELATE_IMENAKUPACA, IMEKUP.PO_IMENU).Delete(false), LevelOk);
    person();
    RelationManager& rm = fetchedForChange(RELATE_IMENAKUPACA, IMEKUP.PO_IMENU);
    IMEKUP.IMEKUPCA = "Petar P.";
    EXPECT_NE(rm.Update(), LevelOk);
    EXPECT_EQ(shown(), (std::vector<int>{36, 36, 37}));
    sink.clear();
    conn->execute("DELETE FROM NALKASE");
    till();
    EXPECT_EQ(fetchedForChange(RELATE_KASE, KASE.PO_ID).Delete(false), LevelOk) << lastText();
    person();
    EXPECT_EQ(fetchedForChange(RELATE_IMENAKUPACA, IMEKUP.PO_IMENU).Delete(false), LevelOk) << lastText();
}
