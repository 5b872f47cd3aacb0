// The record form (a window manager over one table's record buffer, the way
// the class library's forms behave):
//
// - The mode comes from GLOBALREQUEST (1 insert, 2 change, 3 delete, 6
//   view); the form clears the request and the response when it opens and
//   answers 1 when it saved or deleted the record, 2 otherwise.
// - The caption becomes "Record Will Be Added", "Record Will Be Changed" or
//   "View Record"; in view mode the entries are read-only, the lookup
//   buttons disabled, and OK only closes.
// - Insert clears the buffer and calls PrimeRecord(); change and view read
//   the row again by the primary key (so that the save writes over it).
// - Insert into a table with an auto-numbered key primes that key when the
//   form opens: the file manager numbers the new row (highest + 1, 1 in an
//   empty table) and adds it at once, so the user sees the number and may
//   change it. OK then writes the form over that row, keeping the number
//   the user gave (a taken number is refused with the duplicate-key message
//   and the form stays open); leaving the form without saving removes the
//   row again. A prime the database refuses ends the form (answer 2).
// - Delete opens no window: the relation manager asks the confirmation
//   ("Confirm Delete") and deletes; CheckDelete() may refuse first.
// - Leaving an entry (and, on OK, every entry again in window order, stopping
//   at the first that fails) runs its lookup and its check: a lookup writes
//   the code in its picture ("7" under "n05" becomes "00007"), looks it up,
//   and when it is missing opens the pick list (GLOBALREQUEST 4, the code
//   in the pick list's buffer); a pick copies the chosen code back, a cancel
//   puts the focus back on the entry and stops an OK.
// - A disabled entry is left exactly as it stands: neither leaving it nor
//   OK's pass pads, looks up, checks or rewrites it, and its lookup button is
//   disabled with it.
// - The history key (Ctrl+H, or the one set) in an entry puts back that
//   field's value from the record last saved through this form in this
//   thread (blank or 0 before the first save; a save the database refused
//   does not count).
// - Enter moves to the next entry as Tab does, except on buttons.
// - OK saves through the relation manager: insert, or update of the row
//   read at opening; a refused save (duplicate key, a rule, a check) keeps
//   the form open with what was typed.
// - A change is saved only over the row as it was read: just before the
//   save the stored row is read again and compared, field by field, with
//   the row read when the form opened. When another station changed
//   (or removed) it meanwhile, nothing is written, message 8 is shown, and
//   the form shows the stored values; the history key then recalls what the
//   user had typed. The same holds on both engines.
// - Cancel after a change asks first (CancelQuestion).
//
// The caller must hold: the table's relation manager of the running thread is
// open (the list that calls the form has opened it), and for change, view
// and delete the record to work on is in the buffer.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/db/relation_manager.h"
#include "platform/ui/window.h"

namespace dh::ui {

// How a code entry is looked up: the code table's buffer fields that take
// the code (pairs of code-table field, form field) and the key to fetch by;
// the pick list to open when it is missing; the pairs copied back from the
// pick list's buffer after a pick (form field, code-table field).
struct Lookup {
    db::FileManager* file = nullptr;
    db::Key* key = nullptr;
    std::vector<std::pair<db::Field*, db::Field*>> copyIn;    // (code-table field, form field)
    ::dh::ui::Procedure pickList;
    std::vector<std::pair<db::Field*, db::Field*>> copyBack;  // (form field, code-table field)
    std::string padPicture;  // "n05": the code rewritten as five digits with leading zeros
};

enum class CancelQuestion {
    None,             // Cancel closes at once
    ChangesWillBeLost,  // "Are you sure you want to cancel?" (Yes/No)
    SaveRecord,       // "Do you want to save the changes to this record?" (Yes/No/Cancel)
};

class Form : public WindowManager {
public:
    // record: the thread's buffer of the table; rm: its relation manager.
    Form(std::string procedure, std::string caption, db::Table& record, db::RelationManager& rm);

    // ---- building (in the procedure's constructor) ----
    // An entry over a field of the record (or another buffer); keeps history
    // unless told not to.
    int AddField(std::string_view prompt, db::Field& f, std::string_view picture, bool history = true);
    // A rich-text control (WindowManager::AddRichText) over a text field of
    // the record: the markup holds at most as many characters as the field,
    // a document with no text is stored as emptyValue; it keeps history and
    // is read-only in view mode as an entry is.
    int AddRichTextField(db::Field& f, std::string emptyValue = {}, bool toolbar = true);
    // Gives an entry a lookup (and a lookup button beside it).
    int AddLookup(int entry, Lookup lookup);
    int OkButton = 0, CancelButton = 0, HelpButton = 0;

    // ---- behaviour to override ----
    // Insert: set fields of the new record (the buffer is cleared before).
    virtual void PrimeRecord() {}
    // The entry's own check after its lookup; false refuses it (the check
    // shows its message and the form keeps the focus there). finalPass is
    // true during OK's pass over every entry.
    virtual bool CheckField(int entry, bool finalPass) { return true; }
    // Before a delete without a window: false refuses it (answer 2).
    virtual bool CheckDelete() { return true; }
    // Before the window opens in change or view mode: false closes it at
    // once with answer 2.
    virtual bool CheckOpen() { return true; }
    // After a successful save.
    virtual void TakeCompleted() {}
    // The store itself, after OK's pass over every entry: `store` inserts the
    // record or writes the change over the row read, and answers 0 when it
    // did. A form that writes other rows together with its record (a number,
    // a log row, lines) overrides this to run them and `store` in one
    // transaction; a non-zero answer keeps the form open.
    virtual int Store(const std::function<int()>& store) { return store(); }

    int Request() const { return request_; }
    CancelQuestion AskOnCancel = CancelQuestion::ChangesWillBeLost;
    int HistoryKey = key::CtrlH;
    // Which requests the form serves; others are refused with messages 25
    // (insert) and 14 (delete).
    bool AllowInsert = true;
    bool AllowDelete = true;
    // Each entry is also checked against the table's field rules on OK.
    bool ValidateWithTable = true;

    // Runs the check of one entry as leaving it does; true when it passes.
    bool AcceptField(int entry, bool finalPass = false);
    // OK: every entry, then the save. True when saved.
    bool Save();

    int Init() override;
    void Kill() override;
    void Enable(int id, bool on = true) override;
    void TakeAccepted(int control) override;
    void TakeAlertKey(int keyCode, int control) override;
    void TakeToolbar(unsigned action) override;
    bool TakeCloseRequest() override;

    // After the form itself changed the stored row (a statement it ran):
    // that row, read again, is what a save compares with; the buffer keeps
    // what the user typed.
    void TakeStoredRow();

    // The record the form last saved in this thread (empty before the first).
    static const db::RecordImage* History(const std::string& procedure);

protected:
    db::Table& record_;
    db::RelationManager& rm_;

private:
    struct Entry {
        int control = 0;
        db::Field* field = nullptr;
        bool history = true;
        int lookup = -1;
        int lookupButton = 0;
    };
    Entry* entryOf(int control);
    bool RunLookup(Entry& e);
    bool Changed() const;
    int SaveChange(const db::RecordImage& mine);
    bool ReadStored();
    bool PrimeAutoNumber();
    void CancelAutoNumber();
    std::vector<Entry> entries_;
    std::vector<Lookup> lookups_;
    db::RecordImage opening_;
    db::RecordImage stored_;      // the row as read when the form opened
    db::RowId storedPosition_;
    int request_ = 0;
    bool opened_rm_ = false;
    bool primed_ = false;  // a row added at open for an auto-numbered key, not saved yet
};

}  // namespace dh::ui
