// The voucher list of one warehouse and kind. See voucher_list.h.
#include "modules/goods/voucher_list.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "datalib/tables/vat/lock_dates.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/db/engine.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"

namespace dh::goodsrow {

using namespace dh::ui;
using dh::partnerbook::Exported;

namespace {

// True when the table of that name exists on the warehouses' connection.
bool TableExists(const std::string& name) {
    try {
        ACCESS_MAGACINI->TransactionConnection()->query("SELECT 1 FROM " + name + " WHERE 1 = 0");
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> OfferedWarehouses(const std::string& where) {
    std::string sql = "SELECT M.SIFRA, M.NAZIV FROM MAGACINI M";
    const std::string rights = rt::trim(MPRAVAT_DAT.get());
    const bool plainName =
        !rights.empty() &&
        rights.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
    if (plainName && TableExists(rights)) sql += " JOIN " + rights + " P ON P.SIFRAMAG = M.SIFRA AND P.PRAVO <> 0";
    sql += " WHERE " + where + " ORDER BY M.SIFRA";
    std::vector<std::pair<std::string, std::string>> out;
    try {
        auto cur = ACCESS_MAGACINI->TransactionConnection()->query(sql);
        while (cur->next()) {
            const std::string code = rt::trim(ValueText(cur->value(0)));
            out.emplace_back(code + " " + rt::trim(ValueText(cur->value(1))), code);
        }
    } catch (const db::DbError& e) {
        Refuse(e.what());
    }
    return out;
}

std::string LevellingBasisName(const std::string& code) {
    static const std::pair<const char*, const char*> names[] = {
        {"A", "Najveća cena"},     {"B", "Najveća ulazna"},    {"C", "Najveća izlazna"}, {"D", "Poslednja cena"},
        {"E", "Poslednja ulazna"}, {"F", "Poslednja izlazna"}, {"G", "Po cenovniku"},     {"H", "Prosečne cene"},
    };
    for (const auto& [c, name] : names)
        if (code == c) return name;
    return {};
}

VoucherList::VoucherList(VoucherListKind k) : Browse(k.procedure, k.caption, NALR), kind_(std::move(k)) {
    warehouses_ = OfferedWarehouses();
    if (!warehouses_.empty()) warehouse_ = warehouses_.front().second;
    TakeWarehouse();
    choice_ = AddDropList("MAGACIN:", Binding::of(warehouse_, "MAGACIN"), warehouses_);
    AddString(Binding::of(warehouseName_, "MAG:NAZIV"), "@s30");
    AddRange(NALR.MAGACIN, MAG.SIFRA);
    View().addRange(NALR.VRSTAKNJIZ, db::SqlValue(kind_.kind));
    AddTab({"&1) BROJ", &NALR.PO_BROJU, false, LocatorKind::Incremental, &NALR.VRSTAKNJIZ, "@s1"});
    AddColumn("V", NALR.VRSTAKNJIZ, "@s1");
    AddColumn("BROJ", NALR.BROJ, "@s5");
    if (kind_.levelling) {
        AddColumn("", NALR.TIPNEVEL, "@s1");
        AddColumn("VRSTA NIVELACIJE", [] { return LevellingBasisName(NALR.TIPNEVEL.clipped()); }, "@s20");
    }
    AddColumn("DATUM", NALR.DATUM, "@d6", 'C');
    AddColumn("OPIS", NALR.OPIS, "@s30");
    AddColumn("DUGUJE", NALR.DUGUJE, "@n-14.2", 'R');
    AddColumn("POTRAZUJE", NALR.POTRAZUJE, "@n-14.2", 'R');
    state_ = AddIconColumn();
    lock_ = AddIconColumn();
    SetUpdateProcedure(kind_.update);
    const int lines = AddAction("&STAVKE NALOGA", key::F5, [this] {
        if (!Refused()) Call(Exported(kind_.lines));
    });
    C(lines).tip = "F5";
    AddAction("VIDI STAVKE", 0, [this] { Call(Exported(kind_.viewLines)); });
    AddAction("&NALOG GK", 0, [this] { Call(VidiNalogROB); });
    const int post = AddAction("KNJIZI", key::F10, [this] {
        // A transfer's counterpart is posted with its source voucher.
        if (!kind_.levelling && rt::trim(NALR.BROJ.text()).rfind('#', 0) == 0) {
            Refuse("Ovaj nalog se nemože proknjižiti!");
            return;
        }
        if (!Refused()) Call(KNJIZIROB);
    });
    C(post).tip = "F10";
    const int print = AddAction("&ISPIS", key::F2, [this] { Call(Exported(kind_.print)); });
    C(print).tip = "F2";
    lockButton_ = AddAction("4.ico", 0, [this] {
        Call(Exported(kind_.lock));
        Hide(lockButton_);
    });
    Hide(lockButton_);
    SetTimer(6000);
    UseListFormats("goodsrow");
}

void VoucherList::FormatRow(ListRow& row) {
    row.icons[static_cast<size_t>(state_)] = NALR.PROKNJ == 0 ? "~DELETE.ICO" : "~MARK.ICO";
    row.icons[static_cast<size_t>(lock_)] = NALR.PROKNJ == 2 ? "~4.ico" : "";
    if (NALR.DATUM >= ZKDATUM.get()) return;
    for (auto& c : C(ListId()).columns) c.colored = true;
    row.colors = {kGrey, kDefaultColor, kDefaultColor, kGrey};
}

void VoucherList::TakeEvent(const Event& e) {
    if (e.kind == EventKind::Accepted && e.control == choice_) {
        TakeWarehouse();
        ResetList();
        return;
    }
    Browse::TakeEvent(e);
}

// A lock date entered elsewhere reaches the open list within a minute.
void VoucherList::TakeTimer() { dh::vat::LoadVoucherLockDate(); }

// Ctrl+L shows the lock button to a user who is not restricted.
void VoucherList::TakeAlertKey(int keyCode, int control) {
    if (keyCode == key::CtrlL) {
        if (GLO_LIMIT.get() == 0) Hide(lockButton_, false);
        return;
    }
    Browse::TakeAlertKey(keyCode, control);
}

void VoucherList::TakeWarehouse() {
    MAG.clear();
    MAG.SIFRA = warehouse_;
    if (warehouse_.empty() || ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
    warehouseName_ = MAG.NAZIV.clipped();
}

bool VoucherList::Refused() const { return RefuseLockedForLimited() || RefuseBeforeLockDate(); }

void RunVoucherList(VoucherListKind k) {
    db::OpenTables open(RELATE_NALOZIR, RELATE_ZKPDV, ACCESS_MAGACINI);
    if (open.MakeUsable() != 0) return;
    dh::vat::LoadVoucherLockDate();
    VoucherList w(std::move(k));
    Library().Run(w);
}

}  // namespace dh::goodsrow
