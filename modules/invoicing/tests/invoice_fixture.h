// What the invoice window tests share: the billbook fixture with a buyer,
// the working year 2024, and helpers that write invoices, lines, the lock
// date and clause lines, run a procedure on one invoice in the buffers as
// the invoice list leaves it, and read stored rows back.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/lock_dates.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/testing/fixture_support.h"
#include "datalib/system/logs.h"

namespace invtest {

inline int32_t day(int d, int m) { return dh::rt::date(m, d, 2024); }

// One invoice header as the tests write it.
struct Invoice {
    std::string broj{};
    int32_t datum = day(10, 3);
    int proknjizeno = 1;
    std::string mag = "001", kind = "F";
    int copy = 0;
    int32_t stornoIzjava = 0;
    std::string stornoRef{};
    int zad = 0;
    int32_t status = 0;
    std::string software{};
    double iznos = 0;
    int finvoicetype = 0;
    std::string porez = "Ima";
    double osn1 = 0, pdv1 = 0, osn2 = 0, pdv2 = 0, ukrabat = 0, zanaplatu = 0;
    std::string izjava{}, paid{};
    double ukupno = 0, ukupanr = 0, ukupan18 = 0, ukupan8 = 0, pdv18 = 0, pdv8 = 0;
};

inline void addInvoice(const Invoice& i) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        FAK.clear();
        FAK.MAGACIN = i.mag;
        FAK.VRSTAKNJIZ = i.kind;
        FAK.BROJ = i.broj;
        FAK.DATUM = i.datum;
        FAK.VALUTA = i.datum + 15;
        FAK.KUPAC = "00007";
        FAK.KONTO = "132";
        FAK.PROKNJIZENO = static_cast<uint8_t>(i.proknjizeno);
        FAK.COPYINDICATOR = static_cast<uint8_t>(i.copy);
        FAK.DATUMSTORNOIZJAVE = i.stornoIzjava;
        FAK.STORNOREFERENCA = i.stornoRef;
        FAK.ZAD = static_cast<uint8_t>(i.zad);
        FAK.STATUSID = i.status;
        FAK.SOFTWAREID = i.software;
        FAK.IZNOS_ZA_NAP = i.iznos;
        FAK.FINVOICETYPE = static_cast<uint8_t>(i.finvoicetype);
        FAK.POREZ = i.porez;
        FAK.OSN1 = i.osn1;
        FAK.PDV1 = i.pdv1;
        FAK.OSN2 = i.osn2;
        FAK.PDV2 = i.pdv2;
        FAK.UKRABAT = i.ukrabat;
        FAK.ZANAPLATU = i.zanaplatu;
        FAK.IZJAVA = i.izjava;
        FAK.PAIDDATE = i.paid;
        FAK.UKUPNO = i.ukupno;
        FAK.UKUPANR = i.ukupanr;
        FAK.UKUPAN18 = i.ukupan18;
        FAK.UKUPAN8 = i.ukupan8;
        FAK.PDV18 = i.pdv18;
        FAK.PDV8 = i.pdv8;
        FAK.BROJ_OTPREM = "02-" + i.broj;
        EXPECT_EQ(ACCESS_FAKTURE->Insert(), 0) << i.broj;
    });
}

// One stored line of invoice 001/F/broj.
struct Line {
    std::string broj{}, rbr{}, artikal{};
    double kolicina = 0, cena = 0, iznos = 0, rabat = 0, stopa = 0, porez = 0;
};

inline void addLine(const Line& l) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FPROMET, ACCESS_ARTIKLI);
        FPR.clear();
        FPR.MAGACIN = "001";
        FPR.VRSTAKNJIZ = "F";
        FPR.BROJ = l.broj;
        FPR.RBR = l.rbr;
        FPR.ARTIKAL = l.artikal;
        FPR.NAZIV = "Artikal " + l.artikal;
        FPR.KOLICINA = l.kolicina;
        FPR.FAK_CENA = l.cena;
        FPR.IZNOS = l.iznos;
        FPR.IZN_RABATA = l.rabat;
        FPR.STOPA = l.stopa;
        FPR.IZNOS_POREZA = l.porez;
        EXPECT_EQ(ACCESS_FPROMET->Insert(), 0) << l.rbr;
    });
}

// The tax rate of tariff "020" of municipality "00": 20 % on account "470"
// from `from` on.
inline void addTaxRate020(int32_t from) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FKPOREZI, ACCESS_OPSTINE, ACCESS_SINTETIK);
        OPS.clear();
        OPS.SIFRA = "00";
        EXPECT_EQ(ACCESS_OPSTINE->TryInsert(), 0);
        SIN.clear();
        SIN.SINTETIKA = "470";
        EXPECT_EQ(ACCESS_SINTETIK->TryInsert(), 0);
        FKP.clear();
        FKP.OPSTINA = "00";
        FKP.TARIFA = "020";
        FKP.DATUM = from;
        FKP.STOPA = 20;
        FKP.SINTVPP = "470";
        EXPECT_EQ(ACCESS_FKPOREZI->Insert(), 0);
    });
}

