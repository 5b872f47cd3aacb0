// The partner form and its e-invoice registration check. The check talks to
// a small HTTP server of the test on 127.0.0.1, whose address the library's
// INI settings name; every outcome leaves the stored partner as it was.
#include <nlohmann/json.hpp>

#include "datalib/runtime/globals.h"
#include "modules/partners/einvoice_registration.h"
#include "modules/partners/partnerbook.h"
#include "modules/partners/tests/local_http_server.h"
#include "modules/partners/tests/partners_fixture.h"
#include "platform/ui/library.h"

using partnertest::LocalHttpServer;

namespace {

class PartnerFormTest : public PartnerTest {
protected:
    void SetUp() override {
        PartnerTest::SetUp();
        useService(server.baseAddress());
        partnertest::addPartner({"00001", "Kupac", "Ulica 1", "Novi Sad", "101234567", "08123456", "160-1-11"});
    }
    void useService(const std::string& base) {
        dh::rt::IniManager& ini = dh::partnerbook::Library().Ini();
        ini.Update("EInvoice", "BaseAddress", base);
        ini.UpdateNumber("EInvoice", "ConnectTimeout", 1);
        ini.UpdateNumber("EInvoice", "Timeout", 1);
    }
    // Opens the form for partner 00001 with the request given.
    int runForm(dh::ui::Script& s, int request, const std::string& code = "00001") {
        return driver.run(
            [code] {
                NAZ.ANALITIKA = code;
                UpdateNazivi();
            },
            s, request);
    }
    static long beeps(const dh::ui::Script& s) {
        long n = 0;
        for (const auto& sh : s.shown()) n += sh.kind == dh::ui::Shown::Beep;
        return n;
    }
    LocalHttpServer server;
};

}  // namespace

TEST(RegistrationBody, MembersInOrderJbkjsOnlyWhenGivenAndQuotesEscaped) {
    struct Case {
        std::string matbroj, bcode, pib, body;
    } cases[] = {
        {"08123456", "", "101234567", R"({ "registrationNumber": "08123456", "vatNumber": "101234567" })"},
        {"08123456", "12345", "101234567",
         R"({ "registrationNumber": "08123456", "jbkjs": "12345", "vatNumber": "101234567" })"},
        {"08\"12", "", "10\\1", R"({ "registrationNumber": "08\"12", "vatNumber": "10\\1" })"},
    };
    partnertest::inThread([&] {
        for (const Case& c : cases) {
            NAZ.clear();
            NAZ.MATBROJ = c.matbroj;
            NAZ.BCODE = c.bcode;
            NAZ.ZIRORACUN = c.pib;
            const std::string body = dh::partnerbook::RegistrationBody(NAZ);
            EXPECT_EQ(body, c.body);
            EXPECT_TRUE(nlohmann::json::accept(body)) << body;
        }
    });
}

TEST(RegistrationAnswer, OnlyABooleanMemberDecides) {
    using dh::partnerbook::Registration;
    const std::pair<std::string, Registration> cases[] = {
        {R"({"EFakturaRegisteredCompany":false})", Registration::NotRegistered},
        {R"({"EFakturaRegisteredCompany": false})", Registration::NotRegistered},  // a blank changes nothing
        {R"({"EFakturaRegisteredCompany":true,"x":1})", Registration::Registered},
        {R"({"EFakturaRegisteredCompany":"false"})", Registration::Unreadable},
        {R"({"Message":"An error has occurred."})", Registration::Unreadable},
        {"<html>Bad gateway</html>", Registration::Unreadable},
        {"  \r\n ", Registration::Empty},
    };
    for (const auto& [body, expected] : cases) EXPECT_EQ(dh::partnerbook::ReadRegistrationAnswer(body), expected) << body;
}

