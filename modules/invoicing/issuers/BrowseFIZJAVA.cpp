// BrowseFIZJAVA: the texts of the EUR.1 goods-origin statement, by code,
// each with its two printed lines under "TEKST IZJAVE". The invoice form
// picks one from here (select request); insert, change and delete go
// through UpdateFIZJAVA. A click on a heading does not sort this list.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/issuers/issuers.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class StatementList : public Browse {
public:
    StatementList() : Browse("BrowseFIZJAVA", "IZJAVE NA FAKTURI O POREKLU ROBE EUR1", FIZ) {
        HideStandardButtons = true;
        AddTab({"&1) ŠIFRA", &FIZ.PO_SIFRI, false, LocatorKind::Incremental, &FIZ.SIFRA, "@n02"});
        AddColumn("ŠIFRA", FIZ.SIFRA, "@n02", 'C');
        // The two lines are shown side by side under their group heading,
        // each column narrower than its text (the full text scrolls).
        for (int c : {AddColumn("PRVI RED", FIZ.PRVIRED, "@s130", 'L', "TEKST IZJAVE"),
                      AddColumn("DRUGI RED", FIZ.DRUGIRED, "@s130", 'L', "TEKST IZJAVE")})
            C(ListId()).columns[static_cast<size_t>(c)].width = 50;
        SetUpdateProcedure(UpdateFIZJAVA);
        UseListFormats("billbook");
    }

    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::HeaderClick) return;
        Browse::TakeEvent(e);
    }
};

}  // namespace

void BrowseFIZJAVA() {
    dh::db::OpenTables open(RELATE_FIZJAVA);
    StatementList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseFIZJAVA);
