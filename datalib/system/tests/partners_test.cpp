// The partner register's conventions, the rate in force on a date and the
// upgrade of an older register.
#include <gtest/gtest.h>

#include "datalib/system/tests/sys_fixture.h"
#include "platform/rt/date.h"

using namespace dh::datalib;
using dh::db::LevelOk;

namespace {

TEST(PartnerConventions, CodesArePaddedWithLeadingZeros) {
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"123", 5, "00123"}, {"00123", 5, "00123"}, {" 7 ", 2, "07"}, {"7", 2, "07"},
        {"12", 2, "12"},     {"", 5, ""},           {"12a", 5, "12a"}, {"123456", 5, "123456"}};
    for (const auto& [typed, width, stored] : cases) EXPECT_EQ(ZeroPadCode(typed, width), stored) << typed;
}

TEST(PartnerConventions, SeatSplitsIntoPostalNumberAndTown) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"21000 Novi Sad", "21000", "Novi Sad"},
        {"11000 Beograd   ", "11000", "Beograd"},
        {"Novi Sad", "", "Novi Sad"},
        {"2100 Novi Sad", "", "2100 Novi Sad"},
        {"21000Novi Sad", "", "21000Novi Sad"},
        {"", "", ""}};
    for (const auto& [seat, postal, town] : cases) {
        const Seat s = SplitSeat(seat);
        EXPECT_EQ(s.postalNumber, postal) << seat;
        EXPECT_EQ(s.town, town) << seat;
    }
}

class PartnerTest : public sys::SysTest {};

TEST_F(PartnerTest, ElectronicInvoicesNameThePartnerByItsRegisteredNameWhenThereIsOne) {
    NAZ.clear();
    NAZ.NAZIV1 = "Mlin";
    NAZ.NAZIV2 = "Bačka";
    EXPECT_EQ(PartnerEInvoiceName(NAZ), "Mlin Bačka");
    NAZ.APRNAZIV = "   ";
    EXPECT_EQ(PartnerEInvoiceName(NAZ), "Mlin Bačka");
    NAZ.APRNAZIV = "MLIN BAČKA DOO NOVI SAD";
    EXPECT_EQ(PartnerEInvoiceName(NAZ), "MLIN BAČKA DOO NOVI SAD");

    NAZ.MATBROJ = "08012345";
    NAZ.ZIRORACUN = "101234567";
    EXPECT_EQ(PartnerLegalId(NAZ), "08012345");
    NAZ.ZIRORACUN = "1234567890123";
    EXPECT_EQ(PartnerLegalId(NAZ), "1234567890123");
}

TEST_F(PartnerTest, TwoPartnersMayShareANameButNotACode) {
    ASSERT_EQ(RELATE_NAZIVI->Open(), LevelOk);
    for (const char* code : {"00001", "00002"}) {
        NAZ.clear();
        NAZ.ANALITIKA = code;
        NAZ.NAZIV1 = "Petrović";
        ASSERT_EQ(ACCESS_NAZIVI->Insert(), LevelOk);
    }
    NAZ.NAZIV1 = "Drugi";
    EXPECT_NE(ACCESS_NAZIVI->TryInsert(), LevelOk);
    NAZ.clear();
    NAZ.NAZIV1 = "Petrović";
    ACCESS_NAZIVI->Set(NAZ.PO_NAZIVU);
    std::vector<std::string> codes;
    while (ACCESS_NAZIVI->Next() == LevelOk) codes.push_back(NAZ.ANALITIKA);
    EXPECT_EQ(codes, (std::vector<std::string>{"00001", "00002"}));
    RELATE_NAZIVI->Close();
}

TEST_F(PartnerTest, TheRateInForceIsTheLatestNotAfterTheDate) {
    ASSERT_EQ(RELATE_KURS->Open(), LevelOk);
    for (const auto& [day, rate] : {std::pair{1, 117.1}, std::pair{10, 117.3}}) {
        KUR.DATUM = dh::rt::date(3, day, 2024);
        KUR.KURS = rate;
        ASSERT_EQ(ACCESS_KURS->Insert(), LevelOk);
    }
    KUR.KURS = 99;
    EXPECT_NE(ACCESS_KURS->TryInsert(), LevelOk) << "one rate per date";
    RELATE_KURS->Close();

    EXPECT_DOUBLE_EQ(RateInForce(dh::rt::date(3, 5, 2024)), 117.1);
    EXPECT_DOUBLE_EQ(RateInForce(dh::rt::date(3, 10, 2024)), 117.3);
    EXPECT_DOUBLE_EQ(RateInForce(dh::rt::date(12, 31, 2024)), 117.3);
    EXPECT_DOUBLE_EQ(RateInForce(dh::rt::date(2, 28, 2024)), 0);

    // A reader of exactly one date finds nothing on 5 March.
    ASSERT_EQ(RELATE_KURS->Open(), LevelOk);
    KUR.DATUM = dh::rt::date(3, 5, 2024);
    EXPECT_NE(ACCESS_KURS->TryFetch(KUR.PODATUMU), LevelOk);
    RELATE_KURS->Close();
}