TEST_F(PartnerFormTest, TheServiceGetsOnePostWithTheHeadersAndBodyInOrder) {
    server.answer(200, R"({"EFakturaRegisteredCompany":true})");
    dh::ui::Script s;
    s.window("UpdateNazivi", [](dh::ui::WindowView& w) { w.set("JBKJS", "12345").press("SEF"); })
        .message("Komitent je registrovan u SEFu.")
        .window("UpdateNazivi", [](dh::ui::WindowView& w) { w.press("&Cancel"); });
    EXPECT_EQ(runForm(s, dh::ui::ChangeRecord), dh::ui::RequestCancelled);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].line, "POST /api/publicApi/Company/CheckIfCompanyRegisteredOnEfaktura HTTP/1.1");
    std::vector<std::string> mine;
    for (const auto& h : requests[0].headers)
        if (h.rfind("Accept:", 0) == 0 || h.rfind("Content-Type:", 0) == 0) mine.push_back(h);
    EXPECT_EQ(mine, (std::vector<std::string>{"Accept: text/plain", "Content-Type: application/json"}));
    EXPECT_EQ(requests[0].body,
              R"({ "registrationNumber": "08123456", "jbkjs": "12345", "vatNumber": "101234567" })");
    partnertest::readPartner("00001", [](const NAZIVI& p) { EXPECT_EQ(p.BCODE.clipped(), ""); });
}

// Every answer but "not registered" shows a message and leaves the box and
// the stored partner alone; none of them holds the form past the limits.
TEST_F(PartnerFormTest, EachOutcomeShowsItsMessageAndChangesNothingStored) {
    struct Case {
        const char* what;
        LocalHttpServer::Behaviour behaviour;
        int status;
        std::string body;
        std::string message;  // "" for the beep of "not registered"
        std::string ticked;
    } cases[] = {
        {"registered", LocalHttpServer::Behaviour::Answer, 200, R"({"EFakturaRegisteredCompany":true})",
         "Komitent je registrovan u SEFu.", "0"},
        {"not registered", LocalHttpServer::Behaviour::Answer, 200, R"({"EFakturaRegisteredCompany":false})", "", "1"},
        {"malformed", LocalHttpServer::Behaviour::Answer, 200, "<html>oops</html>", "nije razumljiv", "0"},
        {"service error", LocalHttpServer::Behaviour::Answer, 500, R"({"Message":"error"})", "HTTP status: 500", "0"},
        {"empty", LocalHttpServer::Behaviour::Answer, 200, " ", "Response is empty", "0"},
        {"too long", LocalHttpServer::Behaviour::Answer, 200, std::string(1500, ' ') + "{}",
         "Request failed with error code: 23", "0"},
        {"time-out", LocalHttpServer::Behaviour::Silent, 0, "", "Request failed with error code: 28", "0"},
        {"no answer", LocalHttpServer::Behaviour::Hangup, 0, "", "Request failed with error code: 52", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.behaviour == LocalHttpServer::Behaviour::Answer) server.answer(c.status, c.body);
        else server.behave(c.behaviour);
        dh::ui::Script s;
        s.window("UpdateNazivi", [](dh::ui::WindowView& w) { w.press("SEF"); });
        if (!c.message.empty()) s.message(c.message);
        s.window("UpdateNazivi", [&](dh::ui::WindowView& w) {
            EXPECT_EQ(w.value("NIJE U SEFu"), c.ticked);
            w.press("&Cancel");
        });
        EXPECT_EQ(runForm(s, dh::ui::ChangeRecord), dh::ui::RequestCancelled);
        EXPECT_EQ(beeps(s), c.message.empty() ? 1 : 0);
        partnertest::readPartner("00001", [](const NAZIVI& p) {
            EXPECT_EQ(p.NIJESEF, 0);
            EXPECT_EQ(p.NAZIV1.clipped(), "Kupac");
        });
    }
}

