// BrowseNazivi: the partner register ("KOMITENTI"), also the partner pick
// list of the whole system (request 4 leaves the chosen partner in the NAZ
// buffer) and a read-only view (request 6: every call answers cancelled).
// Tab 1 orders by name and filters on a name part in any case; tab 2 orders
// by code and moves to the first code not below the typed one. Prints,
// envelopes and payment orders run for the highlighted partner; the list
// prints receive the query in force through QUERYRESULT. Each row joins the
// partner's sales representative, so a pick also leaves it in the KMC buffer.
#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/system/partners.h"
#include "datalib/tables/partners/representatives.h"
#include "modules/partners/partnerbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

// A report of another library that reads the partner register (envelopes,
// the cooperative's detailed list); a program that does not link it shows
// that it is missing.
dh::ui::Procedure Elsewhere(std::string name) {
    return [name] {
        for (const auto& p : dh::datalib::exportedProcedures())
            if (p.name == name) {
                p.run();
                return;
            }
        dh::ui::Refuse("Ispis " + name + " nije dostupan u ovom programu.");
        GLOBALRESPONSE = dh::ui::RequestCancelled;
    };
}

class PartnerList : public dh::ui::Browse {
public:
    PartnerList() : Browse("BrowseNazivi", "KOMITENTI", NAZ) {
        Join(KMC, {{&KMC.SIFRA, &NAZ.SH_KOM}});
        AddColumn("ŠIFRA", NAZ.ANALITIKA, "@n05");
        AddColumn("NAZIV", NAZ.NAZIV1, "@s30");
        AddColumn("ADRESA", NAZ.ADRESA, "@s30");
        AddColumn("SEDISTE", NAZ.SEDISTE, "@s30");
        AddColumn("MAT. BROJ", NAZ.MATBROJ, "@s9");
        AddColumn("PIB", NAZ.ZIRORACUN, "@s22");
        AddColumn("TEKUĆI RAČUN", NAZ.TEKUCI, "@s20");
        AddColumn("EMAIL", NAZ.EMAIL, "@s49");
        AddColumn("TELEFONI", NAZ.TELEFONI, "@s30");
        AddTab({"&1) Naziv", &NAZ.PO_NAZIVU, false, dh::ui::LocatorKind::Filter, &NAZ.NAZIV1, "@s30"});
        AddTab({"&2) Šifra", &NAZ.PO_KONTU, false, dh::ui::LocatorKind::Incremental, &NAZ.ANALITIKA, "@n05b"});
        AddPrompt("Kontakt:");
        AddString(dh::ui::Binding::of(NAZ.KONTAKT), "@s30");
        AddString(dh::ui::Binding::of(NAZ.TELEFONI), "@s30");
        SetUpdateProcedure(UpdateNazivi);
        HideStandardButtons = true;

        AddAction("&ISPIS", 0, [this] { Call(IspisKomitenata, dh::ui::ProcessRecord, true); }, true, false);
        AddAction("ISPIS &DETALJAN", 0, [this] { DetailedList(); });
        AddQueryButton("&UPIT", query_);
        AddAction("KOVERTA (c)", 0, [this] { Call(Elsewhere("IspisKoverteCen")); });
        AddAction("&KOVERTA", 0, [this] { Call(Elsewhere("IspisKoverte")); });
        AddAction("&VIRMAN", 0, [this] { Call(SpremiVirman2); });
        AddAction("VI&RMAN", 0, [this] { Call(SpremiVirman1); });
        UseListFormats("partnerbook");
    }

private:
    // The buyers-and-suppliers list or the cooperative's, as the user picks.
    void DetailedList() {
        const int choice = dh::ui::Message("IZBOR ISPISA.", "DETALJAN ISPIS KOMITENATA", dh::rt::Icon::Question,
                                           "KUPCI-DOBAVLJACI|ZADRUGA-KOOPERANTI", 1);
        if (choice == 1) Call(IspisKomitDet, dh::ui::NoRequest, true);
        else Call(Elsewhere("IspisKomitDetZad"), dh::ui::NoRequest, true);
    }

    dh::ui::QueryList query_{"BrowseNazivi",
                             {{"ANALITIKA", "UPPER(NAZ:ANALITIKA)", "@n05"},
                              {"NAZIV", "UPPER(NAZ:NAZIV1)", "@s30"},
                              {"ADRESA", "UPPER(NAZ:ADRESA)", "@s30"},
                              {"SEDISTE", "UPPER(NAZ:SEDISTE)", "@s30"},
                              {"PIB", "UPPER(NAZ:ZIRORACUN)", "@s22"},
                              {"DRZAVA", "UPPER(NAZ:DRZAVA)", "@s30"},
                              {"EMAIL", "UPPER(NAZ:EMAIL)", "@s49"},
                              {"PAK", "UPPER(NAZ:PAK)", "@s6"},
                              {"SIFRA KOMERCIJALISTE", "UPPER(NAZ:SH_KOM)", "@s4"},
                              {"JBKJS", "UPPER(NAZ:BCODE)", "@s13"}},
                             &dh::partnerbook::Library().Ini()};
};

}  // namespace

void BrowseNazivi() {
    dh::db::OpenTables open(RELATE_NAZIVI, RELATE_KOMERC);
    PartnerList w;
    dh::partnerbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(partnerbook, BrowseNazivi);
