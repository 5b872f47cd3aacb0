// The code lists of VAT categories and exemption reasons. See code_lists.h.
#include "modules/vat/code_lists.h"

#include <algorithm>

#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/vat_categories.h"
#include "modules/vat/taxbook.h"
#include "platform/ui/browse.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"
#include "platform/ui/process.h"

namespace dh::taxbook {

namespace {

using namespace dh::ui;

// True when the exemption reasons lack the code every standard list holds,
// so a list loaded before that code existed gets the codes it lacks. The
// buffer is left as it was.
bool LacksStandardReason() {
    const dh::db::RecordImage kept = PI.save();
    PI.KOD = "PDV-RS-24-1";
    const bool found = ACCESS_PDVI->TryFetch(PI.PO_KODU) == dh::db::LevelOk;
    PI.restore(kept);
    return !found;
}

class CodeListWindow : public Browse {
public:
    explicit CodeListWindow(const CodeList& list)
        : Browse(list.listProcedure, list.listTitle, list.record),
          list_(list),
          query_{list.listProcedure,
                 {{list.codeHeader, "UPPER(" + list.code.fullName() + ")", list.codePicture},
                  {list.textHeader, "UPPER(" + list.text.fullName() + ")", list.textPicture}},
                 &Library().Ini()} {
        AddColumn(list.codeHeader, list.code, list.codePicture);
        AddColumn(list.textHeader, list.text, list.textPicture);
        AddTab({list.tabCaption, &list.key, false, LocatorKind::Incremental, &list.code, list.codePicture});
        SetUpdateProcedure(list.form);
        AddAction(
            list.loadButton, 0,
            [this] {
                const uint8_t request = GLOBALREQUEST;
                list_.loader();
                GLOBALREQUEST = request;
                ResetList();
                Select(ListId());
            },
            false, false);
        AddQueryButton("&UPIT", query_);
        UseListFormats("taxbook");
    }

private:
    const CodeList& list_;
    QueryList query_;
};

class CodeForm : public Form {
public:
    explicit CodeForm(const CodeList& list)
        : Form(list.formProcedure, list.formTitle, list.record, list.relate), list_(list) {
        AddField(list.codePrompt, list.code, list.codePicture);
        text_ = AddField(list.textPrompt, list.text, list.formTextPicture);
        if (list.multiLineText) C(text_).kind = ControlKind::Text;
    }
    int Init() override {
        const int rc = Form::Init();
        if (rc == 0 && Request() == ViewRecord && !list_.textReadOnlyInView) SetReadOnly(text_, false);
        return rc;
    }

private:
    const CodeList& list_;
    int text_ = 0;
};

}  // namespace

CodeList Categories() {
    return CodeList{PK, PK.SIFRA, PK.NAZIV, PK.PO_SIFRI, *ACCESS_PDVK, *RELATE_PDVK,
                    SHPK, SHPK.SIFRA, SHPK.NAZIV, SHPK.PO_SIFRI, *ACCESS_PDVKSH,
                    "BrowsePDVK", "PDV Kategorije", "&1) Po Šifri", "ŠIFRA", "@s5", "NAZIV", "@s30",
                    "PREUZMI IZ ŠABLONA", "UpdatePDVK", "Form PDVK", "SIFRA:", "NAZIV:", "@s30", false, true,
                    "PREUZMISABLONPDVK", "PREUZIMANJE PDV KATEGORIJA...", 9,
                    [] { return ACCESS_PDVK->Records() == 0; }, UpdatePDVK, PREUZMISABLONPDVK};
}

CodeList Exemptions() {
    return CodeList{PI, PI.KOD, PI.OPIS, PI.PO_KODU, *ACCESS_PDVI, *RELATE_PDVI,
                    SHPI, SHPI.KOD, SHPI.OPIS, SHPI.PO_KODU, *ACCESS_PDVISH,
                    "BrowsePDVI", "PDV Oslobodjenje", "&1) Po Kodu", "KOD", "@s20", "OPIS", "@s255",
                    "&PREUZMI IZ ŠABLONA", "UpdatePDVI", "Form PDVI", "KOD:", "OPIS:", "@s1023", true, false,
                    "PREUZMISABLONPDVI", "PREUZIMANJE KODOVA PDV IZUZETAKA...", 94,
                    LacksStandardReason, UpdatePDVI, PREUZMISABLONPDVI};
}

void RunCodeList(const CodeList& list) {
    if (list.needsLoading()) {
        const uint8_t request = GLOBALREQUEST;
        list.loader();
        GLOBALREQUEST = request;
    }
    const dh::db::RecordImage kept = list.record.save();
    CodeListWindow w(list);
    // A pick list closed without a choice leaves the buffer as the caller had it.
    if (Library().Run(w) != RequestCompleted && w.Mode() == SelectRecord) list.record.restore(kept);
}

void RunCodeForm(const CodeList& list) {
    CodeForm w(list);
    Library().Run(w);
}

void LoadCodeList(const CodeList& list) {
    ProgressWindow progress(list.loaderProcedure, list.loaderCaption);
    Library().Use(progress);
    progress.Open();
    progress.Step(0);
    int done = 0;
    // Each template row is added on its own: a code the list already holds
    // is refused by its key and passed over, so nothing the company holds
    // changes.
    if (list.templFile.Set(list.templKey, false) == dh::db::LevelOk) {
        while (list.templFile.Next() == dh::db::LevelOk) {
            ++done;
            progress.Step(std::min(100, done * 100 / list.expectedRows));
            list.record.clear();
            list.code.setText(list.templCode.text());
            list.text.setText(list.templText.text());
            list.file.TryInsert();
        }
    }
    progress.Shut();
}

}  // namespace dh::taxbook
