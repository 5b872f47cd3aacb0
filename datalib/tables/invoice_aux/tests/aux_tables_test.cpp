// The invoice auxiliary tables beside the warehouse pro-formas, on both
// engines: columns in record order, the unique keys (all without regard to
// case), the field checks of the contract templates and the partner
// supplement, the rules that keep an invoice with references, a shop
// pro-forma with lines and a partner with a supplement, the links without
// rules, the change reports, and every table's relation catalogue with its
// other sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/runtime/thread_managers.h"
#include "datalib/system/partners.h"
#include "datalib/system/system_relations.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_aux_tables.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/shop/shop_register.h"
#include "platform/db/registry.h"
#include "platform/testing/tables_test.h"

using namespace dh::db;

namespace {

// Warehouse 001 with article A1, shop 101, partners 00001 and 00002, bank
// accounts 160-1 and 160-2, cost centre 000001, note 7.
class AuxTablesTest : public dh::testing::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        for (AccessRefBase* a : opened) ASSERT_EQ((*a)->Open(), LevelOk);
        ASSERT_EQ(insertInto(ACCESS_MAGACINI, [] { MAG.SIFRA = "001"; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_ARTIKLI, [] { ART.SIFRAMAG = "001"; ART.ARTIKAL = "A1"; ART.BARCODE = "1"; }),
                  LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_PRODAV, [] { PRO.SIFRA = "101"; }), LevelOk) << lastText();
        for (const char* p : {"00001", "00002"})
            ASSERT_EQ(insertInto(ACCESS_NAZIVI, [&] { NAZ.ANALITIKA = p; }), LevelOk) << lastText();
        for (const char* r : {"160-1", "160-2"})
            ASSERT_EQ(insertInto(ACCESS_RACUNI, [&] { RAC.RACUN = r; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_TRMESTA, [] { TRM.TM = "000001"; }), LevelOk) << lastText();
        ASSERT_EQ(insertInto(ACCESS_NAPOMF, [] { NAP.SHNAPOMENE = 7; NAP.OPIS = "Ugovor"; }), LevelOk) << lastText();
        sink.clear();
    }
    void TearDown() override {
        for (AccessRefBase* a : opened) (*a)->Close();
        TablesTest::TearDown();
    }

    std::string columnsOf(const char* label) {
        FileManager& fm = *findTable(label)->access();
        if (fm.MakeUsable() != LevelOk) return "(not usable)";
        std::string out;
        for (const ColumnInfo& c : conn->columns(findTable(label)->info().currentName()))
            out += (out.empty() ? "" : ",") + c.name;
        std::transform(out.begin(), out.end(), out.begin(), ::toupper);
        return out;
    }

    std::vector<AccessRefBase*> opened = {
        &ACCESS_MAGACINI, &ACCESS_ARTIKLI,  &ACCESS_PRODAV,   &ACCESS_NAZIVI,    &ACCESS_RACUNI,
        &ACCESS_TRMESTA,  &ACCESS_FAKTURE,  &ACCESS_PREDRACM, &ACCESS_PREDSTAVM, &ACCESS_ERACUN_SET,
        &ACCESS_EDOC,     &ACCESS_YZDATLOG, &ACCESS_KLAUZULA, &ACCESS_clan22,    &ACCESS_SWIFT,
        &ACCESS_FIZJAVA,  &ACCESS_SABLONIF, &ACCESS_NAPOMF,   &ACCESS_FAKREF,    &ACCESS_MRAD,
        &ACCESS_IZBRACUN, &ACCESS_Nazivi2,  &ACCESS_PRPROMET, &ACCESS_IRPOREZI,  &ACCESS_KONFAK};
};

