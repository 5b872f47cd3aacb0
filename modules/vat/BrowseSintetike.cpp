// BrowseSintetike (the VAT library's own, not exported): the synthetic
// accounts in account order, the pick list of the account fields of the
// library's forms (request 4 leaves the chosen account in the SIN buffer).
// Accounts that keep a sub-ledger are shown red, also when highlighted. The
// account form and the print are the retail library's UpdateSintetike and
// RSintetike, reached by name.
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

void RetailSyntheticForm() { GLOBALRESPONSE = dh::taxbook::CallNamed("shopline", "UpdateSintetike", GLOBALREQUEST); }

class VatSintetikeList : public dh::ui::Browse {
public:
    VatSintetikeList() : Browse("BrowseSintetike", "SINTETIČKA KONTA", SIN) {
        AddColumn("SINTETIKA", SIN.SINTETIKA, "@N03");
        AddColumn("NAZIV", SIN.NAZIV, "@s50");
        AddTab({"&1) Sintetika", &SIN.PO_SINT, false, dh::ui::LocatorKind::Incremental, &SIN.SINTETIKA, "@N03B"});
        SetUpdateProcedure(RetailSyntheticForm);
        AddAction("&ISPIS", 0, [this] { Call([] { dh::taxbook::CallNamed("shopline", "RSintetike"); }); }, false);
        UseListFormats("taxbook");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (SIN.MODEL != 0) row.colors = dh::taxbook::RedRow();
    }
};

}  // namespace

namespace dh::taxbook {

void BrowseSintetike() {
    dh::db::OpenTables open(RELATE_SINTETIK);
    VatSintetikeList w;
    Library().Run(w);
}

}  // namespace dh::taxbook
