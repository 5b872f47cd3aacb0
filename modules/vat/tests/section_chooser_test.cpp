// The input-VAT section chooser: the code passed in is preselected when it
// is an option, OK returns the group's value, Cancel returns blank.
#include <gtest/gtest.h>

#include <string>

#include "modules/vat/taxbook.h"
#include "modules/vat/tests/vat_fixture.h"
#include "platform/rt/text.h"

using namespace dh::ui;

namespace {

struct ChooserCase {
    const char* name;
    const char* passed;      // the code the caller passes
    const char* before;      // IZABRANIREDEPP before the call
    const char* shown;       // the option chosen when it opens ("" none)
    const char* choose;      // the option chosen ("" none)
    const char* button;
    const char* result;      // IZABRANIREDEPP after the call
    int response;
};

const ChooserCase kCases[] = {
    {"PresetOptionReturnedAtOnce", "2.4", "", "2.4", "", "&OK", "2.4", RequestCompleted},
    {"BlankPassedReturnsBlankEvenAfterAnEarlierChoice", "", "1.1", "", "", "&OK", "", RequestCompleted},
    {"CodeThatIsNoOptionIsReturnedUnchanged", "9.9", "", "", "", "&OK", "9.9", RequestCompleted},
    {"ChoiceReplacesThePresetCode", "1.1", "", "1.1", "5.2.6", "&OK", "5.2.6", RequestCompleted},
    {"CancelReturnsBlank", "1.1", "3", "1.1", "4", "&Cancel", "", RequestCancelled},
    {"LongerCodeIsCutToFiveCharacters", "5.1.123", "", "5.1.1", "", "&OK", "5.1.1", RequestCompleted},
};

// The option of a code as the window shows it ("" for none).
std::string Caption(const Control& group, const std::string& code) {
    if (code.empty()) return {};
    for (const std::string& c : group.choices)
        if (c.rfind(code + ")", 0) == 0) return c;
    return {};
}

class SectionChooserTest : public VatTest, public ::testing::WithParamInterface<ChooserCase> {};

}  // namespace

TEST_P(SectionChooserTest, ReturnsWhatTheUserConfirmed) {
    const ChooserCase& c = GetParam();
    dh::taxbook::IZABRANIREDEPP = c.before;
    Script s;
    s.window("IzaberiRedEPP", [&](WindowView& w) {
        EXPECT_EQ(w.caption(), "IZABERI TAČKU U OBRASCU EVIDENCIJE PRETHODNOG POREZA");
        EXPECT_EQ(w.control("IZBOR").choices.size(), 26u);
        EXPECT_EQ(w.value("IZBOR"), Caption(w.control("IZBOR"), c.shown));
        if (*c.choose) w.set("IZBOR", Caption(w.control("IZBOR"), c.choose));
        w.press(c.button);
    });
    const std::string passed = c.passed;
    EXPECT_EQ(driver.run([&] { IzaberiRedEPP(passed); }, s), c.response);
    EXPECT_EQ(dh::rt::clip(dh::taxbook::IZABRANIREDEPP.get()), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, SectionChooserTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
