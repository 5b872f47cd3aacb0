// The stock movement and dispatch tables on both engines: the columns of
// every table in record order, the unique keys, the field checks of codes,
// the rules that keep a document with lines, the work tables named by their
// globals, and the relation catalogue of every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/goods/goods_tables.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/stock_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Warehouses "001" and "099" (the catalogue), article A1 in both and A2 in
// "001" only, synthetic account 132, partner 00001, receiver ".", worker 1
// and dispatch-note book 1.
class StockTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened) ASSERT_EQ(a->operator->()->Open(), LevelOk);
        SIN.clear();
        SIN.SINTETIKA = "132";
        ASSERT_EQ(ACCESS_SINTETIK->Insert(), LevelOk);
        NAZ.clear();
        NAZ.ANALITIKA = "00001";
        NAZ.NAZIV1 = "Kupac";
        ASSERT_EQ(ACCESS_NAZIVI->Insert(), LevelOk);
        for (const char* mag : {"001", "099"}) {
            MAG.clear();
            MAG.SIFRA = mag;
            ASSERT_EQ(ACCESS_MAGACINI->Insert(), LevelOk);
        }
        for (auto [mag, art, barcode] : {std::tuple{"001", "A1", "1"}, {"001", "A2", "2"}, {"099", "A1", "1"}}) {
            ART.clear();
            ART.SIFRAMAG = mag;
            ART.ARTIKAL = art;
            ART.BARCODE = barcode;
            ASSERT_EQ(ACCESS_ARTIKLI->Insert(), LevelOk) << lastText();
        }
        ASSERT_EQ(insertInto(ACCESS_PRIMIO, [] { PRIM.IME = "."; }), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_RADNICI, [] { RADN.SHRAD = 1; RADN.IME = "Radnik"; }), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_KOTPREM, [] { KOT.KNJIGA = 1; KOT.NAZIVKNJIGE = "Knjiga 1"; }), LevelOk);
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened) a->operator->()->Close();
        TablesTest::TearDown();
    }

    // The columns of a table's SQL table (created when missing), in order.
    std::string columnsOf(const char* label) {
        const TableEntry* e = findTable(label);
        if (!e) return "(no table)";
        FileManager& fm = *e->access();
        if (fm.Open() != LevelOk || fm.MakeUsable() != LevelOk) return "(not opened)";
        const std::string name = e->info().currentName();
        std::string out;
        for (const ColumnInfo& c : conn->columns(name)) out += (out.empty() ? "" : ",") + c.name;
        fm.Close();
        return out;
    }
    // Deleting the warehouse and the article "001"/`artikal` through their
    // relation managers is refused with message 36 each.
    void expectWarehouseAndArticleKept(const char* warehouse, const char* artikal) {
        sink.clear();
        MAG.SIFRA = warehouse;
        EXPECT_NE(fetchedForChange(RELATE_MAGACINI, MAG.PO_SIFRI).Delete(false), LevelOk);
        ART.SIFRAMAG = "001";
        ART.ARTIKAL = artikal;
        EXPECT_NE(fetchedForChange(RELATE_ARTIKLI, ART.PO_KONTU).Delete(false), LevelOk);
        EXPECT_EQ(shown(), (std::vector<int>{36, 36}));
    }
    // A journal row of voucher 001/K/<nalog>.
    static int addJournalRow(const char* nalog, const char* artikal, const char* recno) {
        return insertInto(ACCESS_RMPROMET, [&] {
            RMP.SIFRAMAG = "001";
            RMP.ARTIKAL = artikal;
            RMP.VRSTAKNJIZ = "K";
            RMP.NALOG = nalog;
            RMP.DATUM = 80000;
            RMP.DUGPOT = "D";
            RMP.RECNO = recno;
        });
    }

    std::vector<AccessRefBase*> opened = {
        &ACCESS_MAGACINI, &ACCESS_ARTIKLI, &ACCESS_SINTETIK, &ACCESS_NAZIVI,  &ACCESS_NALOZIR, &ACCESS_RMPROMET,
        &ACCESS_KONNAL,   &ACCESS_PRIMIO,  &ACCESS_RADNICI,  &ACCESS_KOTPREM, &ACCESS_NOTP,    &ACCESS_OTPSTAV,
        &ACCESS_NVRA,     &ACCESS_VRASTAV, &ACCESS_INROB,    &ACCESS_IRSTAV,  &ACCESS_POPMAGN, &ACCESS_POPMAGS,
        &ACCESS_NARUDZ,   &ACCESS_SNARUDZ, &ACCESS_ARTKOMIT};
};

}  // namespace

