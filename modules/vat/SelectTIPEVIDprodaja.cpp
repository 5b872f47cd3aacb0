// SelectTIPEVIDprodaja: the pick list of the VAT record types of sales
// documents ("IZABERI VRSTU PDV EVIDENCIJE - PRODAJA"): the types other than 0
// whose NP is blank or "Prodaja". "&Select" leaves the type in the TIP buffer and
// answers 1, Close answers 2.
#include "datalib/runtime/exports.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/type_lists.h"

void SelectTIPEVIDprodaja() { dh::taxbook::RunSideTypeList("SelectTIPEVIDprodaja", "Prodaja"); }

DH_EXPORT_PROCEDURE(taxbook, SelectTIPEVIDprodaja);
