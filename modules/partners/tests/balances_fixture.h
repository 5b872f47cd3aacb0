// The fixture of the partner balance and compensation tests: accounts 204
// and 435 with a sub-ledger and 100 without, two partners in the register,
// two costing documents, sub-ledger entries written straight into the
// table, and a driver that keeps the text of the last report.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partner_balances.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/report/page.h"
#include "platform/rt/date.h"
#include "platform/rt/threads.h"
#include "platform/testing/testdb.h"
#include "platform/ui/scripted_driver.h"

namespace balancetest {

using namespace dh::ui;

// The library environment of the program is the one sal_fixture.cpp adds.

class Driver : public ScriptedDriver {
public:
    void deliver(const dh::report::Document& d, const dh::report::OutputChoice& c) override {
        text_.clear();
        for (const auto& p : d.pages) text_ += dh::report::dumpPage(p, true);
        ++reports_;
        pages_ = static_cast<int>(d.pages.size());
        copies_ = d.copies;
        ScriptedDriver::deliver(d, c);
    }
    std::string text_;
    int reports_ = 0, pages_ = 0, copies_ = 0;
};

inline void inThread(const std::function<void()>& f) { dh::rt::startThread(f).join(); }

inline int32_t day(int d, int m) { return dh::rt::date(m, d, 2024); }

// Accounts 204 (customers) and 435 (suppliers) keep a sub-ledger, 100 does
// not; partners 00001 and 00002 are in the register, 00009 is not.
class BalancesTest : public dh::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        CON = owner;
        GLO_NAME = "tester";
        NAZIVFIRME = "Firma d.o.o.";
        OP_SISTEM = "";
        dh::partnerbook::Sintetika = "";
        driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
        inThread([] {
            dh::db::OpenTables open(RELATE_SINTETIK, RELATE_NAZIVI, RELATE_SKPROMET, RELATE_ULKALKUL, RELATE_MKALKUL);
            open.MakeUsable();
            for (auto [s, model] : {std::pair{"204", 1}, {"435", 1}, {"100", 0}}) {
                SIN.clear();
                SIN.SINTETIKA = s;
                SIN.NAZIV = std::string("Konto ") + s;
                SIN.MODEL = static_cast<uint8_t>(model);
                ASSERT_EQ(ACCESS_SINTETIK->Insert(), 0);
            }
            for (auto [a, n, m] : {std::tuple{"00001", "Kupac Alfa", "Novi Sad"}, {"00002", "Dobavljač Beta", "Subotica"}}) {
                NAZ.clear();
                NAZ.ANALITIKA = a;
                NAZ.NAZIV1 = n;
                NAZ.SEDISTE = m;
                ASSERT_EQ(ACCESS_NAZIVI->Insert(), 0);
            }
            ULK.clear();
            ULK.MAGACIN = "001";
            ULK.VRSTAKNJIZ = "U";
            ULK.BROJ = "00012";
            ULK.BROJ_RN_DOB = "RN-77/24";
            ASSERT_EQ(ACCESS_ULKALKUL->Insert(), 0);
            MLK.clear();
            MLK.MAGACIN = "101";
            MLK.VRSTAKNJIZ = "U";
            MLK.BROJ = "00013";
            MLK.BROJ_RN_DOB = "MP-5";
            ASSERT_EQ(ACCESS_MKALKUL->Insert(), 0);
        });
    }
    // One sub-ledger entry, written without the table's checks.
    void entry(const char* sint, const char* anal, const char* kind, const char* veza, int32_t datum, double dug,
               double pot, const char* opis = "", int32_t valuta = 0) {
        static int n = 0;
        const std::string recno = "R" + std::to_string(++n);
        inThread([&] {
            dh::db::threadConnection(CON.get()).execute(
                "INSERT INTO SKPROMET (LASTUSER, SINTETIKA, ANALITIKA, NALOG, VRSTAVEZE, VEZA, DATUM, VALUTA, SIMBOL,"
                " OPIS, DUGPOT, IZNOS, RECNO, DUGUJE, POTRAZUJE, SIFRAMAG, DEVIZNO, OBRKURS, DUGEUR, POTEUR, ZMAG,"
                " ZARTIKAL, TM) VALUES (0, ?, ?, '1', ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, '', 0, 0, 0, 0, '', '', '000000')",
                {std::string(sint), std::string(anal), std::string(kind), std::string(veza), int64_t{datum},
                 int64_t{valuta ? valuta : datum}, std::string(opis), std::string(dug ? "D" : "P"), dug ? dug : pot,
                 recno, dug, pot});
        });
    }
    Driver driver;
};

}  // namespace balancetest
