// UpdateNALNIV: the form of one price-levelling voucher header (NALOZIR,
// kind "N") of the warehouse the list shows, with the common header checks
// (see voucher_header.h). A new voucher may be filled from stock at once
// ("ZBIRNA NIVELACIJA"): for the articles in a code range, by a chosen basis
// of the new price, whose code the header keeps ("G" by price list, "E"
// last receipt, "F" last issue, "H" average price). Deleting a voucher
// (refused while it has lines) also removes its general-ledger trace.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_header.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/window.h"

namespace dh::goodsrow {

dh::rt::FixedTextGlobal VRSTANIVELACIJE{"VRSTANIVELACIJE", 20, "Po cenovniku"};

}  // namespace dh::goodsrow

namespace {

using namespace dh::ui;
using namespace dh::goodsrow;

// An entry's binding to a process-wide text of the library.
Binding GlobalText(dh::rt::TextGlobal& g, std::string name) {
    Binding b;
    b.get = [&g] { return g.get(); };
    b.set = [&g](std::string_view t) { g = std::string(t); };
    b.name = std::move(name);
    return b;
}

class LevellingVoucherForm : public VoucherHeaderForm {
public:
    LevellingVoucherForm() : VoucherHeaderForm("UpdateNALNIV", "N") {
        zbirna_ = AddCheck("ZBIRNA NIVELACIJA", FlagBinding(ZBIRNA, "ZBIRNA"));
        od_ = AddEntry("OD ARTIKLA:", GlobalText(ODARTIKLA, "ODARTIKLA"), "@s7");
        do_ = AddEntry("DO ARTIKLA:", GlobalText(DOARTIKLA, "DOARTIKLA"), "@s7");
        basis_ = AddOption("Vrsta nivelacije:", GlobalText(VRSTANIVELACIJE, "VRSTANIVELACIJE"),
                           {{"Po cenovniku", "Po cenovniku"},
                            {"Poslednja ulazna", "Poslednja ulazna"},
                            {"Poslednja izlazna", "Poslednja izlazna"},
                            {"Prosečna cena", "Prosečna cena"}});
        EndTab();
    }
    void PrimeRecord() override {
        VoucherHeaderForm::PrimeRecord();
        NALR.TIPNEVEL = "G";
    }
    int Init() override {
        const int rc = VoucherHeaderForm::Init();
        if (rc != 0) return rc;
        Hide(zbirna_, Request() != InsertRecord);
        ShowFill();
        return 0;
    }
    void TakeAccepted(int control) override {
        if (control == zbirna_) {
            ShowFill();
            return;
        }
        if (control == OkButton && Request() == InsertRecord) {
            // The basis of the fill is the voucher's basis; the price list
            // keeps the code the voucher has.
            const std::string basis = dh::rt::trim(VRSTANIVELACIJE.get());
            if (basis == "Poslednja ulazna") NALR.TIPNEVEL = "E";
            if (basis == "Poslednja izlazna") NALR.TIPNEVEL = "F";
            if (basis == "Prosečna cena") NALR.TIPNEVEL = "H";
        }
        VoucherHeaderForm::TakeAccepted(control);
    }

private:
    void ShowFill() {
        const bool on = Request() == InsertRecord && ZBIRNA.get() != 0;
        for (int id : {od_, do_, basis_}) Hide(id, !on);
    }

    int zbirna_ = 0, od_ = 0, do_ = 0, basis_ = 0;
};

}  // namespace

void UpdateNALNIV() {
    const int request = GLOBALREQUEST;
    ZBIRNA = 0;
    ODARTIKLA = std::string();
    DOARTIKLA = std::string("ZZZZZZZ");
    VRSTANIVELACIJE = std::string("Po cenovniku");
    dh::db::OpenTables open(RELATE_NALOZIR, ACCESS_MAGACINI);
    LevellingVoucherForm f;
    RunVoucherHeader(f, request);
    if (GLOBALRESPONSE == RequestCompleted && request == InsertRecord && ZBIRNA != 0) {
        CallProcedure(dh::partnerbook::Exported("NAPUNI_NIVROB"));
        GLOBALRESPONSE = RequestCompleted;
    }
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateNALNIV);