TEST_F(PartnerFormTest, ARefusedConnectionIsReportedWithItsCode) {
    useService("http://127.0.0.1:" + std::to_string(partnertest::closedPort()));
    dh::ui::Script s;
    s.window("UpdateNazivi", [](dh::ui::WindowView& w) { w.press("SEF"); })
        .message("Request failed with error code: 7")
        .window("UpdateNazivi", [](dh::ui::WindowView& w) { w.press("&Cancel"); });
    runForm(s, dh::ui::ChangeRecord);
}

TEST_F(PartnerFormTest, NotRegisteredIsStoredOnlyWhenTheFormIsSaved) {
    server.answer(200, R"({"EFakturaRegisteredCompany":false})");
    dh::ui::Script s;
    s.window("UpdateNazivi", [](dh::ui::WindowView& w) { w.press("SEF"); })
        .window("UpdateNazivi", [](dh::ui::WindowView& w) { w.press("&OK"); });
    EXPECT_EQ(runForm(s, dh::ui::ChangeRecord), dh::ui::RequestCompleted);
    partnertest::readPartner("00001", [](const NAZIVI& p) { EXPECT_EQ(p.NIJESEF, 1); });
}

TEST_F(PartnerFormTest, APartnerMarkedNotRegisteredThatIsRegisteredKeepsTheMark) {
    server.answer(200, R"({"EFakturaRegisteredCompany":true})");
    dh::ui::Script s;
    s.window("UpdateNazivi", [](dh::ui::WindowView& w) { w.set("NIJE U SEFu", "1").press("SEF"); })
        .message("Komitent je registrovan u SEFu.")
        .window("UpdateNazivi", [](dh::ui::WindowView& w) {
            EXPECT_EQ(w.value("NIJE U SEFu"), "1");
            w.press("&OK");
        });
    runForm(s, dh::ui::ChangeRecord);
    partnertest::readPartner("00001", [](const NAZIVI& p) { EXPECT_EQ(p.NIJESEF, 1); });
}

TEST_F(PartnerFormTest, TheTypedCodeIsStoredWithFiveDigits) {
    const std::pair<std::string, std::string> cases[] = {{"7", "00007"}, {"123", "00123"}, {"ab", "00000"}};
    for (const auto& [typed, stored] : cases) {
        dh::ui::Script s;
        s.window("UpdateNazivi", [&](dh::ui::WindowView& w) { w.set("ŠIFRA", typed).set("NAZIV", "Novi").press("&OK"); });
        EXPECT_EQ(runForm(s, dh::ui::InsertRecord, ""), dh::ui::RequestCompleted) << typed;
        partnertest::readPartner(stored, [&](const NAZIVI& p) { EXPECT_EQ(p.NAZIV1.clipped(), "Novi") << typed; });
    }
}

TEST_F(PartnerFormTest, ChangeModeLocksTheCodeUntilCtrlAltS) {
    dh::ui::Script s;
    s.window("UpdateNazivi", [](dh::ui::WindowView& w) {
         EXPECT_EQ(w.caption(), "Record Will Be Changed");
         EXPECT_FALSE(w.enabled("ŠIFRA"));
         w.key(dh::ui::key::Ctrl + dh::ui::key::Alt + 'S');
     }).window("UpdateNazivi", [](dh::ui::WindowView& w) {
        EXPECT_TRUE(w.enabled("ŠIFRA"));
        w.press("&Cancel");
    });
    runForm(s, dh::ui::ChangeRecord);
}

TEST_F(PartnerFormTest, ViewModeOffersNoCheck) {
    dh::ui::Script s;
    s.window("UpdateNazivi", [](dh::ui::WindowView& w) {
        EXPECT_EQ(w.caption(), "View Record");
        EXPECT_FALSE(w.enabled("SEF"));
        EXPECT_TRUE(w.readOnly("PIB"));
        w.press("&OK");
    });
    runForm(s, dh::ui::ViewRecord);
    EXPECT_TRUE(server.requests().empty());
}
