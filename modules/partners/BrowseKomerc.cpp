// BrowseKomerc: the list of sales representatives ("KOMERCIJALISTI"), used
// as the pick list of the partner form's representative field: request 4
// leaves the chosen representative in the KMC buffer and answers 1, a
// cancel answers 2.
#include "datalib/runtime/exports.h"
#include "datalib/tables/partners/representatives.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class RepresentativeList : public dh::ui::Browse {
public:
    RepresentativeList() : Browse("BrowseKomerc", "KOMERCIJALISTI", KMC) {
        AddColumn("ŠIFRA", KMC.SIFRA, "@s4");
        AddColumn("IME I PREZIME", KMC.IME, "@s30");
        AddColumn("KORISNIK", KMC.USERNAME, "@s36");
        AddTab({"&1) Šifra", &KMC.PO_SIFRI, false, dh::ui::LocatorKind::Incremental, &KMC.SIFRA, "@s4"});
        HideStandardButtons = true;
    }
};

}  // namespace

void BrowseKomerc() {
    dh::db::OpenTables open(RELATE_KOMERC);
    RepresentativeList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, BrowseKomerc);
