// The fixture of the goods-library tests. See goods_fixture.h.
#include "modules/goods/tests/goods_fixture.h"

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/tax_rates.h"
#include "platform/db/scoped.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"
#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_gds"));

}  // namespace

namespace goodstest {

void Driver::deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) {
    reports.push_back(document);
    ScriptedDriver::deliver(document, choice);
}

void inThread(const std::function<void()>& f) { dh::testing::runInThread(f); }

void addWarehouse(const std::string& code, const std::string& name, const std::string& synthetic) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_MAGACINI);
        MAG.clear();
        MAG.SIFRA = code;
        MAG.NAZIV = name;
        MAG.SINTETIKA = synthetic;
        EXPECT_EQ(ACCESS_MAGACINI->Insert(), 0);
    });
}

void addArticle(const Article& a) {
    inThread([&] {
        dh::db::OpenTables open(ACCESS_ARTIKLI, ACCESS_MAGACINI, ACCESS_PTARIFE);
        ART.clear();
        ART.SIFRAMAG = a.mag;
        ART.ARTIKAL = a.code;
        ART.NAZIV = a.name;
        ART.TARIFA = a.tariff;
        ART.CENAVELIKO = a.wholesale;
        ART.BARCODE = a.barcode.empty() ? a.code : a.barcode;
        ART.LASTUSER = static_cast<uint8_t>(a.lastuser);
        ART.JEDMERE = "kom";
        EXPECT_EQ(ACCESS_ARTIKLI->Insert(), 0);
    });
}

bool readArticle(const std::string& mag, const std::string& code, const std::function<void(const ARTIKLI&)>& check) {
    bool found = false;
    inThread([&] {
        dh::db::OpenTables open(ACCESS_ARTIKLI);
        ART.clear();
        ART.SIFRAMAG = mag;
        ART.ARTIKAL = code;
        found = ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) == 0;
        if (found) check(ART);
    });
    return found;
}

std::vector<std::vector<std::string>> logRows(const std::string& mp, const std::string& code) {
    std::vector<std::vector<std::string>> out;
    inThread([&] {
        dh::db::OpenTables open(ACCESS_YCENELOG);
        YCE.clear();
        YCE.MP = mp;
        YCE.ARTIKAL = code;
        ACCESS_YCENELOG->Set(YCE.PO_ARTIKLU);
        while (ACCESS_YCENELOG->TryNext() == 0) {
            if (YCE.MP.clipped() != mp || YCE.ARTIKAL.clipped() != code) break;
            out.push_back({YCE.USERNAME.clipped(), YCE.OPIS.clipped(), YCE.STARACENA.text(), YCE.NOVACENA.text(),
                           YCE.TIP.clipped(), YCE.NALOG.clipped(), YCE.VREME.clipped(), YCE.RECNO.clipped()});
        }
    });
    return out;
}

std::string reportText(const dh::report::Document& d) { return dh::testing::reportText(d); }

}  // namespace goodstest

void GoodsTest::SetUp() {
    DbTest::SetUp();
    dh::testing::useTestCompany(owner);
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    goodstest::inThread([] {
        dh::db::OpenTables open(ACCESS_SINTETIK, ACCESS_OPSTINE, ACCESS_PTARIFE);
        for (const char* s : {"132", "101"}) {
            SIN.clear();
            SIN.SINTETIKA = s;
            SIN.NAZIV = std::string("Konto ") + s;
            EXPECT_EQ(ACCESS_SINTETIK->Insert(), 0);
        }
        OPS.clear();
        OPS.SIFRA = "07";
        OPS.NAZIV = "Novi Sad";
        EXPECT_EQ(ACCESS_OPSTINE->Insert(), 0);
        for (auto [t, rate] : {std::pair{"020", 20.0}, std::pair{"010", 10.0}}) {
            PTA.clear();
            PTA.TARIFA = t;
            PTA.NAZIV = std::string("Stopa ") + t;
            PTA.STOPA = rate;
            EXPECT_EQ(ACCESS_PTARIFE->Insert(), 0);
        }
    });
    goodstest::addWarehouse("001", "Veleprodaja");
    goodstest::addWarehouse("002", "Magacin 2");
    goodstest::addWarehouse("099", "Katalog");
    goodstest::addWarehouse("101", "Prodavnica 1");
}
