// UpdateDARTIKLI: the form of one supplier catalogue row. The warehouse code
// is written with three digits ("5" becomes "005"); everything else is taken
// as typed, and the table manager keeps barcode and producer unique.
#include "datalib/runtime/exports.h"
#include "datalib/tables/goods/supplier_catalogue.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/supplier_catalogue_windows.h"
#include "platform/rt/picture.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

class CatalogueRowForm : public dh::ui::Form {
public:
    CatalogueRowForm() : Form("UpdateDARTIKLI", "Form DARTIKLI", DAR, *RELATE_DARTIKLI) {
        AddSheet({"&1) General"});
        warehouse_ = AddField("SIFRAMAG", DAR.SIFRAMAG, "@N03");
        AddField("ARTIKAL", DAR.ARTIKAL, "@s7");
        AddField("BARCODE", DAR.BARCODE, "@s13");
        AddField("NAZIV", DAR.NAZIV, "@s30");
        AddField("KOLICINA:", DAR.KOLICINA, "@n17.2");
        AddField("CENA:", DAR.CENA, "@n17.2");
        AddField("PROIZVODJAC", DAR.PROIZVODJAC, "@s30");
        AddField("ASSUME:", DAR.ASSUME, "@n-17.2");
        AddField("Url Slike:", DAR.URLSLIKE, "@s60");
        AddField("OPIS ARTIKLA:", DAR.OPISARTIKLA, "@s400");
        AddField("Url Artikla Vendor:", DAR.URLARTIKLAVENDOR, "@s60");
        AddField("NNC:", DAR.NNC, "@n-17.2");
        AddField("PMC:", DAR.PMC, "@n-17.2");
        AddField("AKTIVAN", DAR.AKTIVAN, "@n3");
        AddField("OZNAKA", DAR.OZNAKA, "@n3");
        AddField("DATUM UPISA:", DAR.DATUMULISTAVANJA, "@d6b");
        AddField("DOBAVLJAČ", DAR.PRIMARNIDOBAVLJAC, "@s30");
        AddField("SMC:", DAR.SMC, "@n-17.2");
        AddField("OZNAKA1", DAR.OZNAKA1, "@n-7");
        AddField("DATUM UPISA C:", DAR.DATUMULISTAVANJAC, "@d6b");
        AddField("UVOZNIK:", DAR.UVOZNIK, "@s50");
    }
    bool CheckField(int entry, bool) override {
        if (entry == warehouse_ && !DAR.SIFRAMAG.clipped().empty())
            DAR.SIFRAMAG = dh::rt::format(DAR.SIFRAMAG.clipped(), "@N03");
        return true;
    }

private:
    int warehouse_ = 0;
};

}  // namespace

void UpdateDARTIKLI() {
    CatalogueRowForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateDARTIKLI);
