// The VAT tables' test fixture.
#include "datalib/tables/vat/tests/vat_fixture.h"

#include <gtest/gtest.h>

#include "datalib/tables/ledger/ledger_tables.h"
#include "platform/db/registry.h"
#include "platform/testing/testdb.h"

using dh::db::LevelOk;

void VatTest::addSynthetic(const char* sintetika) {
    SIN.clear();
    SIN.SINTETIKA = sintetika;
    SIN.NAZIV = "Konto";
    ASSERT_EQ(ACCESS_SINTETIK->Insert(), LevelOk);
}

void VatTest::addType(int tip, const char* sintvpp1, const char* naziv) {
    TIP.clear();
    TIP.TIP = tip;
    TIP.NAZIV = naziv;
    TIP.SINTVPP1 = sintvpp1;
    ASSERT_EQ(ACCESS_TIPEVID->Insert(), LevelOk) << lastText();
}

void VatTest::addRecord(int tip, int datum, const char* dokument) {
    PDV.clear();
    PDV.TIP = tip;
    PDV.DATUM = datum;
    PDV.DOKUMENT = dokument;
    PDV.OPIS = "Račun";
    PDV.IZNOS = 120.0;
    PDV.OSNOVA2 = 100.0;
    PDV.PDV2 = 20.0;
    ASSERT_EQ(ACCESS_PDVEVID->Insert(), LevelOk) << lastText();
}

