// The sales representatives in the partner register: their pick list
// (BrowseKomerc), the representative a partner pick leaves in the KMC
// buffer, and the partner form's representative field with its lookup and
// the name shown beside the code.
#include "datalib/runtime/globals.h"
#include "datalib/tables/partners/representatives.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/tests/partners_fixture.h"

using dh::ui::Script;
using dh::ui::WindowView;

namespace {

class RepresentativeTest : public PartnerTest {
protected:
    void SetUp() override {
        PartnerTest::SetUp();
        partnertest::inThread([] {
            RELATE_KOMERC->Open();
            for (const auto& [code, name] : {std::pair{"K1", "Petar Petrović"}, std::pair{"K2", "Ana Jović"}}) {
                KMC.clear();
                KMC.SIFRA = code;
                KMC.IME = name;
                KMC.USERNAME = "user" + std::string(code);
                EXPECT_EQ(ACCESS_KOMERC->Insert(), 0);
            }
            RELATE_KOMERC->Close();
        });
        partnertest::addPartner({"00001", "Kupac", "Ulica 1", "Novi Sad", "101234567", "08123456", ""});
    }
    // The representative code stored for partner 00001.
    static std::string storedRepresentative() {
        std::string code = "?";
        partnertest::readPartner("00001", [&](const NAZIVI& p) { code = p.SH_KOM.clipped(); });
        return code;
    }
    int runForm(Script& s, int request) {
        return driver.run(
            [] {
                NAZ.ANALITIKA = "00001";
                UpdateNazivi();
            },
            s, request);
    }
};

}  // namespace

TEST_F(RepresentativeTest, ThePickListAnswersOneWithTheRepresentativeAndTwoWhenClosed) {
    Script s;
    s.window("BrowseKomerc", [](WindowView& w) {
        EXPECT_EQ(w.caption(), "KOMERCIJALISTI");
        ASSERT_EQ(w.rows().size(), 2u);
        EXPECT_EQ(w.cell(1, 0), "K2");
        w.doubleClick(1);
    });
    std::string picked;
    EXPECT_EQ(driver.run([&] { BrowseKomerc(); picked = KMC.SIFRA.clipped() + "|" + KMC.IME.clipped(); }, s,
                         dh::ui::SelectRecord),
              dh::ui::RequestCompleted);
    EXPECT_EQ(picked, "K2|Ana Jović");

    Script close;
    close.window("BrowseKomerc", [](WindowView& w) { w.close(); });
    EXPECT_EQ(driver.run([] { BrowseKomerc(); }, close, dh::ui::SelectRecord), dh::ui::RequestCancelled);
}

TEST_F(RepresentativeTest, APartnerPickAlsoLeavesItsRepresentative) {
    partnertest::inThread([] {
        RELATE_NAZIVI->Open();
        NAZ.ANALITIKA = "00001";
        ASSERT_EQ(ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU), 0);
        NAZ.SH_KOM = "K2";
        EXPECT_EQ(ACCESS_NAZIVI->Update(), 0);
        RELATE_NAZIVI->Close();
    });
    partnertest::addPartner({"00002", "Bez komercijaliste", "", "", "", "", ""});
    struct Case {
        int row;
        std::string code, name;
    } cases[] = {{0, "", ""}, {1, "K2", "Ana Jović"}};  // by name: "Bez..." first
    for (const Case& c : cases) {
        Script s;
        s.window("BrowseNazivi", [&](WindowView& w) { w.doubleClick(c.row); });
        std::string picked;
        EXPECT_EQ(driver.run([&] { BrowseNazivi(); picked = KMC.SIFRA.clipped() + "|" + KMC.IME.clipped(); }, s,
                             dh::ui::SelectRecord),
                  dh::ui::RequestCompleted);
        EXPECT_EQ(picked, c.code + "|" + c.name) << c.row;
    }
}

TEST_F(RepresentativeTest, AKnownCodeIsSavedAndItsNameShownBesideIt) {
    Script s;
    s.window("UpdateNazivi", [](WindowView& w) {
         EXPECT_EQ(w.value("KMC:IME"), "");
         w.set("KOMERCIJALISTA:", "k1");
     }).window("UpdateNazivi", [](WindowView& w) {
        EXPECT_EQ(w.value("KMC:IME"), "Petar Petrović");
        w.press("&OK");
    });
    EXPECT_EQ(runForm(s, dh::ui::ChangeRecord), dh::ui::RequestCompleted);
    EXPECT_EQ(storedRepresentative(), "k1");
}

// The pick list opens for a code not in KOMERC, and from the lookup button
// whatever the field holds; the representative chosen replaces the code.
TEST_F(RepresentativeTest, ThePickListsChoiceReplacesTheCode) {
    struct Case {
        const char* typed;
        bool button;
        int row;
        const char *code, *name;
    } cases[] = {{"X9", false, 0, "K1", "Petar Petrović"}, {"K1", true, 1, "K2", "Ana Jović"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Script s;
        s.window("UpdateNazivi", [&](WindowView& w) {
             w.set("KOMERCIJALISTA:", c.typed);
             if (c.button) w.press("LOOKUP:NAZ:SH_KOM");
         })
            .window("BrowseKomerc", [&](WindowView& w) { w.doubleClick(c.row); })
            .window("UpdateNazivi", [&](WindowView& w) {
                EXPECT_EQ(w.value("KOMERCIJALISTA:"), c.code);
                EXPECT_EQ(w.value("KMC:IME"), c.name);
                w.press("&OK");
            });
        EXPECT_EQ(runForm(s, dh::ui::ChangeRecord), dh::ui::RequestCompleted);
        EXPECT_EQ(storedRepresentative(), c.code);
    }
}

TEST_F(RepresentativeTest, ACancelledPickKeepsTheFormOpenAndSavesNothing) {
    Script s;
    s.window("UpdateNazivi", [](WindowView& w) { w.set("KOMERCIJALISTA:", "X9"); })
        .window("BrowseKomerc", [](WindowView& w) { w.close(); })
        .window("UpdateNazivi", [](WindowView& w) {
            EXPECT_EQ(w.focused(), "KOMERCIJALISTA:");
            EXPECT_EQ(w.value("KOMERCIJALISTA:"), "X9");
            w.press("&OK");
        })
        .window("BrowseKomerc", [](WindowView& w) { w.close(); })
        .window("UpdateNazivi", [](WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(runForm(s, dh::ui::ChangeRecord), dh::ui::RequestCancelled);
    EXPECT_EQ(storedRepresentative(), "");
}
