// BrowseTIPEVID: the list of the VAT record types ("Vrste PDV evidencija"),
// kept from the host's menu and used as the record-type pick list of the
// other libraries (request 4: "&Select" leaves the type in the TIP buffer
// and answers 1, Close answers 2). Type 0 is never listed. Under the list
// the return position and book column of the highlighted type's five
// amounts are shown.
#include <string>
#include <tuple>

#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/vat_windows.h"
#include "modules/vat/taxbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

using dh::taxbook::AccountColumn;

// "AOP, RB" of one amount: its return position and its book column.
dh::ui::Binding PositionAndColumn(dh::db::Short& aop, dh::db::Short& rb, std::string name) {
    return dh::ui::Binding{[&aop, &rb] { return std::to_string(aop.value()) + ", " + std::to_string(rb.value()); },
                           [](std::string_view) {}, false, std::move(name)};
}

class TipEvidList : public dh::ui::Browse {
public:
    TipEvidList() : Browse("BrowseTIPEVID", "Vrste PDV evidencija", TIP) {
        View().setSqlFilter("A.TIP <> 0");
        AddColumn("TIP", TIP.TIP, "@n03", 'R');
        AddColumn("NAZIV", TIP.NAZIV, "@s30");
        AddColumn("ID POPDV", TIP.ID_POPDV, "@s9");
        AddColumn("EPP", TIP.OZNAKA_EPP, "@s5");
        AddColumn("VELEPRODAJA", AccountColumn(TIP.SINTVPP1), "@s3", 'L', "POSEBNA STOPA");
        AddColumn("MALOPRODAJA", AccountColumn(TIP.SINTMPP1), "@s3", 'L', "POSEBNA STOPA");
        AddColumn("ODBITAK", AccountColumn(TIP.SINTPDV1), "@s3", 'L', "POSEBNA STOPA");
        AddColumn("VELEPRODAJA", AccountColumn(TIP.SINTVPP2), "@s3", 'L', "OPSTA STOPA");
        AddColumn("MALOPRODAJA", AccountColumn(TIP.SINTMPP2), "@s3", 'L', "OPSTA STOPA");
        AddColumn("ODBITAK", AccountColumn(TIP.SINTPDV2), "@s3", 'L', "OPSTA STOPA");
        AddTab({"Tip", &TIP.PO_TIP, false, dh::ui::LocatorKind::Incremental, &TIP.TIP, "@n03"});
        SetUpdateProcedure(UpdateTIPEVID);
        UseListFormats("taxbook");
        AddPrompt("AOP, RB");
        for (const auto& [prompt, aop, rb, name] :
             {std::tuple{" (OSNOVICA POSEBNA)", &TIP.AOP_01, &TIP.RB_O1, "OSNOVICA POSEBNA"},
              std::tuple{" (OSNOVICA OPSTA)", &TIP.AOP_O2, &TIP.RB_O2, "OSNOVICA OPSTA"},
              std::tuple{"POSEBNA STOPA PDV", &TIP.AOP_PDV1, &TIP.RB_PDV1, "POSEBNA STOPA PDV"},
              std::tuple{"OPSTA STOPA PDV", &TIP.AOP_PDV2, &TIP.RB_PDV2, "OPSTA STOPA PDV"},
              std::tuple{"IZNOS RACUNA", &TIP.AOP_IZNOS, &TIP.RB_IZNOS, "IZNOS RACUNA"}}) {
            AddPrompt(prompt);
            AddString(PositionAndColumn(*aop, *rb, name));
        }
    }
};

}  // namespace

void BrowseTIPEVID() {
    dh::db::OpenTables open(RELATE_TIPEVID);
    TipEvidList w;
    dh::taxbook::Library().Run(w);
}

DH_EXPORT_PROCEDURE(taxbook, BrowseTIPEVID);
