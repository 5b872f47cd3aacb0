// What the lists of VAT record types share. See type_lists.h.
#include "modules/vat/type_lists.h"

#include <string>
#include <tuple>

#include "modules/vat/taxbook.h"
#include "modules/vat/vat_windows.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/library.h"

namespace dh::taxbook {

namespace {

// "AOP, RB" of one amount: its return position (three digits) and its book
// column (two digits).
dh::ui::Binding PositionAndColumn(dh::db::Short& aop, dh::db::Short& rb, std::string name) {
    return dh::ui::Binding{[&aop, &rb] { return PadCode(std::to_string(aop.value()), 3) + ", " +
                                                PadCode(std::to_string(rb.value()), 2); },
                           [](std::string_view) {}, false, std::move(name)};
}

class SideTypeList : public dh::ui::Browse {
public:
    SideTypeList(const char* procedure, const std::string& side)
        : Browse(procedure, "IZABERI VRSTU PDV EVIDENCIJE - " + dh::rt::upper(side), TIP) {
        View().setFilter("(TIP:TIP<>0 and (TIP:NP='' or TIP:NP='" + side + "'))");
        AddTypeColumns(*this, TIP);
        UseListFormats("taxbook");
    }
};

}  // namespace

void RunSideTypeList(const char* procedure, const char* side) {
    dh::db::OpenTables open(RELATE_TIPEVID);
    SideTypeList w(procedure, side);
    Library().Run(w);
}

void AddTypeColumns(dh::ui::Browse& list, TIPEVID& t) {
    list.AddColumn("TIP", t.TIP, "@n03", 'R');
    list.AddColumn("NAZIV", t.NAZIV, "@s30");
    list.AddColumn("ID POPDV", t.ID_POPDV, "@s9");
    list.AddColumn("EPP", t.OZNAKA_EPP, "@s5");
    list.AddColumn("VELEPRODAJA", AccountColumn(t.SINTVPP1), "@s3", 'L', "POSEBNA STOPA");
    list.AddColumn("MALOPRODAJA", AccountColumn(t.SINTMPP1), "@s3", 'L', "POSEBNA STOPA");
    list.AddColumn("ODBITAK", AccountColumn(t.SINTPDV1), "@s3", 'L', "POSEBNA STOPA");
    list.AddColumn("VELEPRODAJA", AccountColumn(t.SINTVPP2), "@s3", 'L', "OPSTA STOPA");
    list.AddColumn("MALOPRODAJA", AccountColumn(t.SINTMPP2), "@s3", 'L', "OPSTA STOPA");
    list.AddColumn("ODBITAK", AccountColumn(t.SINTPDV2), "@s3", 'L', "OPSTA STOPA");
    list.AddTab({"Tip", &t.PO_TIP, false, dh::ui::LocatorKind::Incremental, &t.TIP, "@n03"});
    list.AddPrompt("AOP, RB");
    for (const auto& [prompt, aop, rb, name] :
         {std::tuple{" (OSNOVICA POSEBNA)", &t.AOP_01, &t.RB_O1, "OSNOVICA POSEBNA"},
          std::tuple{" (OSNOVICA OPSTA)", &t.AOP_O2, &t.RB_O2, "OSNOVICA OPSTA"},
          std::tuple{"POSEBNA STOPA PDV", &t.AOP_PDV1, &t.RB_PDV1, "POSEBNA STOPA PDV"},
          std::tuple{"OPSTA STOPA PDV", &t.AOP_PDV2, &t.RB_PDV2, "OPSTA STOPA PDV"},
          std::tuple{"IZNOS RACUNA", &t.AOP_IZNOS, &t.RB_IZNOS, "IZNOS RACUNA"}}) {
        list.AddPrompt(prompt);
        list.AddString(PositionAndColumn(*aop, *rb, name));
    }
}

}  // namespace dh::taxbook
