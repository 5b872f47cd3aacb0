// The wholesale invoice form UpdateFAKTURE: one FAKTURE header on six tabs,
// its field events and lookups, numbering through the AINC carrier, the
// change-log row, the lock checks, the storno and the delete guard, and the
// take-overs (dispatch-note lines, advance invoice, buyer's contract,
// cooperative charge, lines from a text file).
//
// The form is split over three files: UpdateFAKTURE.cpp (window, events,
// numbering and save), invoice_storno.cpp (storno and delete) and
// invoice_takeovers.cpp (what it takes over from elsewhere).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datalib/runtime/globals.h"
#include "datalib/system/carriers.h"
#include "modules/invoicing/billbook.h"
#include "platform/db/scoped.h"
#include "platform/ui/form.h"

namespace dh::billbook {

// Texts and rules of the form that tests and other windows share.
namespace invoice {
// Caption of the invoice kind shown beside the number ("FAKTURA", ...).
std::string KindCaption(std::string_view brojOtprem);
// Text of an e-invoice status code; empty for an unknown code.
std::string EInvoiceStatusText(int32_t status);
// The login a user's name stands for in the rights table: the name up to
// the character before the first "@" at positions 2 to 20, else the whole
// name (first 20 characters).
std::string LoginOf(std::string_view name);
// "ZABRANJENO JE KNJIŽENJE PRE " and the lock date as day/month/year.
std::string LockDateMessage();
// True while the invoice lists' lock override holds (print option BCODE 1
// and copy count 9).
bool LockOverride();
// The next number of an invoice kind in a warehouse through an open AINC
// carrier: the largest stored number plus one, 1 for the first; 0 when the
// statement failed (ainc.Error() tells why). Callers hold the transaction
// that locks FAKTURE until the numbered row is stored.
int32_t NextInvoiceNumber(dh::datalib::Carrier& ainc, std::string_view kind, std::string_view warehouse);
// Adds the record as a new row of `table` by one SQL statement, without
// the field rules the file manager runs (rows the form copies or takes
// over). False when the engine refused it.
bool AddDirectly(dh::db::FileManager& fm, const dh::db::Table& record, std::string_view table);
// The same insert for callers that handle the engine's refusal themselves:
// throws dh::db::DbError.
void InsertDirectly(dh::db::FileManager& fm, const dh::db::Table& record, std::string_view table);
// Enables or disables every control on one tab page of a window.
void EnablePage(dh::ui::WindowManager& w, int sheet, int page, bool on);
// A code written with leading zeros in `width` digits; text that is not a
// number of at most that many digits becomes all zeros.
std::string Digits(std::string_view typed, int width);
// True for an empty code or one of zeros only.
bool AllZero(std::string_view s);
}  // namespace invoice

// What the two invoice header forms share (the wholesale UpdateFAKTURE and
// the shop UpdateMalFAKTURE): the coded entries with their lookups and
// pick lists, the names shown beside the codes, the codes written with
// leading zeros, the delete right, the cooperative-charge checks and the
// hiding of an entry with its prompt. `request` is what the caller asked
// (1 insert, 2 change, 3 delete, 6 view).
class InvoiceHeaderForm : public dh::ui::Form {
public:
    InvoiceHeaderForm(std::string procedure, int request);
    int Mode() const { return mode_; }

protected:
    // The lookup of one coded entry: the code table and key it is tried in,
    // what goes into the key, the picker, and what comes back from a pick.
    struct CodeLookup {
        int entry = 0;
        dh::db::Field* field = nullptr;
        int button = 0;
        dh::db::AccessRefBase* access = nullptr;
        dh::db::Key* key = nullptr;
        std::function<void()> in;
        dh::ui::Procedure pick;
        std::function<void()> back;
        bool zeroPasses = false;  // an empty or zero code passes without a lookup
        bool tableRule = false;   // the header's field rule runs after the lookup
    };
    // Adds the lookup button "..." of a coded entry of the FAKTURE buffer and
    // returns its id.
    int AddCodeLookup(int entry, dh::db::AccessRefBase& access, dh::db::Key& key, std::function<void()> in,
                      dh::ui::Procedure pick, std::function<void()> back, bool zeroPasses, bool tableRule);
    // Leaving a coded entry: the code is looked up, a missing one picked;
    // false keeps the cursor in the field.
    bool LookupCode(int entry);
    // A lookup button: the pick list opens with the field's code, a pick
    // replaces it. False when `control` is no lookup button.
    bool TakeLookupButton(int control);
    // After a pick through a lookup button replaced the entry's code.
    virtual void TakeCodePicked(int entry) {}
    void DisableLookups();
    // Hides or shows a control together with the prompt written before it.
    void HideField(int id, bool hide = true);
    // Reads the names shown beside the codes: currency, VAT record type,
    // customer, cost centre (buffers cleared when missing).
    void LookupNames();
    // The cost centre, account, customer and charge warehouse written with
    // leading zeros when the user leaves them.
    void PadCodes(int entry);
    // The delete right of the user's login: false (after the message, with
    // deleteRefused_ set) when the rights row says no administrator right.
    bool CheckDeleteRight();
    // A cooperative charge names its warehouse and article.
    bool CheckCooperative();
    // The charge warehouse is at most "012".
    bool CheckChargeWarehouse();
    // Leaving an entry both forms have: the lookup of a coded entry, the
    // charge warehouse, the dispatch date (not after the invoice), the
    // payment term and due date (each gives the other) and the currency;
    // false keeps the cursor in the field.
    bool CheckCommonField(int entry, bool finalPass);
    // OK of a delete: the delete right and the charge check; false when the
    // delete does not go on (a refused right puts the cursor on Cancel).
    bool PassDeleteChecks();
    // The OK button: a view closes, a delete runs RunDelete(), a change or
    // insert passes the charge check, PrepareSave() and the save.
    void TakeOk(int control);
    virtual void RunDelete() = 0;
    virtual void PrepareSave() {}
    // The other-currency group follows its box; turned on, the cursor goes
    // to the amount.
    void ShowOtherCurrency();
    void TakeOtherCurrencyBox();

