// The shared dispatch-note pick list. See dispatch_note_pick.h.
#include "modules/goods/dispatch_note_pick.h"

#include "datalib/system/partners.h"
#include "datalib/tables/stock/dispatch.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"

namespace dh::goodsrow {

namespace {

using namespace dh::ui;

class DispatchNotePick : public Browse {
public:
    DispatchNotePick(std::string procedure, const dh::db::Field& warehouse, const dh::db::Field* customer,
                     const std::string& listFormats)
        : Browse(std::move(procedure), "IZABERI OTPREMNICU", NOTP) {
        Join(NAZ, {{&NAZ.ANALITIKA, &NOTP.ANALITIKA}});
        AddRange(NOTP.SIFRAMAG, warehouse);
        if (customer) AddRange(NOTP.ANALITIKA, *customer);
        View().addRange(NOTP.DATUMF, dh::db::SqlValue(int64_t{0}));
        AddTab({"&1) Broj", &NOTP.PO_BROJU, false, LocatorKind::Incremental, &NOTP.KNJIGA, "@n02"});
        AddTab({"&2) Sifra kupca", &NOTP.PO_ANALITICI, false, LocatorKind::Incremental, &NOTP.ANALITIKA, "@n05"});
        AddColumn("Knjiga", NOTP.KNJIGA, "@n02", 'R');
        AddColumn("Broj", NOTP.BROJ, "@n05", 'R');
        AddColumn("Datum", NOTP.DATUM, "@d5", 'C');
        AddColumn("Sifra kupca", NOTP.ANALITIKA, "@n05", 'C');
        AddColumn("Naziv kupca", NAZ.NAZIV1, "@s30");
        AddColumn("Opis", NOTP.OPIS, "@s30");
        UseListFormats(listFormats);
    }
};

}  // namespace

void RunDispatchNotePick(std::string procedure, const dh::db::Field& warehouse, const dh::db::Field* customer,
                         dh::ui::Library& library) {
    dh::db::OpenTables open(ACCESS_NOTP, ACCESS_NAZIVI);
    if (open.MakeUsable() != 0) return;
    DispatchNotePick w(std::move(procedure), warehouse, customer, library.Name());
    library.Run(w);
}

}  // namespace dh::goodsrow
