// What the shop invoice tests share: the invoice-form company with shop
// invoices of shop 05 (warehouse "105"), the charge warehouses 012 and 013,
// the rows a posting of an invoice leaves in the books (planted directly),
// and helpers that run a shop window on an invoice as the shop-invoice list
// leaves it and count what is stored.
#pragma once
#include <functional>
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/invoicing/shop/shop_form.h"
#include "modules/invoicing/tests/invoice_form_fixture.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/testing/fixture_support.h"

class ShopInvoiceTest : public InvoiceFormTest {
protected:
    void SetUp() override {
        InvoiceFormTest::SetUp();
        billtest::addWarehouse("012", "Zadruga 12");
        billtest::addWarehouse("013", "Zadruga 13");
        billtest::addWarehouse("105", "Prodavnica 5");
        billtest::addWarehouse("050", "Magacin 50");
        dh::testing::ensureTables(
            {"SKPROMET", "DSKPROM", "RMPROMET", "PRPROMET", "PDVEVID", "GKPROMET", "YLOG", "FPROMET", "PRAVA", "ARTIKLI"});
    }
    void TearDown() override {
        dh::partnerbook::ReplaceExported("KNJIZIMALFAKTURU", {});
        InvoiceFormTest::TearDown();
    }

    // A shop invoice mag/kind/broj dated `datum` in state `state`, customer
    // 00001 on account 204.
    void addShopInvoice(const std::string& mag, const std::string& kind, const std::string& broj, int32_t datum,
                        int state, const std::function<void()>& more = {}) {
        addInvoice(mag, broj, datum, state, [&] {
            FAK.VRSTAKNJIZ = kind;
            FAK.VAL = "EUR";
            if (more) more();
        });
    }

    // A line of a shop invoice, added directly.
    void addShopLine(const std::string& mag, const std::string& kind, const std::string& broj, const std::string& rbr,
                     const std::function<void()>& fill) {
        billtest::inThread([&] {
            dh::db::OpenTables open(ACCESS_FPROMET);
            FPR.clear();
            FPR.MAGACIN = mag;
            FPR.VRSTAKNJIZ = kind;
            FPR.BROJ = broj;
            FPR.RBR = rbr;
            fill();
            EXPECT_TRUE(dh::billbook::invoice::AddDirectly(*ACCESS_FPROMET, FPR, "FPROMET"));
        });
    }

    // The rows a posting of invoice mag/kind/broj writes in the six books
    // its change takes away: partner rows of symbol 120 and 120 + the till,
    // currency rows under both document numbers, a stock row, a sales-tax
    // row, the VAT book row and a ledger line: eight rows.
    int plantPostings(const std::string& mag, const std::string& kind, const std::string& broj, int tag = 0) {
        const std::string shop = mag.substr(1, 2), r = "r" + std::to_string(tag) + kind + broj;
        const int till = std::isdigit(static_cast<unsigned char>(kind[0])) ? kind[0] - '0' : 0;
        const std::string veza = "000000" + mag;
        for (int simbol : {120, 120 + till})
            execSql("INSERT INTO SKPROMET (NALOG, VEZA, SIMBOL, RECNO, IZNOS) VALUES (?, ?, ?, ?, 1)",
                    {"F" + broj, veza, static_cast<int64_t>(simbol), r + "sk" + std::to_string(simbol)});
        for (const std::string& dbroj : {"M" + shop + broj.substr(1, 4), kind + shop + broj.substr(1, 4)})
            execSql("INSERT INTO DSKPROM (DBROJ, OZNAKA, RECNO) VALUES (?, 'EUR', ?)", {dbroj, r + dbroj});
        execSql("INSERT INTO RMPROMET (SIFRAMAG, VRSTAKNJIZ, NALOG, ARTIKAL, DATUM, DUGPOT, RECNO) "
                "VALUES (?, ?, ?, 'A01', 1, 'P', ?)",
                {mag, kind, broj, r + "rm"});
        execSql("INSERT INTO PRPROMET (VRSTAVEZE, VEZA, RECNO) VALUES ('F', ?, ?)", {"0" + broj + mag, r + "prp"});
        execSql("INSERT INTO PDVEVID (TIP, DATUM, DOKUMENT) VALUES (2, 1, ?)", {"M" + shop + kind + broj});
        execSql("INSERT INTO GKPROMET (VRSTA, DOKUMENT, DATUM, RECNO, DUGUJE) VALUES (?, ?, 1, ?, 5)",
                {"M" + shop, kind + broj, r + "gk"});
        return 8;
    }

