// The tax rate valid on a date: the row of the municipality and tariff with
// the latest date on or before it; its account goes to TaxRateAccount, and
// nothing is touched when no row is valid.
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/tests/billbook_fixture.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"

using dh::billbook::TaxRateAccount;
using dh::billbook::TaxRateLookup;

namespace {

// Rows of FKPOREZI: municipality, tariff, date, rate, account.
struct Rate {
    const char* opstina;
    const char* tarifa;
    int32_t datum;
    double stopa;
    const char* sint;
};

void addRates(std::initializer_list<Rate> rates) {
    billtest::inThread([&] {
        dh::db::OpenTables open(ACCESS_FKPOREZI, ACCESS_OPSTINE, ACCESS_SINTETIK);
        for (const Rate& r : rates) {
            OPS.clear();
            OPS.SIFRA = r.opstina;
            ACCESS_OPSTINE->TryInsert();
            SIN.clear();
            SIN.SINTETIKA = r.sint;
            ACCESS_SINTETIK->TryInsert();
            FKP.clear();
            FKP.OPSTINA = r.opstina;
            FKP.TARIFA = r.tarifa;
            FKP.DATUM = r.datum;
            FKP.STOPA = r.stopa;
            FKP.SINTVPP = r.sint;
            FKP.SINTMPP = std::string("5") + (r.sint + 1);
            EXPECT_EQ(ACCESS_FKPOREZI->TryInsert(), 0);
        }
    });
}

const int32_t kJan2019 = dh::rt::date(1, 1, 2019);
const int32_t kJul2019 = dh::rt::date(7, 1, 2019);

}  // namespace

class TaxRateLookupTest : public BillbookTest {};

TEST_F(TaxRateLookupTest, TheLatestRowOnOrBeforeTheDateIsInForce) {
    addRates({{"00", "002", kJan2019, 10, "470"}, {"00", "002", kJul2019, 20, "471"}, {"01", "005", kJan2019, 8, "472"},
              {"00", "009", 0, 0, "473"}, {"00", "009", kJul2019, 5, "474"}});
    const struct {
        const char* key;
        int32_t date;
        double rate;
        const char* account;  // "999": no row was valid
    } cases[] = {
        {"00002", kJul2019 - 1, 10, "470"},
        {"00002", kJul2019, 20, "471"},
        {"00002", dh::rt::date(12, 31, 2019), 20, "471"},
        {"00002", dh::rt::date(12, 31, 2018), 0, "999"},
        {"00005", dh::rt::date(12, 31, 2019), 0, "999"},  // only municipality 01 has tariff 005
        {"01005", dh::rt::date(12, 31, 2019), 8, "472"},
        {"00009", 5, 0, "473"},                           // a row dated 0 holds from the beginning
        {"00009", kJul2019 - 1, 0, "473"},
        {"00009", kJul2019, 5, "474"},
        {"00007", kJul2019, 0, "999"},
    };
    billtest::inThread([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.date));
            TaxRateAccount = "999";
            EXPECT_DOUBLE_EQ(TaxRateLookup(c.key, c.date), c.rate);
            EXPECT_EQ(TaxRateAccount, c.account);
        }
    });
}

// The chosen row stays in the buffer for callers that read its other fields,
// and the table's open count is back where it was.
TEST_F(TaxRateLookupTest, TheChosenRowIsLeftInTheBuffer) {
    addRates({{"00", "002", kJan2019, 10, "470"}, {"00", "002", kJul2019, 20, "471"}});
    billtest::inThread([] {
        EXPECT_DOUBLE_EQ(TaxRateLookup("00002", kJul2019 + 3), 20);
        EXPECT_EQ(FKP.SINTMPP.clipped(), "571");
        EXPECT_EQ(FKP.DATUM, kJul2019);
        EXPECT_EQ(ACCESS_FKPOREZI->UseCount(), 0);
        dh::db::OpenTables open(RELATE_FKPOREZI);
        const int held = ACCESS_FKPOREZI->UseCount();
        EXPECT_DOUBLE_EQ(TaxRateLookup("00002", kJul2019 - 1), 10);
        EXPECT_EQ(ACCESS_FKPOREZI->UseCount(), held);
    });
}

// Each thread has its own account.
TEST_F(TaxRateLookupTest, TheAccountIsTheThreadsOwn) {
    addRates({{"00", "002", kJan2019, 10, "470"}});
    billtest::inThread([] {
        TaxRateAccount = "999";
        TaxRateLookup("00002", kJul2019);
        EXPECT_EQ(TaxRateAccount, "470");
    });
    billtest::inThread([] { EXPECT_EQ(TaxRateAccount, ""); });
}