const char* const kHeaderColumns =
    "NAPOMENA,LASTUSER,OTP_ILI_RAC,MAGACIN,VRSTAKNJIZ,BROJ,DATUM,KONTO,KUPAC,BROJ_OTPREM,DATUM_OTPREM,RABAT,"
    "ZAOKRUZENJE,MODEL,NACIN_OTPREM,VRSTA_KAMATA,KASA_SKONTO,ROK_SKONTA,BROJ_NAR,DATUM_NAR,POREZ,IZJAVA,VALUTA,"
    "ROK_PLACANJA,IZNOS_ZA_NAP,ROBNORAZ,RUC,IZN_POREZA,IZN_USLUGE,IZN_RABATA,PROKNJIZENO,PORUKA,RACUN,VAL,KURS,"
    "UKUPNO,UKRABAT,PDV1,PDV2,ZANAPLATU,UKUPANR,AVANS,UKUPAN8,PDV8,UKUPAN18,PDV18,OSN1,OSN2,ZAD,ARTIKAL,"
    "SIFRAMAGP,REZERVACIJA,SHPRO_REZ";
const char* const kLineColumns =
    "LASTUSER,RBR,MAGACIN,VRSTAKNJIZ,BROJ,ARTIKAL,NAZIV,SINT_POR,TARIFA,ZNAK_TARIFE,STOPA,IZNOS_POREZA,KOLICINA,"
    "JMR,ROB_CENA,RABAT,IZN_RABATA,FAK_CENA,IZNOS,SAPOREZOM,KOMENTAR,KOLICINAP,PARITET,ARTIKALP,SIFRAMAGP";

void invoiceKey(const char* broj) {
    FAK.clear();
    FAK.MAGACIN = "001";
    FAK.VRSTAKNJIZ = "F";
    FAK.BROJ = broj;
}
void reference(const char* broj, const char* ref) {
    FR.MAGACIN = "001";
    FR.VRSTAKNJIZ = "F";
    FR.BROJ = broj;
    FR.BROJREFERENCE = ref;
}

}  // namespace

// Statements elsewhere insert and read by position: the columns stand in
// record order; the attachment of EDOC follows its fields.
TEST_F(AuxTablesTest, ColumnsStandInRecordOrder) {
    JSONRES_DAT = "zzz_jsonres";
    const std::pair<const char*, const char*> cases[] = {
        {"PREDRACM", kHeaderColumns},
        {"PREDSTAVM", kLineColumns},
        {"ERACUN_SET", "ID,USERNAME,PASSWORD,EMAIL,TELEFON,OSOBA,DATUMREGISTRACIJE,APIKLJUC,APIAKTIVAN"},
        {"JSONRES", "ELETRONICID,DOCUMENTNR,STATUSID,SENT,DELIVERED,DOCUMENTPROCESSSTATUSID"},
        {"EDOC",
         "INVOICETYPE,COPYINDICATOR,ISSUEDATE,ISSUETIME,DELIVERYDATE,DELIVERYTIME,PAIDDATE,STATUSID,ELETRONICID,"
         "SOFTWAREID,DATUM,DOKUMENT,IZNOS,PDV1,PDV2,IMPORTOVAN,TIP,PRILOG"},
        {"YZDATLOG", "USERNAME,COMPUTERNAME,IP,VREME,ZDATUM,RECNO,DATPROM,DATZAD,BRDANA"},
        {"KLAUZULA", "RB,RED"},
        {"clan22", "RB,RED"},
        {"SWIFT", "RB,RED"},
        {"FIZJAVA", "SIFRA,PRVIRED,DRUGIRED"},
        {"SABLONIF", "ANALITIKA,SIFRAMAG,ARTIKAL,KOLICINA,CENA,SHNAPOMENE,IZBACI,CENAEUR,MESEC,INTERVAL"},
        {"NAPOMF", "SHNAPOMENE,NAPOMENA,OPIS"},
        {"FAKREF", "MAGACIN,VRSTAKNJIZ,BROJ,BROJREFERENCE,DATUMREFERENCE,OSN1,OSN2,PDV1,PDV2,IZNOS,DATUMUPLATE"},
        {"MRAD", "SIFRA,IME,ADRESA,JMBG,LK,TELEFON,EMAIL"},
        {"IZBRACUN", "RACUN,SINTETIKA,PODRAZUMEVAN"},
        {"Nazivi2", "ANALITIKA,TEKUCI,PORESKO"},
        {"PRPROMET",
         "LASTUSER,TIP,SINTPOR,OPSTINA,TARIFA,SINTETIKA,ANALITIKA,VRSTAVEZE,VEZA,DATUM,IZNOS,CEO_IZNOS,RECNO"},
        {"IRPOREZI", "LASTUSER,SINTPOR,DP,OPSTINA,TARIFA,MAGACIN,VRSTAKNJIZ,BROJ,DATUM,IZNOS,OSNOVICA,RECNO"},
        {"KONFAK",
         "LASTUSER,MAGACIN,VRSTAKNJIZ,BROJ,SINTETIKA,ANALITIKA,KONTROL,OPIS,DUGUJE,POTRAZUJE,TM,DUGEUR,POTEUR"},
    };
    for (const auto& [label, columns] : cases) EXPECT_EQ(columnsOf(label), columns) << label;
    // Two labels in mixed case are stored under upper-case names; the work
    // table goes by its global.
    EXPECT_EQ(findTable("clan22")->info().currentName(), "CLAN22");
    EXPECT_EQ(findTable("Nazivi2")->info().currentName(), "NAZIVI2");
    EXPECT_EQ(findTable("JSONRES")->info().currentName(), "zzz_jsonres");
    findTable("JSONRES")->access()->Close();
    expectCreatedAndRemovedUnderItsGlobal("JSONRES", [](const std::string& n) { JSONRES_DAT = n; });
}

