// ODREDIKURSEURA: the euro rate in force on a day, for the goods library's
// prints that show euros: the rate of the latest KURS date not after it, 0
// when there is none.
#include "datalib/system/partners.h"
#include "modules/goods/price_updates.h"

double ODREDIKURSEURA(int32_t day) { return dh::datalib::RateInForce(day); }
