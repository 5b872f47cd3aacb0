// BrowseInvNalRob: the inventory-count vouchers of one warehouse, chosen in
// a drop list of the warehouses the user may work with. From it the user
// keeps the headers (UpdateINROB), corrects and views the count lines,
// prints the count, posts the differences (KNJIZIINVROB), looks at the
// ledger voucher the posting wrote and locks posted vouchers (the lock
// button shows on Ctrl+L to a user who is not restricted). A restricted
// user can neither post nor correct a locked voucher.
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/vat/lock_dates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/inventory_procedures.h"
#include "modules/goods/voucher_list.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

void VidiNalogROBI();

namespace {

using namespace dh::ui;

class CountVoucherList : public Browse {
public:
    CountVoucherList() : Browse("BrowseInvNalRob", "NALOZI INVENTARA MAGACINA", INR) {
        warehouses_ = dh::goodsrow::OfferedWarehouses();
        if (!warehouses_.empty()) warehouse_ = warehouses_.front().second;
        TakeWarehouse();
        choice_ = AddDropList("Izaberi magacin", Binding::of(warehouse_, "MAGACIN"), warehouses_);
        Join(MAG, {{&MAG.SIFRA, &INR.SIFRA}});
        AddRange(INR.SIFRA, MAG.SIFRA);
        AddTab({"&1) Broj", &INR.PO_BROJU, false, LocatorKind::Incremental, &INR.BROJ, "@n05"});
        AddColumn("BROJ", INR.BROJ, "@n05");
        AddColumn("SIFRA", INR.SIFRA, "@n03", 'L', "MAGACIN");
        AddColumn("NAZIV", MAG.NAZIV, "@s30", 'L', "MAGACIN");
        AddColumn("DATUM", INR.DATUM, "@d5", 'C');
        AddColumn("OPIS", INR.OPIS, "@s15");
        state_ = AddIconColumn();
        SetUpdateProcedure(UpdateINROB);
        AddAction("STAVKE INVENTARA", 0, [this] {
            if (!Refused()) Call(InvRobStavke);
        });
        AddAction("&ISPIS", 0, [this] { Call(IspisInventaraROB); });
        const int post = AddAction("Knjiženje", key::F10, [this] {
            if (!Refused()) Call(KNJIZIINVROB);
        });
        C(post).tip = "<F10>  PROKNJIZI NALOG INVENTARA";
        AddAction("VIDI STAVKE", 0, [this] { Call(VidiStavkeINVROB); });
        AddAction("&NALOG GK", 0, [this] { Call(VidiNalogROBI); });
        lockButton_ = AddAction("4.ico", 0, [this] {
            Call(dh::partnerbook::Exported("ZakljucajROBI"));
            Hide(lockButton_);
        }, false);
        Hide(lockButton_);
        UseListFormats("goodsrow");
    }
    void FormatRow(ListRow& row) override {
        row.icons[static_cast<size_t>(state_)] = INR.PROKNJ == 0 ? "~DELETE.ICO" : "~MARK.ICO";
    }
    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::Accepted && e.control == choice_) {
            TakeWarehouse();
            ResetList();
            return;
        }
        Browse::TakeEvent(e);
    }
    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == key::CtrlL) {
            if (GLO_LIMIT.get() == 0) Hide(lockButton_, false);
            return;
        }
        Browse::TakeAlertKey(keyCode, control);
    }

private:
    // The chosen warehouse into the MAGACINI buffer: the list's range, the
    // warehouse of a new voucher and the one the prints name (every row's
    // joined warehouse is this one).
    void TakeWarehouse() {
        MAG.clear();
        MAG.SIFRA = warehouse_;
        if (warehouse_.empty() || ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
    }
    bool Refused() const { return dh::goodsrow::RefuseLockedForLimited(INR.PROKNJ); }

    std::vector<std::pair<std::string, std::string>> warehouses_;
    std::string warehouse_;
    int choice_ = 0, state_ = 0, lockButton_ = 0;
};

}  // namespace

void BrowseInvNalRob() {
    dh::db::OpenTables open(RELATE_INROB, RELATE_ZKPDV, ACCESS_MAGACINI);
    if (open.MakeUsable() != 0) return;
    dh::vat::LoadVoucherLockDate();
    CountVoucherList w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, BrowseInvNalRob);
