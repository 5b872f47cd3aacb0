// The fixture of the invoicing-library tests. See billbook_fixture.h.
#include "modules/invoicing/tests/billbook_fixture.h"

#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/vat/tax_rates.h"
#include "platform/db/scoped.h"
#include "platform/testing/fixture_support.h"
#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_bill"));

}  // namespace

namespace billtest {

void Driver::deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) {
    reports.push_back(document);
    ScriptedDriver::deliver(document, choice);
}

void inThread(const std::function<void()>& f) { dh::testing::runInThread(f); }

void addArticle(const Article& a) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
        ART.clear();
        ART.SIFRAMAG = a.mag;
        ART.ARTIKAL = a.code;
        ART.NAZIV = a.name;
        ART.TARIFA = a.tariff;
        ART.CENAVELIKO = a.wholesale;
        ART.BARCODE = a.code;
        ART.JEDMERE = "kom";
        EXPECT_EQ(ACCESS_ARTIKLI->Insert(), 0);
    });
}

}  // namespace billtest

void BillbookTest::SetUp() {
    DbTest::SetUp();
    dh::testing::useTestCompany(owner);
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    billtest::inThread([] {
        dh::db::OpenTables open(ACCESS_MAGACINI, ACCESS_PTARIFE);
        for (auto [code, name] : {std::pair{"001", "Veleprodaja"}, std::pair{"002", "Magacin 2"}}) {
            MAG.clear();
            MAG.SIFRA = code;
            MAG.NAZIV = name;
            EXPECT_EQ(ACCESS_MAGACINI->Insert(), 0);
        }
        for (auto [t, rate] : {std::pair{"020", 20.0}, std::pair{"000", 0.0}}) {
            PTA.clear();
            PTA.TARIFA = t;
            PTA.STOPA = rate;
            EXPECT_EQ(ACCESS_PTARIFE->Insert(), 0);
        }
    });
}
