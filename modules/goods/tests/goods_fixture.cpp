// The fixture of the goods library's tests. See goods_fixture.h.
#include "modules/goods/tests/goods_fixture.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "platform/rt/threads.h"
#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_gds"));

}  // namespace

void GoodsTest::SetUp() {
    DbTest::SetUp();
    CON = owner;
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
}

void GoodsTest::add(std::initializer_list<const char*> warehouses, std::initializer_list<goodstest::Article> articles) {
    dh::rt::startThread([&] {
        ASSERT_EQ(ACCESS_MAGACINI->Open(), 0);
        ASSERT_EQ(ACCESS_ARTIKLI->Open(), 0);
        for (const char* m : warehouses) {
            MAG.clear();
            MAG.SIFRA = m;
            if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) == 0) continue;
            MAG.NAZIV = std::string("Magacin ") + m;
            ASSERT_EQ(ACCESS_MAGACINI->Insert(), 0);
        }
        for (const goodstest::Article& a : articles) {
            ART.clear();
            ART.SIFRAMAG = a.mag;
            ART.ARTIKAL = a.art;
            ART.NAZIV = *a.naziv ? std::string(a.naziv) : std::string("Artikal ") + a.art;
            ART.BARCODE = a.barcode ? std::string(a.barcode) : std::string(a.mag) + a.art;
            ART.CENAEUR = a.eur;
            ART.CENAVELIKO = a.veliko;
            ART.CENAMALO = a.malo;
            ART.PROIZVODJAC = a.producer;
            ART.LASTUSER = a.lastUser;
            ASSERT_EQ(ACCESS_ARTIKLI->Insert(), 0) << a.mag << "/" << a.art;
        }
        ACCESS_ARTIKLI->Close();
        ACCESS_MAGACINI->Close();
    }).join();
}

double GoodsTest::number(const char* column, const char* mag, const char* art) {
    auto cur = conn->query(std::string("SELECT ") + column + " FROM ARTIKLI WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                           {std::string(mag), std::string(art)});
    EXPECT_TRUE(cur->next()) << mag << "/" << art;
    const auto v = cur->value(0);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* n = std::get_if<dh::db::Numeric>(&v)) return std::stod(n->text);
    return 0;
}

std::string GoodsTest::text(const char* column, const char* mag, const char* art) {
    auto cur = conn->query(std::string("SELECT ") + column + " FROM ARTIKLI WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                           {std::string(mag), std::string(art)});
    EXPECT_TRUE(cur->next()) << mag << "/" << art;
    const auto v = cur->value(0);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

int GoodsTest::inWarehouse(const char* mag, dh::ui::Procedure p, dh::ui::Script& s) {
    const std::string code = mag;
    return driver.run(
        [p, code] {
            ACCESS_MAGACINI->Open();
            MAG.SIFRA = code;
            ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI);
            p();
            ACCESS_MAGACINI->Close();
        },
        s);
}
