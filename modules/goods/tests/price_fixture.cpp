// The fixture of the price-list tests. See price_fixture.h.
#include "modules/goods/tests/price_fixture.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "platform/rt/threads.h"

void PriceListTest::add(std::initializer_list<const char*> warehouses, std::initializer_list<goodstest::PricedArticle> articles) {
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
        for (const goodstest::PricedArticle& a : articles) {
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

double PriceListTest::number(const char* column, const char* mag, const char* art) {
    auto cur = conn->query(std::string("SELECT ") + column + " FROM ARTIKLI WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                           {std::string(mag), std::string(art)});
    EXPECT_TRUE(cur->next()) << mag << "/" << art;
    const auto v = cur->value(0);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (auto* n = std::get_if<dh::db::Numeric>(&v)) return std::stod(n->text);
    return 0;
}

std::string PriceListTest::text(const char* column, const char* mag, const char* art) {
    auto cur = conn->query(std::string("SELECT ") + column + " FROM ARTIKLI WHERE SIFRAMAG = ? AND ARTIKAL = ?",
                           {std::string(mag), std::string(art)});
    EXPECT_TRUE(cur->next()) << mag << "/" << art;
    const auto v = cur->value(0);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

int PriceListTest::inWarehouse(const char* mag, dh::ui::Procedure p, dh::ui::Script& s) {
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
