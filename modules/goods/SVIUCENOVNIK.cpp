// SVIUCENOVNIK: puts every article of every warehouse and of the catalogue
// back into the price lists (clears LASTUSER) in one statement, without a
// question. A failure shows the engine's code and message.
#include "datalib/runtime/exports.h"
#include "modules/goods/price_updates.h"

void SVIUCENOVNIK() { dh::goodsrow::RunArticlesStatement("SVIUCENOVNIK", "UPDATE ARTIKLI SET LASTUSER = 0"); }

DH_EXPORT_PROCEDURE(goodsrow, SVIUCENOVNIK);
