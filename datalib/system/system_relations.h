// The relations of the shared tables: the partner register NAZIVI, the
// municipalities OPSTINE, and the vehicles, drivers and trip orders. Each
// table's list is held as data and registered by its relation manager the
// first time an operation needs it, in the list's order. An entry whose
// other table is not (yet) part of the library is passed over, and is
// registered by the same code as soon as that table joins the library.
#pragma once
#include <string>
#include <vector>

namespace dh::datalib {

// One relation of the catalogue that waits for a table the library lacks:
// "NAZIVI -> SKPROMET (restrict/restrict)" style lines, in catalogue order.
std::vector<std::string> PendingSystemRelations();

}  // namespace dh::datalib
