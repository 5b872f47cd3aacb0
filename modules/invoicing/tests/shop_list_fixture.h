// What the shop invoice tests share: shops in the register and the user's
// shop rights in the rights table the host names.
#pragma once
#include <string>

#include "datalib/runtime/globals.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/shop/shop_rights.h"
#include "modules/invoicing/shop/shop_list.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"

namespace shoplisttest {

inline void addShop(const std::string& sifra, const std::string& naziv) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_PRODAV);
        PRO.clear();
        PRO.SIFRA = sifra;
        PRO.NAZIV = naziv;
        PRO.ADRESA = "Glavna 1";
        EXPECT_EQ(ACCESS_PRODAV->Insert(), 0) << sifra;
    });
}

// The user's right for a shop in the rights table PPRAVAT_DAT names.
inline void grant(const std::string& sifra, int pravo) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_PPRAVAT);
        PPT.clear();
        PPT.SIFRAPRO = sifra;
        PPT.PRAVO = static_cast<uint8_t>(pravo);
        EXPECT_EQ(ACCESS_PPRAVAT->Insert(), 0) << sifra;
    });
}

}  // namespace shoplisttest
