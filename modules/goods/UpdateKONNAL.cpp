// UpdateKONNAL: the form of one contra line of a goods voucher (KONNAL, the
// voucher in the NALOZIR buffer), used by the goods posting's and the
// inventory posting's contra-line windows. Account, analytic account and
// cost centre are padded with leading zeros; a synthetic account not found
// opens its pick list, as does a non-zero analytic account or cost centre
// not found (zero stands for none). The computed line of the inventory
// posting (mark 34) cannot be opened here.
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/runtime/globals.h"
#include "datalib/tables/ledger/chart_of_accounts.h"
#include "datalib/tables/stock/stock_tables.h"
#include "modules/goods/goodsrow.h"
#include "modules/goods/voucher_procedures.h"
#include "modules/goods/voucher_support.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/partners/sal_support.h"
#include "platform/db/scoped.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"
#include "platform/ui/form.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;
using dh::partnerbook::Exported;

// A code rewritten with leading zeros to its width; text that is not a
// number stays as typed.
void Pad(dh::db::Field& f, const char* picture) {
    try {
        f.setText(dh::rt::trim(dh::rt::format(dh::rt::deformat(f.text(), picture), picture)));
    } catch (const std::exception&) {
    }
}

bool AllZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

class ContraLineForm : public Form {
public:
    ContraLineForm() : Form("UpdateKONNAL", "Form KONPRO", KONR, *RELATE_KONNAL) {
        AddSheet({"&1) General"});
        sint_ = AddField("SINTETIKA:", KONR.SINTETIKA, "@n03");
        C(AddLookup(sint_, Lookup{ACCESS_SINTETIK.get(), &SIN.PO_SINT, {{&SIN.SINTETIKA, &KONR.SINTETIKA}},
                                  Exported("BrowseSintetike"), {{&KONR.SINTETIKA, &SIN.SINTETIKA}}, "n03"}))
            .text = dh::ledgerline::LookupCaption("SINTETIKA:");
        AddString(Binding::of(SIN.NAZIV), "@s50");
        anal_ = AddField("ANALITIKA:", KONR.ANALITIKA, "@n05");
        analButton_ = AddButton(dh::ledgerline::LookupCaption("ANALITIKA:"));
        AddString(Binding::of(ANA.NAZIV), "@s50");
        tm_ = AddField("Tr. mesto:", KONR.TM, "@n06");
        tmButton_ = AddButton(dh::ledgerline::LookupCaption("Tr. mesto:"));
        AddString(Binding::of(TRM.NAZIV), "@s50");
        AddField("OPIS:", KONR.OPIS, "@s15");
        AddField("DUGUJE:", KONR.DUGUJE, "@n-17.2");
        AddField("POTRAZUJE:", KONR.POTRAZUJE, "@n-17.2");
    }
    int Init() override {
        SIN.NAZIV = "";
        ANA.NAZIV = "";
        // The account names show on change only.
        if (Request() == ChangeRecord) {
            SIN.SINTETIKA = KONR.SINTETIKA;
            if (ACCESS_SINTETIK->TryFetch(SIN.PO_SINT) != 0) SIN.NAZIV = "";
            ANA.SINTETIKA = KONR.SINTETIKA;
            ANA.ANALITIKA = KONR.ANALITIKA;
            if (ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) != 0) ANA.NAZIV = "";
        }
        const int rc = Form::Init();
        if (Request() == ViewRecord) {
            Disable(analButton_);
            Disable(tmButton_);
        }
        return rc;
    }
    void PrimeRecord() override {
        KONR.MAGACIN = NALR.MAGACIN;
        KONR.VRSTAKNJIZ = NALR.VRSTAKNJIZ;
        KONR.BROJ = NALR.BROJ;
        KONR.TM = "000000";
    }
    void BeforeDisplay() override {
        TRM.TM = KONR.TM;
        if (ACCESS_TRMESTA->TryFetch(TRM.PO_TM) != 0) TRM.NAZIV = "";
    }
    bool CheckField(int entry, bool finalPass) override {
        if (entry == anal_) return CheckAnalytic(false);
        if (entry == tm_) return dh::goodsrow::CheckCostCentre(KONR.TM, false);
        return true;
    }
    void TakeAccepted(int control) override {
        if (control == analButton_) {
            CheckAnalytic(true);
            return;
        }
        if (control == tmButton_) {
            dh::goodsrow::CheckCostCentre(KONR.TM, true);
            return;
        }
        Form::TakeAccepted(control);
    }

private:
    // The analytic account of the line's synthetic account; "00000" is none.
    // A code not found (or the lookup button) opens the pick list.
    bool CheckAnalytic(bool pick) {
        Pad(KONR.ANALITIKA, "n05");
        if (!pick && AllZero(KONR.ANALITIKA.clipped())) return true;
        ANA.SINTETIKA = dh::rt::trim(dh::rt::format(dh::rt::deformat(KONR.SINTETIKA.text(), "n03"), "n03"));
        ANA.ANALITIKA = KONR.ANALITIKA;
        if (!pick && ACCESS_ANALITIK->TryFetch(ANA.PO_ANALITICI) == 0) return true;
        if (CallProcedure(Exported("IzaberiAnalitikuROBKon"), SelectRecord) != RequestCompleted) return false;
        KONR.ANALITIKA = ANA.ANALITIKA;
        return true;
    }
    int sint_ = 0, anal_ = 0, tm_ = 0, analButton_ = 0, tmButton_ = 0;
};

}  // namespace

void UpdateKONNAL() {
    // The inventory posting's computed line is its own.
    if (GLOBALREQUEST != InsertRecord && KONR.LASTUSER == 34) {
        GLOBALREQUEST = 0;
        Refuse("Ova stavka je izračunata i na ovaj način je nemožete menjati.");
        GLOBALRESPONSE = RequestCancelled;
        return;
    }
    dh::db::OpenTables open(RELATE_ANALITIK, RELATE_KONNAL, RELATE_SINTETIK, RELATE_TRMESTA);
    ContraLineForm f;
    dh::goodsrow::Library().Run(f);
}

DH_EXPORT_PROCEDURE(goodsrow, UpdateKONNAL);
