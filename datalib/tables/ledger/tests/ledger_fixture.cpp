// The ledger tables' test fixture.
#include "datalib/tables/ledger/tests/ledger_fixture.h"

#include <gtest/gtest.h>

#include "platform/db/registry.h"

using dh::db::LevelOk;

void LedgerTest::addClass(const char* klasa) {
    KLA.clear();
    KLA.KLASA = klasa;
    KLA.NAZIV = std::string("Klasa ") + klasa;
    ASSERT_EQ(ACCESS_KLASE->Insert(), LevelOk);
}

void LedgerTest::addSynthetic(const char* sintetika, const char* naziv) {
    SIN.clear();
    SIN.SINTETIKA = sintetika;
    SIN.NAZIV = naziv;
    ASSERT_EQ(ACCESS_SINTETIK->Insert(), LevelOk);
}

void LedgerTest::addAnalytic(const char* sintetika, const char* analitika) {
    ANA.clear();
    ANA.SINTETIKA = sintetika;
    ANA.ANALITIKA = analitika;
    ANA.NAZIV = "Analitika";
    ASSERT_EQ(ACCESS_ANALITIK->Insert(), LevelOk);
}

void LedgerTest::addCostCentre(const char* tm) {
    TRM.clear();
    TRM.TM = tm;
    TRM.NAZIV = "Mesto troška";
    ASSERT_EQ(ACCESS_TRMESTA->Insert(), LevelOk);
}

void LedgerTest::addVoucher(const char* vrsta, const char* dokument) {
    NAL.clear();
    NAL.VRSTA = vrsta;
    NAL.DOKUMENT = dokument;
    NAL.DATUM = 80000;
    NAL.OPIS = "Nalog";
    ASSERT_EQ(ACCESS_NALOZI->Insert(), LevelOk);
}

void LedgerTest::addPosting(const char* vrsta, const char* dokument, const char* sintetika, const char* analitika,
                            const char* tm, const char* recno, double duguje, double potrazuje) {
    GKP.clear();
    GKP.KLASA = std::string(1, sintetika[0]);
    GKP.SINTETIKA = sintetika;
    GKP.ANALITIKA = analitika;
    GKP.VRSTA = vrsta;
    GKP.DOKUMENT = dokument;
    GKP.TM = tm;
    GKP.DATUM = 80000;
    GKP.MESEC = 1;
    GKP.OPIS = "Stavka";
    GKP.DUGUJE = duguje;
    GKP.POTRAZUJE = potrazuje;
    GKP.RECNO = recno;
    ASSERT_EQ(ACCESS_GKPROMET->Insert(), LevelOk);
}

void LedgerTest::addMailKind(int vrsta) {
    VPO.clear();
    VPO.VRSTA = vrsta;
    VPO.NAZIV = "Knjiga";
    ASSERT_EQ(ACCESS_VPoste->Insert(), LevelOk);
}

void LedgerTest::addParty(int sifra, const char* naziv) {
    PST.clear();
    PST.SIFRA = sifra;
    PST.NAZIV = naziv;
    ASSERT_EQ(ACCESS_PStranke->Insert(), LevelOk);
}

void LedgerTest::addMail(int vrsta, int sifra, const char* delbr, const char* tm) {
    POS.clear();
    POS.VRSTA = vrsta;
    POS.DATUM = 80000;
    POS.SIFRA = sifra;
    POS.DELBR = delbr;
    POS.TM = tm;
    ASSERT_EQ(ACCESS_Posta->Insert(), LevelOk);
}
