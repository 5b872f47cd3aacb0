// VidiNalogROB: the general-ledger voucher that the posting made for the
// goods voucher in the NALOZIR buffer, read-only: its header, every ledger
// line with the account name, the number of lines, the debit and credit
// totals and the balance; "&ISPIS" prints it. A voucher never posted has no
// ledger voucher: the user is told and no window opens.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;

class LedgerVoucherView : public Browse {
public:
    LedgerVoucherView() : Browse("VidiNalogROB", "STAVKE NALOGA", GKP) {
        Join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
        AddRange(GKP.VRSTA, NAL.VRSTA);
        AddRange(GKP.DOKUMENT, NAL.DOKUMENT);
        AddTab({"&1) Nalog", &GKP.PO_DOKUM, false, LocatorKind::Incremental, &GKP.DATUM, "@d6"});
        AddString(Binding::of(NAL.VRSTA), "@s3");
        AddString(Binding::of(NAL.DOKUMENT), "@s6");
        AddString(Binding::of(NAL.DATUM), "@d6");
        AddString(Binding::of(NAL.OPIS), "@s25");
        AddColumn("SINTETIKA", GKP.SINTETIKA, "@n03", 'L', "KONTO");
        AddColumn("ANALITIKA", GKP.ANALITIKA, "@n05", 'L', "KONTO");
        AddColumn("NAZIV KONTA", ANA.NAZIV, "@s50");
        AddColumn("DATUM", GKP.DATUM, "@d6", 'C');
        AddColumn("TM", GKP.TM, "@n06", 'C');
        AddColumn("SY", GKP.SIMBOL, "@n02", 'C');
        AddColumn("OPIS", GKP.OPIS, "@s15");
        AddColumn("DUGUJE", GKP.DUGUJE, "@n-17.2B", 'R');
        AddColumn("POTRAZUJE", GKP.POTRAZUJE, "@n-17.2B", 'R');
        AddTotal(GKP.DUGUJE, UKDUGUJE);
        AddTotal(GKP.POTRAZUJE, UKPOTRAZUJE);
        AddCount(UKSTAVKI);
        C(AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n7")).label = "Br. stavki:";
        C(AddString(Binding::of(SALDONALOGA, "SALDONALOGA"), "@n-17.2")).label = "Saldo naloga:";
        C(AddString(Binding::of(UKDUGUJE, "UKDUGUJE"), "@n-17.2")).label = "DUGUJE";
        C(AddString(Binding::of(UKPOTRAZUJE, "UKPOTRAZUJE"), "@n-17.2")).label = "POTRAZUJE";
        HideStandardButtons = true;
        AddAction("&ISPIS", 0, [this] { Call(IspisNalogaROB); }, false);
        UseListFormats("goodsrow");
    }
    // Both totals are taken to the cent before the balance.
    void TakeTotals() override {
        UKDUGUJE = dh::rt::roundPlaces(UKDUGUJE, 2);
        UKPOTRAZUJE = dh::rt::roundPlaces(UKPOTRAZUJE, 2);
        SALDONALOGA = dh::rt::roundPlaces(UKDUGUJE - UKPOTRAZUJE, 2);
    }

    double UKDUGUJE = 0, UKPOTRAZUJE = 0, SALDONALOGA = 0;
    long UKSTAVKI = 0;

private:
    // The ledger voucher print, through the ledger's own print of the
    // voucher in the NALOZI buffer.
    static void IspisNalogaROB() {
        const auto header = NAL.save();
        WindowReportUi ui;
        dh::goodsrow::Library().Use(ui);
        dh::ledger::PrintVoucher(ui);
        NAL.restore(header);
    }
};

}  // namespace

void VidiNalogROB() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_NALOZIR, ACCESS_NALOZI, RELATE_ANALITIK);
    const auto v = dh::goodsrow::VoucherKey::FromBuffer();
    NAL.clear();
    NAL.VRSTA = v.mag;
    NAL.DOKUMENT = v.kind + v.broj;
    if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) != 0) {
        GLOBALREQUEST = 0;
        Refuse("Izabrani nalog nepostoji u glavnoj knjizi!");
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    LedgerVoucherView w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, VidiNalogROB);
