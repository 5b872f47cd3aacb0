// BrowseQARTI: the shop prices the posting of an internal invoice changed:
// the YCENENIV rows of the document in GLO:NALOG, by shop and article, with
// the old and the new price. "&ISPIS" starts the levelling list IspisQARTI
// (disabled while the list is empty). Nothing can be changed here.
#include "datalib/runtime/globals.h"
#include "datalib/tables/costing/price_change_log.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/internal_posting.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class ChangedPrices : public Browse {
public:
    ChangedPrices() : Browse("BrowseQARTI", "LISTA ARTIKALA KOJIMA JE KALKULACIJOM PROMENJENA CENA", YCN) {
        std::string key = GLO_NALOG.get();
        key.erase(key.find_last_not_of(' ') + 1);
        View().addRange(YCN.NALOG, key);
        AddTab({"&1) Naziv", &YCN.PO_NALOGU, false, LocatorKind::Step, &YCN.MP, "@s3"});
        AddColumn("ARTIKAL", YCN.ARTIKAL, "@s7");
        AddColumn("NAZIV", YCN.NAZIV, "@s30");
        AddColumn("STARA CENA", YCN.STARACENA, "@n-17.2", 'R');
        AddColumn("NOVA CENA", YCN.NOVACENA, "@n-17.2", 'R');
        AddAction("&ISPIS", 0, [this] { Call(dh::partnerbook::Exported("IspisQARTI")); });
        UseListFormats("BrowseQARTI");
    }
};

}  // namespace

void BrowseQARTI() {
    dh::db::OpenTables open(ACCESS_YCENENIV);
    if (open.MakeUsable() != 0) return;
    ChangedPrices w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseQARTI);
