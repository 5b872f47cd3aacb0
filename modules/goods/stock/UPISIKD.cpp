// UPISIKD: "UPIS KUPCA-DOBAVLJACA ...", a maintenance run over the whole
// stock-movement journal. Every line of a sales invoice (kind "F"), an
// incoming costing document ("U") or an internal invoice ("R") gets the
// partner of its document, found by warehouse, kind and number: the invoice's
// customer, the costing document's supplier, or "99" and the receiving
// shop's number in three digits ("99012" for shop 12). A line whose document
// is missing keeps its partner; the kind must be that one upper-case letter.
// Then every line's article code is upper-cased and its quantity, price and
// amount rounded to 2 decimals (the split quantities and values, the invoice
// price and the levelled quantity stay as they are).
//
// Each step is one statement over the whole journal, run on its own (no
// transaction, no table lock), so running it again gives the same result.
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/tables/costing/costing_documents.h"
#include "datalib/tables/invoices/internal_invoices.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/vouchers.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/stock/card_procedures.h"
#include "modules/goods/stock/stock_fill.h"
#include "platform/db/scoped.h"
#include "platform/db/sql.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

// The journal line R is of voucher kind `kind`, compared exactly (the
// column itself compares without regard to case).
std::string KindIs(const char* kind) {
    return "LENGTH(R.VRSTAKNJIZ)=1 AND SUBSTR(R.VRSTAKNJIZ,1,1)='" + std::string(kind) + "'";
}

// The line's document of table alias D: same warehouse, kind and number.
std::string DocumentOf(const char* d) {
    const std::string a(d);
    return a + ".MAGACIN=R.SIFRAMAG AND " + a + ".VRSTAKNJIZ=R.VRSTAKNJIZ AND " + a + ".BROJ=R.NALOG";
}

// A shop code that reads as a number: digits only, not blank.
std::string Digits(const std::string& column) {
    std::string s = "CAST(" + column + " AS TEXT)";
    for (char c = '0'; c <= '9'; ++c) s = "REPLACE(" + s + ",'" + c + "','')";
    return "TRIM(CAST(" + column + " AS TEXT))<>'' AND " + s + "=''";
}

std::vector<dh::goodsrow::FillStep> Steps() {
    using dh::db::updateFromSql;
    return {
        {" #A ", updateFromSql("RMPROMET", "R", "KOMIT=F.KUPAC", "FAKTURE AS F", DocumentOf("F") + " AND " + KindIs("F")),
         {}},
        {" #B ",
         updateFromSql("RMPROMET", "R", "KOMIT=U.DOBAVLJAC", "ULKALKUL AS U", DocumentOf("U") + " AND " + KindIs("U")),
         {}},
        {" #C ",
         updateFromSql("RMPROMET", "R", "KOMIT=CAST(99000+CAST(CAST(I.SIFRAPROD AS TEXT) AS INTEGER) AS TEXT)",
                       "IRACUNI AS I", DocumentOf("I") + " AND " + KindIs("R") + " AND " + Digits("I.SIFRAPROD")),
         {}},
        {" #D ",
         "UPDATE RMPROMET SET ARTIKAL=UPPER(ARTIKAL),KOLICINA=ROUND(KOLICINA,2),CENA=ROUND(CENA,2),"
         "IZNOS=ROUND(IZNOS,2)",
         {}},
    };
}

}  // namespace

void UPISIKD() {
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_ULKALKUL, ACCESS_RMPROMET, ACCESS_IRACUNI);
    open.MakeUsable();
    dh::ui::ProgressWindow progress("UPISIKD", "UPIS KUPCA-DOBAVLJACA ...");
    dh::goodsrow::Library().Use(progress);
    progress.Open();
    progress.Step(0);
    const auto steps = Steps();
    dh::goodsrow::RunFillSteps(*ACCESS_RMPROMET, steps, [&](int n) {
        progress.Step(n * 100 / static_cast<int>(steps.size()));
    });
    progress.Shut();
}

DH_EXPORT_PROCEDURE(goodsrow, UPISIKD);
