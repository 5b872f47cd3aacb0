// UPISIPOSLEDNJUULAZNU: writes into every article row that has purchase lines
// (PRULKALK) of its warehouse and code the date of the latest of them
// (DATUMZP) and the purchase price of that line (NABCENA; of lines of one
// date, the one of the highest document number and line id, as the
// invoicing's purchase-price lookup takes it), whatever the document's kind
// or state, in one statement. Articles without such lines keep both fields.
#include "datalib/runtime/exports.h"
#include "datalib/tables/costing/costing_documents.h"
#include "modules/goods/price_updates.h"
#include "platform/db/scoped.h"

void UPISIPOSLEDNJUULAZNU() {
    // Made usable first, so that a company without purchases yet gets the
    // empty table instead of a failing statement.
    dh::db::OpenTables open(ACCESS_PRULKALK);
    open.MakeUsable();
    dh::goodsrow::RunArticlesStatement(
        "UPISIPOSLEDNJUULAZNU",
        "UPDATE ARTIKLI SET "
        "DATUMZP = (SELECT MAX(P.DATUM) FROM PRULKALK P "
        "WHERE P.MAGACIN = ARTIKLI.SIFRAMAG AND P.ARTIKAL = ARTIKLI.ARTIKAL), "
        "NABCENA = (SELECT P.NAB_CENA FROM PRULKALK P "
        "WHERE P.MAGACIN = ARTIKLI.SIFRAMAG AND P.ARTIKAL = ARTIKLI.ARTIKAL "
        "ORDER BY P.DATUM DESC, P.BROJ DESC, P.RBR DESC LIMIT 1) "
        "WHERE EXISTS (SELECT 1 FROM PRULKALK P WHERE P.MAGACIN = ARTIKLI.SIFRAMAG AND P.ARTIKAL = ARTIKLI.ARTIKAL)");
}

DH_EXPORT_PROCEDURE(goodsrow, UPISIPOSLEDNJUULAZNU);
