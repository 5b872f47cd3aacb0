// Keys of the ledger tables as their users meet them: a repeated unique value
// is refused with message 15 naming the key as the table registers it, keys
// that allow repeats take them, the VAT book takes every VAT record, the
// position fills leave empty keys out, an alias keeps its own buffer, and the
// entrepreneurs' book keeps exact amounts.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>

#include "datalib/tables/ledger/tests/ledger_fixture.h"
#include "platform/db/localfile_driver.h"
#include "platform/rt/paths.h"

using namespace dh::db;

namespace {

class LedgerKeyTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        BS_DAT = "zzz_keys_bs";
        BU_DAT = "zzz_keys_bu";
        TG_DAT = "zzz_keys_tg";
        OSREZ_DAT = "zzz_keys_osrez";
        BABS_DAT = "zzz_keys_babs";
        KIR_DAT = "#zzz_kpr";
        KEPO_DAT = "#zzz_tmpknj_kk";
    }
};

}  // namespace

TEST_F(LedgerKeyTest, RepeatedUniqueValueIsRefusedNamingTheRegisteredKey) {
    expectSecondRowRefused({
        {&ACCESS_BS, [] { BS.AOP = 1; BS.RB = 1; }, [] { BS.AOP = 1; BS.RB = 2; }, "BS:SamoAOP"},
        {&ACCESS_BS, [] { BS.AOP = 2; BS.RB = 3; }, [] { BS.AOP = 3; BS.RB = 3; }, "BS:Po_RB"},
        {&ACCESS_BS, [] { BS.AOP = 0; BS.RB = 5; }, [] { BS.AOP = 0; BS.RB = 6; }, "BS:SamoAOP"},  // 0 too
        {&ACCESS_BU, [] { BU.AOP = 201; BU.RB = 201; }, [] { BU.AOP = 202; BU.RB = 201; }, "BU:PO_RB"},
        {&ACCESS_BU, [] { BU.AOP = 203; BU.RB = 203; }, [] { BU.AOP = 203; BU.RB = 204; }, "BU:SamoAOP"},
        {&ACCESS_MatAOP, [] { MAT.AOP = 7; }, [] { MAT.AOP = 7; }, "MAT:Po_aop"},
        {&ACCESS_BABS, [] { BAB.OP = "1001"; }, [] { BAB.OP = "1001"; }, "BAB:Po_OP"},
        {&ACCESS_Plan, [] { PLA.OP = "5003"; }, [] { PLA.OP = "5003"; }, "PLA:Po_OP"},
        {&ACCESS_TPisma, [] { TPI.ID = 0; }, [] { TPI.ID = 0; }, "TPI:Po_Id"},
        {&ACCESS_Poslov, [] { PK1.RB = 1; }, [] { PK1.RB = 1; }, "PK1:PoRB"},
        {&ACCESS_SINTETIK, [] { SIN.SINTETIKA = "241"; }, [] { SIN.SINTETIKA = "241"; }, "SIN:PO_SINT"},
        {&ACCESS_KLASE, [] { KLA.KLASA = "2"; }, [] { KLA.KLASA = "2"; }, "KLA:BY_KLASA"},
        {&ACCESS_NALOZI, [] { NAL.VRSTA = "FIN"; NAL.DOKUMENT = "000001"; },
         [] { NAL.VRSTA = "fin"; NAL.DOKUMENT = "000001"; }, "NAL:PO_DOKUM"},
        // A posting line repeats another when class, accounts, month, date, symbol and identifier agree.
        {&ACCESS_GKPROMET, [] { GKP.DATUM = 80000; GKP.MESEC = 1; GKP.RECNO = "80000a1"; GKP.DUGUJE = 1; },
         [] { GKP.DATUM = 80000; GKP.MESEC = 1; GKP.RECNO = "80000A1"; GKP.POTRAZUJE = 1; }, "GKP:PO_K_D_S"},
        {&ACCESS_ANALITIK, [] { ANA.ANALITIKA = "00001"; }, [] { ANA.ANALITIKA = "00001"; }, "ANA:PO_ANALITICI"},
        {&ACCESS_TRMESTA, [] { TRM.TM = "000001"; }, [] { TRM.TM = "000001"; }, "TRM:PO_TM"},
        // The aliases reach the same rows and name the key by their own prefix.
        {&ACCESS_SINTETIKAlias, [] { SIN1.SINTETIKA = "242"; }, [] { SIN1.SINTETIKA = "242"; }, "SIN1:PO_SINT"},
        {&ACCESS_TRMESTAAlias, [] { TRM1.TM = "000002"; }, [] { TRM1.TM = "000002"; }, "TRM1:PO_TM"},
        {&ACCESS_ANALITIKAlias, [] { ANA1.ANALITIKA = "00002"; }, [] { ANA1.ANALITIKA = "00002"; }, "ANA1:PO_ANALITICI"},
        {&ACCESS_MENJAKON, [] { MENK.RB = 1; }, [] { MENK.RB = 1; }, "MENK:PO_RB"},
        {&ACCESS_Odluke, [] { ODL.RB = 1; }, [] { ODL.RB = 1; }, "ODL:Po_RB"},
        {&ACCESS_Pisma, [] { PIS.ID = 0; PIS.NAZIV = "Ugovor"; }, [] { PIS.ID = 0; PIS.NAZIV = "Ugovor"; }, "PIS:Po_Id"},
        // The position lists: one row per RB, whatever the position number.
        {&ACCESS_BSSH, [] { BSSH.RB = 1; BSSH.AOP = 1; }, [] { BSSH.RB = 1; BSSH.AOP = 2; }, "BSSH:PO_RB"},
        {&ACCESS_OSREZSH, [] { ORSH.RB = 1; ORSH.AOP = 1; }, [] { ORSH.RB = 1; ORSH.AOP = 2; }, "ORSH:PO_RB"},
        {&ACCESS_OSREZ, [] { OSREZ.RB = 1; OSREZ.AOP = 1; }, [] { OSREZ.RB = 1; OSREZ.AOP = 2; }, "OSREZ:PO_RB"},
        {&ACCESS_KEPO, [] { KEP.DATUM = 5; KEP.RECNO = "a"; }, [] { KEP.DATUM = 5; KEP.RECNO = "A"; }, "KEP:Po_Datumu"},
    });
}

