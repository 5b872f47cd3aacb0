// UpdateNalozis: the form of one hand-made sub-ledger voucher header
// (NALOZIS): number, date and description. Numbers that begin with a letter
// reserved for other modules' vouchers are refused, the date must lie in the
// business year and not before the posting lock date, and a restricted user
// cannot open a locked voucher. A deleted voucher takes its general-ledger
// voucher with it; every completed request leaves a change-log row.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/ledger/voucher_support.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class VoucherForm : public Form {
public:
    VoucherForm() : Form("UpdateNalozis", "Form NALOZIS", NLS, *RELATE_NALOZIS) {
        AddSheet({"&1) General"});
        broj_ = AddField("BROJ:", NLS.BROJ, "@s6");
        datum_ = AddField("DATUM:", NLS.DATUM, "@d5");
        AddField("OPIS:", NLS.OPIS, "@s30");
    }
    bool CheckOpen() override { return MayTouch(); }
    bool CheckDelete() override { return MayTouch(); }
    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        C(OkButton).tip = "Accept data and close the window";
        C(CancelButton).tip = "Cancel operation";
        Hide(HelpButton);
        if (Request() == ChangeRecord) Disable(broj_);
        return 0;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (Request() == ViewRecord) return true;
        if (entry == broj_) {
            if (!dh::partnerbook::ReservedNumber(NLS.BROJ.text())) return true;
            Refuse("Broj naloga ne moze pocinjati sa " + dh::rt::sub(NLS.BROJ.text(), 1, 1));
            return false;
        }
        if (entry != datum_) return true;
        return dh::ledger::CheckVoucherDate(NLS.DATUM);
    }

private:
    // A locked voucher is closed to a restricted user; a voucher before the
    // lock date to everyone.
    static bool MayTouch() {
        if (dh::partnerbook::RefuseLockedForLimited()) return false;
        return !dh::partnerbook::RefuseBeforeLockDate("Nemate pravo menjati stavke pre ");
    }
    int broj_ = 0, datum_ = 0;
};

// Removes the general-ledger voucher of kind SAL of a deleted voucher: its
// lines and its header, together or not at all.
void DeleteLedgerVoucher(const std::string& broj) {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_NALOZI);
    if (open.MakeUsable() != 0) return;
    dh::db::Transaction tx(1000, ACCESS_GKPROMET, ACCESS_NALOZI);
    if (!tx) return Refuse(tx.Failure());
    tx.SetDocument("SAL " + broj);
    try {
        tx.Step(1, "GKPROMET");
        dh::db::Execute(*ACCESS_GKPROMET, "DELETE FROM GKPROMET WHERE VRSTA = 'SAL' AND DOKUMENT = ?", {broj});
        tx.Step(2, "NALOZI");
        dh::db::Execute(*ACCESS_NALOZI, "DELETE FROM NALOZI WHERE VRSTA = 'SAL' AND DOKUMENT = ?", {broj});
    } catch (const dh::db::DbError& e) {
        return Refuse(tx.Fail(e));
    }
    if (!tx.Commit()) Refuse(tx.Failure());
}

}  // namespace

void UpdateNalozis() {
    dh::db::OpenTables open(RELATE_NALOZIS, RELATE_YLOG);
    VoucherForm f;
    const int response = dh::partnerbook::Library().Run(f);
    const int request = f.Request();
    if (response != RequestCompleted || request < InsertRecord || request > DeleteRecord) return;
    const std::string broj = dh::rt::clip(NLS.BROJ.text());
    if (request == DeleteRecord && ACCESS_NALOZIS->TryFetch(NLS.PO_BROJU) != 0) DeleteLedgerVoucher(broj);
    dh::datalib::WriteYLOG(dh::partnerbook::LogKey(broj), request);
}

DH_EXPORT_PROCEDURE(partnerbook, UpdateNalozis);
