// Typed text taken under an entry's picture: a number, date or time is read
// in the picture's own form or refused at the field (the value stays, the
// field keeps the focus, the user is told, and what the user gave after it
// is dropped); a text picture keeps as many characters as it shows. No
// database is touched.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/rt/date.h"
#include "platform/rt/text.h"
#include "platform/ui/scripted_driver.h"

using namespace dh::ui;

namespace {

// An amount, a three-digit code held as text, a date, a description cut at
// 15 characters; OK closes completed, Cancel cancelled.
class Entries : public WindowManager {
public:
    Entries() : WindowManager("TestEntries", "Unos") {
        amountId = AddEntry("Iznos:", Binding::of(amount, "amount"), "@n-15.2");
        codeId = AddEntry("Šifra:", Binding::of(code, "code"), "@n03");
        dayId = AddEntry("Datum:", Binding::of(day, "day"), "@d6.");
        descId = AddEntry("Opis:", Binding::of(desc, "desc"), "@s15");
        ok = AddButton("&OK");
        cancel = AddButton("&Cancel");
    }
    void TakeAccepted(int control) override {
        if (control == ok) Close(RequestCompleted);
        if (control == cancel) Close(RequestCancelled);
    }
    double amount = 7;
    std::string code = "5";
    long day = dh::rt::date(1, 5, 2024);
    std::string desc = "Stari opis";
    int amountId = 0, codeId = 0, dayId = 0, descId = 0, ok = 0, cancel = 0;
};

struct Case {
    const char* entry;
    const char* typed;
    // What the bound variable then holds as shown under its picture;
    // nullopt: the text is refused.
    std::optional<std::string> shown;
};

std::string shownOf(Entries& w, const std::string& entry) {
    return dh::rt::trim(w.Display().find(entry)->value);
}

TEST(TypedValues, NumberPictureReadsItsOwnFormOrRefusesTheText) {
    const Case cases[] = {
        {"Iznos:", "15abc000", std::nullopt},
        {"Iznos:", "15.000,00", std::nullopt},  // grouping and decimal of the other form
        {"Iznos:", "1.5.0", std::nullopt},
        {"Iznos:", "abc", std::nullopt},
        {"Iznos:", "15,000.50", "15,000.50"},
        {"Iznos:", "-1234.5", "-1,234.50"},
        {"Iznos:", "12,5", "12.50"},  // a lone comma that cannot be grouping is the decimal point
        {"Iznos:", "", "0.00"},
        {"Šifra:", "abc", std::nullopt},
        {"Šifra:", "7x", std::nullopt},
        {"Šifra:", "7", "007"},
        {"Datum:", "31.02.2024", std::nullopt},
        {"Datum:", "sutra", std::nullopt},
        {"Datum:", "05.01.2024", "5.01.2024"},
        {"Opis:", "Magacin Kraljevo centar", "Magacin Kraljev"},  // cut at the picture's 15
        {"Opis:", "Kraljevo", "Kraljevo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " \"" + c.typed + "\"");
        Entries w;
        const std::string before = shownOf(w, c.entry);
        ScriptedDriver driver;
        driver.onFailure([](const std::string& m) { ADD_FAILURE() << m; });
        Script s;
        // The user types the text and presses OK at once.
        s.window("TestEntries", [&](WindowView& v) { v.set(c.entry, c.typed).press("&OK"); });
        if (!c.shown) {
            s.message("Neispravan", 0).window("TestEntries", [&](WindowView& v) {
                // The field keeps its value and the focus; the OK given with
                // the refused text was not acted on.
                EXPECT_EQ(v.model().focus, v.control(c.entry).id);
                EXPECT_EQ(v.value(c.entry), before);
                v.press("&Cancel");
            });
        }
        const int response = driver.run([&] { w.Run(); }, s);
        if (!c.shown) {
            EXPECT_EQ(response, RequestCancelled);
            EXPECT_EQ(shownOf(w, c.entry), before);
            ASSERT_EQ(s.messages().size(), 1u);
            EXPECT_NE(s.messages()[0].text.find(std::string("\"") + c.typed + "\""), std::string::npos)
                << s.messages()[0].text;
        } else {
            EXPECT_EQ(response, RequestCompleted);
            EXPECT_EQ(shownOf(w, c.entry), *c.shown);
            EXPECT_TRUE(s.messages().empty());
        }
    }
}

TEST(TypedValues, TextPictureStoresWhatItShows) {
    Entries w;
    ScriptedDriver driver;
    driver.onFailure([](const std::string& m) { ADD_FAILURE() << m; });
    Script s;
    s.window("TestEntries", [](WindowView& v) { v.set("Opis:", "Dvadeset znakova opis").press("&OK"); });
    EXPECT_EQ(driver.run([&] { w.Run(); }, s), RequestCompleted);
    EXPECT_EQ(w.desc, "Dvadeset znakov");
    EXPECT_EQ(dh::rt::trim(w.Display().find("Opis:")->value), w.desc);
}

}  // namespace
