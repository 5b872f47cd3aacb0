// UpdateTIPEVID: the form of one VAT record type ("Update the TIPEVID
// File"), on the TIP buffer, with the tabs "General", "AOP" and "Knjige".
// - The type number can only be typed when adding.
// - ID POPDV is looked up in POPDV; a missing position opens BrowsePOPDV,
//   whose choice replaces it (a cancel keeps the focus there and stops OK).
//   The position's text stands beside the field.
// - Each of the six accounts is written with three digits (blank becomes
//   000) and looked up in SINTETIK; a missing one opens the account pick
//   list, whose choice replaces it (a cancel keeps the focus and stops OK).
//   SINTVPP1 must then also pass the table's rule.
// - "Prodaja" blanks the input-VAT section and hides it with its chooser and
//   the no-deduction box; "Nabavka" shows them. The rule runs at opening too.
// - The section's button opens the chooser; a confirmed code replaces it.
// - Ctrl with the quote key recalls a field from the type saved last.
#include <array>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/popdv.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

constexpr int kQuoteKey = 0xDE;  // the quote key of a US keyboard layout

class TipEvidForm : public Form {
public:
    TipEvidForm() : Form("UpdateTIPEVID", "Update the TIPEVID File", TIP, *RELATE_TIPEVID) {
        HistoryKey = key::Ctrl + kQuoteKey;
        const int sheet = AddSheet({"General", "AOP", "Knjige"});
        OnTab(sheet, 0);
        tip_ = AddField("TIP:", TIP.TIP, "@n03");
        AddField("NAZIV:", TIP.NAZIV, "@s30");
        popdv_ = AddField("ID POPDV:", TIP.ID_POPDV, "@s9");
        AddLookup(popdv_, {ACCESS_POPDV.get(), &POPDV.PO_ID, {{&POPDV.ID, &TIP.ID_POPDV}}, BrowsePOPDV,
                           {{&TIP.ID_POPDV, &POPDV.ID}}, ""});
        AddString(Binding{[this] { return popdvName_; }, [](std::string_view) {}, false, "POPDV:NAZIV"}, "@s60");
        const int second = AddField("", TIP.ID_SPEC, "@s9");
        C(second).tip = "IZUZMI IZ ZBIRA ZA UNETU TACKU";
        C(second).note = "ID POPDV SPECIFICAN UMANJENJE";
        np_ = AddOption("IZABERI", Binding::of(TIP.NP), {{"Prodaja", "Prodaja"}, {"Nabavka", "Nabavka"}});
        epp_ = AddField("Red. br. u EPP:", TIP.OZNAKA_EPP, "@s5");
        eppButton_ = AddButton(dh::taxbook::LookupCaption("Red. br. u EPP:"));
        C(eppButton_).skip = true;
        noDeduction_ = AddCheck("NEMA PRAVO ODBITKA PRETHODNOG POREZA", Binding::of(TIP.NEMAPRAVOODBITKA));
        AddPrompt("POSEBNA STOPA");
        AddAccount(0, "Obaveze za PDV od prodaje na veliko", TIP.SINTVPP1);
        AddAccount(1, "Obaveze za PDV od prodaje na malo", TIP.SINTMPP1);
        AddAccount(2, "Sintetika PDV (za odbitak)", TIP.SINTPDV1);
        AddPrompt("999 - Knjizi onako kako je kontirana ta stopa");
        AddPrompt("998 - Zabrani knjizenje");
        AddPrompt("OPSTA STOPA");
        AddAccount(3, "Obaveze za PDV od prodaje na veliko", TIP.SINTVPP2);
        AddAccount(4, "Obaveze za PDV od prodaje na malo", TIP.SINTMPP2);
        AddAccount(5, "Sintetika PDV (za odbitak)", TIP.SINTPDV2);
        OnTab(sheet, 1);
        AddPrompt("NAPOMENA:");
        AddPrompt("PREPISI SA PORESKE PRIJAVE");
        AddPrompt("SIFRE AOP U KOJE TERBA KNJIZITI!");
        AddField("OSNOVICA (POSEBNA)", TIP.AOP_01, "@n3");
        AddField("OSNOVICA (OPSTA)", TIP.AOP_O2, "@n3");
        AddField("PDV POSEBNA STOPA", TIP.AOP_PDV1, "@n3");
        AddField("PDV OPSTA STOPA", TIP.AOP_PDV2, "@n3");
        AddField("IZNOS", TIP.AOP_IZNOS, "@n3");
        const int ei = AddField("RB u elektronskom izvodu:", TIP.RB_EI, "@n4");
        C(ei).tip = "RB elektronski izvod";
        OnTab(sheet, 2);
        AddPrompt("UNESITE REDNI BROJ KOLONE IZ KNJIGE ULAZNIH RACUNA");
        AddPrompt("ILI IZ KNJIGE IZLAZNIH RACUNA, U KOJU ZELITE DA SE PODATAK UPISE.");
        AddField("OSNOVICA POSEBNA:", TIP.RB_O1, "@n2");
        AddField("OSNOVICA OPSTA:", TIP.RB_O2, "@n2");
        AddField("PDV POSEBNA STOPA:", TIP.RB_PDV1, "@n2");
        AddField("PDV OPSTA STOPA:", TIP.RB_PDV2, "@n2");
        AddField("IZNOS:", TIP.RB_IZNOS, "@n2");
        EndTab();
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        switch (Request()) {
        case InsertRecord: SetCaption("Adding a TIPEVID Record"); break;
        case ChangeRecord: SetCaption("Changing a TIPEVID Record"); break;
        case ViewRecord: SetCaption("View Record"); break;
        default: break;
        }
        if (Request() != InsertRecord) Disable(tip_);
        if (Request() == ViewRecord) {
            for (int b : accountButtons_) Disable(b);
            for (int c : {eppButton_, np_, noDeduction_}) Disable(c);
        }
        ApplySalesRule();
        return 0;
    }

