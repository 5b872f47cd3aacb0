// UpdateStopeFKP: the form of one tax rate ("Update the FKPOREZI File"), on
// the FKP buffer.
// - The municipality is written with two digits (blank becomes 00) and must
//   be a municipality of OPSTINE (the table's rule).
// - The tariff is written with three digits (blank becomes 000); a new rate
//   takes its last digit as its tariff sign.
// - Each of the three accounts is written with three digits and looked up
//   in SINTETIK; a missing one opens the account pick list, whose choice
//   replaces it (a cancel keeps the focus there and stops OK). The wholesale
//   account must also pass the table's rule. Each has a lookup button.
// - Ctrl with the quote key recalls a field from the rate saved last.
#include <array>
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/system/partners.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/vat/tax_rates.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

constexpr int kQuoteKey = 0xDE;  // the quote key of a US keyboard layout

class TaxRateForm : public Form {
public:
    TaxRateForm() : Form("UpdateStopeFKP", "Update the FKPOREZI File", FKP, *RELATE_FKPOREZI) {
        HistoryKey = key::Ctrl + kQuoteKey;
        opstina_ = AddField("OPŠTINA:", FKP.OPSTINA, "@s2");
        tarifa_ = AddField("TARIFA:", FKP.TARIFA, "@s3");
        C(tarifa_).tip = "( 1,  2,  3 )";
        AddField("DATUM:", FKP.DATUM, "@d6.");
        AddField("NAZIV:", FKP.NAZIV, "@s20");
        AddField("ZNAK TARIFE", FKP.ZNAKTARIFE, "@n1");
        AddField("STOPA %", FKP.STOPA, "@n6.2");
        AddField("Uplatni račun", FKP.ZIRORACUN, "@s22");
        AddAccount(0, "Realizacija veleprodaja", FKP.SINTVPP);
        AddAccount(1, "Realizacija maloprodaja", FKP.SINTMPP);
        AddAccount(2, "Odbitak", FKP.SINTPDV);
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        switch (Request()) {
        case InsertRecord: SetCaption("Adding a FKPOREZI Record"); break;
        case ChangeRecord: SetCaption("Changing a FKPOREZI Record"); break;
        case ViewRecord:
            SetCaption("View Record");
            for (int b : buttons_) Disable(b);
            break;
        default: break;
        }
        return 0;
    }

    void TakeAccepted(int control) override {
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (control == buttons_[i]) {
                dh::taxbook::PickAccount(*fields_[i]);
                Select(accounts_[i]);
                return;
            }
        Form::TakeAccepted(control);
    }

    bool CheckField(int entry, bool finalPass) override {
        if (entry == opstina_) {
            FKP.OPSTINA = dh::taxbook::PadCode(FKP.OPSTINA.text(), 2);
            return finalPass || RELATE_FKPOREZI->Me->ValidateField(FKP.OPSTINA.number()) == 0;
        }
        if (entry == tarifa_) {
            FKP.TARIFA = dh::taxbook::PadCode(FKP.TARIFA.text(), 3);
            if (Request() == InsertRecord) FKP.ZNAKTARIFE = static_cast<uint8_t>(FKP.TARIFA.clipped().back() - '0');
            return true;
        }
        for (size_t i = 0; i < accounts_.size(); ++i) {
            if (entry != accounts_[i]) continue;
            if (!dh::taxbook::CheckAccount(*fields_[i])) return false;
            // The table's rule on the wholesale account; OK's pass runs it
            // for every field anyway.
            if (i == 0 && !finalPass && RELATE_FKPOREZI->Me->ValidateField(FKP.SINTVPP.number()) != 0) return false;
        }
        return true;
    }

private:
    void AddAccount(size_t i, const char* prompt, dh::db::Field& f) {
        accounts_[i] = AddField(prompt, f, "@s3");
        fields_[i] = &f;
        buttons_[i] = AddButton("...");
        C(buttons_[i]).name = "LOOKUP:" + f.fullName();
        C(buttons_[i]).label = std::string(prompt) + " ...";
        C(buttons_[i]).skip = true;
    }

    std::array<int, 3> accounts_{}, buttons_{};
    std::array<dh::db::Field*, 3> fields_{};
    int opstina_ = 0, tarifa_ = 0;
};

}  // namespace

void UpdateStopeFKP() {
    dh::db::OpenTables open(RELATE_FKPOREZI, RELATE_SINTETIK, RELATE_OPSTINE);
    TaxRateForm w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, UpdateStopeFKP);
