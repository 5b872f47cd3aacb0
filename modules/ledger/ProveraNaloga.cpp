// ProveraNaloga: the vouchers whose lines on classes 0 to 4 do not offset
// their lines on classes 5 and 6, as the ledger integrity rebuild found them
// (KNALOG).
#include "datalib/runtime/exports.h"
#include "datalib/tables/ledger/vouchers.h"
#include "modules/ledger/ledger.h"
#include "modules/ledger/ledger_windows.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using namespace dh::ui;

class ProveraList : public Browse {
public:
    ProveraList() : Browse("ProveraNaloga", "NALOZI PO KLASAMA", KNA) {
        View().setFilter("(ROUND((KNA:DUGUJE-KNA:POTRAZUJE),0.01)<>0)");
        AddPrompt("NEZATVORENI NALOZI PO KLASAMA (0,1,2,3,4) <> (5,6)");
        AddTab({"&1) Nalog", &KNA.PO_DOKUM, false, LocatorKind::Step, &KNA.VRSTA, "@s3"});
        AddColumn("V.N.", KNA.VRSTA, "@s3");
        AddColumn("NALOG", KNA.DOKUMENT, "@s6");
        AddColumn("DATUM", KNA.DATUM, "@d5", 'R');
        AddColumn("OPIS", KNA.OPIS, "@s25");
        AddColumn("DUGUJE", KNA.DUGUJE, "@n-17.2", 'R');
        AddColumn("POTRAZUJE", KNA.POTRAZUJE, "@n-17.2", 'R');
        AddAction("VIDI NALOG", 0, [this] { Call(NalogKto); });
        UseListFormats("ledgerline");
    }
};

}  // namespace

void ProveraNaloga() {
    dh::db::OpenTables open(RELATE_KNALOG);
    ProveraList w;
    dh::ledgerline::Library().Run(w);
}

DH_EXPORT_PROCEDURE(ledgerline, ProveraNaloga);
