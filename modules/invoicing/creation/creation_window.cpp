// The window of the creation runs. See creation_window.h.
#include "modules/invoicing/creation/creation_window.h"

#include <cstdlib>

#include "datalib/runtime/globals.h"
#include "datalib/tables/bank/accounts.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/dispatch.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/invoicing/billbook.h"
#include "modules/partners/sal_support.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"

namespace dh::billbook {

namespace {

namespace rt = dh::rt;
using dh::ui::Binding;

// A day-number global as a date entry's variable.
Binding DayOf(dh::rt::LongGlobal& g) {
    Binding b;
    b.get = [&g] { return std::to_string(g.get()); };
    b.set = [&g](std::string_view s) { g = static_cast<int32_t>(std::strtol(std::string(s).c_str(), nullptr, 10)); };
    b.numeric = true;
    b.name = g.name();
    return b;
}

// A typed code as `digits` digits with leading zeros ("7" -> "007"; blank -> all zeros).
std::string Padded(const std::string& typed, size_t digits) {
    return rt::zeroPad(std::strtol(rt::trim(typed).c_str(), nullptr, 10), digits);
}

// Fetches a row by a key whose fields the caller has set: true when found.
dh::ui::Procedure Exported(const char* name) { return dh::partnerbook::Exported(name); }

bool Found(dh::db::AccessRefBase& access, dh::db::Key& key) { return access->TryFetch(key) == 0; }

}  // namespace

CreationWindow::CreationWindow(bool fromNotes)
    : WindowManager(fromNotes ? "KreirajFaktureOTP" : "KreirajFaktureUGO",
                    fromNotes ? "KREIRANJE FAKTURA PO OTPREMNICAMA" : "KREIRANJE FAKTURA PO UGOVORIMA"),
      fromNotes_(fromNotes) {}

void CreationWindow::AddCode(Code c) { codes_.push_back(std::move(c)); }

int CreationWindow::Init() {
    const int rc = WindowManager::Init();
    if (rc != 0) return rc;
    date_ = rt::today();
    supplyDate_ = date_;
    due_ = date_ + 7;
    bankAccount_ = rt::sub(rt::clip(ZIRORAC1.get()), 1, 20);
    // The fields on one page, so that each lookup button stands by its entry.
    const int sheet = AddSheet({"&1) General"});
    OnTab(sheet, 0);
    if (fromNotes_) {
        AddPrompt("Na osnovu otpremnica magacina u izabranom periodu biće kreirane fakture");
        const int mag = AddEntry("Magacin:", Binding::of(warehouse_, "MAGOTP"), "@s3");
        AddCode({mag, LookupButton("Magacin ..."), [this] { warehouse_ = Padded(warehouse_, 3); }, [] { return false; },
                 [this] {
                     MAG.SIFRA = warehouse_;
                     return Found(ACCESS_MAGACINI, MAG.PO_SIFRI);
                 },
                 Exported("BrowseMagaciniROB"), [this] { warehouse_ = MAG.SIFRA.clipped(); }});
        AddString(Binding::of(MAG.NAZIV), "@s30");
        const int book = AddEntry("Knjiga otpremnica:", Binding::of(book_, "KNJIGAOTP"), "@n02");
        AddCode({book, LookupButton("Knjiga otpremnica ..."), {}, [this] { return book_ == 0; },
                 [this] {
                     KOT.KNJIGA = static_cast<int16_t>(book_);
                     return Found(ACCESS_KOTPREM, KOT.PO_KNJIZI);
                 },
                 Exported("BrowseKOtprem"), [this] { book_ = KOT.KNJIGA; }});
        AddString(Binding::of(KOT.NAZIVKNJIGE), "@s30");
        AddEntry("Od datuma", DayOf(ODDATUMA), "@d5");
        AddEntry("do datuma", DayOf(DODATUMA), "@d5");
    } else {
        AddPrompt("Na osnovu unetog spiska komitenata po ugovorima biće kreirane fakture.");
    }
    const int konto = AddEntry("Konto:", Binding::of(account_, "KONTO"), "@s3");
    AddCode({konto, 0, [this] { account_ = Padded(account_, 3); }, [this] { return account_ == "000"; },
             [this] {
                 SIN.SINTETIKA = account_;
                 return Found(ACCESS_SINTETIK, SIN.PO_SINT);
             },
             BrowseSintetike, [this] { account_ = SIN.SINTETIKA.clipped(); }});
    const int tip = AddEntry("ID PDV:", Binding::of(vatType_, "IDPDV"), fromNotes_ ? "@n02" : "@n03");
    AddCode({tip, LookupButton("ID PDV ..."), {}, [this] { return vatType_ == 0; },
             [this] {
                 TIP.TIP = static_cast<int16_t>(vatType_);
                 return Found(ACCESS_TIPEVID, TIP.PO_TIP);
             },
             Exported(fromNotes_ ? "BrowseTIPEVID" : "SelectTIPEVIDprodaja"), [this] { vatType_ = TIP.TIP; }});
    AddString(Binding::of(TIP.NAZIV), "@s30");
    dateEntry_ = AddEntry("Datum fakture:", Binding::of(date_, "DATUM"), "@d5");
    AddEntry("Datum prometa:", Binding::of(supplyDate_, "DATUMPRO"), "@d5");
    termEntry_ = AddEntry("Rok plaćanja:", Binding::of(term_, "ROKPLA"), "@n4");
    dueEntry_ = AddEntry("Valuta:", Binding::of(due_, "VALUTA"), "@d5");
    if (fromNotes_) {
        const int note = AddEntry("Napomena", Binding::of(note_, "SHNAPOM"), "@n02");
        AddCode({note, LookupButton("Napomena ..."), {}, [this] { return note_ == 0; },
                 [this] {
                     NAP.SHNAPOMENE = static_cast<uint8_t>(note_);
                     return Found(ACCESS_NAPOMF, NAP.PO_SIFRI);
                 },
                 BrowseNAPOMF, [this] { note_ = NAP.SHNAPOMENE; }});
        AddString(Binding::of(NAP.OPIS), "@s29");
    }
    AddEntry("Broj otpremnice:", Binding::of(dispatchRef_, "BROJOTP"), "@s20");
    AddEntry("Datum otpremnice:", Binding::of(dispatchDate_, "DATUMOTP"), "@d5b");
    AddEntry("Način otpreme:", Binding::of(shipping_, "NACINOTP"), "@s24");
    const int racun = AddEntry("Tekući račun:", Binding::of(bankAccount_, "TRACUN"), "@s20");
    AddCode({racun, LookupButton("Tekući račun ..."), {}, [this] { return rt::trim(bankAccount_).empty(); },
             [this] {
                 RAC.RACUN = bankAccount_;
                 return Found(ACCESS_RACUNI, RAC.PO_RACUNU);
             },
             Exported("SelectRACUNI"), [this] { bankAccount_ = RAC.RACUN.clipped(); }});
    AddEntry("Kurs EUR:", Binding::of(rate_, "KURS"), "@n10.4");
    EndTab();
    bar_ = AddProgress(0, 1);
    C(bar_).value = "0";
    ok_ = AddButton("&OK");
    C(ok_).isDefault = true;
    cancel_ = AddButton("&Cancel");
    return 0;
}

int CreationWindow::LookupButton(const char* name) {
    const int b = AddButton("...");
    C(b).name = name;
    C(b).label = name;
    C(b).skip = true;  // Tab goes from the entry to the next entry
    return b;
}

bool CreationWindow::Pick(const Code& c) {
    if (dh::ui::CallProcedure(c.picker, dh::ui::SelectRecord) != dh::ui::RequestCompleted) return false;
    c.take();
    return true;
}

bool CreationWindow::Check(const Code& c) {
    if (c.normalize) c.normalize();
    if (c.blank()) return true;
    if (c.exists()) return true;
    if (Pick(c)) return true;
    Select(c.entry);
    return false;
}

void CreationWindow::TakeAccepted(int control) {
    for (const Code& c : codes_) {
        if (control == c.entry) return void(Check(c));
        if (c.button != 0 && control == c.button) return void(Pick(c));
    }
    if (control == dateEntry_) {
        supplyDate_ = date_;
    } else if (control == termEntry_) {
        due_ = date_ + term_;
    } else if (control == dueEntry_) {
        term_ = static_cast<int>(due_ - date_);
    } else if (control == ok_) {
        RunCreation();
    } else if (control == cancel_) {
        Close(dh::ui::RequestCancelled);
    }
}

void CreationWindow::BeforeDisplay() {
    // The names of the codes as typed, read again for each display.
    if (fromNotes_) {
        MAG.clear();
        MAG.SIFRA = warehouse_;
        if (!Found(ACCESS_MAGACINI, MAG.PO_SIFRI)) MAG.clear();
        KOT.clear();
        KOT.KNJIGA = static_cast<int16_t>(book_);
        if (!Found(ACCESS_KOTPREM, KOT.PO_KNJIZI)) KOT.clear();
        NAP.clear();
        NAP.SHNAPOMENE = static_cast<uint8_t>(note_);
        if (!Found(ACCESS_NAPOMF, NAP.PO_SIFRI)) NAP.clear();
    }
    TIP.clear();
    TIP.TIP = static_cast<int16_t>(vatType_);
    if (!Found(ACCESS_TIPEVID, TIP.PO_TIP)) TIP.clear();
}

CreationFields CreationWindow::Fields() const {
    CreationFields f;
    f.warehouse = warehouse_;
    f.book = book_;
    f.from = ODDATUMA.get();
    f.to = DODATUMA.get();
    f.account = account_;
    f.vatType = vatType_;
    f.date = static_cast<int32_t>(date_);
    f.supplyDate = static_cast<int32_t>(supplyDate_);
    f.term = term_;
    f.due = static_cast<int32_t>(due_);
    f.note = note_;
    f.dispatchRef = dispatchRef_;
    f.dispatchDate = static_cast<int32_t>(dispatchDate_);
    f.shipping = shipping_;
    f.bankAccount = bankAccount_;
    f.rate = rate_;
    return f;
}

void CreationWindow::RunCreation() {
    SetBusy(true);
    auto progress = [this](int done, int total) {
        C(bar_).high = total;
        C(bar_).value = std::to_string(done);
        dh::ui::frontEnd().next(Display(), 0);
    };
    const CreationFields f = Fields();
    const std::string failure =
        fromNotes_ ? CreateInvoicesFromDispatchNotes(f, progress) : CreateInvoicesFromTemplates(f, progress);
    SetBusy(false);
    if (!failure.empty()) {
        dh::ui::Message(failure, "", rt::Icon::Stop);
        return Close(dh::ui::RequestCancelled);
    }
    Close(dh::ui::RequestCompleted);
}

}  // namespace dh::billbook