TEST_F(PartnerTest, AnOlderRegisterIsBroughtUpToTheLayoutStepByStep) {
    // The register as it was before the later columns, with one partner.
    db().execute(
        "CREATE TABLE NAZIVI (LASTUSER INTEGER, ANALITIKA TEXT, NAZIV1 TEXT, NAZIV2 TEXT, ADRESA TEXT, SEDISTE TEXT, "
        "ZIRORACUN TEXT, KONTAKT TEXT, TELEFONI TEXT, TEKUCI TEXT, PAK TEXT, REON TEXT, BCODE TEXT, EMAIL TEXT, "
        "DRZAVA TEXT, BPG TEXT, MATBROJ TEXT, SH_KOM TEXT)");
    db().execute("INSERT INTO NAZIVI (LASTUSER, ANALITIKA, NAZIV1, SEDISTE) VALUES (1, '00123', 'Stari', '21000 Novi Sad')");
    std::string error;
    ASSERT_EQ(UpgradeNAZIVI(&error), LevelOk) << error;
    EXPECT_EQ(db().columns("NAZIVI").size(), NAZ.fields().size());
    ASSERT_EQ(UpgradeNAZIVI(&error), LevelOk) << "a register up to date is left as it is: " << error;

    ASSERT_EQ(RELATE_NAZIVI->Open(), LevelOk);
    NAZ.clear();
    NAZ.ANALITIKA = "00123";
    NAZ.APRNAZIV = "x";
    ASSERT_EQ(ACCESS_NAZIVI->Fetch(NAZ.PO_KONTU), LevelOk);
    EXPECT_EQ(NAZ.NAZIV1, "Stari");
    EXPECT_EQ(NAZ.APRNAZIV, "") << "NULL reads as blank";
    EXPECT_EQ(NAZ.CRF, 0);
    EXPECT_EQ(NAZ.DATUMUGOVORA, 0);
    EXPECT_EQ(PartnerEInvoiceName(NAZ), "Stari ");
    NAZ.EMAIL2 = "ana@mlin.rs";
    NAZ.NIJEPDV = 1;
    ASSERT_EQ(ACCESS_NAZIVI->Update(), LevelOk);
    RELATE_NAZIVI->Close();
    EXPECT_EQ(sys::countRows("NAZIVI", "NIJEPDV = 1 AND EMAIL2 = ?", {std::string("ana@mlin.rs")}), 1);
}

TEST_F(PartnerTest, ARegisterOfTheCurrentLayoutIsLeftAsItIs) {
    ASSERT_EQ(ACCESS_NAZIVI->TryOpen(), LevelOk);  // a register of the current layout
    ACCESS_NAZIVI->Close();
    std::string error;
    EXPECT_EQ(UpgradeNAZIVI(&error), LevelOk) << error;
    EXPECT_EQ(db().columns("NAZIVI").size(), NAZ.fields().size());
}

TEST_F(PartnerTest, MunicipalityCodesAreUnique) {
    ASSERT_EQ(RELATE_OPSTINE->Open(), LevelOk);
    OPS.SIFRA = ZeroPadCode("7", 2);
    OPS.NAZIV = "Subotica";
    ASSERT_EQ(ACCESS_OPSTINE->Insert(), LevelOk);
    EXPECT_NE(ACCESS_OPSTINE->TryInsert(), LevelOk);
    OPS.SIFRA = "07";
    ASSERT_EQ(ACCESS_OPSTINE->Fetch(OPS.PO_SIFRI), LevelOk);
    EXPECT_EQ(OPS.NAZIV, "Subotica");
    RELATE_OPSTINE->Close();
}

}  // namespace
