// BrowseMalFakture: "FAKTURE MALOPRODAJE", the shop invoices of the shop
// chosen first (warehouse "1" + the shop's code in two digits), of invoice
// type 0, with the customer's name. Each row shows by colour whether the
// invoice waits for posting, is charged to a grower's crop, lies before the
// lock date or is a cash sale, and by icons whether it is posted, locked and
// how far its electronic invoice has got. From here the header form, the
// lines, the posting, the print, the ledger voucher, the change log and the
// XML invoice are opened for the highlighted invoice (those built elsewhere
// by name); Ctrl+S reveals the storno copy and Ctrl+L the lock for a user
// who is not restricted. The chosen shop stays in the PRODAV buffer and its
// warehouse in MAG:SIFRA for the procedures called from here.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/shop/shop_register.h"
#include "datalib/tables/vat/lock_dates.h"
#include "modules/goods/shelf_labels.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lists.h"
#include "modules/invoicing/shop/shop_list.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;
using dh::goodsrow::NumberBinding;
using dh::partnerbook::Exported;

// The list's icon set; index 0 shows none.
constexpr const char* kIcons[] = {"", "~4.ico", "~BRuleOk.ico", "~checkon.ico", "~mai2l.ico", "~mail.ico"};

// The receipt kind of a cash sale.
constexpr const char* kCash = "Gotovinski";

// The icon of the electronic invoice's state: paid, sent, received.
int EInvoiceIcon() {
    if (!FAK.PAIDDATE.clipped().empty()) return 3;
    if (FAK.STATUSID == 30) return 4;
    if (FAK.STATUSID == 40) return 5;
    return 0;
}

class ShopInvoiceList : public InvoiceBrowse {
public:
    ShopInvoiceList() : InvoiceBrowse("BrowseMalFakture", "FAKTURE MALOPRODAJE", false, false) {
        warehouse_ = ShopWarehouse();
        TakeInvoiceWarehouse(warehouse_);
        AddRange(FAK.MAGACIN, MAG.SIFRA);
        View().setSqlFilter("A.FINVOICETYPE = 0");
        AddTab({"&1) Broj", &FAK.PO_BROJU, false, LocatorKind::Incremental, &FAK.VRSTAKNJIZ, "@s1"});
        AddInvoiceColumns("ID PDV", "OTPREMNICA", "@s20", true);
        AddColumn("IZNOS FAKTURE", FAK.IZNOS_ZA_NAP, "@n-15.2", 'R');
        const int currency = AddColumn("", FAK.VAL, "@s3");
        AddColumn("VRSTA", FAK.IZJAVA, "@s15");
        posted_ = AddIconColumn("Pr.");
        lock_ = AddIconColumn();
        einvoice_ = AddIconColumn("e");
        auto& cols = C(ListId()).columns;
        for (auto& c : cols) c.colored = !c.icon;
        cols[static_cast<size_t>(currency)].tip = "OZNAKA VALUTE";
        cols[static_cast<size_t>(posted_)].tip = "PROKNJIZENO";
        cols[static_cast<size_t>(lock_)].tip = "ZAKLJUCANO";
        cols[static_cast<size_t>(einvoice_)].tip = "STATUS FAKTURE";
        SetUpdateProcedure([this] {
            // A new invoice starts in the shop's warehouse.
            if (GLOBALREQUEST == InsertRecord) {
                FAK.clear();
                FAK.MAGACIN = warehouse_;
            }
            Exported("UpdateMalFAKTURE")();
        });

        print_ = AddAction("&ISPIS (nefiskalni)", key::F2, [this] {
            if (!RefuseUnpostedPrint()) Call(Exported("IZBORISPISAFAKTURE"));
            Select(ListId());
        });
        C(print_).tip = "F2 - ISPIS FAKTURE";
        withVat_ = AddCheck("Cena sa PDVom", NumberBinding(SAPDV));
        copies_ = AddSpin("Broj kopija", NumberBinding(BROJKOPIJA), 0, 99);
        AddCheck("EUR-paritet (zadruga)", NumberBinding(SAEUR));
        barcode_ = AddCheck("BARCODE", NumberBinding(BCODE));
        descriptions_ = AddCheck("Ispis opisa", NumberBinding(SAOPISOM));
        const int lines = AddAction("&STAVKE FAKTURE", key::F5, [this] {
            if (!RefuseWork()) Call(Exported("StavkeFaktureM"));
            Select(ListId());
        });
        C(lines).tip = "F5 - UNOS STAVKI FAKTURE";
        AddAction("&KNJIŽENJE", 0, [this] { Post(); });
        AddAction("VIDI NALOG", 0, [this] {
            Call(Exported("VidiNalogFAK"));
            Select(ListId());
        });
        AddAction("Video Reel.ico", 0, [this] {
            GLO_NALOG = rt::sub("P" + FAK.MAGACIN.clipped() + FAK.VRSTAKNJIZ.clipped() + FAK.BROJ.clipped(), 1, 10);
            Call(Exported("BrowseYLOG"));
            Select(ListId());
        });
        const int xml = AddAction("EXP_XML.ico", 0, [this] {
            Call(Exported("KREIRAJXML_FAKTURU"));
            Select(ListId());
        }, true, false);
        C(xml).tip = "Kreiraj XML fakturu";
        storno_ = AddAction("KREIRAJ STORNO FAKTURE", 0, [this] {
            Hide(storno_);
            if (CreateShopStorno()) RefreshList();
            Select(ListId());
        }, true, false);
        Hide(storno_);
        lockButton_ = AddAction("4.ico", 0, [this] {
            Hide(lockButton_);
            Call(Exported("ZakljucajFAKM"));
            Select(ListId());
        }, true, false);
        C(lockButton_).name = "ZAKLJUCAJ";
        Hide(lockButton_);
        C(AddString(Binding{[] { return PRO.SIFRA.clipped() + " " + PRO.NAZIV.clipped(); }, {}, false, "PRODAVNICA"},
                    "@s35"))
            .label = "PRODAVNICA:";
        ApplyBarcodeRule();
        UseListFormats("billbook");
    }

