// UpdatePDVEVID: the form of one VAT record ("Update"), on the PDV buffer.
// - A record written by another library's posting (COMP 1) cannot be opened
//   here, except a tax-base change (document code "X...").
// - Hand-entered records have document codes beginning with "FDK" or "UDK"
//   and are dated in the working year, not before the VAT lock date ZDATUM;
//   a date after today only warns. Amounts are taken as typed.
// - Delete shows the record; OK deletes it without a further question,
//   except a hand entry dated before the lock date, which is refused as a
//   change would be. A tax-base change is deleted with its postings, in one
//   transaction.
// - The keypad plus key recalls a field from the record saved last.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/tax_base_change.h"
#include "platform/db/scoped.h"
#include "platform/rt/date.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/frontend.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class VatRecordForm : public Form {
public:
    VatRecordForm() : Form("UpdatePDVEVID", "Update", PDV, *RELATE_PDVEVID) {
        HistoryKey = key::KeypadPlus;
        const int sheet = AddSheet({"General"});
        OnTab(sheet, 0);
        AddPrompt("DOKUMENT :FDK ili UDK ...");
        datum_ = AddField("DATUM:", PDV.DATUM, "@d5");
        dokument_ = AddField("DOKUMENT:", PDV.DOKUMENT, "@s9");
        AddField("OPIS:", PDV.OPIS, "@s20");
        AddField("BROJ RACUNA:", PDV.RACUN, "@s10");
        AddField("KOMITENT:", PDV.KOMITENT, "@s20");
        AddField("PIB:", PDV.PIB, "@s15");
        AddField("IZNOS RACUNA:", PDV.IZNOS, "@n-15.2b");
        AddPrompt("POSEBNA STOPA");
        AddField("Osnovica (posebna stopa):", PDV.OSNOVA1, "@n-15.2b");
        AddField("PDV posebna stopa:", PDV.PDV1, "@n-15.2b");
        AddPrompt("PDV NADOKNADA");
        AddPrompt("OPSTA STOPA");
        AddField("Osnovica (opsta stopa):", PDV.OSNOVA2, "@n-15.2b");
        AddField("PDV opsta stopa:", PDV.PDV2, "@n-15.2b");
        others_.push_back(AddOption("IZVOR EPP", Binding::of(PDV.IZVOREPP),
                                    {{"Elektronske fakture", "Elektronske fakture"},
                                     {"Fiskalni računi", "Fiskalni računi"},
                                     {"Drugi računi", "Drugi računi"},
                                     {"IR-STRANO LICE", "IR-STRANO LICE"},
                                     {"IR-OBVEZNIK PDV", "IR-OBVEZNIK PDV"}}));
        others_.push_back(AddCheck("POJEDINACNA EVIDENCIJA", Binding::of(PDV.POJEDINACNA)));
        others_.push_back(AddCheck("ZBIRNA EVIDENCIJA", Binding::of(PDV.ZBIRNA)));
        EndTab();
    }

    int Init() override {
        // A delete shows the record as a view does and deletes on OK.
        deleting_ = GLOBALREQUEST == DeleteRecord;
        if (deleting_) GLOBALREQUEST = ViewRecord;
        const int rc = Form::Init();
        if (rc != 0) return rc;
        switch (Request()) {
        case InsertRecord: SetCaption("Adding a PDVEVID Record"); break;
        case ChangeRecord: SetCaption("Changing a PDVEVID Record"); break;
        case ViewRecord: SetCaption(deleting_ ? "Deleting a PDVEVID Record" : "View Record"); break;
        default: break;
        }
        if (Request() == ViewRecord)
            for (int c : others_) Disable(c);
        return 0;
    }

    void PrimeRecord() override { PDV.TIP = TIP.TIP.value(); }

    bool CheckOpen() override {
        if (PDV.COMP == 1 && !dh::taxbook::IsTaxBaseChange(PDV.DOKUMENT.clipped())) {
            Refuse("Nemate pravo iz ovog programa promeniti ovaj zapis!");
            return false;
        }
        return true;
    }

    bool CheckField(int entry, bool finalPass) override {
        if (entry == datum_) {
            const int32_t d = PDV.DATUM;
            if (Locked()) return false;
            if (dh::rt::year(d) != RAD_GOD.get()) {
                Refuse("GODINA KNJIŽENJA NIJE ISTA KAO I RADNA!");
                return false;
            }
            if (d > dh::rt::today()) Refuse("Uneti datum je u budućnosti!");
        }
        if (entry == dokument_) {
            const std::string head = PDV.DOKUMENT.clipped().substr(0, 3);
            if (head != "FDK" && head != "UDK") {
                Refuse("Dokument mora počinjati sa FDK ili UDK");
                return false;
            }
        }
        return true;
    }

    void TakeAccepted(int control) override {
        if (deleting_ && control == OkButton) {
            // A hand entry dated before the lock date stays as it is.
            if (!dh::taxbook::IsTaxBaseChange(PDV.DOKUMENT.clipped()) && Locked()) {
                Close(RequestCancelled);
                return;
            }
            const bool done = dh::taxbook::IsTaxBaseChange(PDV.DOKUMENT.clipped())
                                  ? dh::taxbook::DeleteTaxBaseChange()
                                  : RELATE_PDVEVID->Delete(false) == 0;
            Close(done ? RequestCompleted : RequestCancelled);
            return;
        }
        Form::TakeAccepted(control);
    }

private:
    // True, with the refusal shown, when the record is dated before the VAT
    // lock date.
    static bool Locked() {
        if (PDV.DATUM >= ZDATUM.get()) return false;
        Refuse("ZABRANJENO JE KNJIŽENJE PRE " +
               dh::rt::trim(dh::rt::format(static_cast<long long>(ZDATUM.get()), "@d5")));
        return true;
    }

    int datum_ = 0, dokument_ = 0;
    std::vector<int> others_;
    bool deleting_ = false;
};

}  // namespace

void UpdatePDVEVID() {
    dh::db::OpenTables open(RELATE_PDVEVID);
    VatRecordForm w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, UpdatePDVEVID);
