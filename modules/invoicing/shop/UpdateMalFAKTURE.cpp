// UpdateMalFAKTURE: the form of one shop invoice header. It changes, shows
// or deletes what came in with a fiscal receipt and never creates an
// invoice. A change takes the invoice's postings away in the same
// transaction that stores the header in state 0 with its change-log row; a
// delete first has the shop posting remove the postings and lines. The
// lock date, a locked invoice of a restricted user, the delete right and a
// non-cash fiscal receipt refuse what they must.
#include <cstdlib>
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/system/rights.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/till/receipts.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/invoicing/shop/shop_form.h"
#include "modules/ledger/ledger.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"

namespace dh::billbook {

using namespace dh::ui;

namespace {

class ShopInvoiceForm : public InvoiceHeaderForm {
public:
    explicit ShopInvoiceForm(int request) : InvoiceHeaderForm("UpdateMalFAKTURE", request) {
        AllowInsert = false;
        AskOnCancel = CancelQuestion::ChangesWillBeLost;
        sheet_ = AddSheet({"&1) General", "Napomena", "Ostalo"});
        BuildGeneralTab();
        OnTab(sheet_, 1);
        napomena_ = AddRichTextField(FAK.NAPOMENA, ".");
        OnTab(sheet_, 2);
        zad_ = AddCheck("KREIRAJ ZADUŽENJE (ZADRUGA)", Binding::of(FAK.ZAD));
        const int p1 = AddPrompt("ŠIFRA MAGACINA NA KOJI SE KNJIŽI ZADUŽENJE");
        siframagp_ = AddField("", FAK.SIFRAMAGP, "@n03B");
        const int b1 = AddCodeLookup(siframagp_, ACCESS_ZMAG, ZMA.PO_SIFRI, [] { ZMA.SIFRA = FAK.SIFRAMAGP.clipped(); },
                                     SelectZMAG, [] { FAK.SIFRAMAGP = ZMA.SIFRA.clipped(); }, true, false);
        const int p2 = AddPrompt("ŠIFRA ARTIKLA NA KOJI SE KNJIŽI ZADUŽENJE");
        artikal_ = AddField("", FAK.ARTIKAL, "@s7");
        const int b2 = AddCodeLookup(
            artikal_, ACCESS_ZARTIKLI, ZAR.PO_KONTU,
            [] {
                ZAR.SIFRAMAG = FAK.SIFRAMAGP.clipped();
                ZAR.ARTIKAL = FAK.ARTIKAL.clipped();
            },
            SelectZArtikal, [] { FAK.ARTIKAL = ZAR.ARTIKAL.clipped(); }, true, false);
        cooperative_ = {p1, siframagp_, b1, p2, artikal_, b2};
        EndTab();
    }

    int Init() override;
    void BeforeDisplay() override {
        if (!validating_) LookupNames();
    }
    bool CheckField(int entry, bool finalPass) override;
    void TakeAccepted(int control) override;
    int Store(const std::function<int()>& store) override;

private:
    void BuildGeneralTab();
    void ShowAdvance() { Hide(advance_, dh::invoices::KindOf(FAK.BROJ_OTPREM.clipped()) != dh::invoices::InvoiceKind::Advance); }
    void ShowCooperative() {
        for (int id : cooperative_) Hide(id, FAK.ZAD.value() == 0);
    }
    bool OtherTabAvailable() const;
    bool ReceiptForbidsDelete();
    bool CheckDate();
    void RunDelete() override;

