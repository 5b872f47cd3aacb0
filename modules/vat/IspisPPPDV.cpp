// IspisPPPDV: the return form "PORESKA PRIJAVA POREZA NA DODATU VREDNOST" of
// the return computed by the return window: the company, the period and the
// seventeen amounts of the form, each beside its three-digit code, blank when
// zero. The positions are read from REKAOP rounded to two decimals and the
// totals formed from them; the form prints once, for the row of position 1.
#include <string>
#include <vector>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_work_tables.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_return.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/db/view.h"
#include "platform/report/runner.h"
#include "platform/report/view_feed.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace {

namespace rep = dh::report;

// One line of the form: its text (one or two lines) and the codes of the
// amount without VAT and of the VAT (0 for none).
struct FormLine {
    std::vector<std::string> text;
    int base = 0, vat = 0;
};

// A heading of a part of the form (a line with no codes and no amounts).
FormLine Heading(std::string t) { return {{std::move(t)}, -1, -1}; }

const std::vector<FormLine>& Lines() {
    static const std::vector<FormLine> l = {
        Heading("I PROMET DOBARA I USLUGA"),
        {{"1. Promet dobara i usluga koji je oslobodjen PDV sa", "pravom na odbitak predhodnog poreza"}, 1, 0},
        {{"2. Promet dobara i usluga koji je oslobodjen PDV bez", "prava na odbitak predhodnog poreza"}, 2, 0},
        {{"3. Promet dobara i usluga po opstoj stopi"}, 3, 103},
        {{"4. Promet dobara i usluga po posebnoj stopi"}, 4, 104},
        {{"5. ZBIR (1+2+3+4)"}, 5, 105},
        Heading("II PRETHODNI POREZ"),
        {{"6. Prethodni porez placen prilikom uvoza"}, 6, 106},
        {{"7.PDV naknada pladjena poljoprivredniku"}, 7, 107},
        {{"8.Prethodni porez osim poreza iz tac. 6. i 7."}, 8, 108},
        {{" 9.ZBIR (6+7+8)"}, 9, 109},
        Heading("III PORESKA OBAVEZA"),
        {{"10.Iznos PDV u poreskom periodu (5-9)*"}, 0, 110},
    };
    return l;
}

// The form as one detail band over the amounts in `form`.
rep::Report FormReport(const dh::taxbook::ReturnForm& form) {
    rep::Report r;
    r.name = "IspisPPPDV";
    r.progressTitle = "Report REKAOP";
    r.info.title = "PORESKA PRIJAVA POREZA NA DODATU VREDNOST";
    r.paper = rep::Paper::a4Portrait();
    r.font = rep::Font("Arial", 9);
    const double width = r.paper.areaWidth();
    const double codeX = 112, baseX = 122, vatCodeX = 152, vatX = 162, amountW = 28;
    rep::Band& d = r.detail;
    d.name = "detail";
    double y = 0;
    d.add(rep::text(0, y, "PORESKA PRIJAVA", width, 7)).withFont({"Arial", 14, true}).aligned(rep::Align::Center);
    d.add(rep::text(0, y + 7, "POREZA NA DODATU VREDNOST", width, 7))
        .withFont({"Arial", 14, true})
        .aligned(rep::Align::Center);
    y += 18;
    for (dh::datalib::FixedTextGlobal* g : {&NAZIVFIRME, &ADRESA, &MESTO}) {
        d.add(rep::field(0, y, 120, [g] { return rep::Value(g->get()); }, "@s60")).withFont({"Arial", 10, true});
        y += 5;
    }
    y += 3;
    d.add(rep::text(0, y, "ZA PERIOD OD", 25, 5));
    d.add(rep::field(26, y, 25, [] { return rep::Value(static_cast<long long>(ODDATUMA.get())); }, "@d17"));
    d.add(rep::text(52, y, "DO", 8, 5));
    d.add(rep::field(60, y, 25, [] { return rep::Value(static_cast<long long>(DODATUMA.get())); }, "@d17"));
    y += 6;
    d.add(rep::text(0, y, "Poreski identifikacioni broj (PIB)", 60, 5));
    d.add(rep::field(62, y, 50, [] { return rep::Value(PIB.get()); }, "@s20")).withFont({"Arial", 9, true});
    y += 9;
    d.add(rep::text(baseX - 2, y, "Iznos naknade bez PDV", amountW + 4, 5)).withFont({"Arial", 8, true});
    d.add(rep::text(vatX, y, "PDV", amountW, 5)).withFont({"Arial", 8, true}).aligned(rep::Align::Right);
    y += 6;
    d.add(rep::line(0, y, width, y));
    for (const FormLine& l : Lines()) {
        y += 1.5;
        const double h = 5.0 * static_cast<double>(l.text.size());
        const bool heading = l.base < 0;
        for (size_t i = 0; i < l.text.size(); ++i) {
            rep::Control& c = d.add(rep::text(0, y + 5.0 * static_cast<double>(i), l.text[i], codeX - 2, 5));
            if (heading) c.withFont({"Arial", 9, true});
        }
        const double at = y + h - 5;
        auto amount = [&](int position, double codeAt, double amountAt) {
            if (position <= 0) return;
            const dh::rt::Decimal v = form.at(position);
            d.add(rep::text(codeAt, at, dh::taxbook::PadCode(std::to_string(position), 3), 9, 5));
            d.add(rep::box(amountAt, at - 1.2, amountW, 5.5, 0.1));
            d.add(rep::field(amountAt, at, amountW - 1, [v] { return rep::Value(v); }, "@n-15.2b"))
                .aligned(rep::Align::Right);
        };
        amount(l.base, codeX, baseX);
        amount(l.vat, vatCodeX, vatX);
        y += h + 1.5;
        if (!heading) d.add(rep::line(0, y, width, y, 0.1));
    }
    d.height = y + 2;
    r.pageFooter.name = "footer";
    r.pageFooter.height = 6;
    r.pageFooter.add(rep::field(0, 1, 80, [] { return rep::Value(COPYRIGHT.get()); }, "@s30"));
    return r;
}

}  // namespace

int dh::taxbook::PrintReturnForm(rep::ReportUi& ui) {
    rep::Report r = FormReport(ReturnForm::Read());
    dh::db::View view(REK);
    view.setOrder(REK.PO_AOP);
    view.addRange(REK.AOP_01, int64_t{1});
    rep::ViewFeed rows(view, false);
    return rep::runReport(r, rows.feed(&r), ui);
}

void IspisPPPDV() { dh::taxbook::RunReturnPrint(dh::taxbook::PrintReturnForm); }

DH_EXPORT_PROCEDURE(taxbook, IspisPPPDV);
