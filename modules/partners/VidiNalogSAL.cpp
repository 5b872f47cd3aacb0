// VidiNalogSAL: the general-ledger voucher (kind SAL) that the posting of the
// sub-ledger voucher in the NALOZIS buffer produced: its lines with account
// names and totals, and its print. A voucher never posted, or whose ledger
// voucher was removed, is refused with a message. Leaves the ledger voucher
// in the NALOZI buffer.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/voucher_support.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/report/runner.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

using namespace dh::ui;

// The ledger voucher's print: its lines with account names and totals.
void IspisNaloga() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_ANALITIK, RELATE_NALOZI);
    dh::ui::WindowReportUi ui;
    dh::partnerbook::Library().Use(ui);
    dh::ledger::PrintVoucher(ui);
}

class LedgerVoucher : public dh::ledger::VoucherLines {
public:
    LedgerVoucher() : VoucherLines("VidiNalogSAL") {
        SetCaption("STAVKE NALOGA");
        AddAction("&ISPIS", 0, [this] { Call(IspisNaloga); }, false);
    }
    int Init() override {
        const int rc = VoucherLines::Init();
        if (rc != 0) return rc;
        dh::partnerbook::HideRecordButtons(*this);
        return 0;
    }
};

}  // namespace

void VidiNalogSAL() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_ANALITIK, RELATE_NALOZIS, RELATE_NALOZI);
    NAL.clear();
    NAL.VRSTA = "SAL";
    NAL.DOKUMENT = NLS.BROJ;
    if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) != 0) {
        Refuse("Izabrani nalog nepostoji u glavnoj knjizi!");
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    LedgerVoucher w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, VidiNalogSAL);
