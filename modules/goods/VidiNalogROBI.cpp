// VidiNalogROBI: the read-only view "STAVKE NALOGA" of the general-ledger
// voucher that the posting of the inventory voucher in the INROB buffer
// wrote (kind: the warehouse code as three digits; document: "I" followed
// by the inventory voucher number), with its line count, debit and credit
// totals and balance, and the voucher print. A voucher never posted is
// reported and nothing opens.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/inventory.h"
#include "modules/goods/article_info.h"
#include "modules/goods/goodsrow.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

constexpr const char* kNotPosted = "Izabrani nalog nepostoji u glavnoj knjizi!";

class PostedInventoryView : public dh::ledger::VoucherLines {
public:
    PostedInventoryView() : VoucherLines("VidiNalogROBI") {
        SetCaption("STAVKE NALOGA");
        int c = AddString(dh::ui::Binding::of(NAL.VRSTA), "@s3");
        C(c).label = "VRSTA";
        AddAction("&ISPIS", 0, [this] { Call(IspisNaloga, dh::ui::NoRequest, true); }, false);
        UseListFormats("goodsrow");
    }
};

}  // namespace

void VidiNalogROBI() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_ANALITIK, RELATE_NALOZI, RELATE_INROB);
    NAL.VRSTA = dh::rt::format(dh::rt::deformat(INR.SIFRA.clipped(), "@n03"), "@n03");
    NAL.DOKUMENT = "I" + INR.BROJ.clipped();
    if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) != dh::db::LevelOk) {
        dh::ui::Message(kNotPosted, "", dh::rt::Icon::Exclamation, {}, 1, true);
        return;
    }
    PostedInventoryView w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, VidiNalogROBI);
