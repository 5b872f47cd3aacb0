// The fixture of the partner-register tests. See partners_fixture.h.
#include "modules/partners/tests/partners_fixture.h"

#include "datalib/runtime/globals.h"
#include "platform/db/registry.h"
#include "platform/rt/threads.h"
#include "platform/testing/fixture_support.h"
#include "platform/testing/library_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_pbk"));

}  // namespace

namespace partnertest {

void Driver::deliver(const dh::report::Document& document, const dh::report::OutputChoice& choice) {
    reports.push_back(document);
    ScriptedDriver::deliver(document, choice);
}

void inThread(const std::function<void()>& f) { dh::testing::runInThread(f); }

void addPartner(const Partner& p) {
    inThread([&] {
        RELATE_NAZIVI->Open();
        NAZ.clear();
        NAZ.ANALITIKA = p.code;
        NAZ.NAZIV1 = p.name;
        NAZ.ADRESA = p.address;
        NAZ.SEDISTE = p.town;
        NAZ.ZIRORACUN = p.pib;
        NAZ.MATBROJ = p.matbroj;
        NAZ.TEKUCI = p.account;
        NAZ.EMAIL = p.email;
        NAZ.TELEFONI = p.phones;
        EXPECT_EQ(ACCESS_NAZIVI->Insert(), 0);
        RELATE_NAZIVI->Close();
    });
}

void readPartner(const std::string& code, const std::function<void(const NAZIVI&)>& check) {
    inThread([&] {
        RELATE_NAZIVI->Open();
        NAZ.clear();
        NAZ.ANALITIKA = code;
        if (ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) != 0) NAZ.clear();
        check(NAZ);
        RELATE_NAZIVI->Close();
    });
}

long partners() {
    long n = 0;
    inThread([&] {
        ACCESS_NAZIVI->Open();
        n = static_cast<long>(ACCESS_NAZIVI->Records());
        ACCESS_NAZIVI->Close();
    });
    return n;
}

std::string reportText(const dh::report::Document& d) { return dh::testing::reportText(d); }

}  // namespace partnertest

void PartnerTest::SetUp() {
    DbTest::SetUp();
    dh::testing::useTestCompany(owner);
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
}
