// ObrazacREF4E: "OBRAZAC REF 4E", the till receipts whose foreign buyer
// claimed back the VAT (REF4 = 1) with a refunded VAT above zero and a form
// received within the working period (asked first; a cancel ends at once),
// by shop, till, date and receipt number, with the refunded total below the
// list. A services receipt shows blue, a receipt marked "problem" red.
// "&UPIT" narrows the list and "&ISPIS" prints the register under that
// query. Receipts are not changed here.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/till/receipts.h"
#include "modules/vat/refund_register.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/expr.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

constexpr long kBlue = rgb(0, 0, 255);

class RefundList : public Browse {
public:
    RefundList() : Browse("ObrazacREF4E", "OBRAZAC REF 4E", NALK) {
        dh::taxbook::BindRefundPeriod(names_);
        View().setBindings(&names_);
        View().setFilter(dh::taxbook::kRefundListFilter);
        AddString(dh::taxbook::DayBinding(ODDATUMA), "@d6.");
        AddPrompt(" - ");
        AddString(dh::taxbook::DayBinding(DODATUMA), "@d6.");
        AddColumn("REFAKCIJE", NALK.DATUMREF, "@d6.b", 'R', "D A T U M");
        AddColumn("RACUNA", NALK.DATUM, "@d6.", 'R', "D A T U M");
        AddColumn("PROD.", NALK.SHPRO, "@s3");
        AddColumn("KASA", NALK.IDKASE, "@n3", 'R');
        AddColumn("BROJ", NALK.BROJFI, "@n_8", 'R');
        AddColumn("BROJ FI", NALK.BFR, "@n_8", 'R');
        AddColumn("IZNOS RACUNA", NALK.UKUPNO, "@n-15.2", 'R');
        AddColumn("KUPAC", NALK.IMEKUPCA, "@s29");
        AddColumn("REFAKCIJA", NALK.PDVREF4, "@n-15.2b", 'R');
        AddTab({"&1) BROJ", &NALK.PO_DATUMU, false, LocatorKind::Step, &NALK.SHPRO, "@s3"});
        AddTotal(NALK.PDVREF4, UKREFAKCIJA);
        AddString(Binding::of(UKREFAKCIJA, "UKREFAKCIJA"), "@n-15.2");
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(IspisObrascaREF4E, NoRequest, true); });
        UseListFormats("taxbook");
    }
    void FormatRow(ListRow& row) override {
        if (NALK.USLUGA != 0)
            row.colors = {kBlue, kDefaultColor, kDefaultColor, kBlue};
        else if (dh::rt::clip(NALK.VRACUNA.text()) == "problem")
            row.colors = dh::taxbook::RedRow();
    }

    double UKREFAKCIJA = 0;

private:
    dh::rt::ExprBindings names_;
    QueryList query_{"ObrazacREF4E",
                     {{"DATUM REFAKCIJE", "NALK:DATUMREF", "@d6."},
                      {"DATUM RACUNA", "NALK:DATUM", "@d6."},
                      {"PROD.", "NALK:SHPRO", "@s3"},
                      {"KASA", "NALK:IDKASE", "@n3"},
                      {"BROJ", "NALK:BROJFI", "@n_8"},
                      {"BROJ FI", "NALK:BFR", "@n_8"},
                      {"IZNOS RACUNA", "NALK:UKUPNO", "@n-15.2"},
                      {"KUPAC", "UPPER(NALK:IMEKUPCA)", "@s29"},
                      {"REFAKCIJA", "NALK:PDVREF4", "@n-15.2"}},
                     &dh::taxbook::Library().Ini()};
};

}  // namespace

void ObrazacREF4E() {
    dh::db::OpenTables open(RELATE_NALKASE);
    if (CallProcedure(OdrediPeriodPDV) != RequestCompleted) {
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    GLOBALREQUEST = NoRequest;
    RefundList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, ObrazacREF4E);
