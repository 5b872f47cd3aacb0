// PDVKnjige: "PDV EVIDENCIJA", the VAT book of one record type: its VAT
// records dated within the working period (asked first; a cancel closes at
// once), by date and document, with the rates each row implies ("10" and
// "20") and the totals of the five amounts over the rows shown. A row whose
// reduced rate is neither 10 nor 0, or whose general rate is neither 20 nor
// 0, is red. The type is the one in the TIP buffer until "Izaberi vrstu
// evidencije" picks another; "&UPIT" narrows the rows (the rates may be
// asked as PPoseban and POpsta, the period as OdDatuma and DoDatuma) and
// "&ISPIS" prints the rows shown. Nothing is changed here.
#include <tuple>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class VatBookList : public Browse {
public:
    VatBookList() : Browse("PDVKnjige", "PDV EVIDENCIJA", PDV) {
        dh::taxbook::BindBookNames(names_);
        View().setBindings(&names_);
        AddRange(PDV.TIP, TIP.TIP);
        View().setSqlFilter(dh::taxbook::PeriodCondition());
        dh::taxbook::AddRecordColumns(*this, "@d6.");
        AddNumberColumn("10", [] { return dh::taxbook::ReducedRate(); }, "@n3b");
        AddNumberColumn("20", [] { return dh::taxbook::GeneralRate(); }, "@n3b");
        AddColumn("OPIS", PDV.OPIS, "@s20");
        dh::taxbook::AddTypeChoice(*this);
        AddPrompt("PERIOD:");
        AddString(dh::taxbook::DayBinding(ODDATUMA), "@d6.");
        AddPrompt(" - ");
        AddString(dh::taxbook::DayBinding(DODATUMA), "@d6.");
        for (auto [field, total, name] :
             {std::tuple{&PDV.IZNOS, &UKIZNOS, "UKIZNOS"}, std::tuple{&PDV.OSNOVA1, &UKOSN1, "UKOSN1"},
              std::tuple{&PDV.OSNOVA2, &UKOSN2, "UKOSN2"}, std::tuple{&PDV.PDV1, &UKPDV1, "UKPDV1"},
              std::tuple{&PDV.PDV2, &UKPDV2, "UKPDV2"}}) {
            AddTotal(*field, *total);
            AddString(Binding::of(*total, name), "@n-17.2");
        }
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(RPDVEvidS, NoRequest, true); });
        UseListFormats("taxbook");
    }
    void FormatRow(ListRow& row) override {
        if (dh::taxbook::RatesOdd()) row.colors = dh::taxbook::RedRow();
    }

    double UKIZNOS = 0, UKOSN1 = 0, UKOSN2 = 0, UKPDV1 = 0, UKPDV2 = 0;

private:
    dh::rt::ExprBindings names_;
    QueryList query_{"PDVKnjige", dh::taxbook::RecordQueryItems(), &dh::taxbook::Library().Ini()};
};

}  // namespace

void PDVKnjige() {
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    const uint8_t request = GLOBALREQUEST;
    if (CallProcedure(OdrediPeriodPDV) != RequestCompleted) {
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    GLOBALREQUEST = request;
    VatBookList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, PDVKnjige);