// Module SQL inserts rows without a column list: the columns must stand in
// record order. Work tables are created under the name their global holds.
TEST_F(StockTablesTest, EveryTableHasItsColumnsInRecordOrder) {
#define kHead "BARCODE,ARTIKAL,NAZIV,JEDMERE,TARIFA,CENAVELIKO,CENAMALO,ULAZ,IZLAZ,STANJER,DUGUJE,POTRAZUJE,SALDOR,DATUMZP,NIVEL,SIFRAMAG,KAT1,KAT2,KAT3,SHKAT,POREKLO,PROIZVODJAC"
#define kTail "OPISART,STATUS,AKCIJA,HIT,NOVO,ARHIVA,PRIKAZI,NOVART"
    for (auto* g : {&ASTANJA_DAT, &ASTANJAX_DAT, &ASTANJAR_DAT, &ASTANJAP_DAT, &KASTANJA_DAT, &XASTANJA_DAT,
                    &REKAP_DAT, &REKAP1_DAT, &XSTAART_DAT})
        *g = "zzz_c_" + g->name();
    ASTANJA1_DAT = "zzz_c_" + std::string(50, 'a');  // the one global of 60 characters
    MYSQLCON = owner;
    const struct {
        const char* label;
        const char* columns;
    } cases[] = {
        {"NALOZIR", "LASTUSER,MAGACIN,VRSTAKNJIZ,BROJ,DATUM,OPIS,DUGUJE,POTRAZUJE,MODEL,TIPNEVEL,PROKNJ"},
        {"RMPROMET", "LASTUSER,ARTIKAL,SIFRAMAG,VRSTAKNJIZ,NALOG,DATUM,VEZA,SINTPOG,GRUPA,SIMBOL,OPIS,DUGPOT,"
                     "KOLICINA,CENA,CENAFAK,IZNOS,NIVKOL,KOMIT,RECNO,ULAZ,IZLAZ,DUGUJE,POTRAZUJE,TM"},
        {"KONNAL", "LASTUSER,MAGACIN,VRSTAKNJIZ,BROJ,SINTETIKA,ANALITIKA,OPIS,DUGUJE,POTRAZUJE,RECNO,TM,DUGEUR,POTEUR"},
        {"IZLAZIR", "SIFRAMAG,ARTIKAL,DATUM,IZLAZ,CENA,POTRAZUJE,KOMIT,RECNO"},
        {"MAGPOV", "LASTUSER,SIFRA,SINTETIKA,ANALITIKA,NAZIV,OPSTINA,VRSTACENA,SINRAB,SUBSINRAB,SINRUCA,SUBSINRUCA,"
                   "SINUSLUGA,SUBSINUSL,SINEXTTR,SUBSINEXT,SININTTR,SUBSININT,SINODOB,SINPRIHODA,SUBSINPRI,SINPRIM,"
                   "SUBSINPRIM,SINNAB,SUBSINNAB,SINNABM,SUBSINNABM,SINPOG,SININO,SUBSININO,SINULKAV,LOGOFILE,LOGO"},
        {"PRIMIO", "IME,ADRESA,LK,JMBG,TELEFON"},
        {"RADNICI", "SHRAD,IME,ADRESA,LK,JMBG,TELEFON"},
        {"ARTKOMIT", "SIFRAMAG,ARTIKAL,ANALITIKA,CENA,CENAEUR,RABAT"},
        {"KOTPREM", "KNJIGA,NAZIVKNJIGE,LOGOFILE,MESTO,ADRESA,TELEFON"},
        {"NOTP", "SIFRAMAG,BROJ,DATUM,ANALITIKA,OPIS,VOZILO,RABAT,SACENOM,MALOVELIKO,IME,SHRAD,KNJIGA,SIFRAMAGP,"
                 "ARTIKALP,ZAD,DATUMF,BROJF,SHPOSEBAN,PREVOZNIK,VOZAC,DRZAVA_I,MESTO_I,ADRESA_I,NAPOMENA"},
        {"OTPSTAV", "BROJ,DATUM,ANALITIKA,SIFRAMAG,ARTIKAL,KOLICINA,CENA,RABAT,BARCODE,KNJIGA,RECNO,CENAEUR"},
        {"NVRA", "SIFRAMAG,BROJ,DATUM,ANALITIKA,OPIS,VOZILO"},
        {"VRASTAV", "BROJ,DATUM,ANALITIKA,SIFRAMAG,ARTIKAL,KOLICINA,CENA,RABAT,RECNO"},
        {"INROB", "SIFRA,BROJ,DATUM,OPIS,PROKNJ,NAPUNI"},
        {"IRSTAV", "BROJ,SIFRAMAG,ARTIKAL,KOL_P,CENA_P,KOL_S,VRED_P,VRED_S"},
        {"POPMAGN", "SIFRAMAG,SHRAD,DATUM,OPIS"},
        {"POPMAGS", "SIFRAMAG,SHRAD,DATUM,ARTIKAL,BARCODE,KOLICINA,RECNO,NAZIV,CENA"},
        {"NARUDZ", "BROJ,OZNAKA,ANALITIKA,DATUM,DATUM_I,NACIN_PL"},
        {"SNARUDZ", "BROJ,BARCODE,SIFRAMAG,ARTIKAL,KOLICINA,CENA"},
        {"XOBRPROS", "ARTIKAL,DATUM,OPISART,ULAZ,IZLAZ,CENAV,DUGUJE,POTRAZUJE,RECNO_NUM"},
        {"KARTDAN", "MAGPRO,ARTIKAL,DATUM,ULAZ,IZLAZ,DUG,POT"},
        {"STAART", "ARTIKAL,SHPRO,NAZIV,CENAV,CENAM,UKKOLICINA,BARCODE"},
        {"ADAN", "DATUM,ULAZ,IZLAZ,STANJE,DUG,POT,SALDO"},
        {"Rekap", "SIFRAMAG,ARTIKAL,ANALITIKA,KOLICINA"},
        {"Rekap1", "SIFRAMAG,ARTIKAL,KOLICINA"},
        {"ASTANJA", kHead "," kTail},
        {"ASTANJAX", kHead ",NAZIVPM," kTail},
        {"ASTANJAR", kHead ",NAZIVPM," kTail},
        {"ASTANJAP", kHead ",NAZIVPM," kTail},
        {"KASTANJA", kHead "," kTail ",KOMITENT,NAZKOM"},
        {"XASTANJA", "BARCODE,ARTIKAL,NAZIV,JEDMERE,TARIFA,CENAVELIKO,CENAMALO,ULAZ,IZLAZ,STANJER,DUGUJE,POTRAZUJE,SALDOR,DATUMZP,NIVEL,SIFRAMAG,KAT1,KAT2,KAT3"},
        {"ASTANJA1", "ARTIKAL,STANJE,SALDO"},
        {"XSTAART", "ARTIKAL,BARCODE,NAZIV,JEDMERE,CENAV,TARIFA,CENAM,KAT1,KAT2,KAT3,UKKOLICINA,IZNOS"},
        {"MYSTAART", "ARTIKAL,SHPRO,CENAV,CENAM,UKKOLICINA"},
    };
    ASSERT_EQ(std::size(cases), 34u);
    for (const auto& c : cases) {
        const std::string label = c.label;
        if (label == "ADAN" || label == "ASTANJAX") ASTANJAX_DAT = "zzz_c_" + label;  // one global for both
        std::string got = columnsOf(c.label);
        std::transform(got.begin(), got.end(), got.begin(), ::toupper);
        EXPECT_EQ(got, c.columns) << c.label;
    }
#undef kHead
#undef kTail
}

