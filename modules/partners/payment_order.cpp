// Payment orders for partners. See payment_order.h.
#include "modules/partners/payment_order.h"

#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/bank/accounts.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"
#include "platform/ui/window.h"

namespace dh::partnerbook {

PaymentOrder& Virman() {
    static PaymentOrder order;
    return order;
}

namespace {

// The text cut to n characters (not bytes).
std::string cut(const std::string& s, size_t n) { return rt::clip(rt::sub(s, 1, static_cast<long>(n))); }

class PaymentOrderForm : public ui::WindowManager {
public:
    PaymentOrderForm(const std::string& procedure, PaymentPaper paper)
        : WindowManager(procedure, "POPUNI VIRMAN"), paper_(paper) {
        PaymentOrder& o = Virman();
        using ui::Binding;
        AddEntry("NALOGODAVAC", Binding::of(o.D1, "D1"), "@s35");
        AddEntry("", Binding::of(o.D2, "D2"), "@s35");
        AddEntry("", Binding::of(o.D3, "D3"), "@s35");
        AddEntry("ŠIFRA PLAĆANJA", Binding::of(o.SHPLA, "SHPLA"), "@s3");
        AddEntry("RSD", Binding::of(o.IZNOSPLA, "IZNOSPLA"), "@n14.2");
        accounts_ = AddDropList("RACUN", Binding::of(o.RD, "RD"), {});
        AddEntry("SVRHA PLAĆANJA", Binding::of(o.S1, "S1"), "@s35");
        AddEntry("", Binding::of(o.S2, "S2"), "@s35");
        AddEntry("", Binding::of(o.S3, "S3"), "@s35");
        AddEntry("PRIMALAC", Binding::of(o.P1, "P1"), "@s35");
        AddEntry("", Binding::of(o.P2, "P2"), "@s35");
        AddEntry("", Binding::of(o.P3, "P3"), "@s35");
        AddEntry("RAČUN PRIMAOCA", Binding::of(o.RP, "RP"), "@s20");
        AddEntry("MODEL", Binding::of(o.MODEL, "MODEL"), "@s3");
        AddEntry("POZIV NA BROJ", Binding::of(o.POZIV, "POZIV"), "@s20");
        ok_ = AddButton("&OK");
        cancel_ = AddButton("&Cancel");
        C(ok_).isDefault = true;
    }

    int Init() override {
        GLOBALREQUEST = 0;
        GLOBALRESPONSE = 0;
        PaymentOrder& o = Virman();
        o.D1 = cut(rt::clip(NAZIVFIRME.get()), 30);
        o.D2 = cut(rt::clip(ADRESA.get()), 30);
        o.D3 = cut(rt::clip(MESTO.get()), 30);
        o.P1 = cut(NAZ.NAZIV1.clipped(), 30);
        o.P2 = cut(NAZ.ADRESA.clipped(), 30);
        o.P3 = cut(NAZ.SEDISTE.clipped(), 30);
        o.SHPLA = "221";
        o.IZNOSPLA = 0;
        o.RP = cut(NAZ.TEKUCI.clipped(), 20);
        const int rc = WindowManager::Init();
        if (rc != 0) return rc;
        db::View v(RAC);
        v.setOrder(RAC.PO_RACUNU);
        FillDropList(accounts_, v, {{&RAC.RACUN, "@s20"}}, RAC.RACUN);
        EnterIsTab = true;
        return 0;
    }

