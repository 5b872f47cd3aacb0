// StavkePOPDV: "POPDV - STAVKE", the VAT records of the working period whose
// record type feeds the annex position in the PO buffer (TIP:ID_POPDV =
// PO:ID), by type, date and document, with the rates each row implies ("10"
// and "20"; red when they are not ones the law knows) and the totals of the
// five amounts over every row the list holds. "&ISPIS" prints the period's
// records of the highlighted row's type; "&UPIT" narrows the list. Nothing is
// changed here.
#include <tuple>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_books.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class PositionRecords : public Browse {
public:
    PositionRecords() : Browse("StavkePOPDV", "POPDV - STAVKE", PDV) {
        dh::taxbook::BindBookNames(names_);
        View().setBindings(&names_);
        Join(TIP, {{&TIP.TIP, &PDV.TIP}}, false);
        AddRange(TIP.ID_POPDV, PO.ID);
        View().setSqlFilter(dh::taxbook::PeriodCondition());
        AddString(Binding::of(PO.ID), "@s9");
        AddString(Binding::of(PO.NAZIV), "@s80");
        AddPrompt("PERIOD:");
        AddString(dh::taxbook::DayBinding(ODDATUMA), "@d6.");
        AddPrompt(" - ");
        AddString(dh::taxbook::DayBinding(DODATUMA), "@d6.");
        dh::taxbook::AddRecordColumns(*this, "@d6.", true);
        AddNumberColumn("10", [] { return dh::taxbook::ReducedRate(); }, "@n3b");
        AddNumberColumn("20", [] { return dh::taxbook::GeneralRate(); }, "@n3b");
        AddColumn("OPIS", PDV.OPIS, "@s20");
        AddString(Binding::of(TIP.NAZIV), "@s30");
        for (auto [field, total, name] :
             {std::tuple{&PDV.IZNOS, &UKIZNOS, "UKIZNOS"}, std::tuple{&PDV.OSNOVA1, &UKOSN1, "UKOSN1"},
              std::tuple{&PDV.OSNOVA2, &UKOSN2, "UKOSN2"}, std::tuple{&PDV.PDV1, &UKPDV1, "UKPDV1"},
              std::tuple{&PDV.PDV2, &UKPDV2, "UKPDV2"}}) {
            AddTotal(*field, *total);
            AddString(Binding::of(*total, name), "@n-17.2");
        }
        AddAction("&ISPIS", 0, [this] { Call(RPDVEvidS); });
        AddQueryButton("&UPIT", query_);
        UseListFormats("taxbook");
    }
    void FormatRow(ListRow& row) override {
        if (dh::taxbook::RatesOdd()) row.colors = dh::taxbook::RedRow();
    }

    double UKIZNOS = 0, UKOSN1 = 0, UKOSN2 = 0, UKPDV1 = 0, UKPDV2 = 0;

private:
    dh::rt::ExprBindings names_;
    QueryList query_{"StavkePOPDV", dh::taxbook::RecordQueryItems(), &dh::taxbook::Library().Ini()};
};

}  // namespace

void StavkePOPDV() {
    dh::db::OpenTables open(RELATE_PDVEVID, RELATE_TIPEVID);
    const dh::db::RecordImage type = TIP.save();
    PositionRecords w;
    dh::taxbook::Library().Run(w);
    TIP.restore(type);
}

DH_EXPORT_PROCEDURE(taxbook, StavkePOPDV);