    // Rows of invoice mag/kind/broj's postings still in the six books.
    long postingsLeft(const std::string& mag, const std::string& kind, const std::string& broj) {
        const std::string shop = mag.substr(1, 2);
        long n = 0;
        n += std::stol(scalarSql("SELECT COUNT(*) FROM SKPROMET WHERE NALOG = ? AND SUBSTR(VEZA, 7, 3) = ?",
                                 {"F" + broj, mag}));
        n += std::stol(scalarSql("SELECT COUNT(*) FROM DSKPROM WHERE DBROJ = ? OR DBROJ = ?",
                                 {"M" + shop + broj.substr(1, 4), kind + shop + broj.substr(1, 4)}));
        n += std::stol(scalarSql("SELECT COUNT(*) FROM RMPROMET WHERE SIFRAMAG = ? AND VRSTAKNJIZ = ? AND NALOG = ?",
                                 {mag, kind, broj}));
        n += std::stol(scalarSql("SELECT COUNT(*) FROM PRPROMET WHERE VEZA = ?", {"0" + broj + mag}));
        n += std::stol(scalarSql("SELECT COUNT(*) FROM PDVEVID WHERE DOKUMENT = ?", {"M" + shop + kind + broj}));
        n += std::stol(scalarSql("SELECT COUNT(*) FROM GKPROMET WHERE VRSTA = ? AND DOKUMENT = ?",
                                 {"M" + shop, kind + broj}));
        return n;
    }

    // A trigger that refuses every `operation` ("DELETE", "INSERT") on
    // `table`.
    void refuse(const std::string& operation, const std::string& table) {
        if (dh::testing::engine() == dh::db::EngineKind::SQLite) {
            conn->executeScript("CREATE TRIGGER dh_refuse BEFORE " + operation + " ON " + table +
                                " BEGIN SELECT RAISE(ABORT, 'odbijeno'); END");
        } else {
            conn->executeScript("CREATE OR REPLACE FUNCTION dh_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                "'odbijeno'; END $$ LANGUAGE plpgsql");
            conn->executeScript("CREATE TRIGGER dh_refuse BEFORE " + operation + " ON " + table +
                                " FOR EACH ROW EXECUTE FUNCTION dh_refuse()");
        }
    }

    long logRows(const std::string& nalog, int vrsta) {
        return std::stol(
            scalarSql("SELECT COUNT(*) FROM YLOG WHERE NALOG = ? AND VRSTA = ?", {nalog, static_cast<int64_t>(vrsta)}));
    }

    // Runs `proc` with `request` on shop invoice mag/kind/broj, with the
    // shop's warehouse in the MAGACINI buffer and the customer in NAZIVI,
    // as the shop-invoice list leaves them.
    int runShop(const dh::ui::Procedure& proc, int request, dh::ui::Script& s, const std::string& mag = "105",
                const std::string& kind = "3", const std::string& broj = "00012") {
        return driver.run(
            [&] {
                dh::db::OpenTables open(RELATE_FAKTURE, ACCESS_MAGACINI, ACCESS_NAZIVI);
                FAK.clear();
                FAK.MAGACIN = mag;
                FAK.VRSTAKNJIZ = kind;
                FAK.BROJ = broj;
                ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU);
                MAG.SIFRA = mag;
                ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
                NAZ.ANALITIKA = FAK.KUPAC.clipped();
                ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU);
                proc();
            },
            s, request);
    }

    std::string shopField(const std::string& column, const std::string& mag = "105", const std::string& kind = "3",
                          const std::string& broj = "00012") {
        return scalarSql("SELECT " + column + " FROM FAKTURE WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                         {mag, kind, broj});
    }
};
