// The test pair and the fixture. See ui_fixture.h.
#include "platform/ui/tests/ui_fixture.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "datalib/runtime/globals.h"
#include "platform/testing/library_environment.h"
#include "datalib/runtime/runtime.h"
#include "platform/rt/paths.h"
#include "platform/rt/picture.h"
#include "platform/rt/threads.h"
#include "platform/ui/browse.h"
#include "platform/ui/form.h"
#include "platform/ui/process.h"

namespace {

std::string g_owner;  // the running test's database; set before any thread starts

[[maybe_unused]] ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new dh::testing::LibraryEnvironment("dh_ui"));

void inThread(std::function<void()> f) { dh::rt::startThread(std::move(f)).join(); }

}  // namespace

const dh::db::TableInfo& UIGRAD::def() {
    static const dh::db::TableInfo d{.label = "UIGRAD", .prefix = "UIG", .name = "UIGRAD",
                                     .owner = [] { return g_owner; }};
    return d;
}
const dh::db::TableInfo& UIREGION::def() {
    static const dh::db::TableInfo d{.label = "UIREGION", .prefix = "UIR", .name = "UIREGION",
                                     .owner = [] { return g_owner; }};
    return d;
}
DH_DEFINE_TABLE(UIGRAD, UIG, 90)
DH_DEFINE_TABLE(UIREGION, UIR, 90)

namespace uitest {

using namespace dh::ui;

long g_processed = 0;

namespace {

class GradoviList : public Browse {
public:
    GradoviList() : Browse("BrowseGradovi", "GRADOVI", UIG) {
        AddColumn("ŠIFRA", UIG.SIFRA, "@s5");
        AddColumn("NAZIV", UIG.NAZIV, "@s30");
        AddColumn("REGION", UIG.REGION, "@s3");
        AddColumn("IZNOS", UIG.IZNOS, "@n-12.2", 'R', "VREDNOST");
        AddIconColumn();
        AddTab({"&1) ŠIFRA", &UIG.PO_SIFRI, false, LocatorKind::Incremental, &UIG.SIFRA, "@n05b"});
        AddTab({"&2) NAZIV", &UIG.PO_NAZIVU, false, LocatorKind::Filter, &UIG.NAZIV, "@s30"});
        AddTotal(UIG.IZNOS, total_);
        AddCount(count_);
        AddPrompt("UKUPNO:");
        int t = AddString(Binding::of(total_, "UKUPNO"), "@n-14.2");
        C(t).label = "UKUPNO:";
        int n = AddString(Binding::of(count_, "BROJ"), "@n6");
        C(n).label = "BROJ:";
        SetUpdateProcedure(UpdateGradovi);
        AddQueryButton("&UPIT", query_);
        lines_ = AddAction("&OBRADA", dh::ui::key::F5, [this] { Call(ObradaGradova); });
        UseListFormats("uitest");
    }
    void FormatRow(ListRow& row) override {
        if (UIG.IZNOS < 0) {
            row.colors = {kRed, kDefaultColor, kDefaultColor, kRed};
        } else if (UIG.STATUS == 1) {
            row.colors = {kGrey, kDefaultColor, kDefaultColor, kGrey};
        }
        row.icons[4] = UIG.IZNOS < 0 ? "DELETE.ICO" : "MARK.ICO";
    }

private:
    double total_ = 0;
    long count_ = 0;
    int lines_ = 0;
    QueryList query_{"BrowseGradovi",
                     {{"ŠIFRA", "UPPER(UIG:SIFRA)", "@n05"}, {"NAZIV", "UPPER(UIG:NAZIV)", "@s30"},
                      {"IZNOS", "UIG:IZNOS", "@n-12.2"}}};
};

class GradoviForm : public Form {
public:
    GradoviForm() : Form("UpdateGradovi", "Form UIGRAD", UIG, *RELATE_UIGRAD) {
        sifra_ = AddField("ŠIFRA:", UIG.SIFRA, "@n05");
        naziv_ = AddField("NAZIV:", UIG.NAZIV, "@s30");
        region_ = AddField("REGION:", UIG.REGION, "@n03");
        AddLookup(region_, Lookup{ACCESS_UIREGION.get(), &UIR.PO_SIFRI, {{&UIR.SIFRA, &UIG.REGION}}, BrowseRegioni,
                                  {{&UIG.REGION, &UIR.SIFRA}}, "n03"});
        AddString(Binding::of(UIR.NAZIV), "@s30");
        AddField("IZNOS:", UIG.IZNOS, "@n-12.2");
    }
    int Init() override {
        int rc = Form::Init();
        if (rc == 0 && Request() == ChangeRecord) Disable(sifra_);
        return rc;
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry == sifra_ && !UIG.SIFRA.isEmpty()) {
            UIG.SIFRA = dh::rt::format(UIG.SIFRA.clipped(), "@n05");
        }
        if (entry == naziv_ && UIG.NAZIV.isEmpty()) {
            Refuse("NAZIV je obavezan!");
            return false;
        }
        return true;
    }
    void BeforeDisplay() override {
        // The region's name beside its code, looked up afresh.
        UIR.SIFRA = UIG.REGION;
        if (ACCESS_UIREGION->TryFetch(UIR.PO_SIFRI) != 0) UIR.NAZIV = "";
    }

private:
    int sifra_ = 0, naziv_ = 0, region_ = 0;
};

class RegioniList : public Browse {
public:
    RegioniList() : Browse("BrowseRegioni", "REGIONI", UIR) {
        AddColumn("ŠIFRA", UIR.SIFRA, "@s3");
        AddColumn("NAZIV", UIR.NAZIV, "@s30");
    }
};

}  // namespace

