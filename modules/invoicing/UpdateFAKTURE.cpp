// UpdateFAKTURE: the form of one wholesale invoice header. This file holds
// the window, the field events and lookups, the lock checks, the numbering
// and the save; the storno and delete rules are in invoice_storno.cpp, the
// take-overs in invoice_takeovers.cpp.
#include <algorithm>
#include <cctype>
#include <optional>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/logs.h"
#include "datalib/system/partners.h"
#include "datalib/system/rights.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/invoice_references.h"
#include "datalib/tables/invoice_aux/print_texts.h"
#include "datalib/tables/invoices/sales_invoices.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/partners/currency_ledger.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/tax_rates.h"
#include "datalib/tables/vat/vat_categories.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/invoice_form.h"
#include "modules/ledger/ledger.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

namespace dh::billbook {

using namespace dh::ui;


namespace invoice {

std::string KindCaption(std::string_view brojOtprem) {
    return dh::invoices::KindTitle(dh::invoices::KindOf(brojOtprem));
}

std::string EInvoiceStatusText(int32_t status) {
    switch (status) {
    case 10: return "u postupku provere";
    case 20: return "validacija u SEFu";
    case 30: return "poslato";
    case 40: return "poslato i preuzeto";
    case 50: return "neuspelo slanje";
    default: return "";
    }
}

std::string LoginOf(std::string_view name) {
    const std::string n(name);
    const size_t at = n.find('@', 1);
    if (at != std::string::npos && at <= 19) return n.substr(0, at);
    return rt::trim(n.substr(0, std::min<size_t>(n.size(), 20)));
}

std::string LockDateMessage() {
    return "ZABRANJENO JE KNJIŽENJE PRE " + rt::format(static_cast<long long>(ZDATUM.get()), "@d5");
}

bool LockOverride() { return BCODE.get() == 1 && BROJKOPIJA.get() == 9; }

void EnablePage(WindowManager& w, int sheet, int page, bool on) {
    std::vector<int> ids;
    for (const Control& c : w.Model().controls)
        if (c.sheet == sheet && c.page == page) ids.push_back(c.id);
    for (int id : ids) w.Enable(id, on);
}

}  // namespace invoice

using invoice::Digits;

// ---------------------------------------------------------------- window


InvoiceForm::InvoiceForm(int request)
    : InvoiceHeaderForm("UpdateFAKTURE", request) {
    AskOnCancel = CancelQuestion::ChangesWillBeLost;
    sheet_ = AddSheet({"&1) General", "&2) Napomena", "&3) Zadruga", "&4) Avansirano", "5) Ostalo", "6) Reference"});
    BuildGeneralTab();
    BuildOtherTabs();
    EndTab();
}


void InvoiceForm::BuildGeneralTab() {
    auto& lk = lookups_;
    auto lookup = [&](int entry, db::AccessRefBase& access, db::Key& key, std::function<void()> in, dh::ui::Procedure pick,
                      std::function<void()> back, bool zeroPasses, bool tableRule) {
        AddCodeLookup(entry, access, key, std::move(in), std::move(pick), std::move(back), zeroPasses, tableRule);
    };
    // The tab's controls stand several to a line: a code with its lookup
    // button and the name it stands for, related fields side by side.
    OnTab(sheet_, 0);
    BeginRow();
    broj_ = AddField("BROJ:", FAK.BROJ, "@n05");
    C(broj_).tip = "Ako ostavite prazno redni broj ce biti automatski dodeljen.";
    AddString(Binding::of(faoz_, "FAOZ"), "@s20");
    BeginRow();
    datum_ = AddField("DATUM:", FAK.DATUM, "@d5");
    C(datum_).tip = "DATUM ZA OBRACUN PDVa";
    porez_ = AddOption("OBRAČUN PDVa", Binding::of(FAK.POREZ), {{"Ima", "Ima"}, {"Nema", "Nema"}});
    EndRow();
    AddPrompt("datum prometa");
    datumNar_ = AddField("DATUM PROMETA:", FAK.DATUM_NAR, "@d5B");
    HideField(datumNar_);
    BeginRow();
    lastuser_ = AddField("PDV EVIDENCIJA:", FAK.LASTUSER, "@n03");
    lookup(lastuser_, ACCESS_TIPEVID, TIP.PO_TIP, [] { TIP.TIP = FAK.LASTUSER.value(); },
           dh::partnerbook::Exported("SelectTIPEVIDprodaja"), [] { FAK.LASTUSER = static_cast<uint8_t>(TIP.TIP.value()); },
           false, true);
    AddString(Binding::of(TIP.NAZIV), "@s30");
    BeginRow();
    tm_ = AddField("Tr. mesto:", FAK.TM, "@n06");
    lookup(tm_, ACCESS_TRMESTA, TRM.PO_TM, [] { TRM.TM = FAK.TM.clipped(); }, ::BrowseTRMesta,
           [] { FAK.TM = TRM.TM.clipped(); }, true, false);
    AddString(Binding::of(TRM.NAZIV), "@s30");
    BeginRow();
    pdvkod_ = AddField("PDV KOD:", FAK.PDVKOD, "@s20");
    C(pdvkod_).tip = "UNETI RAZLOG ZA OSLOBODJENJE OD PDV";
    lookup(pdvkod_, ACCESS_PDVI, PI.PO_KODU, [] { PI.KOD = FAK.PDVKOD.clipped(); }, dh::partnerbook::Exported("BrowsePDVI"),
           [] { FAK.PDVKOD = PI.KOD.clipped(); }, true, false);
    pdvkat_ = AddField("PDV KATEGORIJA:", FAK.PDVKATEGORIJA, "@s5");
    lookup(pdvkat_, ACCESS_PDVK, PK.PO_SIFRI, [] { PK.SIFRA = FAK.PDVKATEGORIJA.clipped(); },
           dh::partnerbook::Exported("BrowsePDVK"), [] { FAK.PDVKATEGORIJA = PK.SIFRA.clipped(); }, true, false);
    EndRow();
    exemptionGroup_ = {pdvkod_, pdvkat_, lk[lk.size() - 2].button, lk.back().button};
    BeginRow();
    konto_ = AddField("KONTO:", FAK.KONTO, "@n03");
    lookup(konto_, ACCESS_SINTETIK, SIN.PO_SINT, [] { SIN.SINTETIKA = FAK.KONTO.clipped(); }, BrowseSintetikeSAL,
           [] { FAK.KONTO = SIN.SINTETIKA.clipped(); }, false, true);
    BeginRow();
    kupac_ = AddField("KUPAC:", FAK.KUPAC, "@n05");
    lookup(kupac_, ACCESS_NAZIVI, NAZ.PO_KONTU, [] { NAZ.ANALITIKA = FAK.KUPAC.clipped(); }, ::BrowseNazivi,
           [] { FAK.KUPAC = NAZ.ANALITIKA.clipped(); }, false, true);
    crf_ = AddCheck("CRF", Binding::of(FAK.CRF));
    C(crf_).tip = "POSALJI FAKTURU I U CRF";
    EndRow();
    // The buyer's name, address, tax number and seat, side by side.
    C(AddString(Binding::of(NAZ.NAZIV1), "@s30")).label = "Naziv:";
    C(AddString(Binding::of(NAZ.ADRESA), "@s30")).label = "Adresa:";
    C(AddString(Binding::of(NAZ.ZIRORACUN), "@s22")).label = "PIB:";
    C(AddString(Binding::of(NAZ.SEDISTE), "@s30")).label = "Sedište:";
    BeginRow();
    brojOtprem_ = AddField("BROJ OTPREMNICE:", FAK.BROJ_OTPREM, "@s20");
    C(brojOtprem_).tip =
        "F- Faktura otpremnica|A- Avansna faktura|FI - Gotovinski racun|O - Odobrenje|Z - Zaduzenje (terecenje)";
    preuzmiCheck_ = AddCheck("PREUZMI STAVKE SA OTPREMNICE", Binding::of(preuzmi_, "PREUZMI"));
    C(preuzmiCheck_).tip = "U polje BROJ OTPREMNICE unesite broj otpremnice bez oznake magacina.|Na primer 02-00234";
    otpButton_ = AddButton("...");
    C(otpButton_).name = "IZABERIOTP";
    C(otpButton_).tip = "IZABERI OTPREMNICU";
    BeginRow();
    datumOtprem_ = AddField("DATUM OTPREMNICE:", FAK.DATUM_OTPREM, "@d5B");
    AddField("RUTIRANJE:", FAK.NACIN_OTPREM, "@s24");
    BeginRow();
    racun_ = AddField("TEKUĆI RAČUN:", FAK.RACUN, "@s20");
    lookup(racun_, ACCESS_RACUNI, RAC.PO_RACUNU, [] { RAC.RACUN = FAK.RACUN.clipped(); }, SelectRACUNI,
           [] { FAK.RACUN = RAC.RACUN.clipped(); }, false, true);
    BeginRow();
    rok_ = AddField("ROK PLAĆANJA", FAK.ROK_PLACANJA, "@n-4B");
    C(rok_).tip = "Broj dana do valute.|Ako je placanje vec izvrseno unesite -1.";
    AddPrompt("DANA.");
    valuta_ = AddField("VALUTA:", FAK.VALUTA, "@d5");
    BeginRow();
    AddField("ZA UPLATU U ROKU", FAK.ROK_SKONTA, "@n3B");
    AddPrompt("DANA, ODOBRAVAMO");
    AddField("% KASA SKONTO.", FAK.KASA_SKONTO, "@n-12.2");
    EndRow();
    BeginRow();
    poruka_ = AddField("NAPOMENA PDV:", FAK.PORUKA, "@s78");
    C(poruka_).tip =
        ". - Izostavi ispis napomene o poreskom oslobodjenju|KOSOVO - Ispis napomene o poreskom oslobodjenju po "
        "clanu 61|ili unesite tekst napomene o poreskom oslobodjenju";
    EndRow();
    AddPrompt("Opcija za deviznu fakturu");
    BeginRow();
    val_ = AddField("OZNAKA VALUTE", FAK.VAL, "@s3");
    kurs_ = AddField("KURS", FAK.KURS, "@n-15.4");
    model_ = AddField("EUR1", FAK.MODEL, "@n02B");
    C(model_).tip = "Sifra za izjavu na fakturi o poreklu robe.";
    EndRow();
    AddString(Binding::of(fizjava1_, "FIZJAVA1"), "@s130");
    AddString(Binding::of(fizjava2_, "FIZJAVA2"), "@s130");
    BeginRow();
    devizno_ = AddCheck("UNOS I U DRUGOJ VALUTI", Binding::of(FAK.DEVIZNO));
    iznosdev_ = AddField("", FAK.IZNOSDEV, "@n-17.2");
    C(iznosdev_).tip = "IZNOS FAKTURE U IZABRANOJ VALUTI";
    oznaka_ = AddField("", FAK.OZNAKA, "@s3");
    C(oznaka_).tip = "OZNAKA VALUTE";
    lookup(oznaka_, ACCESS_OVALUTE, OVA.PO_OZNACI, [] { OVA.OZNAKA = FAK.OZNAKA.clipped(); },
           dh::partnerbook::Exported("BrowseOValute"), [] { FAK.OZNAKA = OVA.OZNAKA.clipped(); }, true, false);
    const int kursPrompt = AddPrompt("KURS");
    obrkurs_ = AddField("", FAK.OBRKURS, "@n15.4");
    C(obrkurs_).tip = "KURS PO KOM JE OBRACUNAT IZNOS FAKTURE";
    otherCurrency_ = {iznosdev_, oznaka_, lk.back().button, kursPrompt, obrkurs_};
    BeginRow();
    const int izradaPrompt = AddPrompt("DATUM IZRADE/SLANJA:");
    datumIzradeCtl_ = AddString(Binding::of(datumIzrade_, "DATUMIZRADE"), "@s10");
    statusCtl_ = AddString(Binding::of(statusText_, "STATUSEFAKTURE"), "@s20");
    izradaPrompt_ = izradaPrompt;
    EndRow();
}

void InvoiceForm::BuildOtherTabs() {
    auto lookup = [&](int entry, db::AccessRefBase& access, db::Key& key, std::function<void()> in, dh::ui::Procedure pick,
                      std::function<void()> back) {
        return AddCodeLookup(entry, access, key, std::move(in), std::move(pick), std::move(back), true, false);
    };
    OnTab(sheet_, 1);
    napomena_ = AddRichTextField(FAK.NAPOMENA, ".");
    const char* opisTips[] = {"OPIS ZA PROMET PO POSEBNOJ STOPI, ZA FAKTURE KOJE NE IDU U SEF.",
                              "OPIS ZA PROMET PO OPSTOJ STOPI, ZA FAKTURE KOJE NE IDU U SEF.",
                              "OPIS ZA PROMET BEZ PDVa, ZA FAKTURE KOJE NE IDU U SEF."};
    db::Field* opis[] = {&FAK.OPISSEF1, &FAK.OPISSEF2, &FAK.OPISSEF3};
    for (int i = 0; i < 3; ++i)
        C(AddField("OPIS T" + std::to_string(i + 1) + ":", *opis[i], "@s100")).tip = opisTips[i];

    OnTab(sheet_, 2);
    zad_ = AddCheck("KREIRAJ ZADUŽENJE (ZADRUGA)", Binding::of(FAK.ZAD));
    siframagp_ = AddField("ŠIFRA MAGACINA NA KOJI SE KNJIŽI ZADUŽENJE", FAK.SIFRAMAGP, "@n03B");
    const int b1 = lookup(siframagp_, ACCESS_ZMAG, ZMA.PO_SIFRI, [] { ZMA.SIFRA = FAK.SIFRAMAGP.clipped(); }, SelectZMAG,
                          [] { FAK.SIFRAMAGP = ZMA.SIFRA.clipped(); });
    artikal_ = AddField("ŠIFRA ARTIKLA NA KOJI SE KNJIŽI ZADUŽENJE", FAK.ARTIKAL, "@s7");
    const int b2 = lookup(
        artikal_, ACCESS_ZARTIKLI, ZAR.PO_KONTU,
        [] {
            ZAR.SIFRAMAG = FAK.SIFRAMAGP.clipped();
            ZAR.ARTIKAL = FAK.ARTIKAL.clipped();
        },
        SelectZArtikal, [] { FAK.ARTIKAL = ZAR.ARTIKAL.clipped(); });
    cooperative_ = {siframagp_, b1, artikal_, b2};

    OnTab(sheet_, 3);
    AddPrompt("UNOS PODATAKA O PRETHODNOM AVANSU");
    avansButton_ = AddButton("IZABERI AVANSNU FAKTURU");
    AddCheck("KONAČNA FAKTURA", Binding::of(FAK.KONACAN));
    AddField("broj Reference:", FAK.BROJREFERENCE, "@s19");
    AddField("Datum reference:", FAK.DATUMREFERENCE, "@d5b");
    AddField("Datum uplate avansa:", FAK.DATUMAUPLATE, "@d5b");
    AddField("Ukupan iznos avansa:", FAK.AIZNOS, "@n-17.2");
    AddField("Iznos osnovice avansa po posebnoj stopi:", FAK.AOSN1, "@n-17.2");
    AddField("Iznos osnovice avansa po opštoj stopi:", FAK.AOSN2, "@n-17.2");
    AddField("Avansirani PDV po posebnoj stopi:", FAK.APDV1, "@n-17.2");
    AddField("Avansirani PDV po opštoj stopi:", FAK.APDV2, "@n-17.2");

    OnTab(sheet_, 4);
    AddField("Broj ugovora:", FAK.BROJUGOVORA, "@s39");
    AddField("Datum ugovora:", FAK.DATUMUGOVORA, "@d6b");
    AddField("Broj narudzbenice:", FAK.BROJNARUDZBENICE, "@s39");
    AddField("Datum narudzbenice:", FAK.DATUMNARUDZBENICE, "@d6b");
    AddField("Dodatni komentar:", FAK.DODATNIKOMENTAR, "@s49");
    AddField("Dodatna napomena:", FAK.DODATNANAPOMENA, "@s49");
    copyIndicator_ = AddCheck("STORNO FAKTURE", Binding::of(FAK.COPYINDICATOR));
    C(copyIndicator_).tip = "Podatak Storno fakture";
    razlog_ = AddField("RAZLOG STORNIRANJA:", FAK.RAZLOGSTORNIRANJA, "@s39");
    datumIzjave_ = AddField("DATUM IZJAVE:", FAK.DATUMSTORNOIZJAVE, "@d5b");
    idpdvStorno_ = AddField("STORNO ID PDV:", FAK.IDPDVSTORNO, "@n03");
    const int b3 = lookup(idpdvStorno_, ACCESS_TIPEVIDAlias, TIPA.PO_TIP, [] { TIPA.TIP = FAK.IDPDVSTORNO.value(); },
                          dh::partnerbook::Exported("BrowseATIPEVID"),
                          [] { FAK.IDPDVSTORNO = static_cast<uint8_t>(TIPA.TIP.value()); });
    stornoText1_ = AddPrompt("STORNO FAKTURA BICE AUTOMATSKI KREIRANA");
    stornoText2_ = AddPrompt("POD USLOVOM DA JE UNET DATUM IZJAVE");
    stornoGroup_ = {razlog_, datumIzjave_, idpdvStorno_, b3, stornoText1_, stornoText2_};
    AddPrompt("STORNO REFERENCA:");
    AddString(Binding::of(FAK.STORNOREFERENCA), "@s19");

    OnTab(sheet_, 5);
    AddPrompt("U slučaju da se (konačna faktura, odobrenje ili zaduženje) odnosi na više referenci, ovde se unosi "
              "spisak svih referenci!");
    refList_ = AddList();
    C(refList_).name = "REFERENCE";
    C(refList_).columns = {{"REFERENCA", "", "@s19", 19},
                           {"DATUM REFERENCE", "", "@d6b", 10},
                           {"PDV 1", "", "@n-17.2b", 17, 'R'},
                           {"PDV 2", "", "@n-17.2b", 17, 'R'},
                           {"IZNOS", "", "@n-17.2b", 17, 'R'}};
    C(refList_).popup = {{"&Insert"}, {"&Change"}, {"&Delete"}};
    pocetni_ = AddField("Početni datum:", FAK.POCETNIDATUM, "@d5b");
    krajnji_ = AddField("Krajnji datum:", FAK.KRAJNJIDATUM, "@d5b");
    AddPrompt("U slučaju da unesete početni i krajnji datum, referenca će se odnositi na sve fakure u unetom "
              "intervalu.");
    AddPrompt("PDV 1:");
    AddString(Binding::of(ukupnoPdv1_, "UKUPNOPDV1"), "@n-17.2");
    AddPrompt("PDV 2:");
    AddString(Binding::of(ukupnoPdv2_, "UKUPNOPDV2"), "@n-17.2");
    AddPrompt("IZNOS:");
    AddString(Binding::of(ukupnoIznos_, "UKUPNOIZNOS"), "@n-17.2");
}



// ---------------------------------------------------------------- opening

void InvoiceForm::PrimeRecord() {
    FAK.MAGACIN = warehouse_;
    FAK.VRSTAKNJIZ = "F";
    FAK.KONTO = "204";
    FAK.DATUM = rt::today();
    FAK.DATUM_NAR = rt::today();
    FAK.VALUTA = rt::today();
    FAK.POREZ = "Ima";
    FAK.RACUN = rt::sub(ZIRORAC1.get(), 1, 20);
    FAK.NAPOMENA = ".";
    FAK.LASTUSER = 2;
    FAK.OZNAKA = "EUR";
    FAK.TM = "000000";
}

int InvoiceForm::Init() {
    // Insert keeps the warehouse the caller set; Form clears the buffer first.
    warehouse_ = FAK.MAGACIN.clipped();
    const std::string carrier = mode_ == InsertRecord ? dh::datalib::AincUseName("fak") : dh::datalib::kAincShared;
    opened_.emplace(ACCESS_ARTIKLI, ACCESS_FAKTUREAlias, ACCESS_FAKTUREAlias2, ACCESS_FPROMETAlias, ACCESS_NOTP,
                    ACCESS_OTPSTAV, ACCESS_PRAVA, ACCESS_PTARIFE, ACCESS_RACUNI, ACCESS_SINTETIK, ACCESS_TIPEVID,
                    ACCESS_TIPEVIDAlias, ACCESS_YLOG, ACCESS_MAGACINI, ACCESS_NAZIVI, ACCESS_FPROMET, ACCESS_TRMESTA,
                    ACCESS_OVALUTE, ACCESS_PDVI, ACCESS_PDVK, ACCESS_ZMAG, ACCESS_ZARTIKLI, ACCESS_FIZJAVA,
                    ACCESS_FAKREF);
    ainc_.Begin(carrier);
    deleteRefused_ = false;
    int rc = Form::Init();
    if (rc != 0) return rc;
    if (mode_ == DeleteRecord) SetCaption("Record Will Be Deleted");
    if (mode_ == InsertRecord) {
        HideField(preuzmiCheck_, false);
        HideField(copyIndicator_);
        preuzmi_ = 0;
        FAK.POCETNIDATUM = 0;
        FAK.KRAJNJIDATUM = 0;
        FAK.DATUMREFERENCE = 0;
        datumIzrade_ = rt::format(static_cast<long long>(rt::today()), "@d6");
        HideField(datumIzradeCtl_, false);
        HideField(izradaPrompt_, false);
        invoice::EnablePage(*this, sheet_, 5, false);
    } else {
        HideField(preuzmiCheck_);
        if (mode_ != ChangeRecord) invoice::EnablePage(*this, sheet_, 5, false);
        datumIzrade_ = rt::sub(FAK.ISSUEDATE.clipped(), 1, 10);
        statusText_ = invoice::EInvoiceStatusText(FAK.STATUSID.value());
        const bool status = FAK.STATUSID.value() != 0;
        HideField(datumIzradeCtl_, !status);
        HideField(izradaPrompt_, !status);
        HideField(statusCtl_, !status);
    }
    if (mode_ == InsertRecord) HideField(statusCtl_);
    ShowStornoGroup();
    if (!LockChecks()) {
        Response = RequestCancelled;
        return 1;
    }
    if (mode_ == ChangeRecord) {
        Disable(broj_);
        ZAR.SIFRAMAG = FAK.SIFRAMAGP.clipped();
    }
    faoz_ = invoice::KindCaption(FAK.BROJ_OTPREM.clipped());
    ShowCooperative();
    if (mode_ != InsertRecord) LookupModel(false);
    NAZ.ANALITIKA = FAK.KUPAC.clipped();
    if (ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) != 0) NAZ.clear();
    ShowCrf();
    if (mode_ == ViewRecord || mode_ == DeleteRecord) {
        DisableLookups();
        for (int id : {otpButton_, avansButton_, crf_, preuzmiCheck_, devizno_, zad_, copyIndicator_, porez_})
            Disable(id);
        SetReadOnly(napomena_);
    }
    ShowByRecord();
    ReadReferenceTotals();
    return 0;
}

