// PodesavanjeRacuna: "IZBOR TEKUĆIH RAČUNA", the company's bank accounts kept
// for invoices with their ledger accounts; default accounts are drawn red
// (any number of rows may be marked default). Form: UpdateIZBRACUN.
#include "datalib/runtime/exports.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

class KeptAccountList : public dh::ui::Browse {
public:
    KeptAccountList() : Browse("PodesavanjeRacuna", "IZBOR TEKUĆIH RAČUNA", IZBR) {
        AddColumn("RAČUN", IZBR.RACUN, "@s20");
        AddColumn(
            "SINTETIKA",
            [] {
                const std::string s = dh::rt::trim(IZBR.SINTETIKA.clipped());
                const long n = std::strtol(s.c_str(), nullptr, 10);
                return n == 0 ? std::string() : dh::rt::zeroPad(n, 3);
            },
            "@s3", 'C');
        AddTab({"&1) RAČUN", &IZBR.PO_RACUNU, false, dh::ui::LocatorKind::Step, &IZBR.RACUN, "@s20"});
        SetUpdateProcedure(UpdateIZBRACUN);
        HideStandardButtons = true;
        UseListFormats("billbook");
    }
    void FormatRow(dh::ui::ListRow& row) override {
        if (IZBR.PODRAZUMEVAN != 0) row.colors = {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kRed, dh::ui::kDefaultColor};
    }
};

}  // namespace

void PodesavanjeRacuna() {
    dh::db::OpenTables open(RELATE_IZBRACUN);
    KeptAccountList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(PodesavanjeRacuna);