void BrowseGradovi() {
    RELATE_UIGRAD->Open();
    RELATE_UIREGION->Open();
    GradoviList w;
    w.Run();
    RELATE_UIREGION->Close();
    RELATE_UIGRAD->Close();
}

void UpdateGradovi() {
    RELATE_UIREGION->Open();
    GradoviForm f;
    f.Run();
    RELATE_UIREGION->Close();
}

void BrowseRegioni() {
    RELATE_UIREGION->Open();
    RegioniList w;
    w.Run();
    RELATE_UIREGION->Close();
}

void ObradaGradova() {
    RELATE_UIGRAD->Open();
    dh::db::View v(UIG);
    Process p("ObradaGradova", "OBRADA GRADOVA", "Cancel");
    g_processed = 0;
    GLOBALRESPONSE = static_cast<uint8_t>(p.Run(v, [] {
        ++g_processed;
        return true;
    }));
    RELATE_UIGRAD->Close();
}

void seedTowns(const std::vector<Grad>& rows) {
    inThread([&] {
        RELATE_UIGRAD->Open();
        for (const Grad& g : rows) {
            UIG.clear();
            UIG.SIFRA = g.sifra;
            UIG.NAZIV = g.naziv;
            UIG.REGION = g.region;
            UIG.IZNOS = g.iznos;
            UIG.STATUS = g.status;
            ASSERT_EQ(ACCESS_UIGRAD->Insert(), 0);
        }
        RELATE_UIGRAD->Close();
    });
}

std::vector<Grad> manyTowns(int n) {
    std::vector<Grad> rows;
    for (int i = 1; i <= n; ++i) {
        char code[8];
        std::snprintf(code, sizeof code, "%05d", i);
        rows.push_back({code, "Grad " + std::to_string(i), "001", static_cast<double>(i), 0});
    }
    return rows;
}

void seedRegions(const std::vector<std::pair<std::string, std::string>> rows) {
    inThread([&] {
        RELATE_UIREGION->Open();
        for (const auto& [s, n] : rows) {
            UIR.clear();
            UIR.SIFRA = s;
            UIR.NAZIV = n;
            ASSERT_EQ(ACCESS_UIREGION->Insert(), 0);
        }
        RELATE_UIREGION->Close();
    });
}

Grad town(const std::string& sifra) {
    Grad g;
    inThread([&] {
        RELATE_UIGRAD->Open();
        UIG.clear();
        UIG.SIFRA = sifra;
        if (ACCESS_UIGRAD->TryFetch(UIG.PO_SIFRI) == 0) {
            g = {UIG.SIFRA.clipped(), UIG.NAZIV.clipped(), UIG.REGION.clipped(), UIG.IZNOS, UIG.STATUS};
        }
        RELATE_UIGRAD->Close();
    });
    return g;
}

long townCount() {
    long n = 0;
    inThread([&] {
        RELATE_UIGRAD->Open();
        n = static_cast<long>(ACCESS_UIGRAD->Records());
        RELATE_UIGRAD->Close();
    });
    return n;
}

}  // namespace uitest

void UiTest::SetUp() {
    DbTest::SetUp();
    g_owner = owner;
    GLO_NAME = "tester";
    driver.onFailure([](const std::string& what) { ADD_FAILURE() << what; });
}

void UiTest::TearDown() { DbTest::TearDown(); }