TEST_F(LedgerKeyTest, KeysThatAllowRepeatsTakeThem) {
    ASSERT_EQ(ACCESS_TG->Open(), LevelOk);
    ASSERT_EQ(ACCESS_BBSA->Open(), LevelOk);
    ASSERT_EQ(ACCESS_Posta->Open(), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_TG, [] { TG.AOP = 1; TG.RB = 1; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_TG, [] { TG.AOP = 1; TG.RB = 2; }), LevelOk) << "TG has no key on AOP";
    ASSERT_EQ(ACCESS_BUSH->Open(), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_BUSH, [] { BUSH.RB = 1; BUSH.AOP = 201; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_BUSH, [] { BUSH.RB = 2; BUSH.AOP = 201; }), LevelOk) << "a position list may repeat AOP";
    ACCESS_BUSH->Close();
    ASSERT_EQ(ACCESS_Pisma->Open(), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_Pisma, [] { PIS.ID = 1; PIS.NAZIV = "Opomena"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_Pisma, [] { PIS.ID = 2; PIS.NAZIV = "Opomena"; }), LevelOk) << "letters may share a name";
    ACCESS_Pisma->Close();
    EXPECT_EQ(insertInto(ACCESS_BBSA, [] { BBSA.OP = "1001"; BBSA.BROJKONTA = "011000"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_BBSA, [] { BBSA.OP = "1002"; BBSA.BROJKONTA = "011000"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_BBSA, [] { BBSA.OP = ""; }), LevelOk) << "a heading row with a blank mark";
    EXPECT_NE(insertInto(ACCESS_BBSA, [] { BBSA.OP = ""; }), LevelOk) << "a second blank mark is refused";
    // The filing number is unique whatever the letter case (kind and party 0: none).
    EXPECT_EQ(insertInto(ACCESS_Posta, [] { POS.DELBR = "2019/03-a"; }), LevelOk);
    EXPECT_NE(insertInto(ACCESS_Posta, [] { POS.DELBR = "2019/03-A"; }), LevelOk);
    EXPECT_NE(lastText().find("POS:PO_DELBR"), std::string::npos) << lastText();
    ACCESS_Posta->Close();
    ACCESS_BBSA->Close();
    ACCESS_TG->Close();
}

// Every VAT record of the period becomes a row of the book, also several
// records of one document on one date.
TEST_F(LedgerKeyTest, VatBookTakesEveryRecordOfADocument) {
    ASSERT_EQ(ACCESS_KIR->CreateTable(), LevelOk);
    ASSERT_EQ(ACCESS_KIR->Open(), LevelOk);
    for (int tip : {1, 2}) {
        EXPECT_EQ(insertInto(ACCESS_KIR,
                             [tip] {
                                 KI.RB = 1;
                                 KI.DATUMI = 80000;
                                 KI.DOKUMENT = "F01F00123";
                                 KI.TIP = tip;
                             }),
                  LevelOk);
    }
    EXPECT_EQ(ACCESS_KIR->Records(), 2);
    ACCESS_KIR->Close();
}

TEST_F(LedgerKeyTest, PositionFillsLeaveEmptyKeysOut) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dh_popunjen_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    dh::rt::setWorkingDir(dir);
    // The local-file drivers come with the loaded library; this test does not load it.
    registerDriver(DriverKind::LocalData, &makeLocalFileDriver);
    ASSERT_EQ(ACCESS_POPUNJEN->Open(), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_POPUNJEN, [] { POP.SIFRA = 1; POP.AOP = 10; POP.KONTA = "020"; }), LevelOk);
    EXPECT_NE(insertInto(ACCESS_POPUNJEN, [] { POP.SIFRA = 2; POP.AOP = 10; }), LevelOk)
        << "a position number is unique over all codes";
    EXPECT_NE(lastText().find("POP:BY_AOP"), std::string::npos) << lastText();
    for (int sifra : {1, 2}) {
        EXPECT_EQ(insertInto(ACCESS_POPUNJEN, [sifra] { POP.SIFRA = sifra; POP.KONTA = "020"; }), LevelOk)
            << "position 0 is outside the key on the position number alone";
        EXPECT_EQ(insertInto(ACCESS_POPUNJEN, [] { POP.FORMULA = "x"; }), LevelOk) << "code and position 0";
    }
    // The caption travels beside the record.
    EXPECT_EQ(insertInto(ACCESS_POPUNJEN,
                         [] {
                             POP.SIFRA = 3;
                             POP.AOP = 11;
                             POP.POZICIJA = std::vector<unsigned char>{'A', 'K', 'T', 'I', 'V', 'A'};
                         }),
              LevelOk);
    POP.clear();
    POP.AOP = 11;
    ASSERT_EQ(ACCESS_POPUNJEN->Fetch(POP.BY_AOP), LevelOk);
    EXPECT_EQ(POP.POZICIJA.text(), "AKTIVA");
    EXPECT_EQ(POP.SIFRA.value(), 3);
    ACCESS_POPUNJEN->Close();
    dh::rt::setWorkingDir({});
    std::filesystem::remove_all(dir);
}

