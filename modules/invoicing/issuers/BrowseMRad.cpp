// BrowseMRad: the persons who issue goods, by code. Opening the list blanks
// the current issuer; "IZABERI" (button or popup) copies the highlighted
// person's name, address, identity number, identity card and telephone into
// the issuer globals the invoice prints read, and closes the list. The
// e-mail stays in the register. Insert, change and delete go through
// UpdateMRAD.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/issuers/issuers.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class IssuerList : public Browse {
public:
    IssuerList() : Browse("BrowseMRad", "ROBU IZDAO (izaberi za ispis na FAKTURI-OTPREMNICI)", MRA) {
        HideStandardButtons = true;
        AddTab({"&1) Sifri", &MRA.PO_SIFRI, false, LocatorKind::Incremental, &MRA.SIFRA, "@n03"});
        AddColumn("Sifra", MRA.SIFRA, "@n03", 'C');
        AddColumn("Prezime i ime", MRA.IME, "@s25");
        AddColumn("Mesto, adresa", MRA.ADRESA, "@s35");
        AddColumn("JMBG", MRA.JMBG, "@s13");
        AddColumn("LK", MRA.LK, "@s20");
        AddColumn("TELEFON", MRA.TELEFON, "@s15");
        AddAction("IZABERI", 0, [this] {
            TakeIssuer();
            Close(RequestCompleted);
        });
        SetUpdateProcedure(UpdateMRAD);
        UseListFormats("billbook");
    }

private:
    // The highlighted person becomes the current issuer.
    static void TakeIssuer() {
        IZDAO = MRA.IME.clipped();
        ADRESA_IZD = MRA.ADRESA.clipped();
        JMBG_IZD = MRA.JMBG.clipped();
        LK_IZD = MRA.LK.clipped();
        TELEFON_IZD = MRA.TELEFON.clipped();
    }
};

}  // namespace

void BrowseMRad() {
    for (auto* g : {&IZDAO, &ADRESA_IZD, &JMBG_IZD, &LK_IZD, &TELEFON_IZD}) g->set("");
    dh::db::OpenTables open(RELATE_MRAD);
    IssuerList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseMRad);
