// PROVERAZADUZENJAZAD: rebuilds the growers' debt orders of every posted
// crop-charge invoice (warehouse below "099", posted or locked, FAK:ZAD
// set) without posting the invoices again: their orders are removed and
// written anew from the invoices' current lines, the lines' cost centre left
// empty. The whole run is one transaction: a failure leaves every order as
// it was.
//
// Two invoices of one warehouse whose numbers share characters 2-5 share an
// order number; as when the invoices are rebuilt one after the other in key
// order, the later one's order stands.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/cooperative/debt_orders.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/posting/crop_charges.h"
#include "platform/db/scoped.h"
#include "platform/ui/frontend.h"
#include "platform/ui/process.h"

namespace dh::billbook {

namespace {

// The invoices the rebuild takes: posted crop-charge invoices of the
// warehouses below "099", of each warehouse and order number the last in
// key order.
constexpr const char* kTaken =
    "(F.MAGACIN, F.VRSTAKNJIZ, F.BROJ) IN (SELECT X.MAGACIN, X.VRSTAKNJIZ, X.BROJ FROM (SELECT MAGACIN, VRSTAKNJIZ, "
    "BROJ, ROW_NUMBER() OVER (PARTITION BY MAGACIN, SUBSTR(BROJ, 2, 4) ORDER BY VRSTAKNJIZ DESC, BROJ DESC) AS RN "
    "FROM FAKTURE WHERE MAGACIN < '099' AND PROKNJIZENO <> 0 AND ZAD <> 0) AS X WHERE X.RN = 1)";

}  // namespace

void PROVERAZADUZENJAZAD() {
    if (dh::ui::Message("Provara zaduženja kooperanata po fakturama?", "PROVERA ZADUZENJA", rt::Icon::Question,
                        "Da|Ne", 2) != 1)
        return;
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_ZSTAVKE, RELATE_FPROMET, RELATE_ZNALOG, RELATE_NAZIVI);
    if (open.MakeUsable() != 0) return;
    dh::ui::ProgressWindow progress("PROVERAZADUZENJAZAD", "PROVERA ZADUZENJA U ZADRUZI...");
    progress.Open();
    posting::Run run(0, 2, nullptr);
    run.rows.Advance(-1);  // the run's lines are counted from 0
    dh::db::Transaction tx({ACCESS_ZSTAVKE.get(), ACCESS_ZNALOG.get()}, 1000);
    // Why the transaction could not begin or commit.
    auto engineFailure = [&] { return tx.EngineMessage().empty() ? tx.Failure() : tx.EngineMessage(); };
    try {
        if (!tx) run.Fail(engineFailure());
        const posting::CropInvoices taken{kTaken, {}};
        progress.Step(10);
        posting::DeleteCropOrders(run, taken);
        progress.Step(50);
        posting::WriteCropOrders(run, taken, false);
        progress.Step(100);
        if (!tx.Commit()) run.Fail(engineFailure());
    } catch (const posting::RunFailed& f) {
        tx.Rollback();
        progress.Shut();
        dh::ui::Refuse("Transaction Error - " + run.ErrorText(f.errorText, f.driverMessage));
        return;
    }
    progress.Shut();
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(PROVERAZADUZENJAZAD);
