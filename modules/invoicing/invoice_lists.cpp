// What the invoice lists share. See invoice_lists.h.
#include "modules/invoicing/invoice_lists.h"

#include <mutex>

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "modules/goods/voucher_list.h"
#include "modules/invoicing/billbook.h"
#include "modules/partners/sal_support.h"
#include "platform/db/engine.h"
#include "platform/db/view.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook {

dh::rt::FixedTextGlobal InvoiceKindLetter("InvoiceKindLetter", 1, "F");
dh::rt::FixedTextGlobal GroupPrintWarehouse("GroupPrintWarehouse", 3);
dh::rt::FixedTextGlobal CENEIZ("CENEIZ", 3);
dh::rt::ByteGlobal SAPDV("SAPDV"), BCODE("BCODE"), SASTANJEM("SASTANJEM"), SAOPISOM("SAOPISOM"), SAEUR("SAEUR");

namespace {

std::mutex clauseMutex;
std::array<std::string, 6> clauseLines;

}  // namespace

std::array<std::string, 6> InvoiceClauseLines() {
    std::lock_guard lock(clauseMutex);
    return clauseLines;
}

void ResetInvoiceListVariables() {
    InvoiceKindLetter = "F";
    for (dh::rt::ByteGlobal* option : {&SAPDV, &BCODE, &SASTANJEM, &SAOPISOM, &SAEUR}) option->set(0);
    BROJKOPIJA.set(2);
    db::View v(KLA1);
    v.setOrder(KLA1.PO_RB);
    v.addRange(KLA1.RB, db::SqlValue(int64_t{0}), db::SqlValue(int64_t{32767}));
    const std::vector<db::ViewRow> rows = v.page(6);
    std::lock_guard lock(clauseMutex);
    for (size_t i = 0; i < rows.size(); ++i) {
        v.load(rows[i]);
        clauseLines[i] = rt::sub(KLA1.RED.text(), 1, 80);
    }
}

std::vector<std::pair<std::string, std::string>> InvoiceWarehouses(bool wholesaleOnly) {
    return dh::goodsrow::OfferedWarehouses(wholesaleOnly ? "SUBSTR(M.SIFRA, 1, 1) = '0'" : "1 = 1");
}

void TakeInvoiceWarehouse(const std::string& code) {
    MAG.clear();
    MAG.SIFRA = code;
    if (code.empty() || ACCESS_MAGACINI->TryFetch(MAG.PO_SIFRI) != 0) {
        MAG.clear();
        MAG.SIFRA = code;
    }
    FAK.MAGACIN = code;
    FAK.VRSTAKNJIZ = InvoiceKindLetter.get();
}

int PostingIconOf() {
    const bool posted = FAK.PROKNJIZENO >= 1;
    if (FAK.COPYINDICATOR != 0 && posted) return FAK.DATUMSTORNOIZJAVE == 0 ? 3 : 2;
    if (posted && !FAK.STORNOREFERENCA.clipped().empty()) return 4;
    return posted ? 1 : 0;
}

long InvoiceStateColor() {
    if (FAK.PROKNJIZENO == 0) return kInvoiceRed;
    if (FAK.COPYINDICATOR != 0 || !FAK.STORNOREFERENCA.clipped().empty()) return kInvoiceBlue;
    return dh::ui::kDefaultColor;
}

void PaintRow(dh::ui::ListRow& row, long color) {
    if (color == dh::ui::kDefaultColor) return;
    row.colors = {color, dh::ui::kDefaultColor, dh::ui::kDefaultColor, color};
}

bool RefuseBeforeLockDate() {
    const int32_t z = ZDATUM.get();
    if (FAK.DATUM >= z) return false;
    dh::ui::Refuse("ZABRANJENO JE KNJIŽENJE PRE " + rt::zeroPad(rt::day(z), 2) + "/" + rt::zeroPad(rt::month(z), 2) +
                   "/" + rt::zeroPad(rt::year(z) % 100, 2));
    return true;
}

bool RefuseUnpostedPrint() {
    if (FAK.PROKNJIZENO != 0) return false;
    dh::ui::Refuse("FAKTURA NIJE PROKNJIŽENA !");
    return true;
}

InvoiceBrowse::InvoiceBrowse(std::string procedure, std::string caption, bool wholesaleOnly, bool warehouseChoice)
    : Browse(std::move(procedure), std::move(caption), FAK) {
    HideStandardButtons = true;
    Join(NAZ, {{&NAZ.ANALITIKA, &FAK.KUPAC}});
    if (!warehouseChoice) return;
    warehouses_ = InvoiceWarehouses(wholesaleOnly);
    if (!warehouses_.empty()) warehouse_ = warehouses_.front().second;
    TakeInvoiceWarehouse(warehouse_);
    AddRange(FAK.MAGACIN, MAG.SIFRA);
}

void InvoiceBrowse::AddInvoiceColumns(const std::string& idHeading, const std::string& dispatchHeading,
                                      const std::string& dispatchPicture, bool withKind) {
    AddColumn("BROJ", FAK.BROJ, "@n05", 'C');
    if (withKind) AddColumn("K", FAK.VRSTAKNJIZ, "@s1", 'C');
    AddColumn("KONTO", FAK.KONTO, "@n03", 'C');
    AddColumn("KUPAC", FAK.KUPAC, "@n05", 'C');
    AddColumn("NAZIV KUPCA", NAZ.NAZIV1, "@s30");
    AddColumn(idHeading, FAK.LASTUSER, "@n03", 'C');
    AddColumn("PDV", FAK.POREZ, "@s4", 'C');
    AddColumn("DATUM", FAK.DATUM, "@d5", 'C');
    AddColumn("VALUTA", FAK.VALUTA, "@d5", 'C');
    AddColumn(dispatchHeading, FAK.BROJ_OTPREM, dispatchPicture);
}

void InvoiceBrowse::AddWarehouseChoice() {
    choice_ = AddDropList("MAGACIN:", dh::ui::Binding::of(warehouse_, "MAG:SIFRA"), warehouses_);
    AddString(dh::ui::Binding{[] { return MAG.NAZIV.clipped(); }, {}, false, "MAG:NAZIV"}, "@s30");
}

void InvoiceBrowse::ApplyBarcodeRule() {
    const bool on = BCODE.get() != 0;
    Hide(withVat_, on);
    Hide(descriptions_, on);
}

void InvoiceBrowse::TakeEvent(const dh::ui::Event& e) {
    if (e.kind == dh::ui::EventKind::Accepted && e.control) {
        if (e.control == choice_) {
            TakeInvoiceWarehouse(warehouse_);
            ResetList();
            Select(ListId());
            return;
        }
        if (e.control == barcode_) {
            ApplyBarcodeRule();
            return;
        }
        if (e.control == withVat_) {
            Select(ListId());
            return;
        }
        if (e.control == copies_) {
            Select(print_);
            return;
        }
        if (e.control == legend_) {
            dh::ui::CallProcedure(dh::partnerbook::Exported("ObjasnjenjeIkonaFaktura"));
            Select(ListId());
            return;
        }
    }
    Browse::TakeEvent(e);
}

}  // namespace dh::billbook
