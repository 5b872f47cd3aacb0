// The rich-text control of a record form: the markup a user leaves is
// stored as the platform's writer writes it, an empty note is stored as
// ".", markup longer than the field is refused with the old value kept,
// and in view mode the control is read-only with its toolbar.
#include <gtest/gtest.h>

#include <string>

#include "platform/rt/rich_text.h"
#include "platform/rt/threads.h"
#include "platform/ui/form.h"
#include "platform/ui/tests/ui_fixture.h"

namespace {
std::string g_noteOwner;
}

// A document with a note of the invoice note's width.
struct UINOTE : dh::db::Table {
    dh::db::FixedText SIFRA{this, "SIFRA", 5};
    dh::db::Text NAPOMENA{this, "NAPOMENA", 2048};
    dh::db::Key PO_SIFRI{this, "PO_SIFRI", dh::db::KeyPrimary, {&SIFRA}};
    UINOTE() : Table(def()) {}
    static const dh::db::TableInfo& def() {
        static const dh::db::TableInfo d{.label = "UINOTE", .prefix = "UIN", .name = "UINOTE",
                                         .owner = [] { return g_noteOwner; }};
        return d;
    }
};
DH_DECLARE_TABLE(UINOTE, UIN)
DH_DEFINE_TABLE(UINOTE, UIN, 90)

namespace {

using dh::ui::WindowView;

class NoteForm : public dh::ui::Form {
public:
    NoteForm() : Form("UpdateNote", "Form UINOTE", UIN, *RELATE_UINOTE) {
        AddField("ŠIFRA:", UIN.SIFRA, "@s5");
        note = AddRichTextField(UIN.NAPOMENA, ".");
    }
    void PrimeRecord() override { UIN.NAPOMENA = "."; }
    int note = 0;
};

std::string g_key;  // the document a change or view opens

void UpdateNote() {
    UIN.clear();
    UIN.SIFRA = g_key;
    NoteForm f;
    f.Run();
}

std::string storedNote(const std::string& key) {
    std::string note = "(none)";
    dh::rt::startThread([&] {
        RELATE_UINOTE->Open();
        UIN.SIFRA = key;
        if (ACCESS_UINOTE->TryFetch(UIN.PO_SIFRI) == 0) note = UIN.NAPOMENA.clipped();
        RELATE_UINOTE->Close();
    }).join();
    return note;
}

dh::rt::RichText note(const std::string& text, bool bold = false) {
    dh::rt::RichText d;
    d.paragraphs.emplace_back();
    dh::rt::RichRun r;
    r.text = text;
    r.format.bold = bold;
    d.paragraphs.back().runs.push_back(r);
    return d;
}

class RichTextControl : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_noteOwner = owner;
    }
    // Inserts document `key` with `markup` through the form.
    void insert(const std::string& key, const std::string& markup) {
        dh::ui::Script s;
        s.window("UpdateNote", [&](WindowView& w) {
            w.set("ŠIFRA:", key).set("UIN:NAPOMENA", markup).press("&OK");
        });
        EXPECT_EQ(driver.run(UpdateNote, s, dh::ui::InsertRecord), dh::ui::RequestCompleted);
    }
};

TEST_F(RichTextControl, TheEditedNoteIsStoredAsWrittenMarkup) {
    // Markup of another writer is stored as the platform writes it.
    const std::string typed =
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\f0\\fs20 Ra\\'e8un \\b pla\\'e6en\\b0 .\\par}";
    insert("00001", typed);
    const std::string stored = storedNote("00001");
    EXPECT_EQ(stored, dh::rt::writeRtf(dh::rt::readRtf(typed)));
    EXPECT_EQ(dh::rt::plainTextOfRtf(stored), "Račun plaćen.");

    // The form shows it again, and the script reads its text.
    g_key = "00001";
    dh::ui::Script s;
    s.window("UpdateNote", [&](WindowView& w) {
        EXPECT_EQ(w.value("UIN:NAPOMENA"), stored);
        EXPECT_EQ(w.plainText("UIN:NAPOMENA"), "Račun plaćen.");
        w.press("&Cancel");
    });
    driver.run(UpdateNote, s, dh::ui::ChangeRecord);
}

