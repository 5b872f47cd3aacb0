// UpdateEPP: the form of one input-VAT record ("Form EPP"), on the EPP
// buffer. The user types the first and last day of the period; the period's
// name, year and record number follow each date. A new record gets the next
// free identifier (it can be typed over) and, once saved, its amounts are
// filled from the VAT records of the period (input_vat_record.h). A change
// keeps the amounts as they are: a record is refilled by adding it anew.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/vat/evat_records.h"
#include "datalib/tables/vat/record_types.h"
#include "datalib/tables/vat/vat_records.h"
#include "modules/vat/input_vat_record.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;
using dh::taxbook::EppColumn;
using dh::taxbook::EppSection;

constexpr const char* kAmount = "@n-17.2";

class InputVatRecordForm : public Form {
public:
    InputVatRecordForm() : Form("UpdateEPP", "Form EPP", EPP, *RELATE_EPP) {
        const std::vector<EppSection>& sections = dh::taxbook::EppSections();
        std::vector<std::string> tabs = {"&1) General"};
        for (const EppSection& s : sections) tabs.push_back(s.tab);
        const int sheet = AddSheet(tabs);
        OnTab(sheet, 0);
        from_ = AddField("Od datuma:", EPP.ODDATUMA, "@d6");
        to_ = AddField("Do datuma:", EPP.DODATUMA, "@d6");
        AddField("Jedinstveni identifikator:", EPP.ID, "@n-14");
        AddField("Broj evidencije prethodnog poreza:", EPP.VATDEDUCTIONRECORDNUMBER, "@s30");
        AddField("Godina:", EPP.YEAR, "@n4");
        AddField("Poreske period:", EPP.VATPERIODRANGE, "@s10");
        AddField("Period:", EPP.VATPERIOD, "@s20");
        AddField("Status:", EPP.STATUS, "@s19");
        AddField("Datum evidentiranja:", EPP.RECORDINGDATE, "@s25");
        hints_[0] = AddPrompt("Unesite samo podatke od datuma i do datuma.");
        hints_[1] = AddPrompt("(svi ostali podaci bice automtski popunjeni)");
        for (size_t i = 0; i < sections.size(); ++i) {
            OnTab(sheet, static_cast<int>(i) + 1);
            addSection(sections[i]);
        }
        EndTab();
    }

    int Init() override {
        const int rc = Form::Init();
        if (rc != 0) return rc;
        const bool inserting = Request() == InsertRecord;
        Hide(hints_[0], !inserting);
        Hide(hints_[1], !inserting);
        return 0;
    }

    // A new record takes the identifier after the highest stored one.
    void PrimeRecord() override {
        EPP.ID = static_cast<int32_t>(dh::db::SelectNumber(*ACCESS_EPP, "SELECT COALESCE(MAX(ID), 0) + 1 FROM EPP"));
    }

    bool CheckField(int entry, bool) override {
        if (entry == from_ || entry == to_) dh::taxbook::DeriveEppPeriod();
        return true;
    }

    void TakeCompleted() override {
        if (Request() == InsertRecord) dh::taxbook::FillEpp(EPP.ID);
    }

private:
    // The entries of one section tab: per rate a row of columns (base and
    // VAT each), or the section's own amounts one under the other.
    void addSection(const EppSection& s) {
        for (const dh::taxbook::EppSingle& a : s.singles) AddField(a.caption, *EPP.field(a.field), kAmount);
        if (s.columns.empty()) return;
        for (int rate : {20, 10}) {
            const std::string row = rate == 20 ? s.row20 : s.row10;
            AddPrompt(row);
            for (const EppColumn& c : s.columns) {
                if (c.base)
                    AddField(row + " - " + c.caption + " Osnovica", *EPP.field(dh::taxbook::EppField(c, false, rate, s)),
                             kAmount);
                if (c.vat)
                    AddField(row + " - " + c.caption + " PDV", *EPP.field(dh::taxbook::EppField(c, true, rate, s)),
                             kAmount);
            }
        }
    }

    int from_ = 0, to_ = 0;
    int hints_[2] = {0, 0};
};

}  // namespace

void UpdateEPP() {
    dh::db::OpenTables open(RELATE_EPP, RELATE_PDVEVID, ACCESS_TIPEVID);
    InputVatRecordForm w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, UpdateEPP);
