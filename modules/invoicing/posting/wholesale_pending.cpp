// Empty stand-ins of the wholesale write steps that are not built yet, so
// that the posting links; each is replaced by its real step.
#include "modules/invoicing/posting/wholesale_run.h"

namespace dh::billbook::posting {

void WriteLedgerLines(WholesaleRun&) {}
void WritePartnerRows(WholesaleRun&) {}
void WriteVatRecords(WholesaleRun&) {}
void WriteShopSaleLines(WholesaleRun&) {}
void DeleteCropCharges(WholesaleRun&) {}
void WriteCropCharges(WholesaleRun&) {}

}  // namespace dh::billbook::posting
