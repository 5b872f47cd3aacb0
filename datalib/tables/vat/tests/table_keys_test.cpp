// Keys of the VAT tables as their users meet them, on both engines: a
// repeated unique value (letter case ignored) is refused with message 15
// naming the key as the table registers it, keys that allow repeats take
// them, lookups ignore letter case, and long texts are stored whole.
#include <gtest/gtest.h>

#include <functional>

#include "datalib/tables/vat/tests/vat_fixture.h"
#include "platform/db/registry.h"

using namespace dh::db;

namespace {

class VatKeyTest : public VatTest {
protected:
    void SetUp() override {
        VatTest::SetUp();
        PDV72_DAT = "zzz_keys_pdv72";
        REKAOP_DAT = "zzz_keys_rekaop";
        POPDVX_DAT = "zzz_keys_popdvx";
        POPDVXS_DAT = "zzz_keys_popdvxs";
    }
};

}  // namespace

TEST_F(VatKeyTest, RepeatedUniqueValueIsRefusedNamingTheRegisteredKey) {
    expectSecondRowRefused({
        {&ACCESS_TIPEVID, [] { TIP.TIP = 7; }, [] { TIP.TIP = 7; }, "TIP:PO_TIP"},
        {&ACCESS_TIPEVIDAlias, [] { TIPA.TIP = 8; }, [] { TIPA.TIP = 8; }, "TIPA:PO_TIP"},
        {&ACCESS_PDVEVIDX, [] { PDVX.DOKUMENT = "08800001"; PDVX.REDBR = 1; },
         [] { PDVX.DOKUMENT = "08800001"; PDVX.REDBR = 1; PDVX.TIP = 3; }, "PDVX:PO_DOKUMENTU"},
        {&ACCESS_PDVEVIDT, [] { PDVT.DATUM = 5; PDVT.DOKUMENT = "IZ0001001"; PDVT.RECID = "ab-1"; },
         [] { PDVT.DATUM = 5; PDVT.DOKUMENT = "iz0001001"; PDVT.RECID = "AB-1"; }, "PDVT:PO_TIP"},
        {&ACCESS_FKPOREZI, [] { FKP.TARIFA = "001"; FKP.DATUM = 80000; },
         [] { FKP.TARIFA = "001"; FKP.DATUM = 80000; FKP.STOPA = 10; }, "FKP:PO_SIFRI"},
        {&ACCESS_PTARIFE, [] { PTA.TARIFA = "001"; }, [] { PTA.TARIFA = "001"; }, "PTA:Po_Tarifi"},
        {&ACCESS_POPDV, [] { POPDV.ID = "8a.1"; POPDV.REDBR = 72; }, [] { POPDV.ID = "8A.1"; POPDV.REDBR = 73; },
         "POPDV:PO_ID"},
        {&ACCESS_POPDV, [] { POPDV.ID = "8a.2"; POPDV.REDBR = 74; }, [] { POPDV.ID = "8a.3"; POPDV.REDBR = 74; },
         "POPDV:PO_REDBR"},
        {&ACCESS_POPDVSH, [] { SHPOP.ID = "7.2"; SHPOP.REDBR = 67; }, [] { SHPOP.ID = "7.2"; SHPOP.REDBR = 68; },
         "SHPOP:PO_ID"},
        {&ACCESS_REKAOP, [] { REK.AOP_01 = 5; }, [] { REK.AOP_01 = 5; }, "REK:PO_AOP"},
        {&ACCESS_POPDVX, [] { PO.ID = "7.2"; PO.REDBR = 67; }, [] { PO.ID = "7.3"; PO.REDBR = 67; }, "PO:PO_REDBR"},
        {&ACCESS_POPDVXAlias, [] { POA.ID = "7.4"; POA.REDBR = 69; }, [] { POA.ID = "7.4"; POA.REDBR = 70; },
         "POA:PO_ID"},
        {&ACCESS_POPDVXS, [] { PO1.ID = "1.1"; PO1.REDBR = 2; }, [] { PO1.ID = "1.1"; PO1.REDBR = 3; }, "PO1:PO_ID"},
        {&ACCESS_PDVK, [] { PK.SIFRA = "ae"; }, [] { PK.SIFRA = "AE"; }, "PK:PO_SIFRI"},
        {&ACCESS_PDVI, [] { PI.KOD = "PDV-RS-24-1"; }, [] { PI.KOD = "pdv-rs-24-1"; }, "PI:PO_KODU"},
        {&ACCESS_PDVKSH, [] { SHPK.SIFRA = "S"; }, [] { SHPK.SIFRA = "s"; }, "SHPK:PO_SIFRI"},
        {&ACCESS_PDVISH, [] { SHPI.KOD = "PDV-RS-33"; }, [] { SHPI.KOD = "PDV-RS-33"; }, "SHPI:PO_KODU"},
        {&ACCESS_SEFP, [] { SPO.DOKUMENTACC = "Acc-1"; }, [] { SPO.DOKUMENTACC = "ACC-1"; }, "SPO:PO_ACC"},
        {&ACCESS_SEFP, [] { SPO.DOKUMENTACC = ""; }, [] { SPO.DOKUMENTACC = ""; SPO.ID = "2"; }, "SPO:PO_ACC"},
        {&ACCESS_SEFPR, [] { SPR.DOKUMENTACC = "Acc-1"; SPR.REFDOKUMENT = "r1"; },
         [] { SPR.DOKUMENTACC = "acc-1"; SPR.REFDOKUMENT = "R1"; }, "SPR:PO_DOKUMENTU"},
        {&ACCESS_SEFZ, [] { SZ.CALCULATIONNUMBER = "cn-2023"; }, [] { SZ.CALCULATIONNUMBER = "CN-2023"; }, "SZ:PO_cN"},
        {&ACCESS_EPP, [] { EPP.ID = 0; }, [] { EPP.ID = 0; EPP.TAXID = "100"; }, "EPP:PO_ID"},
        {&ACCESS_REF4N, [] { R4N.EVIDBROJ = 1; }, [] { R4N.EVIDBROJ = 1; }, "R4N:PO_EVIBROJ"},
        {&ACCESS_REF4S, [] { R4S.EVIDBROJ = 1; R4S.BR_RACUNA = "a12"; R4S.RECNO = "x"; },
         [] { R4S.EVIDBROJ = 1; R4S.BR_RACUNA = "A12"; R4S.RECNO = "X"; }, "R4S:PO_EVIDBROJU"},
    });
}

