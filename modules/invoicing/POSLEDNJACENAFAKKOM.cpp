// POSLEDNJACENAFAKKOM and POSLEDNJIRABATFAKKOM: the price and the discount
// at which an article of a warehouse was last invoiced to a customer: the
// invoice line (FPROMET by warehouse and article) of the customer's invoice
// with the latest date on or before the day; of lines of one date, the one
// of the highest invoice number and line id.
#include <string>

#include "modules/invoicing/billbook.h"
#include "modules/invoicing/sql_lookup.h"

namespace dh::billbook {

namespace {

double LastInvoiced(const char* procedure, const char* column, std::string_view warehouse, std::string_view article, int32_t date,
                    std::string_view customer) {
    return LookupReal(procedure, "tmprob_st2",
                      std::string("SELECT P.") + column +
                          " AS V FROM FPROMET P JOIN FAKTURE F ON F.MAGACIN = P.MAGACIN AND"
                          " F.VRSTAKNJIZ = P.VRSTAKNJIZ AND F.BROJ = P.BROJ"
                          " WHERE P.MAGACIN = ? AND P.ARTIKAL = ? AND F.KUPAC = ? AND F.DATUM <= " +
                          std::to_string(date) + " ORDER BY F.DATUM DESC, F.BROJ DESC, P.RBR DESC LIMIT 1",
                      {std::string(warehouse), std::string(article), std::string(customer)});
}

}  // namespace

double POSLEDNJACENAFAKKOM(std::string_view warehouse, std::string_view article, int32_t date,
                           std::string_view customer) {
    return LastInvoiced("POSLEDNJACENAFAKKOM", "FAK_CENA", warehouse, article, date, customer);
}

double POSLEDNJIRABATFAKKOM(std::string_view warehouse, std::string_view article, int32_t date,
                            std::string_view customer) {
    return LastInvoiced("POSLEDNJIRABATFAKKOM", "RABAT", warehouse, article, date, customer);
}

}  // namespace dh::billbook
