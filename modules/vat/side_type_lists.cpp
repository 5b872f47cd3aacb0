// SelectTIPEVIDprodaja and SelectTIPEVIDnabavka: the pick lists of the VAT
// record types of one side, for sales and for purchase documents. Each shows
// the types other than 0 whose NP is blank (both sides) or names its side,
// with the columns and panel of the list of record types, and offers only
// "&Select" (the type left in the TIP buffer, answer 1) and Close (answer 2).
#include <string>

#include "datalib/runtime/exports.h"
#include "datalib/tables/vat/record_types.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/type_lists.h"
#include "platform/db/scoped.h"
#include "platform/rt/text.h"
#include "platform/ui/browse.h"
#include "platform/ui/library.h"

namespace {

class SideTypeList : public dh::ui::Browse {
public:
    SideTypeList(const char* procedure, const std::string& side)
        : Browse(procedure, "IZABERI VRSTU PDV EVIDENCIJE - " + dh::rt::upper(side), TIP) {
        View().setFilter("(TIP:TIP<>0 and (TIP:NP='' or TIP:NP='" + side + "'))");
        dh::taxbook::AddTypeColumns(*this, TIP);
        UseListFormats("taxbook");
    }
};

void RunSideList(const char* procedure, const char* side) {
    dh::db::OpenTables open(RELATE_TIPEVID);
    SideTypeList w(procedure, side);
    dh::taxbook::Library().Run(w);
}

}  // namespace

void SelectTIPEVIDprodaja() { RunSideList("SelectTIPEVIDprodaja", "Prodaja"); }
void SelectTIPEVIDnabavka() { RunSideList("SelectTIPEVIDnabavka", "Nabavka"); }

DH_EXPORT_PROCEDURE(taxbook, SelectTIPEVIDprodaja);
DH_EXPORT_PROCEDURE(taxbook, SelectTIPEVIDnabavka);
