// VidiNalogeSAL: a read-only view of the hand-made sub-ledger vouchers with
// their totals and posting state; it prints a voucher and shows its entries.
#include "datalib/runtime/exports.h"
#include "datalib/tables/partners/partner_tables.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_procedures.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::Exported;

class VoucherView : public Browse {
public:
    VoucherView() : Browse("VidiNalogeSAL", "NALOZI", NLS) {
        state_ = dh::partnerbook::AddVoucherColumns(*this);
        AddAction("&ISPIS", 0, [this] { Call(Exported("IspisNalogaSAL")); });
        AddAction("VIDI &STAVKE NALOGA", 0, [this] { Call(Exported("StavkeNalogaSAL")); });
        UseListFormats("partnerbook");
    }
    int Init() override {
        const int rc = Browse::Init();
        if (rc != 0) return rc;
        dh::partnerbook::HideRecordButtons(*this);
        return 0;
    }
    void FormatRow(ListRow& row) override {
        row.icons[static_cast<size_t>(state_)] = dh::partnerbook::VoucherStateIcon();
    }

private:
    int state_ = 0;
};

}  // namespace

void VidiNalogeSAL() {
    dh::db::OpenTables open(RELATE_NALOZIS);
    VoucherView w;
    dh::partnerbook::Library().Run(w);
    GLOBALRESPONSE = RequestCompleted;
}

DH_EXPORT_PROCEDURE(partnerbook, VidiNalogeSAL);
