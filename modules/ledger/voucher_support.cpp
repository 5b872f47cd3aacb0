// What the voucher windows share. See voucher_support.h.
#include "modules/ledger/voucher_support.h"

#include <random>

#include "datalib/runtime/globals.h"
#include "platform/rt/date.h"
#include "platform/rt/number.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::ledger {

std::string LockMessage() {
    return "ZABRANJENO JE KNJIŽENJE PRE " + rt::format(static_cast<long long>(ZKDATUM.get()), "@D5");
}

bool BeforeLockDate(int32_t date) { return date < ZKDATUM.get(); }

void RefuseLocked() { dh::ui::Refuse(LockMessage()); }

bool CheckVoucherDate(int32_t date) {
    // A date outside the business year is refused as well: the voucher
    // would be posted into the wrong year.
    bool ok = true;
    if (rt::year(date) != RAD_GOD.get()) {
        dh::ui::Refuse("Godina datuma i radna godina nisu iste!");
        ok = false;
    }
    if (BeforeLockDate(date)) {
        RefuseLocked();
        return false;
    }
    if (date > rt::today()) dh::ui::Refuse("Uneti datum je u budućnosti!");
    return ok;
}

bool IsBudgetUser() { return rt::upper(rt::clip(BUDZET.get())) == "DA"; }

double SaldoNaloga() { return rt::roundPlaces(NAL.DUGUJE - NAL.POTRAZUJE, 2); }

void StyleVoucherRow(dh::ui::ListRow& row, int iconColumn, bool withLock) {
    const double diff = NAL.DUGUJE - NAL.POTRAZUJE;
    if (rt::roundPlaces(diff, 2) != 0) {
        row.colors = {dh::ui::kRed, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kRed};
    } else if (withLock && BeforeLockDate(NAL.DATUM)) {
        row.colors = {dh::ui::kGrey, dh::ui::kDefaultColor, dh::ui::kDefaultColor, dh::ui::kGrey};
    }
    if (iconColumn >= 0 && iconColumn < static_cast<int>(row.icons.size()))
        row.icons[static_cast<size_t>(iconColumn)] = diff != 0 ? "DELETE.ICO" : "MARK.ICO";
}

std::string NewLineRecno() {
    thread_local std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> pick(1, 999);
    std::string name = rt::clip(GLO_NAME.get());
    // The first ten characters (not bytes) of the user's name.
    std::string ten;
    int chars = 0;
    for (size_t i = 0; i < name.size() && chars < 10; ++chars) {
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        ten += name.substr(i, n);
        i += n;
    }
    return rt::format(static_cast<long long>(rt::today()), "@N05") +
           rt::format(static_cast<long long>(rt::clock()), "@N07") +
           rt::format(static_cast<long long>(pick(rng)), "@n03") + ten;
}

bool IsSubLedgerLine(int model, const std::string& sintetika) {
    if (model != 0) return true;
    const std::string s = rt::clip(sintetika);
    return s == "132" || s == "133" || s == "134" || s == "120" || s == "101";
}

// ---- the lines of one voucher ----

namespace {

// The account name column of the voucher line windows opens 22 characters
// wide, so that the debit and credit columns stand inside a window of a
// 1024-pixel frame; the cell keeps the whole name (50 characters), which the
// user sees by widening the column.
void NarrowAccountName(dh::ui::Browse& list, int column) {
    list.C(list.ListId()).columns[static_cast<size_t>(column)].width = 22;
}

}  // namespace

VoucherLines::VoucherLines(std::string procedure) : Browse(std::move(procedure), "KNJIŽENJE", GKP) {
    Join(SIN, {{&SIN.SINTETIKA, &GKP.SINTETIKA}});
    Join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
    AddRange(GKP.VRSTA, NAL.VRSTA);
    AddRange(GKP.DOKUMENT, NAL.DOKUMENT);
    AddTab({"&1) Nalog", &GKP.PO_DOKUM, false, dh::ui::LocatorKind::Incremental, &GKP.DATUM, "@d5"});
    AddColumn("SINTETIKA", GKP.SINTETIKA, "@N03");
    AddColumn("ANALITIKA", GKP.ANALITIKA, "@N05");
    NarrowAccountName(*this, AddColumn("NAZIV KONTA", ANA.NAZIV, "@s50"));
    AddColumn("DATUM", GKP.DATUM, "@d5");
    AddColumn("NALOG", GKP.DOKUMENT, "@s6");
    AddColumn("TM", GKP.TM, "@N06");
    AddColumn("SY", GKP.SIMBOL, "@n02");
    AddColumn("OPIS", GKP.OPIS, "@s15");
    AddColumn("DUGUJE", GKP.DUGUJE, "@n-17.2B", 'R');
    AddColumn("POTRAZUJE", GKP.POTRAZUJE, "@n-17.2B", 'R');
    AddTotal(GKP.DUGUJE, sumDebit_);
    AddTotal(GKP.POTRAZUJE, sumCredit_);
    AddCount(UKSTAVKI);
    SetStatus({"STAVKE NALOGA"});
    // The voucher header above the list.
    int c = AddString(dh::ui::Binding::of(NAL.DOKUMENT), "@s6");
    C(c).label = "NALOG";
    c = AddString(dh::ui::Binding::of(NAL.DATUM), "@d5");
    C(c).label = "DATUM";
    c = AddString(dh::ui::Binding::of(NAL.OPIS), "@s25");
    C(c).label = "OPIS";
    // The totals below it, each labelled once; the debit and credit totals
    // by the titles of the columns they add up.
    c = AddString(dh::ui::Binding::of(UKSTAVKI, "UKSTAVKI"), "@n6");
    C(c).label = "Br. stavki:";
    c = AddString(dh::ui::Binding::of(SALDONALOGA, "SALDONALOGA"), "@n-17.2");
    C(c).label = "Saldo naloga:";
    c = AddString(dh::ui::Binding::of(UKDUGUJE, "UKDUGUJE"), "@n-18.2");
    C(c).label = "DUGUJE";
    c = AddString(dh::ui::Binding::of(UKPOTRAZUJE, "UKPOTRAZUJE"), "@n-18.2");
    C(c).label = "POTRAZUJE";
    UseListFormats("ledgerline");
}