    void TakeAccepted(int control) override {
        if (control == np_) {
            ApplySalesRule();
            return;
        }
        if (control == eppButton_) {
            IzaberiRedEPP(TIP.OZNAKA_EPP.clipped());
            const std::string chosen = dh::rt::clip(dh::taxbook::IZABRANIREDEPP.get());
            if (!chosen.empty()) TIP.OZNAKA_EPP = chosen;
            Select(epp_);
            return;
        }
        for (size_t i = 0; i < accountButtons_.size(); ++i)
            if (control == accountButtons_[i]) {
                dh::taxbook::PickAccount(*accountFields_[i]);
                Select(accounts_[i]);
                return;
            }
        Form::TakeAccepted(control);
    }

    bool CheckField(int entry, bool finalPass) override {
        for (size_t i = 0; i < accounts_.size(); ++i) {
            if (entry != accounts_[i]) continue;
            if (!dh::taxbook::CheckAccount(*accountFields_[i])) return false;
            // The table's rule on the reduced-rate wholesale account; OK's
            // pass runs it for every field anyway.
            if (i == 0 && !finalPass && RELATE_TIPEVID->Me->ValidateField(TIP.SINTVPP1.number()) != 0) return false;
        }
        return true;
    }

    void BeforeDisplay() override {
        popdvName_.clear();
        const std::string id = TIP.ID_POPDV.clipped();
        if (id.empty()) return;
        const dh::db::RecordImage kept = POPDV.save();
        POPDV.ID = id;
        if (ACCESS_POPDV->TryFetch(POPDV.PO_ID) == dh::db::LevelOk) popdvName_ = POPDV.NAZIV.clipped();
        POPDV.restore(kept);
    }

private:
    void AddAccount(size_t i, const char* prompt, dh::db::Field& f) {
        accounts_[i] = AddField(prompt, f, "@s3");
        accountFields_[i] = &f;
        accountButtons_[i] = AddButton("...");
        C(accountButtons_[i]).name = "LOOKUP:" + f.fullName();
        C(accountButtons_[i]).label = std::string(prompt) + " ...";
        C(accountButtons_[i]).skip = true;
    }

    // A sales type has no input-VAT section and no deduction flag.
    void ApplySalesRule() {
        const bool sales = TIP.NP.clipped() == "Prodaja";
        if (sales) TIP.OZNAKA_EPP = "";
        // The entry's prompt is the control made just before it.
        for (int c : {epp_ - 1, epp_, eppButton_, noDeduction_}) Hide(c, sales);
    }

    std::array<int, 6> accounts_{}, accountButtons_{};
    std::array<dh::db::Field*, 6> accountFields_{};
    int tip_ = 0, popdv_ = 0, np_ = 0, epp_ = 0, eppButton_ = 0, noDeduction_ = 0;
    std::string popdvName_;
};

}  // namespace

void UpdateTIPEVID() {
    dh::db::OpenTables open(RELATE_TIPEVID, RELATE_SINTETIK, RELATE_POPDV);
    TipEvidForm w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, UpdateTIPEVID);
