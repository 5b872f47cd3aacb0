// UpdateSABLONIF: the form of one contract template. The customer is
// written as five digits and must be a partner, the warehouse three digits
// of MAGACINI, the article one of that warehouse (a pick from the article
// list sets warehouse and article), the note 0 or a note template; each
// missing code opens its list. The customer's, the article's and the note's
// names and the note's text are shown read-only; only SABLONIF is written.
#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/goods/articles.h"
#include "datalib/tables/goods/warehouses.h"
#include "datalib/tables/invoice_aux/contracts.h"
#include "modules/invoicing/billbook.h"
#include "modules/invoicing/creation/creation.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"

namespace dh::billbook {

namespace {

using namespace dh::ui;

class TemplateForm : public Form {
public:
    TemplateForm() : Form("UpdateSABLONIF", "Form SABLONIF", SAB, *RELATE_SABLONIF) {
        const int sheet = AddSheet({"&1) General"});
        OnTab(sheet, 0);
        const int kupac = AddField("KOMITENT", SAB.ANALITIKA, "@n05");
        AddLookup(kupac, {ACCESS_NAZIVI.get(), &NAZ.PO_KONTU, {{&NAZ.ANALITIKA, &SAB.ANALITIKA}},
                          dh::partnerbook::Exported("BrowseNazivi"), {{&SAB.ANALITIKA, &NAZ.ANALITIKA}}, "n05"});
        AddString(Binding::of(NAZ.NAZIV1), "@s30");
        const int mag = AddField("SIFRAMAG", SAB.SIFRAMAG, "@n03");
        AddLookup(mag, {ACCESS_MAGACINI.get(), &MAG.PO_SIFRI, {{&MAG.SIFRA, &SAB.SIFRAMAG}},
                        dh::partnerbook::Exported("BrowseMagaciniROB"), {{&SAB.SIFRAMAG, &MAG.SIFRA}}, "n03"});
        const int art = AddField("ARTIKAL", SAB.ARTIKAL, "@s7");
        AddLookup(art, {ACCESS_ARTIKLI.get(), &ART.PO_KONTU,
                        {{&ART.SIFRAMAG, &SAB.SIFRAMAG}, {&ART.ARTIKAL, &SAB.ARTIKAL}, {&MAG.SIFRA, &SAB.SIFRAMAG}},
                        IzaberiArtikal, {{&SAB.SIFRAMAG, &ART.SIFRAMAG}, {&SAB.ARTIKAL, &ART.ARTIKAL}}, ""});
        AddString(Binding::of(ART.NAZIV), "@s30");
        AddField("KOLICINA:", SAB.KOLICINA, "@n-12.2");
        AddField("CENA:", SAB.CENA, "@n-12.2");
        AddField("CENA (EUR:", SAB.CENAEUR, "@n-12.2");
        AddOption("INTERVAL:", Binding::of(SAB.INTERVAL),
                  {{"Mesec", "Mesec"}, {"Kvartal", "Kvartal"}, {"Pola godine", "Pola godine"}});
        AddField("MESEC ZA FAKTURISANJE ZA GODISNJE LICENCE:", SAB.MESEC, "@n02");
        note_ = AddField("NAPOMENA:", SAB.SHNAPOMENE, "@n02");
        noteButton_ = AddButton("...");
        C(noteButton_).name = "NAPOMENA ...";
        C(noteButton_).label = "NAPOMENA ...";
        C(noteButton_).skip = true;
        AddString(Binding::of(NAP.OPIS), "@s29");
        noteText_ = AddRichText(Binding::of(NAP.NAPOMENA), {.toolbar = false});
        SetReadOnly(noteText_);
        AddCheck("NEAKTIVAN", Binding::of(SAB.IZBACI));
        EndTab();
    }

    void PrimeRecord() override { SAB.INTERVAL = "Mesec"; }

    // A note code other than 0 must name a note template; a missing one
    // opens the note list, whose pick is taken.
    bool CheckField(int entry, bool) override {
        if (entry != note_ || SAB.SHNAPOMENE == 0 || NoteFound()) return true;
        if (Request() == ViewRecord) return false;
        return PickNote();
    }

    void TakeAccepted(int control) override {
        if (control == noteButton_) return void(PickNote());
        Form::TakeAccepted(control);
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == ViewRecord) Disable(noteButton_);
        return rc;
    }

    // The names of the customer, the article and the note, read for each display.
    void BeforeDisplay() override {
        Form::BeforeDisplay();
        NAZ.clear();
        NAZ.ANALITIKA = SAB.ANALITIKA.clipped();
        if (ACCESS_NAZIVI->TryFetch(NAZ.PO_KONTU) != 0) NAZ.clear();
        ART.clear();
        ART.SIFRAMAG = SAB.SIFRAMAG.clipped();
        ART.ARTIKAL = SAB.ARTIKAL.clipped();
        if (ACCESS_ARTIKLI->TryFetch(ART.PO_KONTU) != 0) ART.clear();
        if (!NoteFound()) NAP.clear();
    }

private:
    bool NoteFound() {
        NAP.clear();
        NAP.SHNAPOMENE = SAB.SHNAPOMENE.value();
        return ACCESS_NAPOMF->TryFetch(NAP.PO_SIFRI) == 0;
    }
    bool PickNote() {
        if (CallProcedure(BrowseNAPOMF, SelectRecord) != RequestCompleted) return false;
        SAB.SHNAPOMENE = NAP.SHNAPOMENE.value();
        return true;
    }
    int note_ = 0, noteButton_ = 0, noteText_ = 0;
};

}  // namespace

void UpdateSABLONIF() {
    dh::db::OpenTables open(RELATE_SABLONIF, ACCESS_NAZIVI, ACCESS_MAGACINI, ACCESS_ARTIKLI, ACCESS_NAPOMF);
    TemplateForm f;
    Library().Run(f);
}

}  // namespace dh::billbook

DH_BILLBOOK_EXPORT(UpdateSABLONIF);
