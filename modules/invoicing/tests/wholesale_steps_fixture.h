// What the tests of the wholesale posting's write steps share: the posting
// fixture with posting accounts on warehouses 001 ("Stvarne"), 002
// ("Planske", discount account 131), 003 (a transit warehouse) and 099 (the
// shop warehouse); articles A1 (tariff 002), A2 (001) in each and the
// advance article AV in 001; receivable 202 and advances 430 kept per
// partner; VAT record type 1 (accounts 471 and 470); buyer 00007 "Kupac
// doo"; shop 003 keeping goods records on settlement account 243/00012.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/tests/posting_fixture.h"
#include "platform/db/registry.h"
#include "platform/db/scoped.h"

namespace steptest {

// Inserts one row into the table labelled `label`: `fill` clears and fills
// its buffer.
inline void put(const char* label, const std::function<void()>& fill) {
    billtest::inThread([&] {
        dh::db::AccessRefBase& access = dh::db::findTable(label)->access();
        dh::db::OpenTables open(access);
        fill();
        posttest::insertBuffer(*access);
    });
}

// The price basis, name and posting accounts of a warehouse.
inline void setAccounts(const std::string& mag, const std::string& basis, const std::string& name,
                        const std::string& discount = "502") {
    posttest::setWarehouse(mag, basis, name);
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_MAGACINI);
        ASSERT_EQ(open.MakeUsable(), 0);
        dh::db::Execute(*ACCESS_MAGACINI,
                        "UPDATE MAGACINI SET SINRAB = ?, SUBSINRAB = '1', SINRUCA = '133', SUBSINRUCA = '1', "
                        "SINUSLUGA = '614', SUBSINUSL = '1', SININTTR = '241', SUBSININT = '1', SINPRIHODA = '604', "
                        "SUBSINPRI = '1', SINPRIM = '430', SUBSINPRIM = '1', SINNAB = '501', SUBSINNAB = '1', "
                        "SINNABM = '479', SUBSINNABM = '1', SININO = '605', SUBSININO = '1' WHERE SIFRA = ?",
                        {discount, mag});
    });
}

// A line of invoice mag/F/broj: IZNOS = quantity x price.
inline posttest::Line line(const std::string& mag, const std::string& broj, const std::string& rbr,
                           const std::string& article, double qty, double price, double discount, double tax,
                           const std::string& tariff = "07002", const std::string& name = {}) {
    posttest::Line l;
    l.mag = mag;
    l.broj = broj;
    l.rbr = rbr;
    l.artikal = article;
    l.naziv = name;
    l.kolicina = qty;
    l.cena = price;
    l.iznos = qty * price;
    l.iznRabata = discount;
    l.porez = tax;
    l.tarifa = tariff;
    return l;
}

}  // namespace steptest

class WholesaleFixture : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        using steptest::put;
        steptest::setAccounts("001", "Stvarne", "Veleprodaja");
        steptest::setAccounts("002", "Planske", "Magacin 2", "131");
        put("MAGACINI", [] {
            MAG.clear();
            MAG.SIFRA = "003";
        });
        steptest::setAccounts("003", "Stvarne", "Tranzit 3");
        steptest::setAccounts("099", "Stvarne", "Katalog");
        for (const char* mag : {"001", "002", "003", "099"}) {
            posttest::addArticle(mag, "A1", "ROBA 1", "002");
            posttest::addArticle(mag, "A2", "ROBA 2", "001");
        }
        posttest::addArticle("001", "AV", "AVANS", "002");
        posttest::addArticle("002", "AV", "AVANS", "002");
        for (const char* s : {"202", "430"})
            put("SINTETIK", [s] {
                SIN.clear();
                SIN.SINTETIKA = s;
                SIN.MODEL = 1;
            });
        for (int type : {1, 99})
            put("TIPEVID", [type] {
                TIP.clear();
                TIP.TIP = static_cast<int16_t>(type);
                TIP.SINTVPP1 = "471";
                TIP.SINTVPP2 = "470";
            });
        put("NAZIVI", [] {
            NAZ.clear();
            NAZ.ANALITIKA = "00007";
            NAZ.NAZIV1 = "Kupac doo";
            NAZ.ZIRORACUN = "101234567";
        });
        put("PRODAV", [] {
            PRO.clear();
            PRO.SIFRA = "003";
            PRO.ROBNO = "Da";
            PRO.SINBAN = "243";
            PRO.SUBSINBAN = "1";
            PRO.ANABAN = "12";
        });
    }

    // Invoice `i` with the columns `set` assigns; VAT record type 1 unless
    // `set` gives one.
    void invoice(const posttest::Invoice& i, const std::string& set = {}, const dh::db::Params& params = {}) {
        posttest::addInvoice(i);
        dh::db::Params p = params;
        p.insert(p.end(), {i.mag, i.broj});
        std::string assign = set.find("LASTUSER") == std::string::npos ? "LASTUSER = 1" : "";
        if (!set.empty()) assign += (assign.empty() ? "" : ", ") + set;
        execSql("UPDATE FAKTURE SET " + assign + " WHERE MAGACIN = ? AND VRSTAKNJIZ = 'F' AND BROJ = ?", p);
    }

    // Rows of a query, columns joined by "|", reals and decimals with two
    // places.
    std::vector<std::string> rows(const std::string& sql, const dh::db::Params& params = {}) {
        std::vector<std::string> out;
        auto c = conn->query(sql, params);
        while (c->next()) {
            std::string row;
            for (int i = 0; i < c->columnCount(); ++i) {
                const dh::db::SqlValue v = c->value(i);
                double d = 0;
                bool number = false;
                if (const auto* s = std::get_if<std::string>(&v)) row += *s;
                else if (const auto* n = std::get_if<int64_t>(&v)) row += std::to_string(*n);
                else if (const auto* r = std::get_if<double>(&v)) d = *r, number = true;
                else if (const auto* x = std::get_if<dh::db::Numeric>(&v))
                    d = std::strtod(x->text.c_str(), nullptr), number = true;
                if (number) {
                    char buf[64];
                    std::snprintf(buf, sizeof buf, "%.2f", std::fabs(d) < 0.005 ? 0.0 : d);
                    row += buf;
                }
                if (i + 1 < c->columnCount()) row += "|";
            }
            out.push_back(row);
        }
        return out;
    }
};
