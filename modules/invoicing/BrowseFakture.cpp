// BrowseFakture: "IZRADA FAKTURA", the wholesale invoices (kind "F") of the
// warehouse chosen in the drop list, with the customer's name. Each row shows
// by colour and icons whether the invoice is entered, posted, locked,
// cancelled or a cancelling invoice, and how far its electronic invoice has
// got; below the list the counts of unposted and of posted but unlocked
// invoices. From here the invoice form, the lines, the prints, the posting,
// the lock, the ledger voucher, the change log and the electronic-invoice
// windows are opened for the highlighted invoice (those of other libraries
// by name). Ctrl+L reveals the range lock and Ctrl+E the delivered mark, for
// a user who is not restricted.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/einvoices.h"
#include "datalib/tables/invoice_aux/issuers_and_accounts.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/system/partners.h"
#include "datalib/tables/vat/lock_dates.h"
#include "modules/goods/shelf_labels.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_lists.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;
using dh::goodsrow::NumberBinding;
using dh::partnerbook::Exported;

// The list's icon set; index 0 shows none.
constexpr const char* kIcons[] = {"",          "~4.ico",         "~BRuleOk.ico", "~Checkon7.ico",
                                  "~CheckondimX.ico", "~EXIT2.ICO", "~HELP.ICO",    "~checkondim.ico",
                                  "~mai2l.ico", "~mail.ico",       "~sDown.ico"};
// The posting icons of PostingIconOf() in this list's set.
constexpr int kPostingIcons[] = {0, 2, 3, 7, 4};

// The icon of the electronic invoice's state.
int EInvoiceIcon() {
    const std::string software = FAK.SOFTWAREID.clipped();
    const int32_t status = FAK.STATUSID;
    if (software == "14") return 10;
    if (status == 30) return 8;
    if (status == 40) return 9;
    if (status == 20) return 6;
    if (status == 50) return software == "12" ? 6 : 5;
    return 0;
}

// True when the electronic-invoice settings row "X" exists.
bool EInvoiceSettingsExist() {
    ER.clear();
    ER.ID = "X";
    return ACCESS_ERACUN_SET->TryFetch(ER.PO_ID) == 0;
}

