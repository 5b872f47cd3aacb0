// Invoices made in bulk and the code lists they draw on: wholesale invoices
// from the dispatch notes of a period (KreirajFaktureOTP) and from the
// contract templates (KreirajFaktureUGO), the dispatch-note picker of the
// invoice form (IzaberiOTP), invoice lines read from a text file
// (PUNI_STAVKE_TXT), the contract templates, the invoice note templates and
// the bank accounts kept for invoices.
//
// A creation run writes every invoice of the run in one transaction over
// FAKTURE and FPROMET: a failed numbering, header, number-table or line
// write rolls the whole run back and names the failing step.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace dh::billbook {

// ===== Bulk creation =====

// What the creation windows ask for. The dispatch-note run reads every
// field; the template run reads neither warehouse, book, period nor note.
struct CreationFields {
    std::string warehouse;   // MAGOTP: three digits
    int book = 0;            // KNJIGAOTP: dispatch-note book (99, goods receipts, is never invoiced)
    int32_t from = 0, to = 0;  // ODDATUMA .. DODATUMA, both inclusive
    std::string account = "204";  // KONTO: receivable account
    int vatType = 2;         // IDPDV: VAT record type, to FAK:LASTUSER
    int32_t date = 0;        // DATUM: invoice date
    int32_t supplyDate = 0;  // DATUMPRO: date of supply
    int term = 7;            // ROKPLA: payment term in days
    int32_t due = 0;         // VALUTA: due date
    int note = 0;            // SHNAPOM: note template (NAPOMF)
    std::string dispatchRef;   // BROJOTP
    int32_t dispatchDate = 0;  // DATUMOTP
    std::string shipping;      // NACINOTP
    std::string bankAccount;   // TRACUN
    double rate = 0;           // KURS: euro rate for euro prices, 0 none
};

// Progress of a run: `done` of `total` rows read.
using CreationProgress = std::function<void(int done, int total)>;

// The runs themselves, without their windows: each opens what it uses and
// makes and drops its work tables. Answers empty when the run committed,
// else the failure text ("Transaction Error - ..." with the step), after
// everything of the run was rolled back.
std::string CreateInvoicesFromDispatchNotes(const CreationFields& f, const CreationProgress& progress = {});
std::string CreateInvoicesFromTemplates(const CreationFields& f, const CreationProgress& progress = {});

// The note of a customer invoiced "po specifikaciji": the period, a carriage
// return and the list of the customer's dispatch-note numbers (",00012,00015"),
// as the dispatch-note run writes it.
std::string PeriodNote(int32_t from, int32_t to, const std::string& noteList);

void KreirajFaktureOTP();  // "KREIRANJE FAKTURA PO OTPREMNICAMA"
void KreirajFaktureUGO();  // "KREIRANJE FAKTURA PO UGOVORIMA"

// ===== Pickers and imports =====

void IzaberiOTP();       // open dispatch notes of the FAK buffer's warehouse and customer (NOTP buffer)
void PUNI_STAVKE_TXT();  // lines of the FAK buffer's invoice from the file named in FAK:PORUKA

// The outcome of reading a text file of invoice lines: the number of lines
// written, or the first line that could not be read (1-based) and why.
struct TextImportResult {
    int written = 0;
    int badLine = 0;
    std::string problem;
};
// Reads the file and writes its lines to the invoice in the FAK buffer, all
// or none: every line is checked before the first is written.
TextImportResult ImportInvoiceLines(const std::string& path);

// ===== Code lists =====

void BrowseNAPOMF();          // note templates
void UpdateNAPOMF();
void BrowseSabloniF();        // contract templates
void UpdateSABLONIF();
void IspisSpiskaSabloniF();   // print of the templates: not built
void PodesavanjeRacuna();     // bank accounts kept for invoices
void UpdateIZBRACUN();

}  // namespace dh::billbook
