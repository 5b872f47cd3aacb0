// The invoice form's General tab stands several controls to a line: a code
// with its lookup button and the name it stands for, related fields side
// by side, so that the tab's forty-odd controls take about twenty lines.
#include <set>
#include <string>
#include <vector>

#include "modules/invoicing/tests/invoice_form_fixture.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

// The lines the General tab's controls stand on: one per line of controls,
// one per other control (an entry counts with its prompt).
int linesOfPage(const dh::ui::WindowModel& m, int sheet, int page) {
    std::set<int> rows;
    int alone = 0;
    const auto& cs = m.controls;
    for (size_t i = 0; i < cs.size(); ++i) {
        const dh::ui::Control& c = cs[i];
        if (c.sheet != sheet || c.page != page) continue;
        const bool entryPrompt = c.kind == dh::ui::ControlKind::Prompt && i + 1 < cs.size() && cs[i + 1].label == c.text;
        if (c.row) rows.insert(c.row);
        else if (!entryPrompt) ++alone;
    }
    return static_cast<int>(rows.size()) + alone;
}

}  // namespace

TEST_F(InvoiceFormTest, TheGeneralTabStandsRelatedControlsOnOneLine) {
    const std::vector<std::vector<std::string>> lines = {
        {"FAK:BROJ", "FAOZ"},
        {"FAK:DATUM", "FAK:POREZ"},
        {"FAK:LASTUSER", "LOOKUP:FAK:LASTUSER", "TIP:NAZIV"},
        {"FAK:TM", "LOOKUP:FAK:TM", "TRM:NAZIV"},
        {"FAK:PDVKOD", "LOOKUP:FAK:PDVKOD", "FAK:PDVKATEGORIJA", "LOOKUP:FAK:PDVKATEGORIJA"},
        {"FAK:KONTO", "LOOKUP:FAK:KONTO"},
        {"FAK:KUPAC", "LOOKUP:FAK:KUPAC", "FAK:CRF"},
        {"FAK:BROJ_OTPREM", "PREUZMI", "IZABERIOTP"},
        {"FAK:DATUM_OTPREM", "FAK:NACIN_OTPREM"},
        {"FAK:RACUN", "LOOKUP:FAK:RACUN"},
        {"FAK:ROK_PLACANJA", "FAK:VALUTA"},
        {"FAK:ROK_SKONTA", "FAK:KASA_SKONTO"},
        {"FAK:VAL", "FAK:KURS", "FAK:MODEL"},
        {"FAK:DEVIZNO", "FAK:IZNOSDEV", "FAK:OZNAKA", "LOOKUP:FAK:OZNAKA", "FAK:OBRKURS"},
        {"DATUMIZRADE", "STATUSEFAKTURE"},
    };
    int shownLines = 0;
    Script s;
    s.window("UpdateFAKTURE", [&](WindowView& w) {
        billtest::expectLines(w, lines);
        const dh::ui::Control& broj = w.control("FAK:BROJ");
        shownLines = linesOfPage(w.model(), broj.sheet, broj.page);
        w.press("&Cancel");
    });
    runForm(dh::ui::InsertRecord, s);
    EXPECT_LE(shownLines, 25);
}