class InvoiceList : public InvoiceBrowse {
public:
    InvoiceList() : InvoiceBrowse("BrowseFakture", "IZRADA FAKTURA", true) {
        View().addRange(FAK.VRSTAKNJIZ, db::SqlValue(InvoiceKindLetter.clip()));
        AddTab({"&1) Broj", &FAK.PO_BROJU, false, LocatorKind::Incremental, &FAK.BROJ, "@n05"});
        AddInvoiceColumns("ID PDV", "OTPREMNICA", "@s20");
        AddColumn("IZNOS FAKTURE", FAK.IZNOS_ZA_NAP, "@n-15.2", 'R');
        const int currency = AddColumn("", FAK.VAL, "@s3");
        posted_ = AddIconColumn("Pr.");
        lock_ = AddIconColumn();
        einvoice_ = AddIconColumn("e");
        auto& cols = C(ListId()).columns;
        for (int i = 0; i < 12; ++i) cols[static_cast<size_t>(i)].colored = true;
        cols[static_cast<size_t>(currency)].tip = "OZNAKA VALUTE";
        cols[static_cast<size_t>(posted_)].tip = "PROKNJIZENO";
        cols[static_cast<size_t>(lock_)].tip = "ZAKLJUCANO KNJIZENJE";
        cols[static_cast<size_t>(einvoice_)].tip = "STATUS FAKTURE";
        SetUpdateProcedure([this] {
            // A new invoice starts in the chosen warehouse, of the list's kind.
            if (GLOBALREQUEST == InsertRecord) {
                FAK.clear();
                FAK.MAGACIN = MAG.SIFRA;
                FAK.VRSTAKNJIZ = InvoiceKindLetter.get();
            }
            Exported("UpdateFAKTURE")();
        });

        print_ = AddAction("&ISPIS", key::F2, [this] {
            if (!RefuseUnpostedPrint()) Call(Exported("IZBORISPISAFAKTURE"));
        });
        C(print_).tip = "F2 - ISPIS FAKTURE";
        withVat_ = AddCheck("Cena sa PDVom", NumberBinding(SAPDV));
        barcode_ = AddCheck("BARCODE", NumberBinding(BCODE));
        AddCheck("Saldo komitenta", NumberBinding(SASTANJEM));
        descriptions_ = AddCheck("Ispis opisa", NumberBinding(SAOPISOM));
        copies_ = AddSpin("Broj kopija", NumberBinding(BROJKOPIJA), 0, 99);
        const int group = AddAction("ISPIS &GRUPE FAKTURA", key::F3, [this] {
            GroupPrintWarehouse = FAK.MAGACIN.clipped();
            Call(Exported("IZBORISPISAGRUPEFAKTURA"));
        });
        C(group).tip = "F3 - ISPIS GRUPE FAKTURA";
        const int lines = AddAction("&STAVKE FAKTURE", key::F5, [this] {
            if (!RefuseBeforeLockDateUnlessAllowed(false) && !RefuseLocked()) Call(StavkeFakture);
        });
        C(lines).tip = "F5 - UNOS STAVKI FAKTURE";
        const int post = AddAction("&KNJIŽENJE", key::F10, [this] {
            if (!RefuseBeforeLockDateUnlessAllowed(true) && !RefuseLocked()) Call(Exported("KNJIZIFAKTURU"));
        });
        C(post).tip = "F10";
        AddAction("VIDI NALOG", 0, [this] { Call(Exported("VidiNalogFAK")); });
        AddAction("Video Reel.ico", 0, [this] {
            GLO_NALOG = rt::sub("M" + FAK.MAGACIN.clipped() + FAK.VRSTAKNJIZ.clipped() + FAK.BROJ.clipped(), 1, 10);
            Call(Exported("BrowseYLOG"));
        });
        AddAction("4.ico", 0, [this] { LockInvoice(); });
        lockRange_ = AddAction("4.ico", 0, [this] {
            Hide(lockRange_);
            Call(Exported("ZakljucajFAK"));
        }, true, false);
        C(lockRange_).name = "ZAKLJUCAJ OPSEG";
        Hide(lockRange_);
        einvoiceButton_ = AddAction("eFaktura", 0, [this] { Call(Exported("E_ISPISFAKTURE")); });
        C(einvoiceButton_).tip = "Slanje faktura preko internet portala eRacun";
        sync_ = AddAction("REFRESH.ICO", 0, [this] { Call(Exported("UPIT_ERACUN")); }, true, false);
        C(sync_).tip = "Sinhronizacija sa portalom eRacun";
        const int xml = AddAction("EXP_XML.ico", 0, [this] { Call(Exported("KREIRAJXML_FAKTURU")); });
        C(xml).tip = "XML format eFakture (Ministarstvo finansija)";
        delivered_ = AddAction("mail.ico", 0, [this] { MarkDelivered(); }, true, false);
        C(delivered_).tip = "Obelezi da je faktura isporucena.";
        Hide(delivered_);
        issuer_ = AddButton("MEMBER.ICO");
        C(issuer_).tip = "Izaberi osobu za potpis na Fakturi-otpremnici.";
        legend_ = AddButton("ABOUT.ICO");
        AddWarehouseChoice();
        C(choice_).tip = "IZABERI MAGACIN";
        AddString(Binding::of(UKNEP, "UKNEP"), "@n6b");
        AddString(Binding::of(UKOTKLJ, "UKOTKLJ"), "@n6b");
        AddString(Binding::of(FAK.STORNOREFERENCA), "@s19");
        einvoiceSettings_ = EInvoiceSettingsExist();
        ApplyBarcodeRule();
        SetTimer(6000);
        UseListFormats("billbook");
    }

    int Init() override {
        const int rc = Browse::Init();
        SetIssuerCaption();
        return rc;
    }

    void FormatRow(ListRow& row) override {
        row.icons[static_cast<size_t>(posted_)] = kIcons[kPostingIcons[PostingIconOf()]];
        row.icons[static_cast<size_t>(lock_)] = kIcons[FAK.PROKNJIZENO == 2 ? 1 : 0];
        row.icons[static_cast<size_t>(einvoice_)] = kIcons[EInvoiceIcon()];
        long color = InvoiceStateColor();
        if (color == kDefaultColor && FAK.ZAD != 0) color = kInvoiceGreen;
        if (color == kDefaultColor && FAK.DATUM < ZDATUM.get()) color = kGrey;
        PaintRow(row, color);
    }

    // The electronic-invoice buttons stay disabled without their settings.
    void TakeFilled() override {
        if (einvoiceSettings_) return;
        Disable(einvoiceButton_);
        Disable(sync_);
    }

