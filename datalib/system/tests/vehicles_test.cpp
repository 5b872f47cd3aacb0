// The field checks of trip orders, vehicles, service and fuelling records,
// and the keys and number types of the transport register.
#include <gtest/gtest.h>

#include "datalib/system/tests/sys_fixture.h"

using namespace dh::db;

namespace {

class VehicleTest : public sys::SysTest {
protected:
    void SetUp() override {
        SysTest::SetUp();
        for (RelationManager* rm : {RELATE_SOFERI.get(), RELATE_VOZILA.get(), RELATE_NAZIVI.get(), RELATE_DISPOZ.get(),
                                    RELATE_VOZTANK.get(), RELATE_VOZSERV.get(), RELATE_SOFAKONT.get()})
            ASSERT_EQ(rm->Open(), LevelOk);
        ASSERT_EQ(sys::table("KATARTIK").file().Open(), LevelOk);
        ASSERT_EQ(sys::table("IMENAKUPACA").file().Open(), LevelOk);
    }
    void addPartner(const char* code) {
        NAZ.clear();
        NAZ.ANALITIKA = code;
        NAZ.NAZIV1 = "Partner";
        ASSERT_EQ(ACCESS_NAZIVI->Insert(), LevelOk);
    }
    void addDriver(const char* code) {
        SOF.clear();
        SOF.SHSOFERA = code;
        ASSERT_EQ(ACCESS_SOFERI->Insert(), LevelOk);
    }
    void addVehicle(const char* code, const char* owner = "") {
        VOZ.clear();
        VOZ.SHVOZILA = code;
        VOZ.SHVLASNIKA = owner;
        ASSERT_EQ(ACCESS_VOZILA->Insert(), LevelOk);
    }
    // A trip order with every checked field blank.
    void blankOrder(int redbr) {
        DIS.clear();
        DIS.REDBR = redbr;
    }
};

TEST_F(VehicleTest, ATripOrderWithBlankCodesPassesEveryCheck) {
    blankOrder(1);
    DIS.SHSOFERA = "   ";
    EXPECT_EQ(ACCESS_DISPOZ->Insert(), LevelOk);
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(VehicleTest, AnUnknownDriverRefusesTheTripOrderAndOnlyTheFirstFailureIsReported) {
    blankOrder(1);
    DIS.SHSOFERA = "S9";
    DIS.SHVOZILA = "V9";
    EXPECT_NE(ACCESS_DISPOZ->Insert(), LevelOk);
    ASSERT_EQ(shown(), std::vector<int>{18});
    EXPECT_EQ(sink.last().text, "The value of DIS:SHSOFERA must be found in the SOFERI file.");
    EXPECT_EQ(sys::countRows("DISPOZ"), 0);
    EXPECT_EQ(DIS.SHVOZILA, "V9") << "the buffer stays as the caller filled it";
}

TEST_F(VehicleTest, EveryCheckedFieldOfATripOrderNamesItsRegister) {
    addDriver("S1");
    addVehicle("V1");
    addPartner("00001");
    sys::addRow("IMENAKUPACA", {{"IMEKUPCA", std::string("Petar Petrović")}});
    sys::addRow("KATARTIK", {{"SHKAT", std::string("ŽITARICE")}});
    struct Case {
        int field;
        const char* value;
        const char* text;
    };
    const std::vector<Case> cases = {
        {4, "S2", "The value of DIS:SHSOFERA must be found in the SOFERI file."},
        {5, "V2", "The value of DIS:SHVOZILA must be found in the VOZILA file."},
        {6, "00002", "The value of DIS:PLATILAC must be found in the NAZIVI file."},
        {7, "Niko", "The value of DIS:ZAKOGA must be found in the IMENAKUPACA file."},
        {8, "VOĆE", "The value of DIS:SHKAT must be found in the KATARTIK file."},
    };
    for (const Case& c : cases) {
        blankOrder(1);
        DIS.SHSOFERA = "s1";  // codes compare without regard to case
        DIS.SHVOZILA = "V1";
        DIS.PLATILAC = "00001";
        DIS.ZAKOGA = "PETAR PETROVIĆ";
        DIS.SHKAT = "žitarice";
        EXPECT_EQ(ACCESS_DISPOZ->ValidateRecord(), 0) << c.field;
        DIS.field(c.field)->setText(c.value);
        sink.clear();
        EXPECT_NE(ACCESS_DISPOZ->ValidateField(c.field), LevelOk) << c.field;
        ASSERT_EQ(sink.count(), 1u);
        EXPECT_EQ(sink.last().text, c.text);
    }
    blankOrder(7);
    DIS.SHSOFERA = "S1";
    DIS.SHKAT = "ŽITARICE";
    EXPECT_EQ(ACCESS_DISPOZ->Insert(), LevelOk);
}

TEST_F(VehicleTest, AQuietCheckAnswersWithoutAMessage) {
    VOZT.clear();
    VOZT.GDE = "00077";
    EXPECT_EQ(ACCESS_VOZTANK->TryValidateField(8), LevelFailed);
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(VehicleTest, ACheckLeavesTheOtherTablesBufferAsItWas) {
    addVehicle("V1");
    addVehicle("V2");
    VOZ.SHVOZILA = "V1";
    ASSERT_EQ(ACCESS_VOZILA->Fetch(VOZ.PO_SHVOZILA), LevelOk);
    for (const char* code : {"V2", "V3"}) {
        DIS.SHVOZILA = code;
        ACCESS_DISPOZ->TryValidateField(5);
        EXPECT_EQ(VOZ.SHVOZILA, "V1") << code;
    }
}

TEST_F(VehicleTest, FieldsWithoutACheckAnswerWhatTheBaseCheckAnswers) {
    DIS.REDBR = -5;
    VOZT.KM = 3;
    SOF.SHSOFERA = "nema";
    EXPECT_EQ(ACCESS_DISPOZ->ValidateField(1), LevelOk);
    EXPECT_EQ(ACCESS_VOZTANK->ValidateField(2), LevelOk);
    EXPECT_EQ(ACCESS_SOFERI->ValidateField(1), LevelOk);
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(VehicleTest, VehiclesServiceAndFuellingRecordsAreChecked) {
    addVehicle("V1");  // no owner: accepted
    VOZ.clear();
    VOZ.SHVOZILA = "V2";
    VOZ.SHVLASNIKA = "00009";
    EXPECT_NE(ACCESS_VOZILA->Insert(), LevelOk);
    EXPECT_EQ(sink.last().text, "The value of VOZ:SHVLASNIKA must be found in the NAZIVI file.");

    VOZS.clear();
    VOZS.SHVOZILA = "V7";
    EXPECT_NE(ACCESS_VOZSERV->Insert(), LevelOk);
    EXPECT_EQ(sink.last().text, "The value of VOZS:SHVOZILA must be found in the VOZILA file.");
    VOZT.clear();
    VOZT.SHVOZILA = "V7";
    EXPECT_NE(ACCESS_VOZTANK->Insert(), LevelOk);
    EXPECT_EQ(sink.last().text, "The value of VOZT:SHVOZILA must be found in the VOZILA file.");

    // A change that breaks a check is refused as well.
    VOZ.SHVOZILA = "V1";
    ASSERT_EQ(ACCESS_VOZILA->Fetch(VOZ.PO_SHVOZILA), LevelOk);
    VOZ.SHVLASNIKA = "00009";
    EXPECT_NE(ACCESS_VOZILA->Update(), LevelOk);
    EXPECT_EQ(sys::countRows("VOZILA", "SHVLASNIKA = ?", {std::string("00009")}), 0);
}

TEST_F(VehicleTest, PrimaryKeysKeepRecordsApart) {
    addVehicle("V1");
    addDriver("S1");
    VOZT.clear();
    VOZT.SHVOZILA = "V1";
    VOZT.KM = 1000;
    ASSERT_EQ(ACCESS_VOZTANK->Insert(), LevelOk);
    VOZT.LITARA = 40;
    EXPECT_NE(ACCESS_VOZTANK->TryInsert(), LevelOk) << "one fuelling per vehicle and odometer reading";

    VOZS.clear();
    VOZS.SHVOZILA = "V1";
    VOZS.DATUM = 80000;
    VOZS.KM = 1000;
    ASSERT_EQ(ACCESS_VOZSERV->Insert(), LevelOk);
    EXPECT_NE(ACCESS_VOZSERV->TryInsert(), LevelOk);
    VOZS.KM = 1001;
    EXPECT_EQ(ACCESS_VOZSERV->Insert(), LevelOk);

    SOFA.clear();
    SOFA.SHSOFERA = "S1";
    SOFA.DATUM = 80000;
    SOFA.RECNO = "a";
    ASSERT_EQ(ACCESS_SOFAKONT->Insert(), LevelOk);
    EXPECT_NE(ACCESS_SOFAKONT->TryInsert(), LevelOk);
    SOFA.RECNO = "b";
    EXPECT_EQ(ACCESS_SOFAKONT->Insert(), LevelOk);
}

TEST_F(VehicleTest, OdometerReadingsKeepTheirSignedness) {
    blankOrder(3);
    DIS.POCETNA = -1;
    DIS.KRAJNJA = -5;
    DIS.PREDJENO = 4000000000LL;
    ASSERT_EQ(ACCESS_DISPOZ->Insert(), LevelOk);
    DIS.clear();
    DIS.REDBR = 3;
    ASSERT_EQ(ACCESS_DISPOZ->Fetch(DIS.PO_REDBR), LevelOk);
    EXPECT_EQ(DIS.POCETNA.value(), 4294967295u);
    EXPECT_EQ(DIS.KRAJNJA.value(), -5);
    EXPECT_EQ(DIS.PREDJENO.value(), 4000000000u);
}

TEST_F(VehicleTest, TheWorkTablesTakeTheirNamesFromTheirGlobals) {
    DISPOZS_DAT = "zzz_dispozs_ana";
    DISPOZV_DAT = "zzz_dispozv_ana";
    ASSERT_EQ(ACCESS_DISPOZS->Open(), LevelOk);
    DISS.SHSOFERA = "S1";
    DISS.TONA = 12.5;
    ASSERT_EQ(ACCESS_DISPOZS->Insert(), LevelOk);
    EXPECT_NE(ACCESS_DISPOZS->TryInsert(), LevelOk) << "one row per driver";
    ACCESS_DISPOZS->Close();
    ASSERT_EQ(ACCESS_DISPOZV->Open(), LevelOk);
    DISV.SHVOZILA = "V1";
    ASSERT_EQ(ACCESS_DISPOZV->Insert(), LevelOk);
    ACCESS_DISPOZV->Close();
    EXPECT_EQ(sys::countRows("zzz_dispozs_ana", "TONA = 12.5"), 1);
    EXPECT_EQ(sys::countRows("zzz_dispozv_ana"), 1);
}

}  // namespace
