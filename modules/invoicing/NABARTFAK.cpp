// NABARTFAK: the purchase price of an article of a warehouse on a day: the
// wholesale incoming-costing line (PRULKALK by warehouse and article) with
// the latest date on or before the day; of lines of one date, the one of the
// highest document number and line id.
#include <string>

#include "modules/invoicing/billbook.h"
#include "modules/invoicing/sql_lookup.h"

namespace dh::billbook {

double NABARTFAK(std::string_view warehouse, std::string_view article, int32_t date) {
    return LookupReal("NABARTFAK", "tmprob_st1",
                      "SELECT NAB_CENA AS V FROM PRULKALK WHERE MAGACIN = ? AND ARTIKAL = ? AND DATUM <= " +
                          std::to_string(date) + " ORDER BY DATUM DESC, BROJ DESC, RBR DESC LIMIT 1",
                      {std::string(warehouse), std::string(article)});
}

}  // namespace dh::billbook
