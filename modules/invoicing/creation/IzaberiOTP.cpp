// IzaberiOTP: the pick list "IZABERI OTPREMNICU" of the invoice forms: the
// dispatch notes of the invoice's warehouse and customer (FAK buffer) on
// which no invoice date is entered yet, every book included, by number or by
// customer code. Select answers completed with the note in the NOTP buffer.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/stock/dispatch.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class DispatchNotePicker : public Browse {
public:
    DispatchNotePicker() : Browse("IzaberiOTP", "IZABERI OTPREMNICU", NOTP) {
        Join(NAZ, {{&NAZ.ANALITIKA, &NOTP.ANALITIKA}});
        AddRange(NOTP.SIFRAMAG, FAK.MAGACIN);
        AddRange(NOTP.ANALITIKA, FAK.KUPAC);
        View().addRange(NOTP.DATUMF, dh::db::SqlValue(int64_t{0}));
        AddTab({"&1) Broj", &NOTP.PO_BROJU, false, LocatorKind::Incremental, &NOTP.KNJIGA, "@n02"});
        AddTab({"&2) Sifra kupca", &NOTP.PO_ANALITICI, false, LocatorKind::Incremental, &NOTP.ANALITIKA, "@n05"});
        AddColumn("Knjiga", NOTP.KNJIGA, "@n02", 'R');
        AddColumn("Broj", NOTP.BROJ, "@n05", 'R');
        AddColumn("Datum", NOTP.DATUM, "@d5", 'C');
        AddColumn("Sifra kupca", NOTP.ANALITIKA, "@n05", 'C');
        AddColumn("Naziv kupca", NAZ.NAZIV1, "@s30");
        AddColumn("Opis", NOTP.OPIS, "@s30");
        UseListFormats("billbook");
    }
};

}  // namespace

void IzaberiOTP() {
    dh::db::OpenTables open(ACCESS_NOTP, ACCESS_NAZIVI);
    if (open.MakeUsable() != 0) return;
    DispatchNotePicker w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(IzaberiOTP);