void InvoiceForm::Kill() {
    Form::Kill();
    ainc_.End();
    opened_.reset();
}

bool InvoiceForm::LockChecks() {
    if (invoice::LockOverride()) {
        Message("Vršite promene u zaključanom periodu !");
        return true;
    }
    if ((mode_ == ChangeRecord || mode_ == DeleteRecord) && FAK.DATUM.value() < ZDATUM.get()) {
        Refuse(invoice::LockDateMessage());
        return false;
    }
    if (GLO_LIMIT.get() != 0 && FAK.PROKNJIZENO.value() == 2 && (mode_ == ChangeRecord || mode_ == DeleteRecord)) {
        Refuse("Nemate pravo menjati zaključanu stavku!");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- visibility

void InvoiceForm::ShowByRecord() {
    ShowExemption();
    HideField(otpButton_, preuzmi_ == 0);
    ShowOtherCurrency();
    ShowKind();
}

void InvoiceForm::ShowExemption() {
    const bool nema = FAK.POREZ.clipped() == "Nema";
    for (int id : exemptionGroup_) HideField(id, !nema);
}

void InvoiceForm::ShowKind() {
    faoz_ = invoice::KindCaption(FAK.BROJ_OTPREM.clipped());
    HideField(poruka_, dh::invoices::KindOf(FAK.BROJ_OTPREM.clipped()) == dh::invoices::InvoiceKind::CreditNote);
}


void InvoiceForm::ShowCrf() { HideField(crf_, rt::trim(NAZ.BCODE.clipped()).empty()); }

void InvoiceForm::BeforeDisplay() {
    if (validating_) return;
    LookupNames();
    PI.KOD = FAK.PDVKOD.clipped();
    if (ACCESS_PDVI->TryFetch(PI.PO_KODU) != 0) PI.clear();
    PK.SIFRA = FAK.PDVKATEGORIJA.clipped();
    if (ACCESS_PDVK->TryFetch(PK.PO_SIFRI) != 0) PK.clear();
}

// ---------------------------------------------------------------- events

bool InvoiceForm::CheckField(int entry, bool finalPass) {
    validating_ = finalPass;
    PadCodes(entry);
    if (entry == broj_) {
        FAK.BROJ = Digits(FAK.BROJ.clipped(), 5);
        ShowCooperative();
        return true;
    }
    if (entry == datum_) return CheckDate();
    if (!CheckCommonField(entry, finalPass)) return false;
    if (entry == kupac_) BuyerRules(true);
    if (entry == brojOtprem_) ShowKind();
    if (entry == model_) return LookupModel(true);
    return true;
}

bool InvoiceForm::CheckDate() {
    if (Focus() == datum_) {
        FAK.DATUM_NAR = FAK.DATUM.value();
        if (mode_ == InsertRecord) FAK.VALUTA = FAK.DATUM.value();
    }
    if (FAK.DATUM.value() < ZDATUM.get()) {
        if (invoice::LockOverride()) {
            Sound(Beep::Error);
        } else {
            Refuse(invoice::LockDateMessage());
            return false;
        }
    }
    if (rt::year(FAK.DATUM.value()) != RAD_GOD.get()) {
        Refuse("GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!");
        return false;
    }
    return true;
}

void InvoiceForm::BuyerRules(bool fromField) {
    if (!rt::trim(NAZ.BCODE.clipped()).empty()) {
        if (mode_ == InsertRecord) {
            FAK.CRF = NAZ.CRF.value();
            AskContract();
        }
        HideField(crf_, false);
    } else {
        FAK.CRF = 0;
        HideField(crf_);
    }
    if (mode_ == InsertRecord && (!fromField || Focus() == kupac_ || validating_ == false))
        FAK.NACIN_OTPREM = NAZ.NAPOMENA.clipped();
}

void InvoiceForm::TakeAccepted(int control) {
    if (control == OkButton) return TakeOk(control);
    if (control == porez_) return ShowExemption();
    if (control == preuzmiCheck_) return HideField(otpButton_, preuzmi_ == 0);
    if (control == otpButton_) return PickDispatchNote();
    if (control == avansButton_) return PickAdvanceInvoice();
    if (control == devizno_) return TakeOtherCurrencyBox();
    if (control == zad_) return ShowCooperative();
    if (control == copyIndicator_) return ShowStornoGroup();
    if (TakeLookupButton(control)) return;
    Form::TakeAccepted(control);
}

void InvoiceForm::PrepareSave() {
    FAK.BROJ = Digits(FAK.BROJ.clipped(), 5);
    FAK.DATUM_NAR = FAK.DATUM.value();
}

void InvoiceForm::TakeCodePicked(int entry) {
    if (entry == kupac_) BuyerRules(false);
}

bool InvoiceForm::LookupModel(bool pick) {
    fizjava1_.clear();
    fizjava2_.clear();
    if (FAK.MODEL.value() == 0) return true;
    FIZ.SIFRA = FAK.MODEL.value();
    if (ACCESS_FIZJAVA->TryFetch(FIZ.PO_SIFRI) != 0) {
        if (!pick) return true;
        if (dh::partnerbook::CallExported("BrowseFIZJAVA", SelectRecord) != RequestCompleted) return false;
        FAK.MODEL = FIZ.SIFRA.value();
    }
    fizjava1_ = FIZ.PRVIRED.clipped();
    fizjava2_ = FIZ.DRUGIRED.clipped();
    return true;
}

// ---------------------------------------------------------------- save

int32_t invoice::NextInvoiceNumber(dh::datalib::Carrier& ainc, std::string_view kind, std::string_view warehouse) {
    return dh::datalib::NextNumber(ainc, "FAKTURE", "BROJ", "VRSTAKNJIZ = ? AND MAGACIN = ?",
                                   {std::string(kind), std::string(warehouse)});
}

bool InvoiceForm::TakeNumber() {
    const int32_t n = invoice::NextInvoiceNumber(ainc_, FAK.VRSTAKNJIZ.clipped(), FAK.MAGACIN.clipped());
    if (n == 0) return false;
    FAK.BROJ = dh::datalib::FiveDigits(n);
    return true;
}

void InvoiceForm::WriteLogRow() {
    dh::datalib::WriteYLOG(dh::datalib::YlogDocumentKey("M", FAK.MAGACIN.clipped(), FAK.VRSTAKNJIZ.clipped(),
                                                        FAK.BROJ.clipped()),
                           mode_);
}

int InvoiceForm::Store(const std::function<int()>& store) {
    validating_ = false;
    pending_.clear();
    stornoFailure_.clear();
    const std::string typed = FAK.BROJ.clipped();
    const bool numbered = mode_ == InsertRecord && (typed.empty() || typed == "00000");
    // The number (or the storno), the log row, the lines of a dispatch note
    // and the header go in together: the table lock of FAKTURE keeps two
    // stations that save at once from taking the same number.
    db::Transaction tx({ACCESS_FAKTURE.get(), ACCESS_YLOG.get(), ACCESS_FPROMET.get()}, 2000,
                       "FAKTURA " + FAK.MAGACIN.clipped() + FAK.VRSTAKNJIZ.clipped() + typed);
    if (!tx) {
        Refuse(tx.Failure());
        return db::LevelFailed;
    }
    auto fail = [&] {
        tx.Rollback();
        if (numbered) FAK.BROJ = "00000";
        ShowPending();
        return db::LevelFailed;
    };
    if (mode_ == ChangeRecord) {
        if (FAK.COPYINDICATOR.value() == 1 && FAK.DATUMSTORNOIZJAVE.value() != 0) {
            tx.Step(1, "STORNO");
            if (!CreateStorno()) {
                tx.Rollback();
                Refuse(stornoFailure_);
                Select(datumIzjave_);
                return db::LevelFailed;
            }
        } else {
            FAK.PROKNJIZENO = 0;
        }
    }
    if (rt::trim(FAK.NAPOMENA.clipped()).empty()) FAK.NAPOMENA = ".";
    if (numbered) {
        tx.Step(1, "BROJ");
        if (!TakeNumber()) {
            const auto& e = ainc_.Error();
            const std::string failure = std::to_string(e.code) + " # " + e.driverMessage;
            fail();
            Refuse(failure);
            Select(broj_);
            return db::LevelFailed;
        }
    } else if (mode_ == InsertRecord) {
        FAK1.MAGACIN = FAK.MAGACIN.clipped();
        FAK1.VRSTAKNJIZ = FAK.VRSTAKNJIZ.clipped();
        FAK1.BROJ = FAK.BROJ.clipped();
        if (ACCESS_FAKTUREAlias->TryFetch(FAK1.PO_BROJU) == 0) {
            tx.Rollback();
            Refuse("Faktura sa tim rednim brojem već postoji!");
            Select(CancelButton);
            return db::LevelFailed;
        }
    }
    tx.Step(2, "YLOG");
    WriteLogRow();
    if (mode_ == InsertRecord && preuzmi_ == 1) {
        tx.Step(3, "FPROMET");
        AddDispatchLines();
    }
    tx.Step(4, "FAKTURE");
    if (store() != 0) return fail();
    if (!tx.Commit()) {
        Refuse(tx.Failure());
        if (numbered) FAK.BROJ = "00000";
        return db::LevelFailed;
    }
    ShowPending();
    return 0;
}

void InvoiceForm::ShowPending() {
    for (const auto& [beep, text] : pending_) {
        if (beep)
            Refuse(text);
        else
            Message(text);
    }
    pending_.clear();
}

void InvoiceForm::TakeCompleted() {
    if (mode_ == InsertRecord) ImportTextLines();
}

// ---------------------------------------------------------------- procedure

void UpdateFAKTURE() { RunHeaderForm<InvoiceForm>(); }

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateFAKTURE);