// Every unique key, met twice with the case of its text changed where it has
// text: the second row is refused and named by the key's name.
TEST_F(AuxTablesTest, UniqueKeysRefuseASecondRow) {
    expectSecondRowRefused({
        {&ACCESS_PREDRACM, [] { PREDM.MAGACIN = "101"; PREDM.VRSTAKNJIZ = "F"; PREDM.BROJ = "00001"; },
         [] { PREDM.MAGACIN = "101"; PREDM.VRSTAKNJIZ = "f"; PREDM.BROJ = "00001"; }, "PREDM:PO_BROJU"},
        {&ACCESS_PREDSTAVM,
         [] { PSTVM.MAGACIN = "101"; PSTVM.VRSTAKNJIZ = "F"; PSTVM.BROJ = "00001"; PSTVM.RBR = "r1"; },
         [] { PSTVM.MAGACIN = "101"; PSTVM.VRSTAKNJIZ = "F"; PSTVM.BROJ = "00001"; PSTVM.RBR = "R1"; },
         "PSTVM:PO_MVB"},
        {&ACCESS_ERACUN_SET, [] { ER.ID = "X"; }, [] { ER.ID = "x"; ER.USERNAME = "drugi"; }, "ER:PO_ID"},
        {&ACCESS_EDOC, [] { EDOC.ELETRONICID = 5; EDOC.DOKUMENT = "D-1"; },
         [] { EDOC.ELETRONICID = 5; EDOC.DOKUMENT = "D-2"; }, "EDOC:PO_ID"},
        {&ACCESS_EDOC, [] { EDOC.ELETRONICID = 6; EDOC.DOKUMENT = "Faktura-6"; },
         [] { EDOC.ELETRONICID = 7; EDOC.DOKUMENT = "FAKTURA-6"; }, "EDOC:PO_DOKUMENTU"},
        {&ACCESS_YZDATLOG, [] { YZD.VREME = "18.12.2026 10:00"; YZD.RECNO = "a"; },
         [] { YZD.VREME = "18.12.2026 10:00"; YZD.RECNO = "A"; }, "YZD:PO_VREME"},
        {&ACCESS_clan22, [] { CLA.RB = 1; }, [] { CLA.RB = 1; CLA.RED = "x"; }, "CLA:PO_RB"},
        {&ACCESS_SWIFT, [] { SWI.RB = 1; }, [] { SWI.RB = 1; SWI.RED = "x"; }, "SWI:PO_RB"},
        {&ACCESS_FIZJAVA, [] { FIZ.SIFRA = 1; }, [] { FIZ.SIFRA = 1; FIZ.PRVIRED = "x"; }, "FIZ:PO_SIFRI"},
        {&ACCESS_SABLONIF, [] { SAB.ANALITIKA = "00001"; }, [] { SAB.ANALITIKA = "00001"; SAB.KOLICINA = 2; },
         "SAB:PO_ANALITICI"},
        {&ACCESS_NAPOMF, [] { NAP.SHNAPOMENE = 1; }, [] { NAP.SHNAPOMENE = 1; NAP.OPIS = "x"; }, "NAP:PO_SIFRI"},
        {&ACCESS_FAKREF, [] { reference("00001", "12-001-2024"); }, [] { reference("00001", "12-001-2024"); },
         "FR:PO_BROJU"},
        {&ACCESS_MRAD, [] { MRA.SIFRA = 1; }, [] { MRA.SIFRA = 1; MRA.IME = "x"; }, "MRA:PO_SIFRI"},
        {&ACCESS_IZBRACUN, [] { IZBR.RACUN = "160-1"; IZBR.SINTETIKA = "241"; },
         [] { IZBR.RACUN = "160-1"; IZBR.SINTETIKA = "243"; }, "IZBR:PO_RACUNU"},
        {&ACCESS_Nazivi2, [] { NA2.ANALITIKA = "00001"; }, [] { NA2.ANALITIKA = "00001"; NA2.TEKUCI = "x"; },
         "NA2:Po_Kontu"},
        {&ACCESS_PRPROMET,
         [] { PRP.SINTETIKA = "204"; PRP.ANALITIKA = "00001"; PRP.VRSTAVEZE = "F"; PRP.VEZA = "000001001"; PRP.RECNO = "s1"; },
         [] { PRP.SINTETIKA = "204"; PRP.ANALITIKA = "00001"; PRP.VRSTAVEZE = "f"; PRP.VEZA = "000001001"; PRP.RECNO = "S1"; },
         "PRP:PO_SIFRI"},
        {&ACCESS_IRPOREZI, [] { IRP.MAGACIN = "001"; IRP.VRSTAKNJIZ = "R"; IRP.BROJ = "00001"; IRP.RECNO = "s1"; },
         [] { IRP.MAGACIN = "001"; IRP.VRSTAKNJIZ = "r"; IRP.BROJ = "00001"; IRP.RECNO = "s1"; }, "IRP:PO_NALOGU_GR"},
        {&ACCESS_KONFAK,
         [] { KONF.MAGACIN = "001"; KONF.VRSTAKNJIZ = "F"; KONF.BROJ = "00001"; KONF.SINTETIKA = "204"; KONF.TM = "000001"; },
         [] { KONF.MAGACIN = "001"; KONF.VRSTAKNJIZ = "f"; KONF.BROJ = "00001"; KONF.SINTETIKA = "204"; KONF.TM = "000001"; },
         "KONF:PO_NALOGU_GR"},
    });
    // What the keys let through: another moment's row, the same reference
    // under another invoice, a second group of one invoice, a line of another
    // cost centre, two chosen accounts on one ledger account.
    sink.clear();
    const std::pair<AccessRefBase*, std::function<void()>> accepted[] = {
        {&ACCESS_YZDATLOG, [] { YZD.VREME = "18.12.2026 10:00"; YZD.RECNO = "b"; }},
        {&ACCESS_FAKREF, [] { reference("00002", "12-001-2024"); }},
        {&ACCESS_PRPROMET,
         [] { PRP.SINTETIKA = "204"; PRP.ANALITIKA = "00001"; PRP.VRSTAVEZE = "F"; PRP.VEZA = "000001001"; PRP.RECNO = "s2"; }},
        {&ACCESS_KONFAK,
         [] { KONF.MAGACIN = "001"; KONF.VRSTAKNJIZ = "F"; KONF.BROJ = "00001"; KONF.SINTETIKA = "204"; KONF.TM = ""; }},
        {&ACCESS_IZBRACUN, [] { IZBR.RACUN = "160-2"; IZBR.SINTETIKA = "241"; }},
    };
    for (const auto& [access, fill] : accepted) EXPECT_EQ(insertInto(*access, fill), LevelOk) << lastText();
}

