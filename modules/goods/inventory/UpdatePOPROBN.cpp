// UpdatePOPROBN: the form of one stock-take voucher header (POPMAGN): the
// warehouse (three digits, looked up, the warehouse list when missing), the
// worker (looked up, the dispatch library's worker list BrowseRadnici when
// missing), the day and a description; one voucher per warehouse, worker and
// day. A file named under "Datoteke za import" gets a new import mark when it
// is given, and once the header is saved its lines are imported
// (PREUZMIPOPISROB) under that mark.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/inventory.h"
#include "datalib/tables/stock/receivers.h"
#include "modules/goods/global_binding.h"
#include "modules/goods/goods_procedures.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/inventory/stocktake.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class StockTakeHeaderForm : public Form {
public:
    StockTakeHeaderForm() : Form("UpdatePOPROBN", "Form POPMAGN", MN, *RELATE_POPMAGN) {
        const int mag = AddField("MAGACIN", MN.SIFRAMAG, "@s3");
        C(AddLookup(mag, {ACCESS_MAGACINI.get(), &MAG.PO_SIFRI, {{&MAG.SIFRA, &MN.SIFRAMAG}}, BrowseMagaciniROB,
                          {{&MN.SIFRAMAG, &MAG.SIFRA}}, "n03"}))
            .text = dh::ledgerline::LookupCaption("MAGACIN");
        AddString(Binding::of(MAG.NAZIV), "@s30");
        const int rad = AddField("RADNIK", MN.SHRAD, "@n03");
        C(AddLookup(rad, {ACCESS_RADNICI.get(), &RADN.PO_SHRAD, {{&RADN.SHRAD, &MN.SHRAD}},
                          dh::partnerbook::Exported("BrowseRadnici"), {{&MN.SHRAD, &RADN.SHRAD}}, ""}))
            .text = dh::ledgerline::LookupCaption("RADNIK");
        AddString(Binding::of(RADN.IME), "@s30");
        AddField("DATUM", MN.DATUM, "@d6");
        AddField("OPIS", MN.OPIS, "@s30");
        file_ = AddEntry("Datoteke za import", dh::goodsrow::BindGlobal(EXP_DAT), "@s80");
        fileButton_ = AddButton(dh::ledgerline::LookupCaption("Datoteke za import"));
        C(fileButton_).skip = true;
        mark_ = AddEntry("Oznaka importa", dh::goodsrow::BindGlobal(dh::goodsrow::OZNAKAIMPORTA), "@s13");
        AddPrompt("U slučaju greške po osnovu oznake importa moguće je obrisati importovane stavke");
        AddPrompt("Format datoteke za imprort: BARCODE,KOLICINA,");
    }
    int Init() override {
        EXP_DAT = "";
        const int rc = Form::Init();
        if (rc != 0) return rc;
        if (Request() == ViewRecord) {
            SetReadOnly(file_);
            SetReadOnly(mark_);
            Disable(fileButton_);
        }
        return 0;
    }
    // The names beside the codes.
    void BeforeDisplay() override {
        MAG.SIFRA = MN.SIFRAMAG;
        if (ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) MAG.NAZIV = "";
        RADN.SHRAD = MN.SHRAD;
        if (ACCESS_RADNICI->TryFetch(RADN.PO_SHRAD) != 0) RADN.IME = "";
    }
    void TakeAccepted(int control) override {
        if (control == fileButton_) {
            if (auto path = FileDialog({.title = "Datoteke za import", .masks = "All Files|*.*"})) {
                EXP_DAT = *path;
                TakeFile();
            }
            return;
        }
        if (control == file_) return TakeFile();
        Form::TakeAccepted(control);
    }

private:
    // A file named gets a new import mark.
    void TakeFile() {
        if (!dh::rt::trim(EXP_DAT.get()).empty()) dh::goodsrow::OZNAKAIMPORTA = dh::goodsrow::NewImportMark();
    }
    int file_ = 0, fileButton_ = 0, mark_ = 0;
};

}  // namespace

void UpdatePOPROBN() {
    const int request = GLOBALREQUEST;
    dh::db::OpenTables open(RELATE_POPMAGN, ACCESS_MAGACINI, ACCESS_RADNICI);
    {
        StockTakeHeaderForm f;
        dh::goodsrow::Library().Run(f);
    }
    if (GLOBALRESPONSE != RequestCompleted || (request != InsertRecord && request != ChangeRecord)) return;
    if (dh::rt::trim(EXP_DAT.get()).empty()) return;
    PREUZMIPOPISROB();
    GLOBALRESPONSE = RequestCompleted;
}

DH_EXPORT_PROCEDURE(goodsrow, UpdatePOPROBN);