    void TakeAccepted(int control) override {
        if (control == ok_) {
            // The fields hold at most their widths.
            PaymentOrder& o = Virman();
            for (std::string* s : {&o.D1, &o.D2, &o.D3, &o.S1, &o.S2, &o.S3, &o.P1, &o.P2, &o.P3}) *s = cut(*s, 30);
            for (std::string* s : {&o.RD, &o.RP, &o.POZIV}) *s = cut(*s, 20);
            for (std::string* s : {&o.SHPLA, &o.MODEL}) *s = cut(*s, 3);
            PrintPaymentOrder(paper_ == PaymentPaper::PlainA4 ? "IspisVirmana" : "IspisVirmana1", paper_);
            Close(ui::RequestCompleted);
        } else if (control == cancel_) {
            Close(ui::RequestCancelled);
        }
    }

private:
    PaymentPaper paper_;
    int accounts_ = 0, ok_ = 0, cancel_ = 0;
};

// Where each value stands on the two papers: x, y and width in millimetres
// (width 0: as wide as its text).
struct Spot {
    double x, y, w;
};
struct Spots {
    Spot D1, D2, D3, S1, S2, S3, P1, P2, P3, SHPLA, RSD, IZNOSPLA, RD, RP, MODEL, POZIV;
};
constexpr Spots kPlain{{8, 10, 59},  {8, 13, 59},  {8, 16, 59},  {8, 30, 59},   {8, 33, 59},   {8, 36, 59},
                       {8, 50, 59},  {8, 53, 59},  {8, 56, 59},  {105, 16, 10}, {120, 15, 10}, {161, 15, 30},
                       {107, 29, 44}, {107, 55, 45}, {106, 67, 10}, {122, 67, 42}};
constexpr Spots kPrePrinted{{10, 12, 59},  {10, 16, 59},  {10, 20, 59},  {10, 33, 59},  {10, 37, 59},  {10, 41, 59},
                            {10, 54, 59},  {10, 58, 59},  {10, 62, 59},  {115, 15, 10}, {130, 15, 10}, {161, 15, 30},
                            {133, 27, 44}, {133, 53, 45}, {115, 66, 10}, {133, 66, 42}};

}  // namespace

void FillPaymentOrder(const std::string& procedure, PaymentPaper paper) {
    db::OpenTables open(RELATE_NAZIVI, RELATE_RACUNI);
    // The account list is read as SQL text.
    if (open.MakeUsable() != 0) {
        GLOBALRESPONSE = ui::RequestCancelled;
        return;
    }
    PaymentOrderForm w(procedure, paper);
    Library().Run(w);
}

void PrintPaymentOrder(const std::string& procedure, PaymentPaper paper) {
    namespace rep = dh::report;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    db::OpenTables open(RELATE_NAZIVI);
    const PaymentOrder& o = Virman();
    const bool plain = paper == PaymentPaper::PlainA4;
    const Spots& at = plain ? kPlain : kPrePrinted;

    rep::Report r;
    r.name = procedure;
    r.progressTitle = "Report NAZIVI";
    r.info.title = "NALOG ZA PRENOS";
    r.askTarget = false;
    if (plain) {
        r.paper = rep::Paper::a4Portrait();
        r.paper.area(3, 6, 200, 102);
    } else {
        r.paper = rep::Paper::customMm(209.55, 101.6);
        r.paper.area(0, 0, 200, 84);
    }
    r.font = rep::Font("Arial", 8);

    rep::Band& d = r.detail;
    d.name = "detail";
    d.height = plain ? 100 : 84;
    if (plain) DrawBlankPaymentOrder(d);
    auto put = [&d](const Spot& s, std::function<rep::Value()> v, const std::string& picture) {
        d.add(rep::field(s.x, s.y, s.w, std::move(v), picture));
    };
    auto text = [&o](const std::string PaymentOrder::*m) {
        return [&o, m] { return rep::Value(o.*m); };
    };
    put(at.D1, text(&PaymentOrder::D1), "@s35");
    put(at.D2, text(&PaymentOrder::D2), "@s35");
    put(at.D3, text(&PaymentOrder::D3), "@s35");
    put(at.S1, text(&PaymentOrder::S1), "@s35");
    put(at.S2, text(&PaymentOrder::S2), "@s35");
    put(at.S3, text(&PaymentOrder::S3), "@s35");
    put(at.P1, text(&PaymentOrder::P1), "@s35");
    put(at.P2, text(&PaymentOrder::P2), "@s35");
    put(at.P3, text(&PaymentOrder::P3), "@s35");
    put(at.SHPLA, text(&PaymentOrder::SHPLA), "@s3");
    d.add(rep::text(at.RSD.x, at.RSD.y, "RSD"));
    put(at.IZNOSPLA, [&o] { return rep::Value(o.IZNOSPLA); }, "@n14.2B");
    put(at.RD, text(&PaymentOrder::RD), "@s20");
    put(at.RP, text(&PaymentOrder::RP), "@s20");
    put(at.MODEL, text(&PaymentOrder::MODEL), "@s3");
    put(at.POZIV, text(&PaymentOrder::POZIV), "@s20");

    // One row: the partner whose code is in the buffer.
    const std::string code = NAZ.ANALITIKA.clipped();
    bool done = false;
    rep::RowFeed feed;
    feed.next = [&] {
        if (done) return false;
        done = true;
        NAZ.ANALITIKA = code;
        return ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) == 0;
    };
    ui::WindowReportUi ui;
    Library().Use(ui);
    GLOBALRESPONSE = static_cast<uint8_t>(rep::runReport(r, feed, ui));
}

void DrawBlankPaymentOrder(report::Band& b) {
    namespace rep = dh::report;
    const rep::Font caption("Arial", 6);
    const rep::Font title("Arial", 11, true);
    auto label = [&](double x, double y, const char* t) { b.add(rep::text(x, y, t)).withFont(caption); };
    b.add(rep::box(0, 0, 200, 99, 0.3));
    b.add(rep::text(130, 1.5, "NALOG ZA PRENOS")).withFont(title);
    // Left half: payer, purpose, recipient.
    label(6, 5.5, "nalogodavac");
    b.add(rep::box(6, 8, 88, 14));
    label(6, 25.5, "svrha plaćanja");
    b.add(rep::box(6, 28, 88, 14));
    label(6, 45.5, "primalac");
    b.add(rep::box(6, 48, 88, 14));
    b.add(rep::line(100, 6, 100, 76));
    // Right half: code, currency, amount; accounts and references.
    label(103, 8.5, "šifra plaćanja");
    b.add(rep::box(103, 14, 14, 7));
    label(118, 8.5, "valuta");
    b.add(rep::box(118, 14, 14, 7));
    label(158, 8.5, "iznos");
    b.add(rep::box(158, 14, 37, 7));
    label(103, 24.5, "račun nalogodavca");
    b.add(rep::box(103, 27, 92, 7));
    label(103, 36.5, "broj modela");
    label(120, 36.5, "poziv na broj (zaduženje)");
    b.add(rep::box(103, 39, 14, 7));
    b.add(rep::box(120, 39, 75, 7));
    label(103, 50.5, "račun primaoca");
    b.add(rep::box(103, 53, 92, 7));
    label(103, 62.5, "broj modela");
    label(120, 62.5, "poziv na broj (odobrenje)");
    b.add(rep::box(103, 65, 14, 7));
    b.add(rep::box(120, 65, 75, 7));
    // Signatures and dates.
    b.add(rep::line(6, 88, 70, 88));
    label(6, 89, "pečat i potpis nalogodavca");
    b.add(rep::line(80, 88, 130, 88));
    label(80, 89, "mesto i datum prijema");
    b.add(rep::line(140, 88, 195, 88));
    label(140, 89, "datum izvršenja");
    label(103, 78, "hitno");
    b.add(rep::box(112, 77, 4, 4));
    label(6, 95, "Obrazac br. 1");
}

}  // namespace dh::partnerbook