// A new clause line is numbered by the file manager: one above the highest
// line, whatever number the buffer held, so two lines never share one.
TEST_F(AuxTablesTest, ANewClauseLineIsNumberedAboveTheHighest) {
    for (int typed : {1, 1, 7})
        EXPECT_EQ(insertInto(ACCESS_KLAUZULA, [typed] { KLA1.RB = static_cast<int16_t>(typed); }), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KLAUZULA"), 3);
    EXPECT_EQ(scalar("SELECT MAX(RB) FROM KLAUZULA"), 3);
}

// The template's partner and note and the supplement's partner must exist
// when given; a blank code and note 0 pass. A shop pro-forma checks nothing.
TEST_F(AuxTablesTest, TemplatesAndSupplementsCheckTheirCodes) {
    const struct {
        FileManager* fm;
        Table* record;
        int field;
        const char* value;
        const char* missing;
    } cases[] = {
        {ACCESS_SABLONIF.get(), &SAB, 1, "", ""},         {ACCESS_SABLONIF.get(), &SAB, 1, "00001", ""},
        {ACCESS_SABLONIF.get(), &SAB, 1, "00009", "NAZIVI"}, {ACCESS_SABLONIF.get(), &SAB, 6, "0", ""},
        {ACCESS_SABLONIF.get(), &SAB, 6, "7", ""},        {ACCESS_SABLONIF.get(), &SAB, 6, "8", "NAPOMF"},
        {ACCESS_SABLONIF.get(), &SAB, 3, "NEMA", ""},     {ACCESS_Nazivi2.get(), &NA2, 1, "", ""},
        {ACCESS_Nazivi2.get(), &NA2, 1, "00002", ""},     {ACCESS_Nazivi2.get(), &NA2, 1, "00009", "NAZIVI"},
        {ACCESS_PREDRACM.get(), &PREDM, 9, "00009", ""},  {ACCESS_PREDRACM.get(), &PREDM, 33, "999", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record->label() + " " + std::to_string(c.field) + " " + c.value);
        c.record->clear();
        c.record->field(c.field)->setText(c.value);
        expectLookup(*c.fm, c.field, c.missing);
    }
    // A row with a missing partner is not written.
    EXPECT_NE(insertInto(ACCESS_Nazivi2, [] { NA2.ANALITIKA = "00009"; }), LevelOk);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM NAZIVI2"), 0);
}

// An invoice with references, a shop pro-forma with lines and a partner with
// a supplement can be neither deleted nor renumbered; once the rows that
// name them are gone they can.
TEST_F(AuxTablesTest, OwnersWithLinkedRowsAreKept) {
    const struct {
        const char* child;
        RelateRefBase* relate;
        std::function<void()> addOwner;  // leaves the owner's key in its buffer
        std::function<void()> addChild;
        std::function<Key&()> key;
        std::function<void()> renumber;
    } cases[] = {
        {"FAKREF", &RELATE_FAKTURE,
         [this] { ASSERT_EQ(insertInto(ACCESS_FAKTURE, [] { invoiceKey("00005"); }), LevelOk) << lastText(); },
         [] { ASSERT_EQ(insertInto(ACCESS_FAKREF, [] { reference("00005", "3-001-2026"); }), LevelOk); },
         [] () -> Key& { invoiceKey("00005"); return FAK.PO_BROJU; }, [] { FAK.BROJ = "00006"; }},
        {"PREDSTAVM", &RELATE_PREDRACM,
         [] {
             ASSERT_EQ(insertInto(ACCESS_PREDRACM, [] { PREDM.MAGACIN = "101"; PREDM.VRSTAKNJIZ = "F"; PREDM.BROJ = "00001"; }),
                       LevelOk);
         },
         [] {
             ASSERT_EQ(insertInto(ACCESS_PREDSTAVM, [] {
                           PSTVM.MAGACIN = "101"; PSTVM.VRSTAKNJIZ = "F"; PSTVM.BROJ = "00001"; PSTVM.RBR = "1";
                       }),
                       LevelOk);
         },
         [] () -> Key& { PREDM.clear(); PREDM.MAGACIN = "101"; PREDM.VRSTAKNJIZ = "F"; PREDM.BROJ = "00001"; return PREDM.PO_BROJU; },
         [] { PREDM.MAGACIN = "102"; }},
        {"Nazivi2", &RELATE_NAZIVI, [] {},
         [] { ASSERT_EQ(insertInto(ACCESS_Nazivi2, [] { NA2.ANALITIKA = "00002"; NA2.PORESKO = "R-1"; }), LevelOk); },
         [] () -> Key& { NAZ.clear(); NAZ.ANALITIKA = "00002"; return NAZ.PO_KONTU; }, [] { NAZ.ANALITIKA = "00003"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        c.addOwner();
        c.addChild();
        sink.clear();
        EXPECT_NE(fetchedForChange(*c.relate, c.key()).Delete(false), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{36});
        EXPECT_NE(lastText().find(c.child), std::string::npos) << lastText();
        sink.clear();
        fetchedForChange(*c.relate, c.key());
        c.renumber();
        EXPECT_NE((*c.relate)->Update(), LevelOk);
        EXPECT_EQ(shown(), std::vector<int>{37});
        sink.clear();
        conn->execute(std::string("DELETE FROM ") + findTable(c.child)->info().currentName());
        EXPECT_EQ(fetchedForChange(*c.relate, c.key()).Delete(false), LevelOk);
        EXPECT_TRUE(shown().empty()) << lastText();
    }
}

// Links without rules: the partner of a template, the note it names, the
// article, the bank account of a chosen account, the cost centre of an
// account line and the shop of a shop pro-forma go while rows name them,
// and those rows stay as they were.
TEST_F(AuxTablesTest, LinksWithoutRulesLeaveTheNamingRowsAlone) {
    ASSERT_EQ(insertInto(ACCESS_SABLONIF, [] {
                  SAB.ANALITIKA = "00001"; SAB.SIFRAMAG = "001"; SAB.ARTIKAL = "A1"; SAB.SHNAPOMENE = 7;
              }),
              LevelOk) << lastText();
    ASSERT_EQ(insertInto(ACCESS_IZBRACUN, [] { IZBR.RACUN = "160-1"; IZBR.SINTETIKA = "241"; }), LevelOk);
    ASSERT_EQ(insertInto(ACCESS_KONFAK, [] { KONF.MAGACIN = "001"; KONF.TM = "000001"; }), LevelOk);
    ASSERT_EQ(insertInto(ACCESS_PREDRACM, [] {
                  PREDM.MAGACIN = "101"; PREDM.VRSTAKNJIZ = "F"; PREDM.BROJ = "00001"; PREDM.KUPAC = "00001";
                  PREDM.RACUN = "160-1";
              }),
              LevelOk);
    sink.clear();
    const std::pair<RelateRefBase*, std::function<Key&()>> owners[] = {
        {&RELATE_NAZIVI, [] () -> Key& { NAZ.clear(); NAZ.ANALITIKA = "00001"; return NAZ.PO_KONTU; }},
        {&RELATE_NAPOMF, [] () -> Key& { NAP.clear(); NAP.SHNAPOMENE = 7; return NAP.PO_SIFRI; }},
        {&RELATE_ARTIKLI, [] () -> Key& { ART.clear(); ART.SIFRAMAG = "001"; ART.ARTIKAL = "A1"; return ART.PO_KONTU; }},
        {&RELATE_RACUNI, [] () -> Key& { RAC.clear(); RAC.RACUN = "160-1"; return RAC.PO_RACUNU; }},
        {&RELATE_TRMESTA, [] () -> Key& { TRM.clear(); TRM.TM = "000001"; return TRM.PO_TM; }},
        {&RELATE_PRODAV, [] () -> Key& { PRO.clear(); PRO.SIFRA = "101"; return PRO.PO_SIFRI; }},
    };
    for (const auto& [relate, key] : owners) {
        EXPECT_EQ(fetchedForChange(*relate, key()).Delete(false), LevelOk) << (*relate)->Me->Record().label();
        EXPECT_TRUE(shown().empty()) << lastText();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SABLONIF WHERE ANALITIKA = '00001' AND SHNAPOMENE = 7"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IZBRACUN WHERE RACUN = '160-1'"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KONFAK WHERE TM = '000001'"), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PREDRACM WHERE MAGACIN = '101' AND KUPAC = '00001'"), 1);
}

// A change read back and written is reported field by field, the whole
// 2,048-character note of a shop pro-forma too; the attachment of an
// electronic document is no field and is not reported.
TEST_F(AuxTablesTest, ChangesAreReportedByFieldWithoutTheAttachment) {
    dh::datalib::DbAuditManager audit;
    audit.Init(nullptr);
    for (const char* label : {"EDOC", "PREDRACM"}) audit.AddLog(label);
    dh::datalib::DbChangeManager changes;
    changes.Init(&audit);
    struct Observing {
        ChangeObserver* before = threadChangeObserver();
        explicit Observing(ChangeObserver* o) { setThreadChangeObserver(o); }
        ~Observing() { setThreadChangeObserver(before); }
    } observing(&changes);
    ASSERT_EQ(insertInto(ACCESS_EDOC, [] { EDOC.ELETRONICID = 1; EDOC.DOKUMENT = "D-1"; }), LevelOk);
    ASSERT_EQ(insertInto(ACCESS_PREDRACM, [] { PREDM.MAGACIN = "101"; PREDM.VRSTAKNJIZ = "F"; PREDM.BROJ = "00001"; }),
              LevelOk);
    const int inserts = audit.Reports();

    EDOC.clear();
    EDOC.ELETRONICID = 1;
    ASSERT_EQ(ACCESS_EDOC->Fetch(EDOC.PO_ID), LevelOk);
    EDOC.PRILOG.setText("%PDF-1.4");
    EXPECT_TRUE(changes.Changes(EDOC).empty());
    EDOC.IZNOS = 120;
    const auto edoc = changes.Changes(EDOC);
    ASSERT_EQ(edoc.size(), 1u);
    EXPECT_EQ(edoc[0].field, "EDOC:IZNOS");
    ASSERT_EQ(ACCESS_EDOC->Update(), LevelOk);

    PREDM.clear();
    PREDM.MAGACIN = "101";
    PREDM.VRSTAKNJIZ = "F";
    PREDM.BROJ = "00001";
    ASSERT_EQ(ACCESS_PREDRACM->Fetch(PREDM.PO_BROJU), LevelOk);
    const std::string note(2047, 'n');
    PREDM.NAPOMENA = note;
    const auto header = changes.Changes(PREDM);
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0].field, "PREDM:NAPOMENA");
    EXPECT_EQ(header[0].after.size(), note.size());
    ASSERT_EQ(ACCESS_PREDRACM->Update(), LevelOk);
    EXPECT_EQ(audit.Reports() - inserts, 2);
}