TEST_F(LedgerKeyTest, AnAliasKeepsItsOwnBuffer) {
    ASSERT_EQ(ACCESS_SINTETIK->Open(), LevelOk);
    ASSERT_EQ(ACCESS_SINTETIKAlias->Open(), LevelOk);
    addSynthetic("241", "Tekući račun");
    addSynthetic("242", "Devizni račun");
    SIN.SINTETIKA = "242";
    ASSERT_EQ(ACCESS_SINTETIK->Fetch(SIN.PO_SINT), LevelOk);
    SIN1.SINTETIKA = "241";
    ASSERT_EQ(ACCESS_SINTETIKAlias->Fetch(SIN1.PO_SINT), LevelOk);
    EXPECT_EQ(SIN1.NAZIV.clipped(), "Tekući račun");
    EXPECT_EQ(SIN.NAZIV.clipped(), "Devizni račun") << "the real table's buffer is untouched";
    SIN1.MODEL = 1;
    ASSERT_EQ(ACCESS_SINTETIKAlias->Update(), LevelOk);
    SIN.SINTETIKA = "241";
    ASSERT_EQ(ACCESS_SINTETIK->Fetch(SIN.PO_SINT), LevelOk);
    EXPECT_EQ(SIN.MODEL.value(), 1) << "both read and write the same rows";
    ACCESS_SINTETIKAlias->Close();
    ACCESS_SINTETIK->Close();
}

TEST_F(LedgerKeyTest, EntrepreneursBookKeepsExactAmounts) {
    ASSERT_EQ(ACCESS_Poslov->Open(), LevelOk);
    ASSERT_EQ(ACCESS_Firma->Open(), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_Poslov,
                         [] {
                             PK1.RB = 1;
                             PK1.DATUM = 80000;
                             PK1.PRODROBE2 = dh::rt::Decimal::parse("1000.10");
                             PK1.PRODUSLUGA0 = dh::rt::Decimal::parse("200.20");
                             PK1.PRIHOD = dh::rt::Decimal::parse("1200.30");
                         }),
              LevelOk);
    EXPECT_EQ(insertInto(ACCESS_Poslov, [] { PK1.RB = 2; PK1.DATUM = 80000; }), LevelOk) << "two entries on one date";
    EXPECT_EQ(insertInto(ACCESS_Firma, [] { FIR.ID = 1; FIR.OBVEZNIK = "Radnja"; }), LevelOk);
    PK1.clear();
    PK1.RB = 1;
    ASSERT_EQ(ACCESS_Poslov->Fetch(PK1.PORB), LevelOk);
    EXPECT_EQ(PK1.PRIHOD.value().toString(2), "1200.30");
    EXPECT_EQ((PK1.PRODROBE2.value() + PK1.PRODUSLUGA0.value()).toString(2), PK1.PRIHOD.value().toString(2));
    ACCESS_Firma->Close();
    ACCESS_Poslov->Close();
}