// The VAT lock date (row 1 of ZPDV).
inline void setLockDate(int32_t date) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_ZPDV);
        ZPD.clear();
        ZPD.RB = 1;
        if (ACCESS_ZPDV->TryFetch(ZPD.PO_RB) == 0) {
            ZPD.DATUM = date;
            EXPECT_EQ(ACCESS_ZPDV->Update(), 0);
            return;
        }
        ZPD.clear();
        ZPD.DATUM = date;
        EXPECT_EQ(ACCESS_ZPDV->Insert(), 0);
    });
}

inline void addClauseLine(int rb, const std::string& red) {
    billtest::inThread([&] {
        // Written by statement: the file manager would number the line itself.
        dh::db::OpenTables open(ACCESS_KLAUZULA);
        dh::db::Execute(*ACCESS_KLAUZULA, "INSERT INTO KLAUZULA (RB, RED) VALUES (?, ?)",
                        {dh::db::SqlValue(int64_t{rb}), dh::db::SqlValue(red)});
    });
}

// Loads invoice mag/F/broj with its warehouse and buyer into the buffers and
// runs `proc`, as the invoice list does.
inline std::function<void()> onInvoice(std::string broj, std::function<void()> proc, std::string mag = "001") {
    return [broj, proc, mag] {
        dh::db::OpenTables open(ACCESS_FAKTURE, ACCESS_MAGACINI, ACCESS_NAZIVI);
        FAK.clear();
        FAK.MAGACIN = mag;
        FAK.VRSTAKNJIZ = "F";
        FAK.BROJ = broj;
        ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
        MAG.SIFRA = mag;
        ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
        NAZ.ANALITIKA = FAK.KUPAC;
        ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU);
        proc();
    };
}

// The stored header of invoice 001/F/broj.
inline void readInvoice(const std::string& broj, const std::function<void()>& check) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FAKTURE);
        FAK.clear();
        FAK.MAGACIN = "001";
        FAK.VRSTAKNJIZ = "F";
        FAK.BROJ = broj;
        ASSERT_EQ(ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU), 0);
        check();
    });
}

// A stored line as the tests read it.
struct StoredLine {
    std::string rbr, artikal, naziv, tarifa, sintPor, znak, artikalp;
    double kolicina = 0, cena = 0, iznos = 0, iznRabata = 0, rabat = 0, stopa = 0, porez = 0, robCena = 0, kolicinap = 0;
    int idpdv = 0;
};

// The stored lines of invoice 001/F/broj, in line-id order.
inline std::vector<StoredLine> readLines(const std::string& broj) {
    std::vector<StoredLine> out;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FPROMET);
        FPR.clear();
        FPR.MAGACIN = "001";
        FPR.VRSTAKNJIZ = "F";
        FPR.BROJ = broj;
        ACCESS_FPROMET->Set(FPR.PO_MVB);
        while (ACCESS_FPROMET->TryNext() == 0 && FPR.BROJ.clipped() == broj)
            out.push_back({FPR.RBR.clipped(), FPR.ARTIKAL.clipped(), FPR.NAZIV.clipped(), FPR.TARIFA.clipped(),
                           FPR.SINT_POR.clipped(), FPR.ZNAK_TARIFE.clipped(), FPR.ARTIKALP.clipped(), FPR.KOLICINA,
                           FPR.FAK_CENA, FPR.IZNOS, FPR.IZN_RABATA, FPR.RABAT, FPR.STOPA, FPR.IZNOS_POREZA,
                           FPR.ROB_CENA, FPR.KOLICINAP, FPR.IDPDV});
    });
    return out;
}

// How many "lines changed" rows the change log holds for a document key.
inline int lineLogRows(const std::string& nalog) {
    int n = 0;
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_YLOG);
        ASSERT_EQ(open.MakeUsable(), 0);
        n = static_cast<int>(dh::db::SelectNumber(*ACCESS_YLOG, "SELECT COUNT(*) FROM YLOG WHERE NALOG = ? AND VRSTA = 8",
                                                  {dh::db::SqlValue(nalog)}));
    });
    return n;
}

}  // namespace invtest

// The billbook fixture with buyer 00007 and the working year 2024 (period
// 1 January to 31 December); no lock date row.
class InvoiceWindowsTest : public BillbookTest {
protected:
    void SetUp() override {
        BillbookTest::SetUp();
        RAD_GOD = 2024;
        ODDATUMA = invtest::day(1, 1);
        DODATUMA = invtest::day(31, 12);
        GLO_LIMIT = 0;
        ZDATUM = 0;
        billtest::inThread([] {
            dh::db::OpenTables open(ACCESS_NAZIVI);
            NAZ.clear();
            NAZ.ANALITIKA = "00007";
            NAZ.NAZIV1 = "Kupac doo";
            EXPECT_EQ(ACCESS_NAZIVI->Insert(), 0);
        });
        dh::testing::ensureTables({"FAKTURE", "FPROMET", "YLOG", "KLAUZULA", "ZPDV"});
    }
};