// The registrations of every table in their order, the definitions the
// other tables hold towards these, and nothing of them left waiting.
TEST_F(AuxTablesTest, EachTableRegistersItsRelationsInOrder) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"PREDRACM",
         {"PREDSTAVM r/r PSTVM:PO_MVB PREDM:MAGACIN=PSTVM:MAGACIN,PREDM:VRSTAKNJIZ=PSTVM:VRSTAKNJIZ,PREDM:BROJ=PSTVM:BROJ",
          "RACUNI n/n RAC:PO_RACUNU PREDM:RACUN=RAC:RACUN", "PRODAV n/n PRO:PO_SIFRI PREDM:MAGACIN=PRO:SIFRA",
          "NAZIVI n/n NAZ:PO_KONTU PREDM:KUPAC=NAZ:ANALITIKA"}},
        {"PREDSTAVM", {"PREDRACM"}},
        {"SABLONIF",
         {"ARTIKLI n/n ART:PO_KONTU SAB:SIFRAMAG=ART:SIFRAMAG,SAB:ARTIKAL=ART:ARTIKAL",
          "NAPOMF n/n NAP:PO_SIFRI SAB:SHNAPOMENE=NAP:SHNAPOMENE", "NAZIVI"}},
        {"NAPOMF", {"SABLONIF"}},
        {"KONFAK", {"TRMESTA n/n TRM:PO_TM KONF:TM=TRM:TM"}},
        {"IZBRACUN", {"RACUNI"}},
        {"Nazivi2", {"NAZIVI"}},
        {"FAKREF", {"FAKTURE"}},
        {"RACUNI",
         {"IZBRACUN n/n IZBR:PO_RACUNU RAC:RACUN=IZBR:RACUN", "FAKTURE", "PREDRAC", "VIRMANI", "PREDRACM"}},
    };
    std::vector<std::string> labels;
    for (const auto& [label, catalogue] : cases) {
        EXPECT_EQ(dh::testing::registeredRelations(label), dh::testing::presentRelations(catalogue)) << label;
        labels.push_back(label);
    }
    for (const char* label : {"ERACUN_SET", "JSONRES", "EDOC", "YZDATLOG", "MRAD", "KLAUZULA", "clan22", "SWIFT",
                              "FIZJAVA", "PRPROMET", "IRPOREZI"}) {
        EXPECT_TRUE(dh::testing::registeredRelations(label).empty()) << label;
        labels.push_back(label);
    }
    dh::testing::expectPlainCounterparts(labels);
    for (const auto& [owner, entry] : std::vector<std::pair<const char*, const char*>>{
             {"NAZIVI", "SABLONIF n/n SAB:PO_ANALITICI NAZ:ANALITIKA=SAB:ANALITIKA"},
             {"NAZIVI", "Nazivi2 r/r NA2:PO_KONTU NAZ:ANALITIKA=NA2:ANALITIKA"},
             {"NAZIVI", "PREDRACM"},
             {"ARTIKLI", "SABLONIF"},
             {"TRMESTA", "KONFAK"},
             {"PRODAV", "PREDRACM"},
             {"FAKTURE", "FAKREF r/r FR:PO_BROJU FAK:MAGACIN=FR:MAGACIN,FAK:VRSTAKNJIZ=FR:VRSTAKNJIZ,FAK:BROJ=FR:BROJ"}}) {
        const std::vector<std::string> got = dh::testing::registeredRelations(owner);
        EXPECT_NE(std::find(got.begin(), got.end(), entry), got.end()) << owner << ": " << entry;
    }
    for (const std::string& p : dh::datalib::PendingSystemRelations())
        for (const char* mine : {"SABLONIF", "Nazivi2", "PREDRACM"})
            EXPECT_EQ(p.find(std::string(" ") + mine + " "), std::string::npos) << p;
}
