// BrowseFirma: the list of the taxpayer rows (Firma) whose data the PK-1
// prints carry in their header, in ID order; its buttons run UpdateFirma.
// The list offers no sorting by a column header and no print.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/entrepreneur_book.h"
#include "modules/ledger/ledger.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class FirmaList : public Browse {
public:
    FirmaList() : Browse("BrowseFirma", "PODACI O FIRMI", FIR) {
        SetStatus({"Browsing the Firma file"});
        AddColumn("Id", FIR.ID, "@n02", 'R');
        AddColumn("Obveznik", FIR.OBVEZNIK, "@s20");
        AddColumn("Mesto", FIR.MESTO, "@s20");
        AddColumn("Opstina", FIR.OPSTINA, "@s20");
        AddColumn("Sifra obveznika", FIR.SHOBVEZ, "@s20");
        AddColumn("Delatnost", FIR.DELATNOST, "@s20");
        AddTab({"&1) ", &FIR.POID, false, LocatorKind::Step, &FIR.ID, "@n02"});
        SetUpdateProcedure(UpdateFirma);
        UseListFormats("ledgerline");
        SetHelp("BrowseFirma.htm");
    }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::HeaderClick) return;
        Browse::TakeEvent(e);
    }
};

}  // namespace

void BrowseFirma() {
    dh::db::OpenTables open(RELATE_Firma);
    FirmaList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, BrowseFirma);
