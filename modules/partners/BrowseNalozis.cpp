// BrowseNalozis: the list of the sub-ledger vouchers entered by hand (numbers
// not beginning with a letter reserved for other modules), with their totals,
// balance and posting state. From it the user keeps the voucher headers,
// enters the entries, posts a voucher, looks at its entries, its ledger
// voucher and its change log, prints it and locks posted vouchers. A voucher
// dated before the posting lock date is grey and can be neither entered nor
// posted; a restricted user cannot touch a locked one.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/partner_tables.h"
#include "datalib/tables/vat/lock_dates.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::Exported;

class VoucherList : public Browse {
public:
    VoucherList() : Browse("BrowseNalozis", "KNJIŽENJE - NALOZI", NLS) {
        HideStandardButtons = true;
        state_ = dh::partnerbook::AddVoucherColumns(*this);
        lock_ = AddIconColumn();
        SetUpdateProcedure(UpdateNalozis);
        lockButton_ = AddAction("4.ico", 0, [this] {
            Call(Exported("ZakljucajSAL"));
            Hide(lockButton_);
        });
        Hide(lockButton_);
        AddAction("&ISPIS", key::F2, [this] { Call(Exported("IspisNalogaSAL")); }, true, false);
        AddAction("VIDI STAVKE", 0, [this] { Call(Exported("VidiStavkeNalSAL")); });
        const int entries = AddAction("<F5> &STAVKE NALOGA (KNJIŽENJE)", key::F5, [this] {
            if (dh::partnerbook::RefuseLockedForLimited()) return;
            if (dh::partnerbook::RefuseBeforeLockDate("Nemate pravo menjati stavke pre ")) return;
            Call(BrowseSKPromet);
        });
        C(entries).tip = "UNOS STAVKI NALOGA";
        AddAction("NALOG G.K.", 0, [this] { Call(VidiNalogSAL); });
        const int log = AddAction("Video Reel.ico", 0, [this] {
            GLO_NALOG = dh::partnerbook::LogKey(NLS.BROJ.text());
            Call(Exported("BrowseYLOG"));
        });
        C(log).tip = "PROMENE NALOGA";
        const int post = AddAction("PROKNJIZI", key::F10, [this] {
            if (dh::partnerbook::RefuseLockedForLimited()) return;
            if (dh::partnerbook::RefuseBeforeLockDate("Nemate pravo knjiziti stavke pre ")) return;
            Call(PROKNJIZISAL);
        });
        C(post).tip = "PROKNJIZI SELEKTOVANI NALOG (F10)";
        SetTimer(6000);
        UseListFormats("partnerbook");
    }
    void FormatRow(ListRow& row) override {
        row.icons[static_cast<size_t>(state_)] = dh::partnerbook::VoucherStateIcon();
        row.icons[static_cast<size_t>(lock_)] = NLS.PROKNJ == 2 ? "~4.ico" : "";
        if (NLS.DATUM >= ZKDATUM.get()) return;
        for (auto& c : C(ListId()).columns) c.colored = true;
        row.colors = {kGrey, kDefaultColor, kDefaultColor, kGrey};
    }
    // A lock date entered elsewhere reaches the open list within a minute.
    void TakeTimer() override { dh::vat::LoadVoucherLockDate(); }
    // Ctrl+L shows the lock button to a user who is not restricted.
    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == key::CtrlL) {
            if (GLO_LIMIT.get() == 0) Hide(lockButton_, false);
            return;
        }
        Browse::TakeAlertKey(keyCode, control);
    }

private:
    int state_ = 0, lock_ = 0, lockButton_ = 0;
};

}  // namespace

void BrowseNalozis() {
    dh::db::OpenTables open(RELATE_NALOZIS, RELATE_ZKPDV);
    dh::vat::LoadVoucherLockDate();
    VoucherList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, BrowseNalozis);