    void FormatRow(ListRow& row) override {
        row.icons[static_cast<size_t>(posted_)] = kIcons[FAK.PROKNJIZENO != 0 ? 2 : 0];
        row.icons[static_cast<size_t>(lock_)] = kIcons[FAK.PROKNJIZENO == 2 ? 1 : 0];
        row.icons[static_cast<size_t>(einvoice_)] = kIcons[EInvoiceIcon()];
        PaintRow(row, ShopInvoiceColor());
    }

    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == key::CtrlL) {
            if (GLO_LIMIT.get() == 0) Unhide(lockButton_);
            return;
        }
        if (keyCode == key::Ctrl + 'S') {
            Unhide(storno_);
            return;
        }
        Browse::TakeAlertKey(keyCode, control);
    }

    // Red: waits for posting and is not a cash sale; green: charged to a
    // grower's crop; grey: before the lock date, or a cash sale.
    static long ShopInvoiceColor() {
        const bool cash = FAK.IZJAVA.clipped() == kCash;
        if (FAK.PROKNJIZENO == 0 && !cash) return kInvoiceRed;
        if (FAK.ZAD != 0) return kInvoiceGreen;
        if (FAK.DATUM < ZDATUM.get() || cash) return kGrey;
        return kDefaultColor;
    }

private:
    // The warehouse of the chosen shop: "1" and the shop's code in two
    // digits ("107" for shop 7).
    static std::string ShopWarehouse() {
        return "1" + rt::zeroPad(static_cast<long long>(PRO.SIFRA.toDouble()), 2);
    }

    // The lines and the posting are refused before the lock date, and for a
    // restricted user on a locked invoice.
    bool RefuseWork() {
        if (RefuseBeforeLockDate()) {
            Select(ListId());
            return true;
        }
        if (GLO_LIMIT.get() != 0 && FAK.PROKNJIZENO == 2) {
            Refuse("Nemate pravo menjati zaključanu stavku!");
            Select(ListId());
            return true;
        }
        return false;
    }

    // A cash sale is only marked posted; any other invoice is posted.
    void Post() {
        if (RefuseWork()) return;
        if (FAK.IZJAVA.clipped() == kCash) {
            // Marked by statement, past the form's field rules; a failure
            // is not reported.
            ACCESS_FAKTURE->Sql("UPDATE FAKTURE SET PROKNJIZENO = 1 WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND BROJ = ?",
                                {db::SqlValue(FAK.MAGACIN.clipped()), db::SqlValue(FAK.VRSTAKNJIZ.clipped()),
                                 db::SqlValue(FAK.BROJ.clipped())});
        } else {
            Call(Exported("KNJIZIMALFAKTURU"));
            FAK.MAGACIN = warehouse_;
            MAG.SIFRA = warehouse_;
        }
        RefreshList();
        Select(ListId());
    }

    std::string warehouse_;
    int posted_ = 0, lock_ = 0, einvoice_ = 0, storno_ = 0, lockButton_ = 0;
};

}  // namespace

void BrowseMalFakture() {
    for (dh::rt::ByteGlobal* option : {&SAPDV, &SAEUR, &BCODE, &SAOPISOM, &SASTANJEM}) option->set(0);
    if (CallProcedure(IzaberiProdMF) != RequestCompleted) {
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_KLAUZULA, RELATE_ZPDV, ACCESS_MAGACINI, ACCESS_FPROMET,
                            ACCESS_PRODAV, ACCESS_NAZIVI);
    if (open.MakeUsable() != 0) return;
    // The shop list keeps the group-print kind letter the other lists set.
    const std::string kind = InvoiceKindLetter.get();
    ResetInvoiceListVariables();
    InvoiceKindLetter = kind;
    dh::vat::LoadVatLockDate();
    ShopInvoiceList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseMalFakture);