TEST_F(VatKeyTest, KeysThatAllowRepeatsTakeThemAndLookupsIgnoreCase) {
    ASSERT_EQ(ACCESS_SEFP->Open(), LevelOk);
    ASSERT_EQ(ACCESS_EPP->Open(), LevelOk);
    ASSERT_EQ(ACCESS_REF4S->Open(), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_SEFP, [] { SPO.DOKUMENTACC = "A"; SPO.DATUM = 80000; SPO.ID = "1"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_SEFP, [] { SPO.DOKUMENTACC = "B"; SPO.DATUM = 80000; SPO.ID = "1"; }), LevelOk)
        << "date and identifier may repeat";
    EXPECT_EQ(insertInto(ACCESS_EPP, [] { EPP.ID = 1; EPP.VATDEDUCTIONRECORDNUMBER = "2023-III"; EPP.RECORDINGDATE = "d"; }),
              LevelOk);
    EXPECT_EQ(insertInto(ACCESS_EPP, [] { EPP.ID = 2; EPP.VATDEDUCTIONRECORDNUMBER = "2023-III"; EPP.RECORDINGDATE = "d"; }),
              LevelOk) << "a record number and a date may repeat";
    EXPECT_EQ(insertInto(ACCESS_REF4S, [] { R4S.EVIDBROJ = 1; R4S.BR_RACUNA = "A12"; R4S.RECNO = "1"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_REF4S, [] { R4S.EVIDBROJ = 1; R4S.BR_RACUNA = "A12"; R4S.RECNO = "2"; }), LevelOk)
        << "one invoice on two lines";
    EXPECT_TRUE(shown().empty()) << lastText();

    EPP.clear();
    EPP.VATDEDUCTIONRECORDNUMBER = "2023-iii";
    ASSERT_EQ(ACCESS_EPP->Fetch(EPP.PO_EVIDENCIJI), LevelOk);
    EXPECT_EQ(EPP.VATDEDUCTIONRECORDNUMBER.clipped(), "2023-III");
    R4S.clear();
    R4S.EVIDBROJ = 1;
    R4S.BR_RACUNA = "a12";
    R4S.RECNO = "2";
    EXPECT_EQ(ACCESS_REF4S->Fetch(R4S.PO_EVIDBROJU), LevelOk);
    ACCESS_REF4S->Close();
    ACCESS_EPP->Close();
    ACCESS_SEFP->Close();
}

// A title of 1,023 characters is stored whole; date texts are kept as given;
// the amounts of a record with all 214 fields come back as written.
TEST_F(VatKeyTest, LongTextsAndEveryFieldAreStoredWhole) {
    ASSERT_EQ(ACCESS_POPDV->Open(), LevelOk);
    std::string title;
    for (int i = 0; i < 1023; ++i) title += "Č";
    POPDV.clear();
    POPDV.ID = "1.1";
    POPDV.NAZIV = title + "cut";
    POPDV.REDBR = 2;
    ASSERT_EQ(ACCESS_POPDV->Insert(), LevelOk);
    POPDV.clear();
    POPDV.ID = "1.1";
    ASSERT_EQ(ACCESS_POPDV->Fetch(POPDV.PO_ID), LevelOk);
    EXPECT_EQ(POPDV.NAZIV.clipped(), title) << "over-long text is cut at 1,023 characters";
    ACCESS_POPDV->Close();

    ASSERT_EQ(ACCESS_EPP->Open(), LevelOk);
    EPP.clear();
    EPP.ID = 7;
    for (size_t i = 11; i < 212; ++i) EPP.fields()[i]->setText(std::to_string(i) + ".5");
    EPP.STATUSCHANGEDATE = "2023-07-15T10:20:30.123";
    EPP.DODATUMA = 81000;
    ASSERT_EQ(ACCESS_EPP->Insert(), LevelOk);
    EPP.clear();
    EPP.ID = 7;
    ASSERT_EQ(ACCESS_EPP->Fetch(EPP.PO_ID), LevelOk);
    for (size_t i = 11; i < 212; ++i) EXPECT_EQ(EPP.fields()[i]->text(), std::to_string(i) + ".5") << i;
    EXPECT_EQ(EPP.STATUSCHANGEDATE.clipped(), "2023-07-15T10:20:30.123");
    EXPECT_EQ(EPP.DODATUMA.value(), 81000);
    ACCESS_EPP->Close();
}
