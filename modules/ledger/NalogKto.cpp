// NalogKto: the lines of the voucher in the KNALOG buffer with their account
// names, the line count and the voucher's totals.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/ledger_tables.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/rt/number.h"
#include "platform/ui/browse.h"

namespace {

using namespace dh::ui;

class NalogKtoList : public Browse {
public:
    NalogKtoList() : Browse("NalogKto", "STAVKA NALOGA", GKP) {
        SetHelp("BrowseGKPROMETByGKP:PO_DOKUM.htm");
        Join(ANA, {{&ANA.SINTETIKA, &GKP.SINTETIKA}, {&ANA.ANALITIKA, &GKP.ANALITIKA}});
        AddRange(GKP.VRSTA, KNA.VRSTA);
        AddRange(GKP.DOKUMENT, KNA.DOKUMENT);
        AddTab({"&1) Nalog", &GKP.PO_DOKUM, false, LocatorKind::Incremental, &GKP.DATUM, "@d5"});
        AddColumn("", GKP.SINTETIKA, "@N03", 'L', "KONTO");
        AddColumn("", GKP.ANALITIKA, "@N05", 'L', "KONTO");
        AddColumn("NAZIV KONTA", ANA.NAZIV, "@s50");
        AddColumn("NALOG", GKP.DOKUMENT, "@s6");
        AddColumn("TM", GKP.TM, "@N06", 'C');
        AddColumn("SY", GKP.SIMBOL, "@n02", 'C');
        AddColumn("OPIS", GKP.OPIS, "@s15");
        AddColumn("DUGUJE", GKP.DUGUJE, "@n-17.2B", 'R');
        AddColumn("POTRAZUJE", GKP.POTRAZUJE, "@n-17.2B", 'R');
        AddString(Binding::of(KNA.VRSTA), "@s3");
        AddString(Binding::of(KNA.DOKUMENT), "@s6");
        AddString(Binding::of(KNA.DATUM), "@d5");
        AddString(Binding::of(KNA.OPIS), "@s25");
        AddTotal(GKP.DUGUJE, debit_);
        AddTotal(GKP.POTRAZUJE, credit_);
        AddCount(UKSTAVKI);
        AddPrompt("Br. stavki:");
        AddString(Binding::of(UKSTAVKI, "UKSTAVKI"), "@n6");
        AddPrompt("Saldo naloga:");
        AddString(Binding::of(SALDONALOGA, "SALDONALOGA"), "@n-17.2");
        AddString(Binding::of(UKDUGUJE, "UKDUGUJE"), "@n-17.2");
        AddString(Binding::of(UKPOTRAZUJE, "UKPOTRAZUJE"), "@n-17.2");
        UseListFormats("ledgerline");
    }
    void BeforeDisplay() override {
        UKDUGUJE = dh::rt::roundPlaces(debit_, 2);
        UKPOTRAZUJE = dh::rt::roundPlaces(credit_, 2);
        SALDONALOGA = dh::rt::roundPlaces(UKDUGUJE - UKPOTRAZUJE, 2);
    }

private:
    double debit_ = 0, credit_ = 0;
    long UKSTAVKI = 0;
    double UKDUGUJE = 0, UKPOTRAZUJE = 0, SALDONALOGA = 0;
};

}  // namespace

void NalogKto() {
    RELATE_GKPROMET->Open();
    RELATE_ANALITIK->Open();
    {
        NalogKtoList w;
        dh::ledgerline::UseLibraryObjects(w);
        w.Run();
    }
    RELATE_ANALITIK->Close();
    RELATE_GKPROMET->Close();
}

DH_EXPORT_PROCEDURE(ledgerline, NalogKto);