TEST_F(StockTablesTest, CodesAreCheckedAgainstTheirTables) {
    struct Case {
        const char* table;
        int field;
        const char* value;
        const char* missingIn;    // "" when the value is accepted
        int warehouseField = 0;   // article checks: the row's warehouse field, set to "001" first
    };
    const Case cases[] = {
        {"NALOZIR", 2, "", ""},           {"NALOZIR", 2, "001", ""},          {"NALOZIR", 2, "005", "MAGACINI"},
        {"RMPROMET", 3, "099", ""},       {"RMPROMET", 3, "005", "MAGACINI"},
        {"RMPROMET", 2, "", "", 3},       {"RMPROMET", 2, "A2", "", 3},       {"RMPROMET", 2, "a1", "", 3},
        {"RMPROMET", 2, "A3", "ARTIKLI", 3},
        {"KONNAL", 5, "", ""},            {"KONNAL", 5, "132", ""},           {"KONNAL", 5, "999", "SINTETIK"},
        {"KONNAL", 6, "99999", ""},       // the analytic account is not checked
        {"ARTKOMIT", 3, "", ""},          {"ARTKOMIT", 3, "00001", ""},       {"ARTKOMIT", 3, "00002", "NAZIVI"},
        {"NOTP", 1, "001", ""},           {"NOTP", 1, "005", "MAGACINI"},
        {"NOTP", 4, "00001", ""},         {"NOTP", 4, "00002", "NAZIVI"},
        {"NOTP", 10, ".", ""},            {"NOTP", 10, "Petar", "PRIMIO"},    {"NOTP", 10, "", ""},
        {"NOTP", 11, "0", ""},            {"NOTP", 11, "1", ""},              {"NOTP", 11, "5", "RADNICI"},
        {"NOTP", 12, "0", ""},            {"NOTP", 12, "1", ""},              {"NOTP", 12, "2", "KOTPREM"},
        {"NOTP", 19, "77777", ""},        // the carrier is looked up in views only
        {"OTPSTAV", 5, "A1", "", 4},      {"OTPSTAV", 5, "A3", "ARTIKLI", 4},
        {"NVRA", 1, "001", ""},           {"NVRA", 1, "005", "MAGACINI"},
        {"NVRA", 4, "", ""},              {"NVRA", 4, "00002", "NAZIVI"},
        {"VRASTAV", 5, "A2", "", 4},      {"VRASTAV", 5, "A3", "ARTIKLI", 4},
        {"INROB", 1, "", ""},             {"INROB", 1, "001", ""},            {"INROB", 1, "005", "MAGACINI"},
        {"POPMAGN", 1, "001", ""},        {"POPMAGN", 1, "005", "MAGACINI"},
        {"POPMAGN", 2, "0", ""},          {"POPMAGN", 2, "1", ""},            {"POPMAGN", 2, "3", "RADNICI"},
        {"POPMAGS", 4, "", "", 1},        {"POPMAGS", 4, "A2", "", 1},        {"POPMAGS", 4, "A3", "ARTIKLI", 1},
        {"SNARUDZ", 4, "A1", "", 3},      {"SNARUDZ", 4, "A3", "ARTIKLI", 3},
        {"IRSTAV", 3, "A3", ""},          // count lines are not checked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.field) + " '" + c.value + "'");
        FileManager& fm = *findTable(c.table)->access();
        fm.Record().clear();
        if (c.warehouseField) fm.Record().field(c.warehouseField)->setText("001");
        fm.Record().field(c.field)->setText(c.value);
        expectLookup(fm, c.field, c.missingIn);
    }
    // The article must be in the row's own warehouse: A2 is only in "001".
    RMP.clear();
    RMP.SIFRAMAG = "099";
    RMP.ARTIKAL = "A2";
    EXPECT_NE(ACCESS_RMPROMET->TryValidateField(2), 0);
    // The fields named in the messages.
    NOTP.clear();
    NOTP.SHRAD = 5;
    sink.clear();
    ACCESS_NOTP->ValidateField(11);
    EXPECT_NE(lastText().find("NOTP:ShRad"), std::string::npos) << lastText();
    MN.clear();
    MN.SHRAD = 5;
    ACCESS_POPMAGN->ValidateField(2);
    EXPECT_NE(lastText().find("MN:ShRad"), std::string::npos) << lastText();
    // The looked-up table's buffer is left as it was.
    MAG.SIFRA = "777";
    NALR.MAGACIN = "001";
    EXPECT_EQ(ACCESS_NALOZIR->TryValidateField(2), 0);
    EXPECT_EQ(MAG.SIFRA.clipped(), "777");
    // A row whose article is missing is not written.
    sink.clear();
    EXPECT_NE(insertInto(ACCESS_RMPROMET, [] {
                  RMP.SIFRAMAG = "001";
                  RMP.ARTIKAL = "A9";
                  RMP.RECNO = "x";
              }),
              LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RMPROMET"), 0);
}

TEST_F(StockTablesTest, PrimaryKeysRefuseASecondRow) {
    expectSecondRowRefused({
        {&ACCESS_NALOZIR, [] { NALR.MAGACIN = "001"; NALR.VRSTAKNJIZ = "K"; NALR.BROJ = "1"; },
         [] { NALR.MAGACIN = "001"; NALR.VRSTAKNJIZ = "k"; NALR.BROJ = "1"; NALR.OPIS = "drugi"; }, "NALR:PO_BROJU"},
        {&ACCESS_RMPROMET,
         [] { RMP.SIFRAMAG = "001"; RMP.ARTIKAL = "A1"; RMP.DATUM = 5; RMP.DUGPOT = "D"; RMP.VRSTAKNJIZ = "K"; RMP.RECNO = "r"; },
         [] { RMP.SIFRAMAG = "001"; RMP.ARTIKAL = "a1"; RMP.DATUM = 5; RMP.DUGPOT = "d"; RMP.VRSTAKNJIZ = "K"; RMP.RECNO = "R"; RMP.NALOG = "2"; },
         "RMP:PO_SIFRI"},
        {&ACCESS_KONNAL,
         [] { KONR.MAGACIN = "001"; KONR.VRSTAKNJIZ = "K"; KONR.BROJ = "1"; KONR.SINTETIKA = "132"; KONR.ANALITIKA = "00001"; KONR.TM = "000000"; },
         [] { KONR.MAGACIN = "001"; KONR.VRSTAKNJIZ = "K"; KONR.BROJ = "1"; KONR.SINTETIKA = "132"; KONR.ANALITIKA = "00001"; KONR.TM = "000000"; KONR.DUGUJE = 5; },
         "KONR:PO_BROJU"},
    });
    expectSecondRowRefused({
        {&ACCESS_PRIMIO, [] { PRIM.IME = "Petar Petrovic"; }, [] { PRIM.IME = "PETAR PETROVIC"; }, "PRIM:Po_ime"},
        {&ACCESS_RADNICI, [] { RADN.SHRAD = 2; RADN.IME = "Radnik"; }, [] { RADN.SHRAD = 2; RADN.IME = "Drugi"; },
         "RADN:Po_shrad"},
        {&ACCESS_ARTKOMIT, [] { ARTK.SIFRAMAG = "001"; ARTK.ARTIKAL = "A1"; ARTK.ANALITIKA = "00001"; },
         [] { ARTK.SIFRAMAG = "001"; ARTK.ARTIKAL = "a1"; ARTK.ANALITIKA = "00001"; ARTK.CENA = 5; }, "ARTK:PO_ARTIKLU"},
        {&ACCESS_KOTPREM, [] { KOT.KNJIGA = 2; }, [] { KOT.KNJIGA = 2; KOT.NAZIVKNJIGE = "x"; }, "KOT:Po_Knjizi"},
        {&ACCESS_NOTP, [] { NOTP.KNJIGA = 1; NOTP.BROJ = 7; }, [] { NOTP.KNJIGA = 1; NOTP.BROJ = 7; NOTP.OPIS = "x"; },
         "NOTP:Po_Broju"},
        {&ACCESS_OTPSTAV, [] { OTPS.KNJIGA = 1; OTPS.BROJ = 7; OTPS.RECNO = "r"; },
         [] { OTPS.KNJIGA = 1; OTPS.BROJ = 7; OTPS.RECNO = "R"; }, "OTPS:Po_Broju"},
        {&ACCESS_NVRA, [] { NVR.BROJ = 7; NVR.SIFRAMAG = "001"; }, [] { NVR.BROJ = 7; NVR.SIFRAMAG = "099"; },
         "NVR:Po_Broju"},
        {&ACCESS_VRASTAV, [] { VRA.BROJ = 7; VRA.RECNO = "r"; }, [] { VRA.BROJ = 7; VRA.RECNO = "r"; }, "VRA:Po_Broju"},
        {&ACCESS_INROB, [] { INR.SIFRA = "001"; INR.BROJ = "00001"; }, [] { INR.SIFRA = "001"; INR.BROJ = "00001"; },
         "INR:PO_BROJU"},
        {&ACCESS_IRSTAV, [] { IRS.SIFRAMAG = "001"; IRS.BROJ = "00001"; IRS.ARTIKAL = "A1"; },
         [] { IRS.SIFRAMAG = "001"; IRS.BROJ = "00001"; IRS.ARTIKAL = "a1"; }, "IRS:PO_BROJU"},
        {&ACCESS_POPMAGN, [] { MN.SIFRAMAG = "001"; MN.SHRAD = 1; MN.DATUM = 5; },
         [] { MN.SIFRAMAG = "001"; MN.SHRAD = 1; MN.DATUM = 5; MN.OPIS = "x"; }, "MN:PO_DATUMU"},
        {&ACCESS_POPMAGS, [] { MS.SIFRAMAG = "001"; MS.SHRAD = 1; MS.DATUM = 5; MS.RECNO = "M1"; },
         [] { MS.SIFRAMAG = "001"; MS.SHRAD = 1; MS.DATUM = 5; MS.RECNO = "m1"; MS.KOLICINA = 2; }, "MS:PO_DATUMU"},
        {&ACCESS_NARUDZ, [] { NARU.BROJ = 1; }, [] { NARU.BROJ = 1; }, "NARU:PO_BROJU"},
        {&ACCESS_SNARUDZ, [] { SNAR.BROJ = 1; SNAR.SIFRAMAG = "001"; SNAR.ARTIKAL = "A1"; },
         [] { SNAR.BROJ = 1; SNAR.SIFRAMAG = "001"; SNAR.ARTIKAL = "A1"; SNAR.KOLICINA = 2; }, "SNAR:PO_BROJU"},
        {&ACCESS_STAART, [] { STAART.ARTIKAL = "A1"; STAART.SHPRO = "101"; }, [] { STAART.ARTIKAL = "a1"; STAART.SHPRO = "101"; },
         "STAART:PO_ARTIKLI"},
        {&ACCESS_KARTDAN, [] { KARD.MAGPRO = "001"; KARD.ARTIKAL = "A1"; KARD.DATUM = 5; },
         [] { KARD.MAGPRO = "001"; KARD.ARTIKAL = "A1"; KARD.DATUM = 5; }, "KARD:PO_DATUMU"},
        {&ACCESS_IZLAZIR, [] { IZLR.SIFRAMAG = "001"; IZLR.ARTIKAL = "A1"; IZLR.RECNO = "r"; },
         [] { IZLR.SIFRAMAG = "001"; IZLR.ARTIKAL = "A1"; IZLR.RECNO = "r"; }, "IZLR:PO_ARTIKLU"},
        {&ACCESS_XOBRPROS, [] { XOBRPROS.ARTIKAL = "A1"; XOBRPROS.RECNO_NUM = "r"; },
         [] { XOBRPROS.ARTIKAL = "A1"; XOBRPROS.RECNO_NUM = "r"; }, "XOBRPROS:PO_ARTIKLU"},
    });
    // What the keys leave apart: note 7 of another book, a voucher number of
    // another warehouse, a second sheet line of the same article, an order's
    // article in another warehouse, two workers of one name.
    sink.clear();
    EXPECT_EQ(insertInto(ACCESS_NOTP, [] { NOTP.KNJIGA = 2; NOTP.BROJ = 7; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_INROB, [] { INR.SIFRA = "099"; INR.BROJ = "00001"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_POPMAGS, [] { MS.SIFRAMAG = "001"; MS.SHRAD = 1; MS.DATUM = 5; MS.RECNO = "M2"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_SNARUDZ, [] { SNAR.BROJ = 1; SNAR.SIFRAMAG = "099"; SNAR.ARTIKAL = "A1"; }), LevelOk);
    EXPECT_EQ(insertInto(ACCESS_RADNICI, [] { RADN.SHRAD = 3; RADN.IME = "Radnik"; }), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
    // The same account with another cost centre is a line of its own.
    EXPECT_EQ(insertInto(ACCESS_KONNAL, [] {
                  KONR.MAGACIN = "001"; KONR.VRSTAKNJIZ = "K"; KONR.BROJ = "1"; KONR.SINTETIKA = "132";
                  KONR.ANALITIKA = "00001"; KONR.TM = "000001";
              }),
              LevelOk);
}

TEST_F(StockTablesTest, AVoucherWithJournalRowsIsKept) {
    ASSERT_EQ(insertInto(ACCESS_NALOZIR, [] { NALR.MAGACIN = "001"; NALR.VRSTAKNJIZ = "K"; NALR.BROJ = "7"; }), LevelOk);
    ASSERT_EQ(addJournalRow("7", "A1", "r1"), LevelOk);
    NALR.MAGACIN = "001";
    NALR.VRSTAKNJIZ = "K";
    NALR.BROJ = "7";
    EXPECT_NE(fetchedForChange(RELATE_NALOZIR, NALR.PO_BROJU).Delete(false), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{36});
    EXPECT_NE(lastText().find("RMPROMET"), std::string::npos) << lastText();
    sink.clear();
    fetchedForChange(RELATE_NALOZIR, NALR.PO_BROJU);
    NALR.BROJ = "8";
    EXPECT_NE(RELATE_NALOZIR->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{37});
    EXPECT_EQ(NALR.BROJ.clipped(), "7");
    // A warehouse or article with journal rows is kept too.
    expectWarehouseAndArticleKept("001", "A1");
    // Once its rows are gone the voucher goes.
    sink.clear();
    conn->execute("DELETE FROM RMPROMET");
    NALR.BROJ = "7";
    EXPECT_EQ(fetchedForChange(RELATE_NALOZIR, NALR.PO_BROJU).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NALOZIR"), 0);
}

// A header with lines (and a warehouse with count vouchers, an article with
// count lines) can be neither deleted nor recoded; without them it goes.
TEST_F(StockTablesTest, AHeaderWithLinesIsKeptUntilItsLinesAreGone) {
    struct Case {
        const char* parent;
        RelateRefBase* relate;
        Key* key;
        std::function<void()> fillParent;  // also sets the key for the fetch
        AccessRefBase* child;
        std::function<void()> fillChild;
        std::function<void()> recode;      // changes a linking field of the fetched parent
    };
    const Case cases[] = {
        {"KOTPREM", &RELATE_KOTPREM, &KOT.PO_KNJIZI, [] { KOT.KNJIGA = 4; }, &ACCESS_NOTP,
         [] { NOTP.KNJIGA = 4; NOTP.BROJ = 1; }, [] { KOT.KNJIGA = 5; }},
        {"NOTP", &RELATE_NOTP, &NOTP.PO_BROJU, [] { NOTP.KNJIGA = 1; NOTP.BROJ = 9; }, &ACCESS_OTPSTAV,
         [] { OTPS.KNJIGA = 1; OTPS.BROJ = 9; OTPS.RECNO = "r"; }, [] { NOTP.BROJ = 10; }},
        {"NVRA", &RELATE_NVRA, &NVR.PO_BROJU, [] { NVR.BROJ = 9; }, &ACCESS_VRASTAV,
         [] { VRA.BROJ = 9; VRA.RECNO = "r"; }, [] { NVR.BROJ = 10; }},
        {"INROB", &RELATE_INROB, &INR.PO_BROJU, [] { INR.SIFRA = "001"; INR.BROJ = "00009"; }, &ACCESS_IRSTAV,
         [] { IRS.SIFRAMAG = "001"; IRS.BROJ = "00009"; IRS.ARTIKAL = "A1"; }, [] { INR.BROJ = "00010"; }},
        {"POPMAGN", &RELATE_POPMAGN, &MN.PO_DATUMU, [] { MN.SIFRAMAG = "001"; MN.SHRAD = 1; MN.DATUM = 9; },
         &ACCESS_POPMAGS, [] { MS.SIFRAMAG = "001"; MS.SHRAD = 1; MS.DATUM = 9; MS.RECNO = "M"; }, [] { MN.DATUM = 10; }},
        {"NARUDZ", &RELATE_NARUDZ, &NARU.PO_BROJU, [] { NARU.BROJ = 9; }, &ACCESS_SNARUDZ,
         [] { SNAR.BROJ = 9; SNAR.SIFRAMAG = "001"; SNAR.ARTIKAL = "A1"; }, [] { NARU.BROJ = 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parent);
        FileManager& parent = *(*c.relate)->Me;
        ASSERT_EQ(insertInto(findTable(c.parent)->access(), c.fillParent), LevelOk) << lastText();
        ASSERT_EQ(insertInto(*c.child, c.fillChild), LevelOk) << lastText();
        const std::string childLabel = (*c.child)->Record().info().label;
        sink.clear();
        parent.Record().clear();
        c.fillParent();
        EXPECT_NE(fetchedForChange(*c.relate, *c.key).Delete(false), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{36});
        EXPECT_NE(lastText().find(childLabel), std::string::npos) << lastText();
        sink.clear();
        parent.Record().clear();
        c.fillParent();
        fetchedForChange(*c.relate, *c.key);
        c.recode();
        EXPECT_NE((*c.relate)->Update(), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{37});
        sink.clear();
        conn->execute("DELETE FROM " + childLabel);
        parent.Record().clear();
        c.fillParent();
        EXPECT_EQ(fetchedForChange(*c.relate, *c.key).Delete(false), LevelOk);
        EXPECT_TRUE(shown().empty()) << lastText();
    }
    // A warehouse with count vouchers and an article with count lines stay.
    ASSERT_EQ(insertInto(ACCESS_INROB, [] { INR.SIFRA = "099"; INR.BROJ = "1"; }), LevelOk);
    ASSERT_EQ(insertInto(ACCESS_IRSTAV, [] { IRS.SIFRAMAG = "001"; IRS.BROJ = "1"; IRS.ARTIKAL = "A2"; }), LevelOk);
    expectWarehouseAndArticleKept("099", "A2");
}

// Receivers, workers, partners and warehouses named by notes, returns and
// sheets are looked up only: their deletion is not refused.
TEST_F(StockTablesTest, ALookedUpCodeCanGoWhileRowsNameIt) {
    ASSERT_EQ(insertInto(ACCESS_NOTP, [] {
                  NOTP.KNJIGA = 1; NOTP.BROJ = 1; NOTP.IME = "."; NOTP.SHRAD = 1; NOTP.ANALITIKA = "00001";
                  NOTP.SIFRAMAG = "099";
              }),
              LevelOk) << lastText();
    ASSERT_EQ(insertInto(ACCESS_POPMAGN, [] { MN.SIFRAMAG = "099"; MN.SHRAD = 1; MN.DATUM = 5; }), LevelOk);
    ASSERT_EQ(insertInto(ACCESS_ARTKOMIT, [] { ARTK.SIFRAMAG = "001"; ARTK.ARTIKAL = "A1"; ARTK.ANALITIKA = "00001"; }),
              LevelOk);
    sink.clear();
    RADN.SHRAD = 1;
    EXPECT_EQ(fetchedForChange(RELATE_RADNICI, RADN.PO_SHRAD).Delete(false), LevelOk);
    PRIM.IME = ".";
    EXPECT_EQ(fetchedForChange(RELATE_PRIMIO, PRIM.PO_IME).Delete(false), LevelOk);
    EXPECT_TRUE(shown().empty()) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NOTP WHERE SHRAD = 1"), 1);
    // A later save of the note fails its worker check and writes nothing.
    NOTP.KNJIGA = 1;
    NOTP.BROJ = 1;
    ASSERT_EQ(ACCESS_NOTP->Fetch(NOTP.PO_BROJU), LevelOk);
    NOTP.IME = "";
    NOTP.OPIS = "promena";
    EXPECT_NE(ACCESS_NOTP->Update(), LevelOk);
    EXPECT_EQ(shown(), std::vector<int>{18});
    EXPECT_NE(lastText().find("RADNICI"), std::string::npos) << lastText();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NOTP WHERE OPIS = 'promena'"), 0);
}

// The work tables are created, opened and removed under the name their
// global holds at that moment; ASTANJAX's rows take ASTANJAP's and
// ASTANJAR's by position.
TEST_F(StockTablesTest, WorkTablesAreNamedByTheirGlobals) {
    const std::pair<const char*, dh::datalib::FixedTextGlobal*> tables[] = {
        {"ASTANJA", &ASTANJA_DAT},   {"ASTANJAX", &ASTANJAX_DAT}, {"ASTANJAR", &ASTANJAR_DAT},
        {"ASTANJAP", &ASTANJAP_DAT}, {"KASTANJA", &KASTANJA_DAT}, {"XASTANJA", &XASTANJA_DAT},
        {"ASTANJA1", &ASTANJA1_DAT}, {"ADAN", &ASTANJAX_DAT},     {"Rekap", &REKAP_DAT},
        {"Rekap1", &REKAP1_DAT},     {"XSTAART", &XSTAART_DAT},
    };
    for (const auto& [label, global] : tables)
        expectCreatedAndRemovedUnderItsGlobal(label, [g = global](const std::string& n) { *g = n; });

    ASTANJAR_DAT = "zzz_t_r";
    ASTANJAP_DAT = "zzz_t_p";
    ASTANJAX_DAT = "zzz_t_x";
    for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_ASTANJAR), static_cast<AccessRefBase*>(&ACCESS_ASTANJAP),
                             static_cast<AccessRefBase*>(&ACCESS_ASTANJAX)}) {
        ASSERT_EQ((*a)->Open(), LevelOk);
        ASSERT_EQ((*a)->MakeUsable(), LevelOk);
    }
    ASSERT_EQ(insertInto(ACCESS_ASTANJAR, [] { ASTR.SIFRAMAG = "101"; ASTR.ARTIKAL = "A1"; ASTR.STANJER = 4; ASTR.NAZIVPM = "Magacin"; }),
              LevelOk);
    ASSERT_EQ(insertInto(ACCESS_ASTANJAP, [] { ASTP.SIFRAMAG = "002"; ASTP.ARTIKAL = "A1"; ASTP.STANJER = 2; ASTP.NIVEL = 1; }),
              LevelOk);
    ACCESS_ASTANJAX->Sql("INSERT INTO zzz_t_x SELECT * FROM zzz_t_p UNION ALL SELECT * FROM zzz_t_r");
    EXPECT_EQ(ACCESS_ASTANJAX->LastError().code, 0) << ACCESS_ASTANJAX->LastError().driverMessage;
    ASTX.SIFRAMAG = "101";
    ASTX.ARTIKAL = "a1";
    ASSERT_EQ(ACCESS_ASTANJAX->Fetch(ASTX.PO_ARTIKLU), LevelOk);
    EXPECT_EQ(ASTX.NAZIVPM.clipped(), "Magacin");
    EXPECT_EQ(ASTX.STANJER.toDouble(), 4);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM zzz_t_x WHERE NIVEL = 1"), 1);
    for (AccessRefBase* a : {static_cast<AccessRefBase*>(&ACCESS_ASTANJAR), static_cast<AccessRefBase*>(&ACCESS_ASTANJAP),
                             static_cast<AccessRefBase*>(&ACCESS_ASTANJAX)}) {
        (*a)->Close();
        EXPECT_EQ((*a)->RemoveTable(), LevelOk);
    }
}

// The registrations of every table in their order; those of tables the
// library does not hold yet are passed over.
TEST_F(StockTablesTest, EachTableRegistersItsRelationsInOrder) {
    const struct {
        const char* label;
        std::vector<std::string> catalogue;
    } cases[] = {
        {"NALOZIR",
         {"RMPROMET r/r RMP:PO_NALOGU_GR NALR:MAGACIN=RMP:SIFRAMAG,NALR:VRSTAKNJIZ=RMP:VRSTAKNJIZ,NALR:BROJ=RMP:NALOG",
          "MAGACINI"}},
        {"RMPROMET", {"NALOZIR", "ARTIKLI", "MAGACINI", "NAZIVI"}},
        {"KONNAL", {"SINTETIK n/n SIN:PO_SINT KONR:SINTETIKA=SIN:SINTETIKA", "TRMESTA n/n TRM:PO_TM KONR:TM=TRM:TM"}},
        {"IZLAZIR", {"NAZIVI n/n NAZ:PO_KONTU IZLR:KOMIT=NAZ:ANALITIKA"}},
        {"MAGPOV", {}},
        {"PRIMIO", {"NOTP"}},
        {"RADNICI", {"POPMAGN", "POPPRON", "NOTP"}},
        {"ARTKOMIT", {"NAZIVI n/n NAZ:PO_KONTU ARTK:ANALITIKA=NAZ:ANALITIKA"}},
        {"KOTPREM", {"NOTP r/r NOTP:PO_BROJU KOT:KNJIGA=NOTP:KNJIGA", "OTKUPNAL"}},
        {"NOTP",
         {"MAGACINI n/n MAG:PO_SIFRI NOTP:SIFRAMAG=MAG:SIFRA", "NAZIVI", "RADNICI n/n RADN:PO_SHRAD NOTP:SHRAD=RADN:SHRAD",
          "PRIMIO n/n PRIM:PO_IME NOTP:IME=PRIM:IME",
          "OTPSTAV r/r OTPS:PO_BROJU NOTP:KNJIGA=OTPS:KNJIGA,NOTP:BROJ=OTPS:BROJ", "KOTPREM",
          "PNAZIV n/n PNA:PO_KONTU NOTP:PREVOZNIK=PNA:ANALITIKA"}},
        {"OTPSTAV", {"NOTP", "ARTIKLI", "NAZIVI"}},
        {"NVRA", {"VRASTAV r/r VRA:PO_BROJU NVR:BROJ=VRA:BROJ", "NAZIVI", "MAGACINI n/n MAG:PO_SIFRI NVR:SIFRAMAG=MAG:SIFRA"}},
        {"VRASTAV", {"NVRA", "ARTIKLI", "NAZIVI"}},
        {"INROB", {"MAGACINI", "IRSTAV r/r IRS:PO_BROJU INR:SIFRA=IRS:SIFRAMAG,INR:BROJ=IRS:BROJ"}},
        {"IRSTAV", {"ARTIKLI", "INROB"}},
        {"POPMAGN",
         {"POPMAGS r/r MS:PO_DATUMU MN:SIFRAMAG=MS:SIFRAMAG,MN:SHRAD=MS:SHRAD,MN:DATUM=MS:DATUM",
          "MAGACINI n/n MAG:PO_SIFRI MN:SIFRAMAG=MAG:SIFRA", "RADNICI n/n RADN:PO_SHRAD MN:SHRAD=RADN:SHRAD"}},
        {"POPMAGS", {"POPMAGN", "ARTIKLI n/n ART:PO_KONTU MS:SIFRAMAG=ART:SIFRAMAG,MS:ARTIKAL=ART:ARTIKAL"}},
        {"NARUDZ", {"SNARUDZ r/r SNAR:PO_BROJU NARU:BROJ=SNAR:BROJ"}},
        {"SNARUDZ", {"ARTIKLI", "NARUDZ"}},
        {"XOBRPROS", {}},
        {"ADAN", {}},
        {"KARTDAN", {}},
        {"Rekap", {"NAZIVI", "ARTIKLI"}},
        {"Rekap1", {"ARTIKLI"}},
        {"ASTANJA", {"AARTIKLI n/n AAR:PO_ARTIKLU AST:ARTIKAL=AAR:ARTIKAL", "PTARIFE n/n PTA:PO_TARIFI AST:TARIFA=PTA:TARIFA"}},
        {"ASTANJAX", {"AARTIKLI n/n AAR:PO_ARTIKLU ASTX:ARTIKAL=AAR:ARTIKAL"}},
        {"ASTANJAR", {}},
        {"ASTANJAP", {}},
        {"KASTANJA", {}},
        {"XASTANJA", {}},
        {"ASTANJA1", {}},
        {"STAART", {"AARTIKLI n/n AAR:PO_ARTIKLU STAART:ARTIKAL=AAR:ARTIKAL", "XSTAART"}},
        {"XSTAART", {"STAART n/n STAART:PO_ARTIKLI XSTAAR:ARTIKAL=STAART:ARTIKAL"}},
        {"MYSTAART", {}},
    };
    ASSERT_EQ(std::size(cases), 34u);
    std::vector<std::string> labels;
    for (const auto& c : cases) {
        EXPECT_EQ(dh::testing::registeredRelations(c.label), dh::testing::presentRelations(c.catalogue)) << c.label;
        labels.push_back(c.label);
    }
    // Every definition has its plain counterpart on the other table, and the
    // owners' definitions of the journal are in place.
    dh::testing::expectPlainCounterparts(labels);
    for (const auto& [owner, entry] : std::vector<std::pair<const char*, const char*>>{
             {"MAGACINI", "NALOZIR r/r NALR:PO_BROJU MAG:SIFRA=NALR:MAGACIN"},
             {"MAGACINI", "RMPROMET r/r RMP:PO_SIFRI MAG:SIFRA=RMP:SIFRAMAG"},
             {"ARTIKLI", "RMPROMET r/r RMP:PO_SIFRI ART:SIFRAMAG=RMP:SIFRAMAG,ART:ARTIKAL=RMP:ARTIKAL"},
             {"NAZIVI", "RMPROMET n/n RMP:PO_KOMIT NAZ:ANALITIKA=RMP:KOMIT"},
             {"NAZIVI", "IZLAZIR"},
             {"SINTETIK", "KONNAL"},
             {"TRMESTA", "KONNAL"},
             {"MAGACINI", "INROB r/r INR:PO_BROJU MAG:SIFRA=INR:SIFRA"},
             {"MAGACINI", "NOTP"},
             {"MAGACINI", "NVRA"},
             {"MAGACINI", "POPMAGN"},
             {"ARTIKLI", "IRSTAV r/r IRS:PO_SIFRI ART:SIFRAMAG=IRS:SIFRAMAG,ART:ARTIKAL=IRS:ARTIKAL"},
             {"ARTIKLI", "OTPSTAV n/n OTPS:PO_ARTIKLU ART:SIFRAMAG=OTPS:SIFRAMAG,ART:ARTIKAL=OTPS:ARTIKAL"},
             {"ARTIKLI", "VRASTAV n/n VRA:PO_ARTIKLU ART:SIFRAMAG=VRA:SIFRAMAG,ART:ARTIKAL=VRA:ARTIKAL"},
             {"ARTIKLI", "SNARUDZ n/n SNAR:PO_ARTIKLU ART:SIFRAMAG=SNAR:SIFRAMAG,ART:ARTIKAL=SNAR:ARTIKAL"},
             {"ARTIKLI", "Rekap n/n REKO:PO_ARTIKLU ART:SIFRAMAG=REKO:SIFRAMAG,ART:ARTIKAL=REKO:ARTIKAL"},
             {"ARTIKLI", "Rekap1 n/n REK1:PO_ARTIKLU ART:SIFRAMAG=REK1:SIFRAMAG,ART:ARTIKAL=REK1:ARTIKAL"},
             {"ARTIKLI", "POPMAGS"},
             {"NAZIVI", "NOTP n/n NOTP:PO_ANALITICI NAZ:ANALITIKA=NOTP:ANALITIKA"},
             {"NAZIVI", "OTPSTAV n/n OTPS:PO_ANALITICI NAZ:ANALITIKA=OTPS:ANALITIKA"},
             {"NAZIVI", "NVRA n/n NVR:PO_ANALITICI NAZ:ANALITIKA=NVR:ANALITIKA"},
             {"NAZIVI", "VRASTAV n/n VRA:PO_ANALITICI NAZ:ANALITIKA=VRA:ANALITIKA"},
             {"NAZIVI", "Rekap n/n REKO:PO_ANALITICI NAZ:ANALITIKA=REKO:ANALITIKA"},
             {"NAZIVI", "ARTKOMIT"},
             {"PNAZIV", "NOTP"},
             {"PTARIFE", "ASTANJA"}}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(owner);
        EXPECT_NE(std::find(got.begin(), got.end(), entry), got.end()) << owner << ": " << entry;
    }
}