TEST_F(RichTextControl, AnEmptyNoteIsStoredAsADotAndShownEmpty) {
    struct {
        const char* name;
        std::string markup;
    } cases[] = {
        {"nothing", ""},
        {"an empty document", dh::rt::writeRtf({})},
        {"blanks and line breaks", dh::rt::writeRtf(note(" \t\n "))},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string key = "0000" + std::to_string(++n);
        // The note is first written, then emptied again.
        insert(key, dh::rt::writeRtf(note("x")));
        g_key = key;
        dh::ui::Script s;
        s.window("UpdateNote", [&](WindowView& w) { w.set("UIN:NAPOMENA", c.markup).press("&OK"); });
        EXPECT_EQ(driver.run(UpdateNote, s, dh::ui::ChangeRecord), dh::ui::RequestCompleted) << c.name;
        EXPECT_EQ(storedNote(key), ".") << c.name;
    }
    // A new document keeps the form's "." and shows an empty document.
    dh::ui::Script s;
    s.window("UpdateNote", [&](WindowView& w) {
        EXPECT_EQ(w.value("UIN:NAPOMENA"), "");
        w.set("ŠIFRA:", "00009").press("&OK");
    });
    driver.run(UpdateNote, s, dh::ui::InsertRecord);
    EXPECT_EQ(storedNote("00009"), ".");
}

TEST_F(RichTextControl, MarkupLongerThanTheFieldIsRefusedAndTheOldNoteKept) {
    insert("00001", dh::rt::writeRtf(note("kratko")));
    const std::string before = storedNote("00001");
    // Plain text of 2,000 characters fits; bold words between make it too long.
    dh::rt::RichText longDoc;
    longDoc.paragraphs.emplace_back();
    for (int i = 0; i < 200; ++i) {
        dh::rt::RichRun r;
        r.text = "reč ";
        r.format.bold = i % 2 == 0;
        longDoc.paragraphs.back().runs.push_back(r);
    }
    const std::string tooLong = dh::rt::writeRtf(longDoc);
    ASSERT_GT(tooLong.size(), 2047u);
    const std::string fits = dh::rt::writeRtf(note(std::string(1900, 'a')));
    ASSERT_LE(fits.size(), 2047u);

    g_key = "00001";
    dh::ui::Script s;
    s.window("UpdateNote", [&](WindowView& w) { w.set("UIN:NAPOMENA", tooLong).press("&OK"); })
        .message("predugačak", 0)
        .window("UpdateNote", [&](WindowView& w) {
            // The OK after the refused text was dropped; the note is as it was.
            EXPECT_EQ(w.value("UIN:NAPOMENA"), before);
            EXPECT_EQ(w.model().focus, w.control("UIN:NAPOMENA").id);
            w.set("UIN:NAPOMENA", fits).press("&OK");
        });
    EXPECT_EQ(driver.run(UpdateNote, s, dh::ui::ChangeRecord), dh::ui::RequestCompleted);
    EXPECT_EQ(storedNote("00001"), fits);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_NE(s.messages()[0].text.find("2047"), std::string::npos) << s.messages()[0].text;
}

TEST_F(RichTextControl, InViewModeTheNoteIsReadOnlyWithItsToolbar) {
    insert("00001", dh::rt::writeRtf(note("samo za čitanje", true)));
    g_key = "00001";
    dh::ui::Script s;
    s.window("UpdateNote", [&](WindowView& w) {
        const dh::ui::Control& c = w.control("UIN:NAPOMENA");
        EXPECT_EQ(c.kind, dh::ui::ControlKind::RichText);
        EXPECT_TRUE(w.readOnly("UIN:NAPOMENA"));
        EXPECT_EQ(c.tools.size(), dh::ui::richTools().size());
        EXPECT_EQ(c.tools.front(), "RTFTOOLNEW");
        EXPECT_EQ(c.high, 2047);
        EXPECT_EQ(w.plainText("UIN:NAPOMENA"), "samo za čitanje");
        w.press("&OK");
    });
    driver.run(UpdateNote, s, dh::ui::ViewRecord);
}

}  // namespace
