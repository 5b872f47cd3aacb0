// What the VAT table definitions share: their owner and driver options, and
// the base of the file managers that check a code against a code table.
// Internal to datalib/tables/vat: modules include vat_tables.h only.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "datalib/tables/vat/vat_tables.h"

namespace dh::vat {

// Driver options of the VAT tables: over-long text is cut without an error,
// a failed connection never asks for a login.
inline constexpr const char* kOptions = "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE";

// The owner of the VAT tables: the company-year connection string.
inline std::string CompanyOwner() { return CON.get(); }

}  // namespace dh::vat
