// The VAT tables' test fixture.
#include "datalib/tables/vat/tests/vat_fixture.h"

#include <gtest/gtest.h>

#include "datalib/tables/ledger/ledger_tables.h"
#include "platform/db/registry.h"

using dh::db::LevelOk;

void VatTest::SetUp() {
    DbTest::SetUp();
    dh::datalib::InitGlobalVariables();
    CON = owner;
    scoped = std::make_unique<dh::rt::ScopedMessageSink>(sink);
    dh::db::createAllThreadObjects();
}

void VatTest::TearDown() {
    dh::db::killAllThreadObjects();
    scoped.reset();
    dh::datalib::InitGlobalVariables();
    DbTest::TearDown();
}

std::vector<int> VatTest::shown() const {
    std::vector<int> out;
    for (const auto& m : sink.messages()) out.push_back(m.number);
    return out;
}

std::string VatTest::lastText() const { return sink.count() ? sink.last().text : std::string(); }

long long VatTest::scalar(const std::string& sql, const dh::db::Params& params) {
    auto cur = conn->query(sql, params);
    if (!cur->next()) return -1;
    const dh::db::SqlValue v = cur->value(0);
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return static_cast<long long>(*d);
    return -1;
}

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
