// The fixture of the chart-of-accounts and cost-centre tests. See master_fixture.h.
#include "modules/ledger/tests/master_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "datalib/runtime/globals.h"
#include "platform/testing/fixture_support.h"
#include "platform/testing/library_environment.h"
#include "datalib/runtime/runtime.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "platform/db/registry.h"
#include "platform/rt/paths.h"
#include "platform/rt/threads.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_lgm"));

}  // namespace

namespace mastertest {


void inThread(const std::function<void()>& f) { dh::testing::runInThread(f); }

void addClass(const std::string& klasa, const std::string& naziv) {
    inThread([&] {
        RELATE_KLASE->Open();
        KLA.clear();
        KLA.KLASA = klasa;
        KLA.NAZIV = naziv;
        EXPECT_EQ(ACCESS_KLASE->Insert(), 0);
        RELATE_KLASE->Close();
    });
}

void addSynthetic(const std::string& sint, const std::string& naziv, int model) {
    inThread([&] {
        RELATE_SINTETIK->Open();
        SIN.clear();
        SIN.SINTETIKA = sint;
        SIN.NAZIV = naziv;
        SIN.MODEL = static_cast<uint8_t>(model);
        EXPECT_EQ(ACCESS_SINTETIK->Insert(), 0);
        RELATE_SINTETIK->Close();
    });
}

void addAnalytic(const std::string& sint, const std::string& anal, const std::string& naziv, int lastUser) {
    dh::testing::addAnalyticAccount(sint, anal, naziv, lastUser);
}

void addCostCentre(const std::string& tm, const std::string& naziv) { dh::testing::addCostCentre(tm, naziv); }

void addPosting(const std::string& sint, const std::string& anal, const std::string& tm) {
    inThread([&] {
        RELATE_GKPROMET->Open();
        GKP.clear();
        GKP.KLASA = sint.substr(0, 1);
        GKP.SINTETIKA = sint;
        GKP.ANALITIKA = anal;
        GKP.TM = tm;
        GKP.VRSTA = "FIN";
        GKP.DOKUMENT = "1";
        GKP.DATUM = 80000;
        GKP.RECNO = "R" + sint + anal + tm;
        GKP.DUGUJE = 10;
        EXPECT_EQ(ACCESS_GKPROMET->Insert(), 0);
        RELATE_GKPROMET->Close();
    });
}

long rows(const std::string& label) {
    long n = 0;
    inThread([&] {
        const dh::db::TableEntry* e = dh::db::findTable(label);
        ASSERT_NE(e, nullptr);
        dh::db::FileManager& fm = *e->access();
        fm.Open();
        n = static_cast<long>(fm.Records());
        fm.Close();
    });
    return n;
}

}  // namespace mastertest

void MasterTest::SetUp() {
    DbTest::SetUp();
    CON = owner;
    GLO_NAME = "tester";
    BUDZET = "";
    NAZIVFIRME = "Firma d.o.o.";
    ADRESA = "Glavna 1";
    MESTO = "Novi Sad";
    COPYRIGHT = "(c) proba";
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
}
