// IzaberiOTPROB: the pick list "IZABERI OTPREMNICU" of the dispatch notes of
// the warehouse of the goods voucher in the NALOZIR buffer that no voucher
// has taken over yet (take-over date DATUMF 0), with the customer's name,
// by number or by customer code. Select answers completed with the note in
// the NOTP buffer; Close answers cancelled.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class DispatchNotePick : public Browse {
public:
    DispatchNotePick() : Browse("IzaberiOTPROB", "IZABERI OTPREMNICU", NOTP) {
        Join(NAZ, {{&NAZ.ANALITIKA, &NOTP.ANALITIKA}});
        AddRange(NOTP.SIFRAMAG, NALR.MAGACIN);
        View().addRange(NOTP.DATUMF, dh::db::SqlValue(int64_t{0}));
        AddTab({"&1) Broj", &NOTP.PO_BROJU, false, LocatorKind::Incremental, &NOTP.KNJIGA, "@n02"});
        AddTab({"&2) Sifra kupca", &NOTP.PO_ANALITICI, false, LocatorKind::Incremental, &NOTP.ANALITIKA, "@N05"});
        AddColumn("Knjiga", NOTP.KNJIGA, "@n02", 'R');
        AddColumn("Broj", NOTP.BROJ, "@n05", 'R');
        AddColumn("Datum", NOTP.DATUM, "@d5", 'C');
        AddColumn("Sifra kupca", NOTP.ANALITIKA, "@N05", 'C');
        AddColumn("Naziv kupca", NAZ.NAZIV1, "@s30");
        AddColumn("Opis", NOTP.OPIS, "@s30");
        UseListFormats("goodsrow");
    }
};

}  // namespace

void IzaberiOTPROB() {
    dh::db::OpenTables open(ACCESS_NOTP, ACCESS_NAZIVI);
    if (open.MakeUsable() != 0) return;
    DispatchNotePick w;
    dh::goodsrow::Library().Run(w);
}

DH_EXPORT_PROCEDURE(goodsrow, IzaberiOTPROB);
