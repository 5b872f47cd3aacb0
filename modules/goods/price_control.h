// The price-list control of a warehouse: its selling prices beside its
// purchase prices (LNABCENE, a copy of NABCENE) and its stock (ASTANJA),
// with the retail price without VAT and the margin over the average
// purchase price. Internal to the goods library beside the exported
// procedures.
#pragma once
#include <functional>
#include <string>

void KontrolaCenovnikaROB();  // list "KONTROLA CENOVNIKA MAGACINA"
void IzborMagacinaROB();      // dialog "IZABERI MAGACIN"
void UpdateKCeneROB();        // form of the two selling prices
void ExportKontrCenROB();     // the control as a tab-separated text file
void OdrediExportRDAT();      // dialog naming the export file in EXP_DAT
void VidiNabROB();            // list "NABAVKA ARTIKLA": the receipts of the article

namespace dh::goodsrow {

// Fills the control's work tables (named by LNABCENE_DAT and ASTANJA_DAT,
// created and open) for warehouse `mag` and writes the average purchase
// price with VAT into PROSCENA of its articles: one statement per step,
// `step` told before each (1 to 8). A failing statement is shown with its
// code, its step tag and the server's message, and the next one runs.
void PreparePriceControl(const std::string& mag, const std::function<void(int)>& step = {});

// The export's header line: its sixteen titles separated by tabs.
std::string PriceControlHeader();

}  // namespace dh::goodsrow
