// FINNalozi: the list of the vouchers entered by hand in the ledger (kind
// FIN) with their totals and balance. A voucher dated before the posting lock
// date is grey and gets no more lines; an unbalanced one is red.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "datalib/tables/vat/lock_dates.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class NaloziList : public Browse {
public:
    NaloziList() : Browse("FINNalozi", "KNJIŽENJE", NAL) {
        View().setSqlFilter("A.VRSTA = 'FIN'");
        AddTab({"&1) NALOG", &NAL.PO_DOKUM, false, LocatorKind::None, nullptr, {}});
        AddColumn("NALOG", NAL.DOKUMENT, "@s6");
        AddColumn("DATUM", NAL.DATUM, "@d5", 'C');
        AddColumn("OPIS", NAL.OPIS, "@s25");
        AddColumn("DUGUJE", NAL.DUGUJE, "@n-17.2", 'R');
        AddColumn("POTRAZUJE", NAL.POTRAZUJE, "@n-17.2", 'R');
        AddNumberColumn("SALDO NALOGA", [] { return dh::ledger::SaldoNaloga(); }, "@n-17.2b", 'R');
        icon_ = AddIconColumn();
        SetStatus({"NALOZI GLAVNE KNJIGE"});
        SetUpdateProcedure(UpdateNaloga);
        AddAction("&STAVKE NALOGA       (F5)", key::F5, [this] {
            if (dh::ledger::BeforeLockDate(NAL.DATUM)) {
                dh::ledger::RefuseLocked();
                return;
            }
            // Call reads the list again at the same voucher, so that the
            // totals the posting list wrote show at once.
            Call(BrowseGKPROMETByGKP_PO_DOKUM);
        });
        AddAction("&ISPIS", key::F2, [this] { Call(IspisNaloga); });
        AddAction("&VIDI STAVKE", 0, [this] { Call(StavkeNaloga); });
        SetTimer(6000);
        UseListFormats("ledgerline");
    }
    void FormatRow(ListRow& row) override {
        for (auto& c : C(ListId()).columns) c.colored = true;
        dh::ledger::StyleVoucherRow(row, icon_, true);
    }
    // The lock date entered elsewhere reaches the open list within a minute.
    void TakeTimer() override { dh::vat::LoadVoucherLockDate(); }

private:
    int icon_ = 0;
};

}  // namespace

void FINNalozi() {
    dh::db::OpenTables open(RELATE_NALOZI, RELATE_ZKPDV);
    dh::vat::LoadVoucherLockDate();
    NaloziList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, FINNalozi);
