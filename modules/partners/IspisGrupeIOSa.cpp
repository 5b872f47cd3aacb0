// IspisGrupeIOSa: statements of open items without links for the partners of
// the range OdDoIOSa asks, one page each, from the caller's STANJA rows of
// the account in the STANJA buffer: the balance at DODATUMA and the side in
// whose favour it stands, with the partner's confirmation form. The caller's
// query (QUERYRESULT) narrows it further.
#include <cmath>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/balance_work.h"
#include "modules/partners/partner_balances.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/report/layout.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"
#include "platform/ui/model.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;

rep::Value Text(const dh::db::Field& f) { return rep::Value(f.text()); }

// The page of one partner: the sender and the partner at the top, the
// statement in the detail, the confirmation form in the footer.
void Layout(rep::Report& r, const std::string& korist, int32_t dan) {
    const double w = r.paper.areaWidth();
    const rep::Font bold{"Arial", 10, true};
    rep::Band& h = r.pageHeader;
    h.name = "header";
    h.add(rep::field(0, 0, 90, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50")).withFont(bold);
    h.add(rep::field(0, 5, 90, [] { return rep::Value(ADRESA.get()); }, "@s50"));
    h.add(rep::field(0, 10, 90, [] { return rep::Value(MESTO.get()); }, "@s50"));
    h.add(rep::field(w - 80, 20, 80, [] { return Text(NAZ.NAZIV1); }, "@s31")).withFont(bold);
    h.add(rep::field(w - 80, 25, 80, [] { return Text(NAZ.ADRESA); }, "@s31"));
    h.add(rep::field(w - 80, 30, 80, [] { return Text(NAZ.SEDISTE); }, "@s31"));
    h.add(rep::text(w - 80, 35, "PAK:", 12, 5));
    h.add(rep::field(w - 66, 35, 30, [] { return Text(NAZ.PAK); }, "@s7"));
    h.add(rep::line(0, 45, w, 45));
    h.add(rep::text(0, 47, "IZVOD OTVORENIH STAVKI", w, 7)).aligned(rep::Align::Center).withFont({"Arial", 14, true});
    h.add(rep::line(0, 55, w, 55));
    double y = 59;
    for (const char* l : {"Pravilnikom o načinu i rokovima vršenja popisa i usklađivanja knjigovodstvenog stanja sa "
                          "stvarnim stanjem utvrđena",
                          "je obaveza pravnog lica da najmanje jednom godišnje izvrši usklađivanje potraživanja i "
                          "obaveza. U tom smislu",
                          "dostavljamo vam ovaj izvod otvorenih stavki."}) {
        h.add(rep::text(0, y, l, w, 5));
        y += 5;
    }
    h.height = y + 4;

    rep::Band& d = r.detail;
    d.name = "detail";
    d.add(rep::text(0, 0, "U našim poslovnim knjigama stanje konta", 68, 5));
    d.add(rep::field(68, 0, 8, [] { return Text(STA.SINTETIKA); }, "@n03"));
    d.add(rep::field(77, 0, 11, [] { return Text(STA.ANALITIKA); }, "@n05"));
    d.add(rep::field(89, 0, w - 89, [] { return Text(NAZ.NAZIV1); }, "@s31"));
    d.add(rep::text(0, 6, "zaključno sa ", 22, 5));
    d.add(rep::field(22, 6, 20, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d5"));
    d.add(rep::text(43, 6, "iznosi", 11, 5));
    d.add(rep::field(54, 6, 30, [] { return rep::Value(STA.SALDO.value()); }, "@n17.2")).aligned(rep::Align::Right);
    d.add(rep::text(86, 6, "dinara u", 15, 5));
    d.add(rep::field(101, 6, 12, [&korist] { return rep::Value(korist); }, "@s4"));
    d.add(rep::text(114, 6, "korist.", 15, 5));
    d.height = 14;

    rep::Band& f = r.pageFooter;
    f.name = "footer";
    y = 0;
    auto line = [&](const std::string& t, double x = 0, double width = 0) {
        f.add(rep::text(x, y, t, width ? width : w - x, 5));
    };
    line("NAPOMENA:");
    y += 6;
    line("Osporavamo iskazano stanje u CELINI - DELIMIČNO  na iznos od _________________________ dinara.");
    y += 6;
    line("IZ SLEDEĆIH RAZLOGA:");
    for (int i = 0; i < 3; ++i) {
        y += 8;
        f.add(rep::line(0, y, w, y, 0.1));
    }
    y += 6;
    line("POŠILJALAC IZVODA:", 0, 80);
    line("POTRVĐUJEMO SAGLASNOST OTVORENIH STAVKI", w - 85, 85);
    y += 6;
    f.add(rep::field(0, y, 80, [] { return rep::Value(NAZIVFIRME.get()); }, "@s50"));
    y += 5;
    f.add(rep::field(0, y, 80, [] { return rep::Value(ADRESA.get()); }, "@s50"));
    y += 5;
    f.add(rep::field(0, y, 80, [] { return rep::Value(MESTO.get()); }, "@s50"));
    y += 12;
    f.add(rep::line(0, y, 60, y, 0.1));
    f.add(rep::line(w - 60, y, w, y, 0.1));
    y += 1;
    line("(POTPIS)", 20, 25);
    line("(POTPIS)", w - 40, 25);
    line("M.P.", 70, 12);
    line("M.P.", w - 75, 12);
    y += 8;
    line("DATUM:", 0, 15);
    f.add(rep::field(15, y, 25, [dan] { return rep::Value(static_cast<long long>(dan)); }, "@d5"));
    line("DATUM: ______________", w - 60, 60);
    y += 6;
    line("MESTO: ______________", w - 60, 60);
    y += 9;
    line("Molimo vas da proverite ovaj iskaz u vašim poslovnim knjigama i da nam vratite jedan overen primerak.");
    y += 5;
    line("Ako u roku od 15 dana ne potvrdite - osporite stanje smatramo da ste saglasni.");
    f.height = y + 6;
}

}  // namespace

void IspisGrupeIOSa() {
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    if (dh::partnerbook::CallNamed("OdDoIOSa") != dh::ui::RequestCompleted) return;
    const std::string account = STA.SINTETIKA.clipped();
    dh::db::OpenTables open(RELATE_STANJA, RELATE_NAZIVI);
    const int32_t dan = dh::rt::today();
    std::string korist;

    rep::Report r;
    r.name = "IspisGrupeIOSa";
    r.progressTitle = "Report STANJA";
    r.info.title = "STANJA Report";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    r.copies = BROJKOPIJA.get();
    Layout(r, korist, dan);

    dh::db::View v(STA);
    v.join(NAZ, {{&NAZ.ANALITIKA, &STA.ANALITIKA}});
    v.setOrder(STA.PO_KONTU);
    v.addRange(STA.SINTETIKA, dh::db::SqlValue(account));
    v.addRange(STA.ANALITIKA, dh::db::SqlValue(dh::rt::clip(dh::partnerbook::ODANALITIKE.get())),
               dh::db::SqlValue(dh::rt::clip(dh::partnerbook::DOANALITIKE.get())));
    rep::ViewFeed rows(v);
    rep::RowFeed feed = rows.feed(&r);
    // One page per partner (the table holds one row per partner): each row
    // after the first starts a new page, so no empty page follows the last.
    feed.onRow = [&korist](rep::Layout& layout) {
        if (layout.rowsPrinted() > 0) layout.pageBreak();
        korist = STA.SALDO.value() >= 0 ? "NAŠU" : "VAŠU";
        return true;
    };
    dh::ui::WindowReportUi ui;
    dh::partnerbook::Library().Use(ui);
    const int rc = rep::runReport(r, feed, ui);
    BROJKOPIJA = 1;
    GLOBALRESPONSE = static_cast<uint8_t>(rc);
}

DH_EXPORT_PROCEDURE(partnerbook, IspisGrupeIOSa);
