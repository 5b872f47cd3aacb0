// The tax rates on both engines: the municipality and the wholesale account
// of a rate must exist (blank passes), the lookups leave the municipalities
// as they were, and the rows of one municipality and tariff read oldest
// first, so that the rate in force on a date is the last row not after it.
#include <gtest/gtest.h>

#include "datalib/system/partners.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "datalib/tables/vat/tests/vat_fixture.h"
#include "platform/db/registry.h"

using namespace dh::db;

namespace {

// Municipalities 00 and 07, the account 270, the rates open.
class TaxRateTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        ASSERT_EQ(ACCESS_SINTETIK->Open(), LevelOk);
        addSynthetic("270");
        ACCESS_SINTETIK->Close();
        ASSERT_EQ(ACCESS_OPSTINE->Open(), LevelOk);
        for (const char* sifra : {"00", "07"}) {
            OPS.clear();
            OPS.SIFRA = sifra;
            OPS.NAZIV = "Opština";
            ASSERT_EQ(ACCESS_OPSTINE->Insert(), LevelOk);
        }
        ACCESS_OPSTINE->Close();
        ASSERT_EQ(ACCESS_FKPOREZI->Open(), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        ACCESS_FKPOREZI->Close();
        VatTest::TearDown();
    }
    int addRate(const char* opstina, const char* tarifa, int datum, double stopa, const char* sintvpp = "") {
        FKP.clear();
        FKP.OPSTINA = opstina;
        FKP.TARIFA = tarifa;
        FKP.DATUM = datum;
        FKP.STOPA = stopa;
        FKP.SINTVPP = sintvpp;
        return ACCESS_FKPOREZI->Insert();
    }
    // The rate of a municipality and tariff in force on `datum`, read by key
    // as the lookups read it (0 when no row is dated on or before it).
    double rateOn(const char* opstina, const char* tarifa, int datum) {
        FKP.clear();
        FKP.OPSTINA = opstina;
        FKP.TARIFA = tarifa;
        FKP.DATUM = 0;
        ACCESS_FKPOREZI->Set(FKP.PO_SIFRI);
        double rate = 0;
        while (ACCESS_FKPOREZI->Next() == LevelOk && FKP.OPSTINA.clipped() == opstina &&
               FKP.TARIFA.clipped() == tarifa && FKP.DATUM.value() <= datum)
            rate = FKP.STOPA.value();
        return rate;
    }
};

}  // namespace

TEST_F(TaxRateTest, MunicipalityAndWholesaleAccountAreLookedUp) {
    struct Case {
        int field;
        const char* value;
        bool valid;
        const char* table;
    };
    const Case cases[] = {
        {2, "07", true, ""},   {2, "", true, ""},         {2, "00", true, ""},
        {2, "08", false, "OPSTINE"},                      {11, "270", true, ""},
        {11, "", true, ""},    {11, "999", false, "SINTETIK"},
        {12, "999", true, ""}, {13, "999", true, ""},     // the retail and input accounts are the form's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " '" + c.value + "'");
        FKP.clear();
        FKP.field(c.field)->setText(c.value);
        sink.clear();
        EXPECT_EQ(ACCESS_FKPOREZI->TryValidateField(c.field) == LevelOk, c.valid);
        EXPECT_TRUE(shown().empty());
        EXPECT_EQ(ACCESS_FKPOREZI->ValidateField(c.field) == LevelOk, c.valid);
        if (c.valid) {
            EXPECT_TRUE(shown().empty()) << lastText();
        } else {
            EXPECT_EQ(shown(), std::vector<int>{18});
            EXPECT_NE(lastText().find(FKP.field(c.field)->fullName()), std::string::npos) << lastText();
            EXPECT_NE(lastText().find(c.table), std::string::npos) << lastText();
        }
    }
    // Nothing is written with a missing code.
    sink.clear();
    EXPECT_NE(addRate("08", "001", 80000, 20), LevelOk);
    EXPECT_NE(addRate("07", "001", 80000, 20, "999"), LevelOk);
    EXPECT_EQ(ACCESS_FKPOREZI->Records(), 0);
    EXPECT_EQ(shown(), (std::vector<int>{18, 18}));
}

TEST_F(TaxRateTest, TheLookupLeavesTheMunicipalitiesAsTheyWere) {
    ASSERT_EQ(ACCESS_OPSTINE->Open(), LevelOk);
    ASSERT_EQ(ACCESS_OPSTINE->Set(OPS.PO_SIFRI, false), LevelOk);
    ASSERT_EQ(ACCESS_OPSTINE->Next(), LevelOk);
    ASSERT_EQ(OPS.SIFRA.clipped(), "00");
    OPS.NAZIV = "edited, not saved";
    const RecordImage before = OPS.save();
    for (const char* sifra : {"07", "08"}) {
        FKP.clear();
        FKP.OPSTINA = sifra;
        ACCESS_FKPOREZI->TryValidateField(2);
        EXPECT_TRUE(OPS.equals(before)) << sifra;
    }
    ASSERT_EQ(ACCESS_OPSTINE->Next(), LevelOk) << "the reading goes on where it was";
    EXPECT_EQ(OPS.SIFRA.clipped(), "07");
    EXPECT_EQ(ACCESS_OPSTINE->Next(), LevelFailed);
    ACCESS_OPSTINE->Close();
}

TEST_F(TaxRateTest, RateInForceIsTheLastRowNotAfterTheDate) {
    ASSERT_EQ(addRate("00", "001", 80000, 18, "270"), LevelOk);
    ASSERT_EQ(addRate("00", "001", 80100, 20, "270"), LevelOk);
    ASSERT_EQ(addRate("07", "001", 80000, 5), LevelOk);
    ASSERT_EQ(addRate("00", "002", 80000, 10), LevelOk);
    EXPECT_EQ(rateOn("00", "001", 79999), 0) << "before the first row";
    EXPECT_EQ(rateOn("00", "001", 80000), 18) << "a row applies from its own date";
    EXPECT_EQ(rateOn("00", "001", 80099), 18) << "the old rate stays for earlier documents";
    EXPECT_EQ(rateOn("00", "001", 80100), 20);
    EXPECT_EQ(rateOn("07", "001", 90000), 5) << "municipalities do not mix";
    EXPECT_EQ(rateOn("00", "002", 90000), 10);
    EXPECT_EQ(rateOn("07", "002", 90000), 0);
    EXPECT_EQ(addRate("00", "001", 80100, 21), LevelFailed) << "one row per municipality, tariff and date";
    EXPECT_EQ(shown(), std::vector<int>{15});
    EXPECT_NE(lastText().find("FKP:PO_SIFRI"), std::string::npos) << lastText();
}
