// The fixture of the VAT library's tests. See vat_fixture.h.
#include "modules/vat/tests/vat_fixture.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/tests/vat_templates.h"
#include "datalib/tables/vat/vat_records.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/testing/fixture_support.h"
#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_vat"));

}  // namespace

namespace vattest {

void inThread(const std::function<void()>& f) { dh::testing::runInThread(f); }

void addSynthetic(const std::string& sint, const std::string& naziv, int model) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_SINTETIK);
        SIN.clear();
        SIN.SINTETIKA = sint;
        SIN.NAZIV = naziv;
        SIN.MODEL = static_cast<uint8_t>(model);
        EXPECT_EQ(ACCESS_SINTETIK->Insert(), 0);
    });
}

void addType(int tip, const std::string& naziv, const std::string& np, const std::string& epp) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_TIPEVID);
        TIP.clear();
        TIP.TIP = static_cast<int16_t>(tip);
        TIP.NAZIV = naziv;
        TIP.NP = np;
        TIP.OZNAKA_EPP = epp;
        EXPECT_EQ(ACCESS_TIPEVID->Insert(), 0);
    });
}

void addRecord(int tip, int32_t datum, const std::string& dokument, int comp, double iznos) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_PDVEVID, ACCESS_TIPEVID);
        PDV.clear();
        PDV.TIP = static_cast<int16_t>(tip);
        PDV.DATUM = datum;
        PDV.DOKUMENT = dokument;
        PDV.OPIS = "Račun";
        PDV.IZNOS = iznos;
        PDV.COMP = static_cast<uint8_t>(comp);
        EXPECT_EQ(ACCESS_PDVEVID->Insert(), 0);
    });
}

void fillPositionTemplate() {
    inThread([] {
        dh::db::OpenTables open(ACCESS_POPDVSH);
        for (const TemplateRow& t : popdvTemplate()) {
            SHPOP.clear();
            SHPOP.ID = t.code;
            SHPOP.NAZIV = t.text;
            SHPOP.REDBR = static_cast<int16_t>(t.redbr);
            ASSERT_EQ(ACCESS_POPDVSH->Insert(), 0) << t.code;
        }
    });
}

}  // namespace vattest

void VatTest::SetUp() {
    DbTest::SetUp();
    dh::testing::useTestCompany(owner);
    RAD_GOD = 2024;
    ZDATUM = 0;
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
}
