// The ledger voucher view of a posted document. See voucher_view.h.
#include "modules/invoicing/posting/voucher_view.h"

#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/invoicing/billbook.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/number.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class VoucherView : public Browse {
public:
    explicit VoucherView(const std::string& procedure) : Browse(procedure, "STAVKE NALOGA", GKP) {
        Join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
        AddRange(GKP.VRSTA, NAL.VRSTA);
        AddRange(GKP.DOKUMENT, NAL.DOKUMENT);
        AddTab({"1) Nalog", &GKP.PO_DOKUM, false, LocatorKind::Incremental, &GKP.DATUM, "@d6"});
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
        C(AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n6")).label = "Br. stavki:";
        C(AddString(Binding::of(SALDONALOGA, "SALDONALOGA"), "@n-17.2")).label = "Saldo naloga:";
        C(AddString(Binding::of(UKDUGUJE, "UKDUGUJE"), "@n-17.2")).label = "DUGUJE";
        C(AddString(Binding::of(UKPOTRAZUJE, "UKPOTRAZUJE"), "@n-17.2")).label = "POTRAZUJE";
        HideStandardButtons = true;
        // In view mode (request 6) the list's call answers cancelled without
        // printing.
        AddAction("ISPIS", 0, [this] { Call(Print); }, false);
        UseListFormats("billbook");
    }
    // The totals as decimals of two places, then the balance.
    void TakeTotals() override {
        UKDUGUJE = dh::rt::roundPlaces(UKDUGUJE, 2);
        UKPOTRAZUJE = dh::rt::roundPlaces(UKPOTRAZUJE, 2);
        SALDONALOGA = dh::rt::roundPlaces(UKDUGUJE - UKPOTRAZUJE, 2);
    }

    double UKDUGUJE = 0, UKPOTRAZUJE = 0, SALDONALOGA = 0;
    long UKSTAVKI = 0;

private:
    // The voucher in the NALOZI buffer through the ledger's voucher print.
    static void Print() {
        const auto header = NAL.save();
        WindowReportUi ui;
        Library().Use(ui);
        dh::ledger::PrintVoucher(ui);
        NAL.restore(header);
    }
};

}  // namespace

std::string InvoiceVoucherKind(std::string_view warehouse) {
    const std::string code(warehouse);
    return (code.substr(0, 1) == "0" ? "F" : "M") + (code.size() > 1 ? code.substr(1, 2) : std::string());
}

std::string DocumentNumber5(std::string_view number) {
    std::string t(number);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos) return t;
    return dh::rt::zeroPad(std::stoll(t), 5);
}

void RunVoucherView(const std::string& procedure, const std::string& kind, const std::string& number) {
    dh::db::OpenTables open(RELATE_GKPROMET, ACCESS_NALOZI, RELATE_ANALITIK);
    NAL.clear();
    NAL.VRSTA = kind;
    NAL.DOKUMENT = number;
    if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) != 0) {
        GLOBALREQUEST = 0;
        Refuse("Izabrani nalog nepostoji u glavnoj knjizi!");
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    VoucherView w(procedure);
    Library().Run(w);
}

}  // namespace dh::billbook
