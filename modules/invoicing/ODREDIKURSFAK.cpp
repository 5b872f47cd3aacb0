// ODREDIKURSFAK: the euro rate in force on a day for the invoice windows:
// the rate of the latest KURS date not after it, 0 when there is none.
#include "datalib/system/partners.h"
#include "modules/invoicing/billbook.h"

namespace dh::billbook {

double ODREDIKURSFAK(int32_t date) { return dh::datalib::RateInForce(date); }

}  // namespace dh::billbook