    int sheet_ = 0, broj_ = 0, advance_ = 0, datum_ = 0, porez_ = 0, lastuser_ = 0, brojOtprem_ = 0, racun_ = 0,
        napomena_ = 0, zad_ = 0;
    std::vector<int> cooperative_;
    std::optional<db::OpenTables> opened_;
};

void ShopInvoiceForm::BuildGeneralTab() {
    OnTab(sheet_, 0);
    broj_ = AddField("BROJ:", FAK.BROJ, "@n05");
    advance_ = AddPrompt("AVANSNA FAKTURA");
    C(advance_).name = "AVANSNA";
    datum_ = AddField("DATUM FAKTURE:", FAK.DATUM, "@d5");
    AddField("DATUM PROMETA:", FAK.DATUM_NAR, "@d5B");
    porez_ = AddOption("OBRAČUN PDVa", Binding::of(FAK.POREZ), {{"Ima", "Ima"}, {"Nema", "Nema"}});
    lastuser_ = AddField("PDV EVIDENCIJA:", FAK.LASTUSER, "@n03");
    AddCodeLookup(lastuser_, ACCESS_TIPEVID, TIP.PO_TIP, [] { TIP.TIP = FAK.LASTUSER.value(); },
                  dh::partnerbook::Exported("SelectTIPEVIDprodaja"),
                  [] { FAK.LASTUSER = static_cast<uint8_t>(TIP.TIP.value()); }, false, true);
    AddString(Binding::of(TIP.NAZIV), "@s30");
    tm_ = AddField("Tr. mesto:", FAK.TM, "@n06");
    AddCodeLookup(tm_, ACCESS_TRMESTA, TRM.PO_TM, [] { TRM.TM = FAK.TM.clipped(); }, ::BrowseTRMesta,
                  [] { FAK.TM = TRM.TM.clipped(); }, true, false);
    AddString(Binding::of(TRM.NAZIV), "@s30");
    konto_ = AddField("KONTO:", FAK.KONTO, "@n03");
    AddCodeLookup(konto_, ACCESS_SINTETIK, SIN.PO_SINT, [] { SIN.SINTETIKA = FAK.KONTO.clipped(); }, BrowseSintetikeSAL,
                  [] { FAK.KONTO = SIN.SINTETIKA.clipped(); }, false, true);
    kupac_ = AddField("KUPAC:", FAK.KUPAC, "@n05");
    AddCodeLookup(kupac_, ACCESS_NAZIVI, NAZ.PO_KONTU, [] { NAZ.ANALITIKA = FAK.KUPAC.clipped(); }, ::BrowseNazivi,
                  [] { FAK.KUPAC = NAZ.ANALITIKA.clipped(); }, false, true);
    C(AddString(Binding::of(NAZ.NAZIV1), "@s30")).label = "Naziv:";
    C(AddString(Binding::of(NAZ.ADRESA), "@s30")).label = "Adresa:";
    C(AddString(Binding::of(NAZ.ZIRORACUN), "@s22")).label = "PIB:";
    C(AddString(Binding::of(NAZ.SEDISTE), "@s30")).label = "Sedište:";
    brojOtprem_ = AddField("BROJ OTPREMNICE:", FAK.BROJ_OTPREM, "@s20");
    datumOtprem_ = AddField("DATUM OTPREMNICE:", FAK.DATUM_OTPREM, "@d5B");
    AddField("NAČIN OTPREME:", FAK.NACIN_OTPREM, "@s24");
    racun_ = AddField("TEKUĆI RAČUN:", FAK.RACUN, "@s20");
    AddCodeLookup(racun_, ACCESS_RACUNI, RAC.PO_RACUNU, [] { RAC.RACUN = FAK.RACUN.clipped(); }, SelectRACUNI,
                  [] { FAK.RACUN = RAC.RACUN.clipped(); }, false, true);
    rok_ = AddField("ROK PLAĆANJA", FAK.ROK_PLACANJA, "@n-4B");
    AddPrompt("DANA.");
    valuta_ = AddField("VALUTA:", FAK.VALUTA, "@d5");
    AddField("ZA UPLATU U ROKU", FAK.ROK_SKONTA, "@n3B");
    AddPrompt("DANA, ODOBRAVAMO");
    AddField("% KASA SKONTO.", FAK.KASA_SKONTO, "@n-12.2");
    AddField("NAPOMENA:", FAK.PORUKA, "@s78");
    AddPrompt("Opcija za deviznu fakturu");
    val_ = AddField("OZNAKA VALUTE", FAK.VAL, "@s3");
    kurs_ = AddField("KURS", FAK.KURS, "@n-15.4");
    devizno_ = AddCheck("UNOS I U DRUGOJ VALUTI", Binding::of(FAK.DEVIZNO));
    iznosdev_ = AddField("", FAK.IZNOSDEV, "@n-17.2");
    const int oznaka = AddField("", FAK.OZNAKA, "@s3");
    const int b = AddCodeLookup(oznaka, ACCESS_OVALUTE, OVA.PO_OZNACI, [] { OVA.OZNAKA = FAK.OZNAKA.clipped(); },
                                dh::partnerbook::Exported("BrowseOValute"), [] { FAK.OZNAKA = OVA.OZNAKA.clipped(); },
                                true, false);
    const int kursPrompt = AddPrompt("KURS");
    const int obrkurs = AddField("", FAK.OBRKURS, "@n15.4");
    otherCurrency_ = {iznosdev_, oznaka, b, kursPrompt, obrkurs};
}

// The tab "Ostalo" serves invoices numbered below 10000 of the shops and of
// the warehouses up to 012 and from 099 on.
bool ShopInvoiceForm::OtherTabAvailable() const {
    const std::string broj = invoice::Digits(FAK.BROJ.clipped(), 5);
    const std::string mag = invoice::Digits(FAK.MAGACIN.clipped(), 3);
    return broj < "10000" && !(mag > "012" && mag < "099");
}

// A delete of an invoice whose fiscal receipt was not paid in cash is
// refused (unless the copies count is 9).
bool ShopInvoiceForm::ReceiptForbidsDelete() {
    if (BROJKOPIJA.get() == 9) return false;
    NALK.clear();
    NALK.SHPRO = "0" + rt::sub(FAK.MAGACIN.clipped(), 2, 2);
    NALK.IDKASE = shop::TillOf(FAK.VRSTAKNJIZ.clipped());
    NALK.BROJFI = static_cast<long long>(std::atol(FAK.BROJ.clipped().c_str()));
    if (ACCESS_NALKASE->TryFetch(NALK.PO_SHPRO) != 0) return false;
    const std::string vracuna = NALK.VRACUNA.clipped();
    return !vracuna.empty() && vracuna != "Gotovinski";
}

int ShopInvoiceForm::Init() {
    opened_.emplace(ACCESS_NALKASE, ACCESS_NOTP, ACCESS_PRAVA, ACCESS_RACUNI, ACCESS_SINTETIK, ACCESS_TIPEVID, ACCESS_YLOG,
                    ACCESS_MAGACINI, ACCESS_NAZIVI, ACCESS_OTPSTAV, ACCESS_FPROMET, ACCESS_TRMESTA, ACCESS_OVALUTE,
                    ACCESS_ZMAG, ACCESS_ZARTIKLI);
    const int rc = Form::Init();
    if (rc != 0) return rc;
    auto refuse = [this](const std::string& text) {
        Refuse(text);
        Response = RequestCancelled;
        return 1;
    };
    if ((mode_ == ChangeRecord || mode_ == DeleteRecord) && FAK.DATUM.value() < ZDATUM.get())
        return refuse(invoice::LockDateMessage());
    if (GLO_LIMIT.get() != 0 && FAK.PROKNJIZENO.value() == 2) return refuse("Nemate pravo menjati zaključanu stavku!");
    if (mode_ == ChangeRecord) {
        Disable(broj_);
        ZAR.SIFRAMAG = FAK.SIFRAMAGP.clipped();
    }
    ShowAdvance();
    invoice::EnablePage(*this, sheet_, 2, OtherTabAvailable() && mode_ != ViewRecord && mode_ != DeleteRecord);
    if (mode_ == DeleteRecord) {
        if (ReceiptForbidsDelete()) return refuse("Zabranjeno brisanje postoji FI u prodavnici !");
        SetCaption("Record Will Be Deleted");
    }
    if (mode_ == ViewRecord || mode_ == DeleteRecord) {
        DisableLookups();
        for (int id : {devizno_, zad_, porez_}) Disable(id);
        SetReadOnly(napomena_);
    }
    ShowOtherCurrency();
    ShowCooperative();
    return 0;
}

bool ShopInvoiceForm::CheckDate() {
    if (FAK.DATUM.value() < ZDATUM.get()) {
        Refuse(invoice::LockDateMessage());
        return false;
    }
    if (rt::year(FAK.DATUM.value()) != RAD_GOD.get()) {
        Refuse("GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!");
        return false;
    }
    return true;
}

bool ShopInvoiceForm::CheckField(int entry, bool finalPass) {
    validating_ = finalPass;
    PadCodes(entry);
    if (entry == datum_) return CheckDate();
    if (!CheckCommonField(entry, finalPass)) return false;
    if (entry == brojOtprem_) ShowAdvance();
    return true;
}

void ShopInvoiceForm::TakeAccepted(int control) {
    if (control == OkButton) return TakeOk(control);
    if (control == devizno_) return TakeOtherCurrencyBox();
    if (control == zad_) return ShowCooperative();
    if (TakeLookupButton(control)) return;
    Form::TakeAccepted(control);
}

// A change: the postings go, the header is stored in state 0 and the
// change is logged, all in one transaction.
int ShopInvoiceForm::Store(const std::function<int()>& store) {
    validating_ = false;
    FAK.PROKNJIZENO = 0;
    if (shop::UnpostShopInvoice(dh::datalib::YlogChange, store)) return 0;
    Close(RequestCancelled);
    return db::LevelFailed;
}

// A delete: the delete right, the charge check, then, in one transaction,
// the shop posting removes the postings and lines, and the log row and the
// header go.
void ShopInvoiceForm::RunDelete() {
    if (!PassDeleteChecks()) return;
    // The posting's removal, the log row and the header go together or not
    // at all.
    db::Transaction tx({ACCESS_FAKTURE.get(), ACCESS_FPROMET.get(), ACCESS_YLOG.get()}, 1000);
    if (!tx || shop::CallShopPosting(1) != 0) {
        tx.Rollback();
        Refuse("Greška prilikom brisanja, pokušajte ponovo");
        Close(RequestCancelled);
        return;
    }
    dh::datalib::WriteYLOG(shop::ShopLogKey(), dh::datalib::YlogDelete);
    if (ACCESS_FAKTURE->TryFetch(FAK.PO_BROJU) != 0 || RELATE_FAKTURE->Delete(false) != 0 || !tx.Commit()) {
        tx.Rollback();
        Close(RequestCancelled);
        return;
    }
    Close(RequestCompleted);
}

}  // namespace

void UpdateMalFAKTURE() { RunHeaderForm<ShopInvoiceForm>(); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateMalFAKTURE);
