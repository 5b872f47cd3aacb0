// The record form. See form.h.
#include "platform/ui/form.h"

#include <algorithm>
#include <map>

#include "platform/rt/shared_globals.h"
#include "platform/rt/picture.h"
#include "platform/rt/text.h"

namespace dh::ui {

namespace {

thread_local std::map<std::string, db::RecordImage> t_history;

void copyField(db::Field& to, const db::Field& from) {
    if (to.isText() || from.isText())
        to.setText(rt::clip(from.text()));
    else
        to.setDecimal(from.toDecimal());
}

}  // namespace

Form::Form(std::string procedure, std::string caption, db::Table& record, db::RelationManager& rm)
    : WindowManager(std::move(procedure), std::move(caption)), record_(record), rm_(rm) {}

const db::RecordImage* Form::History(const std::string& procedure) {
    auto it = t_history.find(procedure);
    return it == t_history.end() ? nullptr : &it->second;
}

int Form::AddField(std::string_view prompt, db::Field& f, std::string_view picture, bool history) {
    Entry e;
    e.control = AddEntry(prompt, Binding::of(f), picture);
    e.field = &f;
    e.history = history;
    entries_.push_back(e);
    return e.control;
}

int Form::AddRichTextField(db::Field& f, std::string emptyValue, bool toolbar) {
    RichTextOptions o;
    // A text field holds one character less than its size; a fixed text all.
    o.maxChars = static_cast<size_t>(f.type() == db::FieldType::Text ? std::max(f.size() - 1, 0) : f.size());
    o.emptyValue = std::move(emptyValue);
    o.toolbar = toolbar;
    Entry e;
    e.control = AddRichText(Binding::of(f), std::move(o));
    e.field = &f;
    entries_.push_back(e);
    return e.control;
}

int Form::AddLookup(int entry, Lookup lookup) {
    Entry* e = entryOf(entry);
    if (!e) return 0;
    lookups_.push_back(std::move(lookup));
    e->lookup = static_cast<int>(lookups_.size()) - 1;
    e->lookupButton = AddButton("...");
    C(e->lookupButton).name = "LOOKUP:" + e->field->fullName();
    C(e->lookupButton).label = C(entry).label + " ...";
    C(e->lookupButton).skip = true;  // Tab goes from the entry to the next entry
    return e->lookupButton;
}

Form::Entry* Form::entryOf(int control) {
    for (Entry& e : entries_)
        if (e.control == control) return &e;
    return nullptr;
}

bool Form::Changed() const { return !record_.equals(opening_); }

int Form::Init() {
    request_ = GLOBALREQUEST;
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
    Response = RequestCancelled;
    CloseResponse = RequestCancelled;
    if (request_ == InsertRecord && !AllowInsert) {
        ErrorHandler().Throw(rt::msg::FormCannotInsert);
        return 1;
    }
    if (request_ == DeleteRecord && !AllowDelete) {
        ErrorHandler().Throw(rt::msg::FormCannotDelete);
        return 1;
    }
    db::Key* pk = record_.primaryKey();
    if (request_ == DeleteRecord) {
        rm_.Open();
        if (pk && rm_.Me->Fetch(*pk) == 0 && CheckDelete() && rm_.Delete(true) == 0) Response = RequestCompleted;
        rm_.Close();
        return 1;
    }
    WindowManager::Init();
    rm_.Open();
    opened_rm_ = true;
    OkButton = AddButton("&OK");
    CancelButton = AddButton("&Cancel");
    HelpButton = AddButton("&Help");
    C(OkButton).isDefault = true;
    if (model_.helpTopic.empty()) model_.helpTopic = Procedure() + ".htm";
    EnterIsTab = true;
    switch (request_) {
    case InsertRecord:
        SetCaption("Record Will Be Added");
        record_.clear();
        PrimeRecord();
        if (!PrimeAutoNumber()) return 1;
        break;
    case ChangeRecord:
        SetCaption("Record Will Be Changed");
        break;
    case ViewRecord:
        SetCaption("View Record");
        break;
    default:
        break;
    }
    if (request_ == ChangeRecord || request_ == ViewRecord) {
        if (pk && rm_.Me->Fetch(*pk) != 0) return 1;
        rm_.Save();
        // What a save compares with: the row as read, when it can be found
        // again (by a unique primary key or by its position).
        storedPosition_ = rm_.Me->Position();
        if ((pk && pk->isUnique()) || !std::holds_alternative<std::monostate>(storedPosition_))
            stored_ = record_.save();
        if (!CheckOpen()) return 1;
        model_.toolbar = TbFirst | TbPrevious | TbNext | TbLast | TbPageUp | TbPageDown;
    }
    if (request_ == ViewRecord) {
        for (const Entry& e : entries_) {
            SetReadOnly(e.control);
            if (e.lookupButton) Disable(e.lookupButton);
        }
    }
    opening_ = record_.save();
    model_.focus = NextFocusable(0);
    return 0;
}

// Insert into a table with an auto-numbered key: the row is numbered and
// added now, and the form's save writes over it as over a row read for a
// change. False when the database refused the row (its message is shown).
bool Form::PrimeAutoNumber() {
    const auto& keys = record_.keys();
    if (std::none_of(keys.begin(), keys.end(), [](const db::Key* k) { return k->isAutoNumber(); })) return true;
    if (rm_.Insert() != 0) return false;
    primed_ = true;
    storedPosition_ = rm_.Me->Position();
    stored_ = record_.save();
    rm_.Save();
    return true;
}

// Removes the row added at open when the form ends without saving it; the
// buffer keeps what the form showed.
void Form::CancelAutoNumber() {
    if (!primed_) return;
    primed_ = false;
    const db::RecordImage shown = record_.save();
    if (ReadStored()) rm_.Me->TryDelete();
    record_.restore(shown);
}

void Form::Kill() {
    CancelAutoNumber();
    if (opened_rm_) {
        rm_.Close();
        opened_rm_ = false;
    }
    WindowManager::Kill();
}

void Form::Enable(int id, bool on) {
    WindowManager::Enable(id, on);
    if (Entry* e = entryOf(id); e && e->lookupButton)
        WindowManager::Enable(e->lookupButton, on && request_ != ViewRecord);
}

bool Form::RunLookup(Entry& e) {
    Lookup& lk = lookups_[static_cast<size_t>(e.lookup)];
    db::Field& f = *e.field;
    if (rt::trim(f.text()).empty()) return true;
    if (!lk.padPicture.empty() && f.isText()) {
        try {
            f.setText(rt::trim(rt::format(rt::deformat(f.text(), lk.padPicture), lk.padPicture)));
        } catch (const std::exception&) {
        }
    }
    for (auto& [code, mine] : lk.copyIn) copyField(*code, *mine);
    if (lk.file && lk.key && lk.file->TryFetch(*lk.key) == 0) return true;
    if (request_ == ViewRecord || !lk.pickList) return false;
    if (CallProcedure(lk.pickList, SelectRecord) != RequestCompleted) return false;
    for (auto& [mine, code] : lk.copyBack) copyField(*mine, *code);
    return true;
}

bool Form::AcceptField(int control, bool finalPass) {
    Entry* e = entryOf(control);
    if (!e || !C(control).enabled) return true;
    if (e->lookup >= 0 && !RunLookup(*e)) {
        Select(control);
        return false;
    }
    if (!CheckField(control, finalPass)) {
        Select(control);
        return false;
    }
    if (finalPass && ValidateWithTable && &e->field->table() == &record_ && e->field->number() > 0 &&
        rm_.Me->ValidateField(e->field->number()) != 0) {
        Select(control);
        return false;
    }
    return true;
}

bool Form::Save() {
    if (request_ == ViewRecord) {
        Close(RequestCancelled);
        return false;
    }
    for (const Entry& e : entries_)
        if (!AcceptField(e.control, true)) return false;
    db::RecordImage mine;
    const int rc = Store([&] {
        mine = record_.save();
        return request_ == InsertRecord && !primed_ ? rm_.Insert() : SaveChange(mine);
    });
    if (rc != 0) return false;
    primed_ = false;  // the row added at open is the saved record now
    // The history key recalls saved records only: a save the database refused
    // (a duplicate key, a rule) leaves the history as it was.
    t_history[Procedure()] = mine;
    opening_ = record_.save();
    TakeCompleted();
    Close(RequestCompleted);
    return true;
}

// Reads the stored row again into the buffer, found by the key values (or
// the position) it had when the form read it. False when it is gone; the
// buffer then holds the row as read.
bool Form::ReadStored() {
    record_.restore(stored_);
    db::Key* pk = record_.primaryKey();
    if (pk && pk->isUnique()) return rm_.Me->TryFetch(*pk) == 0;
    return rm_.Me->Reget(storedPosition_) == 0;
}

void Form::TakeStoredRow() {
    if (stored_.empty()) return;
    const db::RecordImage mine = record_.save();
    if (ReadStored()) {
        stored_ = record_.save();
        storedPosition_ = rm_.Me->Position();
        rm_.Save();
    }
    record_.restore(mine);
}

// Writes the changed record over the row read at opening, unless another
// station changed that row in the meantime (see form.h). The stored row is
// read and compared just before the relation manager's framed write; a
// change that slips in between is caught by that write itself where the
// engine's row identity changes with every write (message 8 from the
// relation manager), and the form then shows the stored row the same way.
int Form::SaveChange(const db::RecordImage& mine) {
    if (stored_.empty()) return rm_.Update(true);
    db::FileManager& fm = *rm_.Me;
    // The other station's values are shown; the user's own stay in the
    // history for the history key.
    auto showStored = [&] {
        if (ReadStored()) {
            stored_ = record_.save();
            storedPosition_ = fm.Position();
            opening_ = stored_;
            rm_.Save();
        } else {
            record_.restore(mine);
        }
    };
    // When the stored row was changed meanwhile, the history key recalls what
    // the user typed (the form shows the stored values instead).
    if (!ReadStored() || !record_.equals(stored_)) {
        t_history[Procedure()] = mine;
        fm.Throw(rt::msg::ChangedByOtherForm);
        showStored();
        return db::LevelFailed;
    }
    record_.restore(mine);
    const int rc = rm_.Update(true);
    if (rc != 0 && fm.LastError().code == rt::msg::ChangedByOther) {
        t_history[Procedure()] = mine;
        showStored();
    }
    if (rc == 0) {
        stored_ = record_.save();
        storedPosition_ = fm.Position();
    }
    return rc;
}

void Form::TakeAccepted(int control) {
    if (control == OkButton) {
        Save();
        return;
    }
    if (control == CancelButton) {
        TakeCloseRequest();
        return;
    }
    if (control == HelpButton) {
        frontEnd().showHelp(HelpFile, model_.helpTopic);
        return;
    }
    for (Entry& e : entries_) {
        if (e.lookupButton == control) {
            Lookup& lk = lookups_[static_cast<size_t>(e.lookup)];
            for (auto& [code, mine] : lk.copyIn) copyField(*code, *mine);
            if (lk.pickList && CallProcedure(lk.pickList, SelectRecord) == RequestCompleted)
                for (auto& [mine, code] : lk.copyBack) copyField(*mine, *code);
            Select(e.control);
            return;
        }
    }
    if (entryOf(control)) AcceptField(control, false);
}

void Form::TakeAlertKey(int keyCode, int control) {
    if (keyCode == HistoryKey) {
        Entry* e = entryOf(control);
        if (!e || !e->history || request_ == ViewRecord || &e->field->table() != &record_) return;
        const db::RecordImage* h = History(Procedure());
        int n = e->field->number();
        if (h && n > 0 && n <= static_cast<int>(h->size()))
            e->field->set((*h)[static_cast<size_t>(n - 1)]);
        else
            e->field->clear();
        return;
    }
    WindowManager::TakeAlertKey(keyCode, control);
}

void Form::TakeToolbar(unsigned action) {
    VCRREQUEST = static_cast<int32_t>(action);
    if (request_ == ViewRecord || !Changed()) {
        Close(request_ == ViewRecord ? RequestCancelled : RequestCompleted);
        return;
    }
    if (!Save()) VCRREQUEST = 0;
}

bool Form::TakeCloseRequest() {
    if (request_ == ViewRecord || request_ == DeleteRecord || !Changed() || AskOnCancel == CancelQuestion::None) {
        Close(RequestCancelled);
        return true;
    }
    if (AskOnCancel == CancelQuestion::ChangesWillBeLost) {
        int a = Message("Are you sure you want to cancel?", "Changes will be lost!", rt::Icon::Question, {},
                        static_cast<int>(rt::button::No), false, rt::button::Yes | rt::button::No);
        if (a == static_cast<int>(rt::button::Yes)) {
            Close(RequestCancelled);
            return true;
        }
        return false;
    }
    int a = Message("Do you want to save the changes to this record?", "Save Record", rt::Icon::Question, {},
                    static_cast<int>(rt::button::Yes), false, rt::button::Yes | rt::button::No | rt::button::Cancel);
    if (a == static_cast<int>(rt::button::Yes)) return Save();
    if (a == static_cast<int>(rt::button::No)) {
        Close(RequestCancelled);
        return true;
    }
    return false;
}

}  // namespace dh::ui
