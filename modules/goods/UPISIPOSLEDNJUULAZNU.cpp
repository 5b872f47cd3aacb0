// UPISIPOSLEDNJUULAZNU: writes into every article row that has purchase lines
// (PRULKALK) of its warehouse and code the date of the latest of them
// (DATUMZP) and the purchase price of a line of that date (NABCENA; the
// highest when several lines share the date), whatever the document's kind
// or state, in one statement. Articles without such lines keep both fields.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/costing/costing_documents.h"
#include "modules/goods/price_updates.h"
#include "platform/db/scoped.h"

void UPISIPOSLEDNJUULAZNU() {
    // Made usable first, so that a company without purchases yet gets the
    // empty table instead of a failing statement.
    dh::db::OpenTables open(ACCESS_PRULKALK);
    open.MakeUsable();
    const char* const lines = "FROM PRULKALK P WHERE P.MAGACIN = ARTIKLI.SIFRAMAG AND P.ARTIKAL = ARTIKLI.ARTIKAL";
    dh::goodsrow::RunArticlesStatement(
        "UPISIPOSLEDNJUULAZNU",
        std::string("UPDATE ARTIKLI SET DATUMZP = (SELECT MAX(P.DATUM) ") + lines +
            "), NABCENA = (SELECT MAX(P.NAB_CENA) " + lines + " AND P.DATUM = (SELECT MAX(Q.DATUM) FROM PRULKALK Q "
            "WHERE Q.MAGACIN = ARTIKLI.SIFRAMAG AND Q.ARTIKAL = ARTIKLI.ARTIKAL)) WHERE EXISTS (SELECT 1 " + lines + ")");
}

DH_EXPORT_PROCEDURE(goodsrow, UPISIPOSLEDNJUULAZNU);
