// PoreskeStopeFKP: "PORESKE STOPE", the date-effective tax rates by
// municipality, tariff and starting date (several rates of one tariff follow
// each other, the oldest first); typing locates by municipality code, which
// the list does not show. Insert, change and delete run UpdateStopeFKP; with
// request 4 "&Select" leaves the rate in the FKP buffer and answers 1.
#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class TaxRateList : public dh::ui::Browse {
public:
    TaxRateList() : Browse("PoreskeStopeFKP", "PORESKE STOPE", FKP) {
        AddColumn("TARIFA", FKP.TARIFA, "@s3");
        AddColumn("DATUM", FKP.DATUM, "@d6.");
        AddColumn("NAZIV", FKP.NAZIV, "@s20");
        AddColumn("STOPA", FKP.STOPA, "@n6.2", 'R');
        AddColumn("NA VELIKO", dh::taxbook::AccountColumn(FKP.SINTVPP), "@s3", 'L', "REALIZACIJA");
        AddColumn("NA MALO", dh::taxbook::AccountColumn(FKP.SINTMPP), "@s3", 'L', "REALIZACIJA");
        AddColumn("ODBITAK", dh::taxbook::AccountColumn(FKP.SINTPDV), "@s3");
        AddTab({"Tarifa", &FKP.PO_SIFRI, false, dh::ui::LocatorKind::Incremental, &FKP.OPSTINA, "@s2"});
        SetUpdateProcedure(UpdateStopeFKP);
        UseListFormats("taxbook");
    }
};

}  // namespace

void PoreskeStopeFKP() {
    dh::db::OpenTables open(RELATE_FKPOREZI);
    TaxRateList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, PoreskeStopeFKP);
