// StavkeNaloga: the read-only view of the lines of the voucher in the NALOZI
// buffer, with a query window and the voucher print of the lines that match.
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "modules/ledger/voucher_support.h"
#include "platform/db/scoped.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class LinesView : public dh::ledger::VoucherLines {
public:
    LinesView() : VoucherLines("StavkeNaloga") {
        SetCaption("STAVKE NALOGA");
        SetHelp("BrowseGKPROMETByGKP:PO_DOKUM.htm");
        AddQueryButton("&UPIT", query_);
        AddAction("&ISPIS", 0, [this] { Call(IspisNaloga, NoRequest, true); }, false);
    }

private:
    QueryList query_{"VidiStavkeFIN",
                     {{"KLASA", "UPPER(GKP:KLASA)", "@n01"},
                      {"SINTETIKA", "UPPER(GKP:SINTETIKA)", "@n03"},
                      {"ANALITIKA", "UPPER(GKP:ANALITIKA)", "@n05"},
                      {"TM", "UPPER(GKP:TM)", "@n06"},
                      {"SIMBOL", "UPPER(GKP:SIMBOL)", "@n02"},
                      {"OPIS", "UPPER(GKP:OPIS)", "@s20"},
                      {"DUGUJE", "UPPER(GKP:DUGUJE)", "@n-17.2"},
                      {"POTRAZUJE", "UPPER(GKP:POTRAZUJE)", "@n-17.2"},
                      {"NAZIV KONTA", "UPPER(ANA:NAZIV)", "@s50"}},
                     &dh::ledgerline::Library().Ini()};
};

}  // namespace

void StavkeNaloga() {
    dh::db::OpenTables open(RELATE_GKPROMET, RELATE_SINTETIK, RELATE_ANALITIK, RELATE_NALOZI);
    LinesView w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, StavkeNaloga);
