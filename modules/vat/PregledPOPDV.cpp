// PregledPOPDV: "PREGLED OBRAČUNA PDV - POPDV", the POPDV annex the return
// window computed (POPDVX) in order-number order, with the full title of the
// highlighted position below the list. "&VIDI STAVKE" shows the VAT records
// behind the position (the paid compensations for position 7.2, order
// number 67); "&ISPIS" prints every position, "&ISPIS <> 0" those with an
// amount. Nothing is changed here.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

// The annex row whose lines are the paid compensations list.
constexpr int kCompensationRow = 67;

class PopdvReview : public Browse {
public:
    PopdvReview() : Browse("PregledPOPDV", "PREGLED OBRAČUNA PDV - POPDV", PO) {
        AddColumn("RED.BR.", PO.REDBR, "@n3", 'R');
        AddColumn("ID", PO.ID, "@s9");
        AddColumn("IZNOS", PO.IZNOS, "@n-15.2b", 'R');
        AddColumn("OSNOVICA", PO.OSNOVA1, "@n-15.2b", 'R', "POSEBNA STOPA");
        AddColumn("PDV", PO.PDV1, "@n-15.2b", 'R', "POSEBNA STOPA");
        AddColumn("OSNOVICA", PO.OSNOVA2, "@n-15.2b", 'R', "OPŠTA STOPA");
        AddColumn("PDV", PO.PDV2, "@n-15.2b", 'R', "OPŠTA STOPA");
        AddTab({"&1) RED.BR", &PO.PO_REDBR, false, LocatorKind::Incremental, &PO.REDBR, "@n3"});
        const int title = AddText("", Binding::of(PO.NAZIV));
        C(title).readOnly = true;
        AddAction("&ISPIS", 0, [this] { Call(IspisPOPDV); });
        AddAction("&VIDI STAVKE", 0,
                  [this] { Call(PO.REDBR.value() == kCompensationRow ? ::dh::ui::Procedure(Stavke72)
                                                                : ::dh::ui::Procedure(StavkePOPDV)); });
        AddAction("&ISPIS <> 0", 0, [this] { Call(IspisPOPDVnot); });
        UseListFormats("taxbook");
    }
};

}  // namespace

void PregledPOPDV() {
    dh::db::OpenTables open(RELATE_POPDVX);
    PopdvReview w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, PregledPOPDV);
