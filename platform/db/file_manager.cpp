// The file manager: lazy opening, reads and writes through the table's
// driver, buffer and file saves, field checks and SQL pass-through.
#include "platform/db/file_manager.h"

#include <atomic>
#include <cmath>
#include <sstream>

#include "platform/db/open_registry.h"
#include "platform/rt/errors.h"
#include "platform/rt/text.h"

namespace dh::db {

namespace {

// How often an auto-numbered insert numbers its row again when other users
// keep taking the number first.
constexpr int kAutoIncAttempts = 50;

std::atomic<rt::ErrorClass*> g_shared{nullptr};
thread_local ChangeObserver* t_observer = nullptr;

rt::ErrorClass& defaultHandler() {
    static rt::ErrorClass* h = [] {
        auto* e = new rt::ErrorClass();
        e->Init();
        return e;
    }();
    return *h;
}

}  // namespace

void setSharedErrorHandler(rt::ErrorClass* handler) { g_shared.store(handler); }
rt::ErrorClass* sharedErrorHandler() { return g_shared.load(); }
void setThreadChangeObserver(ChangeObserver* observer) { t_observer = observer; }
ChangeObserver* threadChangeObserver() { return t_observer; }

FileManager::FileManager(Table& record, AccessRefBase* accessRef) : record_(record), accessRef_(accessRef) {}

FileManager::~FileManager() = default;

// ---- set-up ----

void FileManager::Init() {
    initialized_ = false;
    errors_ = sharedErrorHandler();
    if (accessRef_) accessRef_->set(this);
}

void FileManager::Kill() {
    if (driver_) {
        try {
            if (driver_->isOpen()) driver_->close();
        } catch (const DbError&) {
        }
    }
    driver_.reset();
    useCount_ = 0;
    buffers_.clear();
    files_.clear();
    if (accessRef_ && accessRef_->get() == this) accessRef_->set(nullptr);
}

int FileManager::UseFile() {
    if (!initialized_) {
        initialized_ = true;
        if (!errors_) errors_ = sharedErrorHandler();
        Create = true;
        LockRecover = 10;
    }
    return LevelOk;
}

rt::ErrorClass* FileManager::Errors() const { return errors_ ? errors_ : &defaultHandler(); }

Driver* FileManager::GetDriver() {
    if (!driver_) driver_ = makeDriver(record_);
    return driver_.get();
}

bool FileManager::IsOpen() const { return driver_ && driver_->isOpen(); }

// ---- messages ----

void FileManager::SetField(std::string_view displayName) { Errors()->SetField(displayName); }

int FileManager::Throw(int messageNumber, std::string_view message, std::string_view errorText) {
    rt::ErrorClass* e = Errors();
    e->SetFile(record_.label());
    e->SetErrorText(errorText);
    return e->ThrowMessage(messageNumber, message);
}

void FileManager::SetDbError(const DbError& e, int runtimeCode) {
    lastError_.code = runtimeCode;
    lastError_.text = e.what();
    lastError_.driverCode = e.code;
    lastError_.driverMessage = e.message;
    lastError_.statement = e.sql;
}

// ---- open and close ----

int FileManager::Open() {
    UseFile();
    ++useCount_;
    ClearError();
    return LevelOk;
}

int FileManager::TryOpen() { return TryOpen(OpenMode); }

int FileManager::TryOpen(int openMode) {
    UseFile();
    ++useCount_;
    const int r = OpenIn(openMode, true, false);
    if (r != LevelOk) --useCount_;
    return r;
}

int FileManager::Close() {
    UseFile();
    if (useCount_ == 0) return LevelOk;
    if (--useCount_ == 0 && driver_ && driver_->isOpen()) {
        try {
            driver_->close();
        } catch (const DbError& e) {
            SetDbError(e, rt::errcode::DriverError);
        }
    }
    return LevelOk;
}

int FileManager::PhysicalOpen(bool handleErrors) { return OpenIn(OpenMode, false, handleErrors); }

namespace {

// Runs an open step; when the driver refuses it for access, sends it the
// lock-recovery command and runs the step once more.
template <class Step>
void withRecovery(Driver* d, int lockRecover, Step step) {
    try {
        step();
    } catch (const DbError& e) {
        if (e.code != kErrAccessDenied) throw;
        d->sendCommand("Recover=" + std::to_string(lockRecover));
        step();
    }
}

// Whether the table that a failed create was to make exists now (another
// connection created it between this one's look and its create).
bool createdMeanwhile(Driver* d) {
    try {
        return d->exists();
    } catch (const DbError&) {
        return false;
    }
}

}  // namespace

// The physical open in `mode`. An open table stays as it is, unless `remark`
// asks for its mark to follow `mode`.
int FileManager::OpenIn(int mode, bool remark, bool handleErrors) {
    ClearError();
    Driver* d = nullptr;
    try {
        d = GetDriver();
        if (d->isOpen()) {
            if (remark && d->openMode() != mode) withRecovery(d, LockRecover, [&] { d->setOpenMode(mode); });
            return LevelOk;
        }
        d->setOpenMode(mode);
        try {
            withRecovery(d, LockRecover, [&] { d->open(); });
        } catch (const DbError& e) {
            if (!e.isMissingTable() || !Create) throw;
            try {
                d->create();
            } catch (const DbError& ce) {
                // Another connection may have created it meanwhile: then it
                // is simply opened.
                if (!createdMeanwhile(d)) {
                    SetDbError(ce, rt::errcode::DriverError);
                    if (handleErrors) Throw(rt::msg::CreateError, {}, ce.message.empty() ? ce.what() : ce.message);
                    return LevelFailed;
                }
            }
            withRecovery(d, LockRecover, [&] { d->open(); });
        }
        return LevelOk;
    } catch (const DbError& e) {
        // Write access still refused after the recovery: say so (message 2)
        // and try once more, read-only and shared.
        if (e.code == kErrAccessDenied && handleErrors && (mode & 0x0F) != 0 && d) {
            Throw(rt::msg::AccessDenied);
            try {
                d->setOpenMode(kOpenReadOnlyShared);
                d->open();
                return LevelOk;
            } catch (const DbError& ro) {
                return OpenFailed(ro, handleErrors);
            }
        }
        return OpenFailed(e, handleErrors);
    }
}

// Records a failed open and shows message 29 when asked to.
int FileManager::OpenFailed(const DbError& e, bool handleErrors) {
    if (e.code == kErrAccessDenied) {
        SetDbError(e, rt::errcode::AccessDenied);
        lastError_.text = "Access Denied";
    } else {
        SetDbError(e, rt::errcode::DriverError);
    }
    if (handleErrors) Throw(rt::msg::OpenError, {}, e.message.empty() ? e.what() : e.message);
    return LevelFailed;
}

int FileManager::Ready(bool handleErrors) {
    UseFile();
    if (useCount_ == 0) {
        lastError_ = FileError{rt::errcode::NotOpen, "File Not Open", {}, {}, {}};
        if (handleErrors) Throw(rt::msg::UseBeforeOpen);
        return LevelFailed;
    }
    return PhysicalOpen(handleErrors);
}

int FileManager::MakeUsable() {
    UseFile();
    if (useCount_ == 0) ++useCount_;
    return PhysicalOpen(true);
}

Connection* FileManager::TransactionConnection() {
    try {
        return GetDriver()->connection();
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        return nullptr;
    }
}

int FileManager::CreateTable() {
    UseFile();
    ClearError();
    try {
        GetDriver()->create();
        return LevelOk;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        Throw(rt::msg::CreateError, {}, e.message.empty() ? e.what() : e.message);
        return LevelFailed;
    }
}

int FileManager::TryCreateTable() {
    UseFile();
    ClearError();
    try {
        GetDriver()->create();
        return LevelOk;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        return LevelFailed;
    }
}

int FileManager::RemoveTable() {
    UseFile();
    ClearError();
    try {
        Driver* d = GetDriver();
        if (d->isOpen()) d->close();
        d->remove();
        return LevelOk;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        return LevelFailed;
    }
}

// ---- reading ----

int FileManager::DoFetch(Key& key, bool handleErrors) {
    if (int r = Ready(handleErrors)) return r;
    try {
        if (GetDriver()->fetch(key)) return LevelOk;
        lastError_ = FileError{rt::errcode::NotFound, "Record Not Found", {}, {}, {}};
        if (handleErrors) {
            record_.clear();
            Throw(rt::msg::RecordNotAvailable, key.description());
        }
        return LevelFailed;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        if (handleErrors) Throw(rt::msg::OpenError, {}, e.message);
        return LevelFailed;
    }
}

int FileManager::Fetch(Key& key) {
    const int r = DoFetch(key, true);
    if (auto* o = threadChangeObserver()) o->snapshot(record_);
    return r;
}

int FileManager::TryFetch(Key& key) {
    const int r = DoFetch(key, false);
    if (auto* o = threadChangeObserver()) o->snapshot(record_);
    return r;
}

int FileManager::Set(Key& key, bool fromBuffer) {
    if (int r = Ready(true)) return r;
    GetDriver()->set(&key, fromBuffer);
    return LevelOk;
}

int FileManager::SetStorageOrder() {
    if (int r = Ready(true)) return r;
    GetDriver()->set(nullptr, false);
    return LevelOk;
}

int FileManager::DoRead(bool forward, bool handleErrors) {
    if (int r = Ready(handleErrors)) return r;
    try {
        Driver* d = GetDriver();
        if (forward ? d->next() : d->previous()) return LevelOk;
        lastError_ = FileError{rt::errcode::NotFound, "Record Not Available", {}, {}, {}};
        return LevelFailed;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        if (handleErrors) Throw(rt::msg::OpenError, {}, e.message);
        return LevelFailed;
    }
}

int FileManager::Next() { return DoRead(true, true); }
int FileManager::TryNext() { return DoRead(true, false); }
int FileManager::Previous() { return DoRead(false, true); }
int FileManager::TryPrevious() { return DoRead(false, false); }

RowId FileManager::Position() const { return driver_ ? driver_->current() : RowId{}; }

int FileManager::Reget(const RowId& position) {
    if (int r = Ready(true)) return r;
    try {
        if (GetDriver()->reget(position)) return LevelOk;
        lastError_ = FileError{rt::errcode::NotFound, "Record Not Found", {}, {}, {}};
        return LevelFailed;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        return LevelFailed;
    }
}

// ---- writing ----

// Every stored character must exist in windows-1250: a text that holds one
// that does not is refused whole, rather than stored with a character lost.
int FileManager::CheckCp1250(bool handleErrors) {
    for (const Field* f : record_.fields()) {
        if (!f->isText()) continue;
        const std::string v = f->text();
        if (rt::fitsCp1250(v)) continue;
        lastError_ = FileError{rt::errcode::DriverError, "Invalid character", "22021",
                               "the value of " + f->fullName() + " holds a character that windows-1250 cannot store",
                               {}};
        if (handleErrors) Throw(rt::msg::UpdateError, {}, lastError_.driverMessage);
        return LevelFailed;
    }
    return LevelOk;
}

int FileManager::PrimeAutoInc() {
    for (Key* k : record_.keys()) {
        if (!k->isAutoNumber()) continue;
        Field* last = k->parts().back().field;
        // Read backwards from the highest possible value of the last
        // component: the first row read is the highest existing one.
        const RecordImage saved = record_.save();
        Driver* d = GetDriver();
        const std::any state = d->saveState();
        last->clearHigh();
        d->set(k, true);
        double next = 1;
        bool found = d->previous();
        if (found) {
            bool same = true;
            for (size_t i = 0; i + 1 < k->parts().size(); ++i) {
                Field* f = k->parts()[i].field;
                if (!(f->get() == saved[static_cast<size_t>(f->number() - 1)])) same = false;
            }
            if (same) next = last->toDouble() + 1;
        }
        d->restoreState(state);
        record_.restore(saved);
        last->setDouble(next);
    }
    return LevelOk;
}

// The first key chosen by `which` whose values in the buffer a stored row
// holds already (nullptr when none); a row found at `own` (the row being
// written over) does not count. The buffer and the reading state are left as
// they were.
const Key* FileManager::TakenKey(bool (*which)(const Key&), const RowId& own) {
    const RecordImage saved = record_.save();
    Driver* d = GetDriver();
    const std::any state = d->saveState();
    const Key* found = nullptr;
    for (Key* k : record_.keys()) {
        if (!which(*k)) continue;
        bool taken = false;
        try {
            taken = d->fetch(*k) && !(!std::holds_alternative<std::monostate>(own) && d->current() == own);
        } catch (const DbError&) {
        }
        record_.restore(saved);
        if (taken) {
            found = k;
            break;
        }
    }
    d->restoreState(state);
    return found;
}

// The description of the unique key whose value another row holds ("" when
// none is found), for message 15.
std::string FileManager::TakenKeyName(const RowId& own) {
    const Key* k = TakenKey([](const Key& key) { return key.isUnique(); }, own);
    return k ? k->description() : std::string();
}

// Before every insert and update: the table in use, the record checked field
// by field (the quiet form included: a code missing from its code table is
// never stored, and the user sees the failing check's message), and every
// text storable in windows-1250.
int FileManager::ReadyToWrite(bool handleErrors) {
    if (int r = Ready(handleErrors)) return r;
    if (ValidateRecord(true) != 0) {
        lastError_ = FileError{rt::errcode::FieldCheck, "Field check failed", {}, {}, {}};
        return LevelFailed;
    }
    return CheckCp1250(handleErrors);
}

int FileManager::DoInsert(bool handleErrors) {
    if (int r = ReadyToWrite(handleErrors)) return r;
    bool auto_ = false;
    for (Key* k : record_.keys()) auto_ = auto_ || k->isAutoNumber();
    for (int attempt = 1;; ++attempt) {
        try {
            if (auto_) PrimeAutoInc();
            GetDriver()->insert();
            return LevelOk;
        } catch (const DbError& e) {
            // Another user took the same number between the numbering and the
            // insert: number the row again and add it.
            if (auto_ && e.isDuplicateKey() && attempt < kAutoIncAttempts &&
                TakenKey([](const Key& k) { return k.isAutoNumber(); }, {}))
                continue;
            if (e.isDuplicateKey()) {
                SetDbError(e, rt::errcode::DuplicateKey);
                if (handleErrors) Throw(rt::msg::DuplicateKey, TakenKeyName({}));
                return LevelFailed;
            }
            SetDbError(e, rt::errcode::DriverError);
            if (handleErrors) Throw(rt::msg::InsertError, {}, e.message.empty() ? e.what() : e.message);
            return LevelFailed;
        }
    }
}

int FileManager::Insert() {
    const int r = DoInsert(true);
    if (auto* o = threadChangeObserver()) o->inserted(record_);
    return r;
}

int FileManager::TryInsert() { return DoInsert(false); }

int FileManager::DoUpdate(bool handleErrors) {
    if (int r = ReadyToWrite(handleErrors)) return r;
    try {
        GetDriver()->update();
        return LevelOk;
    } catch (const DbError& e) {
        if (e.isDuplicateKey()) {
            SetDbError(e, rt::errcode::DuplicateKey);
            if (handleErrors) Throw(rt::msg::DuplicateKey, TakenKeyName(GetDriver()->current()));
            return LevelFailed;
        }
        if (e.code == kErrRowChanged) {
            SetDbError(e, rt::errcode::DriverError);
            lastError_.code = rt::msg::ChangedByOther;
            if (handleErrors) Throw(rt::msg::ChangedByOther);
            return LevelFailed;
        }
        SetDbError(e, rt::errcode::DriverError);
        if (handleErrors) Throw(rt::msg::UpdateError, {}, e.message.empty() ? e.what() : e.message);
        return LevelFailed;
    }
}

int FileManager::Update() {
    const int r = DoUpdate(true);
    if (auto* o = threadChangeObserver()) o->changed(record_);
    return r;
}

int FileManager::TryUpdate() { return DoUpdate(false); }

int FileManager::DoDelete(bool handleErrors) {
    if (int r = Ready(handleErrors)) return r;
    try {
        GetDriver()->erase();
        return LevelOk;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        if (handleErrors) Throw(rt::msg::DeleteError, {}, e.message.empty() ? e.what() : e.message);
        return LevelFailed;
    }
}

int FileManager::Delete() { return DoDelete(true); }
int FileManager::TryDelete() { return DoDelete(false); }

int64_t FileManager::Records() {
    if (Ready(true)) return 0;
    try {
        return GetDriver()->records();
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        return 0;
    }
}

int FileManager::Empty() {
    if (int r = Ready(true)) return r;
    try {
        GetDriver()->empty();
        return LevelOk;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        Throw(rt::msg::DeleteError, {}, e.message);
        return LevelFailed;
    }
}

// ---- saving and restoring ----

int FileManager::SaveBuffer() {
    UseFile();
    const int id = nextSaveId_++;
    buffers_[id] = record_.save();
    if (auto* o = threadChangeObserver()) o->snapshot(record_);
    return id;
}

void FileManager::RestoreBuffer(int& id, bool restore) {
    auto it = buffers_.find(id);
    if (it != buffers_.end()) {
        if (restore) record_.restore(it->second);
        buffers_.erase(it);
    }
    id = 0;
}

int FileManager::SaveFile() {
    UseFile();
    const int id = nextSaveId_++;
    std::any state;
    if (driver_) state = driver_->saveState();
    files_[id] = {record_.save(), std::move(state)};
    return id;
}

void FileManager::RestoreFile(int& id, bool restoreBuffer) {
    auto it = files_.find(id);
    if (it != files_.end()) {
        if (restoreBuffer) record_.restore(it->second.first);
        if (driver_ && it->second.second.has_value()) driver_->restoreState(it->second.second);
        files_.erase(it);
    }
    id = 0;
}

// ---- field checks ----

int FileManager::ValidateFieldServer(int, bool) { return LevelOk; }
int FileManager::ValidateField(int fieldNumber) { return CheckField(fieldNumber, true); }
int FileManager::TryValidateField(int fieldNumber) { return CheckField(fieldNumber, false); }

// An alias's field is checked by the rule of the table it aliases, on a copy
// of the alias's record put into that table's buffer, which is put back.
int FileManager::CheckField(int fieldNumber, bool handleErrors) {
    if (!aliasedFile_) return ValidateFieldServer(fieldNumber, handleErrors);
    Table& real = aliasedFile_->Record();
    const RecordImage saved = real.save();
    real.restore(record_.save());
    const int r = aliasedFile_->ValidateFieldServer(fieldNumber, handleErrors);
    real.restore(saved);
    return r;
}

int FileManager::ValidateFields(int first, int last, bool handleErrors) {
    for (int n = first; n <= last; ++n)
        if (CheckField(n, handleErrors) != LevelOk) return n;
    return 0;
}

int FileManager::ValidateRecord(bool handleErrors) {
    return ValidateFields(1, static_cast<int>(record_.fields().size()), handleErrors);
}

int FileManager::CheckInFile(int fieldNumber, bool handleErrors, int base, AccessRefBase& other, Key& key,
                             std::initializer_list<std::pair<Field*, Field*>> copies,
                             std::string_view displayName) {
    if (!other) return base;
    FileManager& fm = *other;
    const bool openHere = fm.UseCount() == 0;
    if (openHere) fm.Open();
    const int r = CheckInFile(fieldNumber, handleErrors, base, fm, key, copies, displayName);
    if (openHere) fm.Close();
    return r;
}

int FileManager::CheckInFile(int fieldNumber, bool handleErrors, int base, FileManager& other, Key& key,
                             std::initializer_list<std::pair<Field*, Field*>> copies,
                             std::string_view displayName) {
    Field* f = record_.field(fieldNumber);
    if (!f) return base;
    SetField(displayName.empty() ? f->fullName() : std::string(displayName));
    if (f->isEmpty()) return base;
    int saved = other.SaveFile();
    for (const auto& [theirs, mine] : copies) theirs->set(mine->get());
    int result = other.TryFetch(key);
    if (result != LevelOk) {
        result = LevelFailed;
        if (handleErrors) {
            rt::ErrorClass* e = Errors();
            e->SetFile(record_.label());
            result = e->ThrowMessage(rt::msg::MustExist, other.Record().label());
            if (result == LevelOk) result = LevelFailed;
        }
    }
    other.RestoreFile(saved, true);
    return result;
}

int FileManager::CheckInList(int fieldNumber, bool handleErrors, int base, std::initializer_list<long long> codes,
                             std::string_view captions, std::string_view displayName) {
    Field* f = record_.field(fieldNumber);
    if (!f) return base;
    SetField(displayName.empty() ? f->fullName() : std::string(displayName));
    const double v = f->toDouble();
    for (long long c : codes)
        if (v == static_cast<double>(c)) return base;
    int result = LevelFailed;
    if (handleErrors) {
        rt::ErrorClass* e = Errors();
        e->SetFile(record_.label());
        result = e->ThrowMessage(rt::msg::NotInList, captions);
        if (result == LevelOk) result = LevelFailed;
    }
    return result;
}

int FileManager::CheckInRange(int fieldNumber, bool handleErrors, int base, double low, double high,
                              std::string_view displayName) {
    Field* f = record_.field(fieldNumber);
    if (!f) return base;
    SetField(displayName.empty() ? f->fullName() : std::string(displayName));
    const double v = f->toDouble();
    if (v >= low && v <= high) return base;
    int result = LevelFailed;
    if (handleErrors) {
        auto num = [](double x) {
            std::ostringstream o;
            o << x;
            return o.str();
        };
        rt::ErrorClass* e = Errors();
        e->SetFile(record_.label());
        result = e->ThrowMessage(rt::msg::NotInRange, num(low) + " .. " + num(high));
        if (result == LevelOk) result = LevelFailed;
    }
    return result;
}

// ---- SQL pass-through ----

int FileManager::Sql(std::string_view statement, const Params& params) {
    ClearError();
    if (int r = Ready(false)) return r;
    try {
        GetDriver()->passThrough(statement, params);
        return LevelOk;
    } catch (const DbError& e) {
        SetDbError(e, rt::errcode::DriverError);
        if (lastError_.statement.empty()) lastError_.statement = std::string(statement);
        return LevelFailed;
    }
}

}  // namespace dh::db
