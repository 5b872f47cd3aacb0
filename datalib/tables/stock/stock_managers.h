// What the stock tables' file managers share: the checks that a row's
// warehouse code exists in MAGACINI and that its article exists in ARTIKLI
// in the row's own warehouse. Internal to the stock area.
#pragma once
#include "platform/db/file_manager.h"

namespace dh::stock {

// Field `n` of `self` (`warehouse`) must be a warehouse of MAGACINI
// (MAG:PO_SIFRI); a blank passes, a missing code fails with message 18.
int CheckWarehouse(db::FileManager& self, int n, bool handleErrors, int base, db::Field& warehouse);

// Field `n` of `self` (`article`) must be an article of ARTIKLI in the
// warehouse `warehouse` of the same row (ART:PO_KONTU, both components from
// the row); a blank article passes.
int CheckArticle(db::FileManager& self, int n, bool handleErrors, int base, db::Field& warehouse,
                 db::Field& article);

}  // namespace dh::stock
