// SelectTIPEVIDnabavka: the pick list of the VAT record types of purchase
// documents ("IZABERI VRSTU PDV EVIDENCIJE - NABAVKA"): the types other than 0
// whose NP is blank or "Nabavka". "&Select" leaves the type in the TIP buffer and
// answers 1, Close answers 2.
#include "datalib/runtime/exports.h"
#include "modules/vat/taxbook.h"
#include "modules/vat/type_lists.h"

void SelectTIPEVIDnabavka() { dh::taxbook::RunSideTypeList("SelectTIPEVIDnabavka", "Nabavka"); }

DH_EXPORT_PROCEDURE(taxbook, SelectTIPEVIDnabavka);