    // Unposted invoices and posted ones not yet locked, of the warehouse
    // and kind.
    void TakeTotals() override {
        const db::Params key{db::SqlValue(FAK.MAGACIN.clipped()), db::SqlValue(InvoiceKindLetter.clip())};
        const std::string count = "SELECT COUNT(*) FROM FAKTURE WHERE MAGACIN = ? AND VRSTAKNJIZ = ? AND PROKNJIZENO = ";
        UKNEP = static_cast<long>(db::SelectNumber(*ACCESS_FAKTURE, count + "0", key));
        UKOTKLJ = static_cast<long>(db::SelectNumber(*ACCESS_FAKTURE, count + "1", key));
    }

    void TakeEvent(const Event& e) override {
        if (e.kind == EventKind::Accepted && e.control == issuer_) {
            CallProcedure(Exported("BrowseMRad"));
            SetIssuerCaption();
            Select(ListId());
            return;
        }
        InvoiceBrowse::TakeEvent(e);
    }

    // A new lock date entered elsewhere counts from the next refill.
    void TakeTimer() override { dh::vat::LoadVatLockDate(); }

    void TakeAlertKey(int keyCode, int control) override {
        if (keyCode == key::CtrlL || keyCode == key::Ctrl + 'E') {
            if (GLO_LIMIT.get() == 0) Unhide(keyCode == key::CtrlL ? lockRange_ : delivered_);
            return;
        }
        Browse::TakeAlertKey(keyCode, control);
    }

    long UKNEP = 0, UKOTKLJ = 0;

private:
    void SetIssuerCaption() {
        const std::string issuer = rt::clip(IZDAO.get());
        SetCaption(issuer.empty() ? "IZRADA FAKTURA" : "IZRADA FAKTURA - (" + issuer + ")");
    }

    // An invoice dated before the lock date is refused; for the posting,
    // "BARCODE" with 9 copies lets it through after a warning.
    bool RefuseBeforeLockDateUnlessAllowed(bool posting) {
        if (posting && BCODE.get() == 1 && BROJKOPIJA.get() == 9) {
            Refuse("Knjizite u zabranjenom periodu!");
            return false;
        }
        if (!dh::billbook::RefuseBeforeLockDate()) return false;
        Select(ListId());
        return true;
    }

    // A restricted user may not work on a locked invoice.
    bool RefuseLocked() {
        if (GLO_LIMIT.get() == 0 || FAK.PROKNJIZENO != 2) return false;
        Refuse("Nemate pravo menjati zaključanu stavku!");
        Select(ListId());
        return true;
    }

    // Locks the highlighted invoice when it is posted (1 becomes 2).
    void LockInvoice() {
        if (ACCESS_FAKTURE->Sql("UPDATE FAKTURE SET PROKNJIZENO = 2 WHERE PROKNJIZENO = 1 AND MAGACIN = ? AND BROJ = ?",
                                {db::SqlValue(rt::format(MAG.SIFRA.clipped(), "@N03")),
                                 db::SqlValue(rt::format(FAK.BROJ.clipped(), "@N05"))}) != 0) {
            const auto& err = ACCESS_FAKTURE->LastError();
            Message(err.driverCode + " # " + err.driverMessage);
        }
        Select(ListId());
        ResetList();
    }

    // Marks a sent invoice (status 30) as received (40) after a question.
    void MarkDelivered() {
        Hide(delivered_);
        if (FAK.STATUSID != 30) {
            Message("Status ove fakture ne mozete promeniti!");
        } else if (Message("Obelezi da je faktura isporucena", "PROMENA STATUSA", rt::Icon::Question, "Da|Ne", 1) == 1) {
            if (ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU) == 0) {
                FAK.STATUSID = 40;
                ACCESS_FAKTURE->Update();
            }
        }
        Select(ListId());
    }

    int posted_ = 0, lock_ = 0, einvoice_ = 0;
    int lockRange_ = 0, einvoiceButton_ = 0, sync_ = 0, delivered_ = 0, issuer_ = 0;
    bool einvoiceSettings_ = false;
};

}  // namespace

void BrowseFakture() {
    dh::db::OpenTables open(RELATE_FAKTURE, RELATE_KLAUZULA, RELATE_MRAD, RELATE_ZPDV, ACCESS_MAGACINI,
                            ACCESS_NAZIVI, ACCESS_ERACUN_SET);
    if (open.MakeUsable() != 0) return;
    InvoiceKindLetter = "F";
    ResetInvoiceListVariables();
    dh::vat::LoadVatLockDate();
    InvoiceList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseFakture);
