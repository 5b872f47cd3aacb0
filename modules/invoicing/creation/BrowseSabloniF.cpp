// BrowseSabloniF: "SPISAK KOMITENATA ZA FAKTURISANJE PO UGOVORIMA", the
// contract templates by customer with the customer's and the article's
// names; inactive templates are drawn grey. Under the list the numbers of
// templates, active and inactive, over every row the query lets through.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/query.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class TemplateList : public Browse {
public:
    TemplateList() : Browse("BrowseSabloniF", "SPISAK KOMITENATA ZA FAKTURISANJE PO UGOVORIMA", SAB) {
        Join(NAZ, {{&NAZ.ANALITIKA, &SAB.ANALITIKA}});
        Join(ART, {{&ART.SIFRAMAG, &SAB.SIFRAMAG}, {&ART.ARTIKAL, &SAB.ARTIKAL}});
        AddColumn("SIFRA", SAB.ANALITIKA, "@n05", 'C');
        AddColumn("NAZIV KOMITENTA", NAZ.NAZIV1, "@s30");
        AddColumn("MAG.", SAB.SIFRAMAG, "@n03", 'C');
        AddColumn("ARTIKAL", SAB.ARTIKAL, "@s7");
        AddColumn("NAZIV ARTIKLA", ART.NAZIV, "@s30");
        AddColumn("NAP.", SAB.SHNAPOMENE, "@n02", 'C');
        AddColumn("KOLICINA", SAB.KOLICINA, "@n-12.2", 'R');
        AddColumn("CENA (EUR)", SAB.CENAEUR, "@n-12.2b", 'R');
        AddColumn("CENA", SAB.CENA, "@n-12.2", 'R');
        AddColumn("MES.", SAB.MESEC, "@n02b", 'C');
        AddColumn("INTERVAL", SAB.INTERVAL, "@s12");
        AddTab({"&1) ŠIFRA", &SAB.PO_ANALITICI, false, LocatorKind::Incremental, &SAB.ANALITIKA, "@n05"});
        SetUpdateProcedure(UpdateSABLONIF);
        AddCount(all_);
        AddTotal(SAB.IZBACI, inactiveSum_);
        AddPrompt("Ukupno ugovora:");
        AddString(Binding::of(all_, "UKUGOVORA"), "@n7");
        AddPrompt("Aktivnih:");
        AddString(Binding::of(active_, "UKAKT"), "@n7");
        AddPrompt("Neaktivnih:");
        AddString(Binding::of(inactive_, "UKNEAKT"), "@n7");
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(IspisSpiskaSabloniF, ProcessRecord, true); });
        UseListFormats("billbook");
    }
    void TakeTotals() override {
        inactive_ = static_cast<long>(inactiveSum_);
        active_ = all_ - inactive_;
    }
    void FormatRow(ListRow& row) override {
        if (SAB.IZBACI != 0) row.colors = {kGrey, kDefaultColor, kDefaultColor, kGrey};
    }

private:
    long all_ = 0, active_ = 0, inactive_ = 0;
    double inactiveSum_ = 0;
    QueryList query_{"BrowseSabloniF",
                     {{"KOMITENT", "UPPER(SAB:ANALITIKA)", "@n05"},
                      {"MAGACIN", "UPPER(SAB:SIFRAMAG)", "@n03"},
                      {"ARTIKAL", "UPPER(SAB:ARTIKAL)", "@s7"},
                      {"NAPOMENA", "UPPER(SAB:SHNAPOMENE)", "@n02"},
                      {"INTERVAL", "UPPER(SAB:INTERVAL)", "@s12"},
                      {"NEAKTIVAN", "UPPER(SAB:IZBACI)", "@n1"}}};
};

}  // namespace

void BrowseSabloniF() {
    dh::db::OpenTables open(RELATE_SABLONIF);
    TemplateList w;
    Library().Run(w);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(BrowseSabloniF);