    int mode_;
    std::vector<CodeLookup> lookups_;
    bool deleteRefused_ = false;
    bool validating_ = false;
    int tm_ = 0, konto_ = 0, kupac_ = 0, siframagp_ = 0, artikal_ = 0;
    int datumOtprem_ = 0, rok_ = 0, valuta_ = 0, val_ = 0, kurs_ = 0, devizno_ = 0, iznosdev_ = 0;
    std::vector<int> otherCurrency_;
};

// Runs a header form with the request in GLOBALREQUEST. A delete shows the
// invoice first (the window opens as a view) and deletes on OK after the
// checks.
template <class HeaderForm>
void RunHeaderForm() {
    const int request = GLOBALREQUEST;
    if (request == dh::ui::DeleteRecord) GLOBALREQUEST = dh::ui::ViewRecord;
    HeaderForm w(request);
    Library().Run(w);
}

class InvoiceForm : public InvoiceHeaderForm {
public:
    // request: what the caller asked (1 insert, 2 change, 3 delete, 6 view).
    explicit InvoiceForm(int request);

    int Init() override;
    void Kill() override;
    void PrimeRecord() override;
    bool CheckField(int entry, bool finalPass) override;
    void TakeAccepted(int control) override;
    void BeforeDisplay() override;
    int Store(const std::function<int()>& store) override;
    void TakeCompleted() override;
    void TakeEvent(const dh::ui::Event& e) override;

private:
    void TakeCodePicked(int entry) override;

    // UpdateFAKTURE.cpp
    void BuildGeneralTab();
    void BuildOtherTabs();
    bool LockChecks();
    bool CheckDate();
    void ShowByRecord();
    void ShowExemption();
    void ShowKind();
    void ShowCrf();
    void BuyerRules(bool fromField);
    // The origin statement of FAK:MODEL into FIZJAVA1/2; when it is missing
    // and `pick`, its pick list (false: the pick was cancelled).
    bool LookupModel(bool pick);
    // The next number into FAK:BROJ; false when the statement failed.
    bool TakeNumber();
    void ShowPending();
    void WriteLogRow();

    // invoice_storno.cpp
    void ShowStornoGroup();
    bool CreateStorno();
    void RunDelete() override;
    void PrepareSave() override;

    // invoice_takeovers.cpp
    void ShowCooperative();
    void PickDispatchNote();
    void PickAdvanceInvoice();
    void AskContract();
    int AddDispatchLines();
    void ImportTextLines();
    void ReadReferenceTotals();
    void EditReference(int request);

    std::string warehouse_;  // of a new invoice, as the caller set it
    std::optional<dh::db::OpenTables> opened_;
    dh::datalib::Carrier ainc_ = dh::datalib::Carrier::Ainc();
    // Messages of the save shown once its transaction has ended (the table
    // lock is not held while a message waits for the user): beep, text.
    std::vector<std::pair<bool, std::string>> pending_;
    std::string stornoFailure_;

    // Form variables.
    std::string faoz_, fizjava1_, fizjava2_, datumIzrade_, statusText_;
    int preuzmi_ = 0;
    double ukupnoIznos_ = 0, ukupnoPdv1_ = 0, ukupnoPdv2_ = 0;

    // Controls.
    int sheet_ = 0, broj_ = 0, datum_ = 0, datumNar_ = 0, porez_ = 0, lastuser_ = 0, pdvkod_ = 0, pdvkat_ = 0,
        crf_ = 0, brojOtprem_ = 0, preuzmiCheck_ = 0, otpButton_ = 0, racun_ = 0, poruka_ = 0, model_ = 0, oznaka_ = 0, obrkurs_ = 0, datumIzradeCtl_ = 0, statusCtl_ = 0, napomena_ = 0;
    int zad_ = 0, avansButton_ = 0;
    int copyIndicator_ = 0, razlog_ = 0, datumIzjave_ = 0, idpdvStorno_ = 0, stornoText1_ = 0, stornoText2_ = 0;
    int pocetni_ = 0, krajnji_ = 0, refList_ = 0;
    std::vector<std::string> refKeys_;  // BROJREFERENCE of each row of the reference list
    std::vector<int> exemptionGroup_, poruka2_, cooperative_, stornoGroup_;
    int izradaPrompt_ = 0;
};

}  // namespace dh::billbook