int VoucherLines::Init() {
    const int rc = Browse::Init();
    started_ = rc == 0;
    return rc;
}

void VoucherLines::TakeFilled() {}

void VoucherLines::BeforeDisplay() {
    // The sums are kept as two-place decimals, the balance is their difference.
    UKDUGUJE = rt::roundPlaces(sumDebit_, 2);
    UKPOTRAZUJE = rt::roundPlaces(sumCredit_, 2);
    SALDONALOGA = rt::roundPlaces(UKDUGUJE - UKPOTRAZUJE, 2);
}

PostedVoucherView::PostedVoucherView(std::string procedure, dh::ui::Library& library, std::string listFormats)
    : Browse(std::move(procedure), "STAVKE NALOGA", GKP), library_(library) {
    using dh::ui::Binding;
    Join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
    AddRange(GKP.VRSTA, NAL.VRSTA);
    AddRange(GKP.DOKUMENT, NAL.DOKUMENT);
    AddTab({"&1) Nalog", &GKP.PO_DOKUM, false, dh::ui::LocatorKind::Incremental, &GKP.DATUM, "@d6"});
    AddString(Binding::of(NAL.VRSTA), "@s3");
    AddString(Binding::of(NAL.DOKUMENT), "@s6");
    AddString(Binding::of(NAL.DATUM), "@d6");
    AddString(Binding::of(NAL.OPIS), "@s25");
    AddColumn("SINTETIKA", GKP.SINTETIKA, "@n03", 'L', "KONTO");
    AddColumn("ANALITIKA", GKP.ANALITIKA, "@n05", 'L', "KONTO");
    NarrowAccountName(*this, AddColumn("NAZIV KONTA", ANA.NAZIV, "@s50"));
    AddColumn("DATUM", GKP.DATUM, "@d6", 'C');
    AddColumn("TM", GKP.TM, "@n06", 'C');
    AddColumn("SY", GKP.SIMBOL, "@n02", 'C');
    AddColumn("OPIS", GKP.OPIS, "@s15");
    AddColumn("DUGUJE", GKP.DUGUJE, "@n-17.2B", 'R');
    AddColumn("POTRAZUJE", GKP.POTRAZUJE, "@n-17.2B", 'R');
    AddTotal(GKP.DUGUJE, UKDUGUJE);
    AddTotal(GKP.POTRAZUJE, UKPOTRAZUJE);
    AddCount(UKSTAVKI);
    C(AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n6")).label = "Br. stavki:";
    C(AddString(Binding::of(SALDONALOGA, "SALDONALOGA"), "@n-17.2")).label = "Saldo naloga:";
    C(AddString(Binding::of(UKDUGUJE, "UKDUGUJE"), "@n-17.2")).label = "DUGUJE";
    C(AddString(Binding::of(UKPOTRAZUJE, "UKPOTRAZUJE"), "@n-17.2")).label = "POTRAZUJE";
    HideStandardButtons = true;
    // The print keeps the voucher buffer for the window. In view mode the
    // list's call answers cancelled without printing.
    AddAction("&ISPIS", 0,
              [this] {
                  Call([this] {
                      const auto header = NAL.save();
                      dh::ui::WindowReportUi ui;
                      library_.Use(ui);
                      PrintVoucher(ui);
                      NAL.restore(header);
                  });
              },
              false);
    UseListFormats(std::move(listFormats));
}

void PostedVoucherView::TakeTotals() {
    UKDUGUJE = rt::roundPlaces(UKDUGUJE, 2);
    UKPOTRAZUJE = rt::roundPlaces(UKPOTRAZUJE, 2);
    SALDONALOGA = rt::roundPlaces(UKDUGUJE - UKPOTRAZUJE, 2);
}

void RunPostedVoucherView(std::string procedure, dh::ui::Library& library, std::string listFormats) {
    if (ACCESS_NALOZI->TryFetch(NAL.PO_DOKUM) != 0) {
        GLOBALREQUEST = 0;
        dh::ui::Refuse("Izabrani nalog nepostoji u glavnoj knjizi!");
        GLOBALRESPONSE = dh::ui::RequestCancelled;
        return;
    }
    PostedVoucherView w(std::move(procedure), library, std::move(listFormats));
    library.Run(w);
}

}  // namespace dh::ledger
