// STANJEARTFAK: the stock of an article in a warehouse on a day, summed by
// the engine over the article's movement rows (RMPROMET's key on warehouse,
// article and date) up to that day.
#include <string>

#include "modules/invoicing/billbook.h"
#include "modules/invoicing/sql_lookup.h"

namespace dh::billbook {

double STANJEARTFAK(std::string_view warehouse, std::string_view article, int32_t date) {
    return LookupReal("STANJEARTFAK", "tmprob_st1",
                      "SELECT COALESCE(SUM(ULAZ), 0) - COALESCE(SUM(IZLAZ), 0) AS V FROM RMPROMET"
                      " WHERE SIFRAMAG = ? AND ARTIKAL = ? AND DATUM <= " + std::to_string(date),
                      {std::string(warehouse), std::string(article)});
}

}  // namespace dh::billbook
