// TaxRateLookup: the tax rate of a tariff valid on a date. The rows of one
// municipality and tariff follow each other in FKP:PO_SIFRI order, oldest
// first: the reading starts at the first of them and stops at the first row
// after the date (or of another tariff); the last row read is the one in
// force. A row dated 0 is valid from the beginning of time.
#include <cstdlib>
#include <string>

#include "datalib/tables/vat/tax_rates.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"

namespace dh::billbook {

thread_local std::string TaxRateAccount;

namespace {

// A code read as a number and written back with `width` digits and leading
// zeros, as the rows' codes are compared ("2" and "002" are one tariff).
std::string Padded(std::string_view code, int width) {
    const long n = std::strtol(std::string(code).c_str(), nullptr, 10);
    std::string digits = std::to_string(n < 0 ? 0 : n);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

double TaxRateLookup(std::string_view taxKey, int32_t date) {
    const std::string municipality = Padded(taxKey.substr(0, 2), 2);
    const std::string tariff = Padded(taxKey.size() > 2 ? taxKey.substr(2, 3) : std::string_view(), 3);
    dh::db::OpenTables open(RELATE_FKPOREZI);

    FKP.clear();
    FKP.OPSTINA = municipality;
    FKP.TARIFA = tariff;
    FKP.DATUM = 0;
    int32_t latest = 0;
    ACCESS_FKPOREZI->Set(FKP.PO_SIFRI);
    while (ACCESS_FKPOREZI->TryNext() == 0) {
        if (Padded(FKP.OPSTINA.clipped(), 2) != municipality || Padded(FKP.TARIFA.clipped(), 3) != tariff) break;
        if (FKP.DATUM > date) break;
        latest = FKP.DATUM;
    }

    FKP.clear();
    FKP.OPSTINA = municipality;
    FKP.TARIFA = tariff;
    FKP.DATUM = latest;
    if (ACCESS_FKPOREZI->TryFetch(FKP.PO_SIFRI) != 0) return 0.0;
    TaxRateAccount = FKP.SINTVPP.clipped();
    return FKP.STOPA;
}

}  // namespace dh::billbook
