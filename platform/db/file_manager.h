// The file manager (FILEMANAGER role): one per table per thread, reached
// through the thread's reference ACCESS_<LABEL>. It works on the thread's
// record buffer of the table (the table struct object) through the table's
// storage driver, and reports failures through its error handler.
//
// Results are levels: 0 done; 1 not written, the caller may offer to try
// again; 4 cancelled by the user; 5 refused or failed (the message has been
// shown, unless the operation is a Try... one, which shows nothing).
//
// Opening is lazy: Open() only counts a use; the first operation that needs
// the stored table opens it physically (creating a missing table from the
// definition when Create is on; message 12 when that fails). An operation on
// a file manager that counts no open use fails with message 45.
//
// The physical open is made in OpenMode (open_registry.h): it leaves the
// thread's "in use" mark on the table, which other users (threads,
// connections, programs) see. An open that another user's mark refuses
// (access denied, runtime error 5) is tried once more after the driver has
// been sent "Recover=" and LockRecover; if it is refused again and the open
// asked for writing, message 2 ("Access Denied") says so and the table is
// opened read-only, shared, once more. A refusal after that, or of an open
// that asked only to read, fails with message 29 ("File Access Error"); a
// quiet open (TryOpen) fails at the first refusal after the recovery without
// a message. LastError() then holds error 5. The mark ends when the last use is closed (Close, Kill) or
// with the thread's connection.
//
// The caller must hold: the running thread owns this manager (managers never
// cross threads); Init() has run (the table's relation manager does it).
#pragma once
#include <any>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/db/driver.h"
#include "platform/db/table.h"

namespace dh::rt {
class ErrorClass;
}

namespace dh::db {

class FileManager;

enum Level : int {
    LevelOk = 0,
    LevelRetry = 1,
    LevelCancelled = 4,
    LevelFailed = 5,
};

// The process-wide error handler every file manager takes at Init
// (SharedErrorHandler). Set by the data library's start; when none is set,
// the error handler's own default is used.
void setSharedErrorHandler(rt::ErrorClass* handler);
rt::ErrorClass* sharedErrorHandler();

// Receives the change-tracking and audit calls of the running thread's file
// and relation managers (ThreadChangeManager / ThreadAuditManager). Nothing is
// recorded in this system; the runtime may install an observer that does the
// bookkeeping. Calls are made whatever the operation returned.
class ChangeObserver {
public:
    virtual ~ChangeObserver() = default;
    // After Fetch, TryFetch, SaveBuffer and the relation manager's Save.
    virtual void snapshot(Table& table) {}
    // After Update (file or relation manager): compare with the snapshot.
    virtual void changed(Table& table) {}
    virtual void inserted(Table& table) {}  // after Insert
    virtual void deleted(Table& table) {}   // after the relation manager's Delete
};
// The running thread's observer (nullptr: none). Not owned.
void setThreadChangeObserver(ChangeObserver* observer);
ChangeObserver* threadChangeObserver();

struct TableEntry;
// Makes the running thread's objects of the table when its tables are in use
// (registry.cpp).
void makeThreadObjects(const TableEntry* (*entry)());

// A thread's reference to one of a table's managers (M: FileManager or
// RelationManager), set and cleared by the manager. `->` reaches the
// manager. A reference made with its table's entry makes the thread's
// objects of that table on first use, while the thread's tables are in use
// (registry.h).
template <class M>
class ManagerRef {
public:
    constexpr ManagerRef() = default;
    constexpr explicit ManagerRef(const TableEntry* (*entry)()) : entry_(entry) {}
    M* operator->() const { return get(); }
    M& operator*() const { return *get(); }
    M* get() const {
        if (!m_ && entry_) makeThreadObjects(entry_);
        return m_;
    }
    explicit operator bool() const { return get() != nullptr; }
    void set(M* m) { m_ = m; }
    // The manager as it is now, without making it.
    M* made() const { return m_; }

private:
    M* m_ = nullptr;
    const TableEntry* (*entry_)() = nullptr;
};

// The thread's reference to a table's file manager (ACCESS_<LABEL>): set by
// the manager's Init, cleared by its Kill.
class AccessRefBase : public ManagerRef<FileManager> {
public:
    using ManagerRef::ManagerRef;
};
template <class T>
class AccessRef : public AccessRefBase {
public:
    using AccessRefBase::AccessRefBase;
};

// What the last operation of a file manager left behind (the runtime's
// ERRORCODE/ERROR and FILEERRORCODE/FILEERROR): 0 and empty on success.
struct FileError {
    int code = 0;               // the runtime's error number (0: none; else one of rt::errcode, or rt::msg::ChangedByOther)
    std::string text;           // the runtime's text for it
    std::string driverCode;     // the engine's code: "23000" for an integrity violation, SQLSTATE otherwise
    std::string driverMessage;  // the engine's own text
    std::string statement;      // the statement that failed, if any
};

class FileManager {
public:
    // record: the thread's record buffer of the table; accessRef: the thread's
    // ACCESS reference to set at Init and clear at Kill (may be null).
    FileManager(Table& record, AccessRefBase* accessRef);
    virtual ~FileManager();
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // ---- set-up ----
    // Binds the buffer, the label, the shared error handler and (for an
    // alias) the aliased table's manager; sets the ACCESS reference.
    virtual void Init();
    // Closes the stored table if open, forgets the driver, clears ACCESS.
    virtual void Kill();
    // The one-time set-up on first use (error handler, Create = 1,
    // LockRecover = 10); returns 0. Every operation calls it.
    virtual int UseFile();
    bool Initialized() const { return initialized_; }
    void SetErrors(rt::ErrorClass* handler) { errors_ = handler; }
    rt::ErrorClass* Errors() const;
    void SetAliasedFile(FileManager* fm) { aliasedFile_ = fm; }
    FileManager* AliasedFile() const { return aliasedFile_; }
    Table& Record() const { return record_; }
    const TableInfo& Info() const { return record_.info(); }
    const std::string& FileNameValue() const { return record_.label(); }
    bool Create = true;     // create a missing table at open
    int LockRecover = 10;   // lock-recovery value for the local file drivers ("Recover=")
    // Access and sharing of the physical open: 0x42 read-write shared, 0x22
    // read-write with writing denied to others, 0x12 exclusive
    // (open_registry.h). Read at every physical open.
    int OpenMode = 0x42;

    // ---- open and close ----
    // Counts one more use; the physical open waits for the first real use.
    int Open();
    // Counts one more use and opens physically now in OpenMode (for callers
    // that want the outcome at once); on a table open already in another
    // mode, the thread's mark changes to OpenMode. On failure the use is not
    // counted, the table stays as it was, nothing is shown, and LastError()
    // tells why (code 5: another user holds the table).
    int TryOpen();
    // The same in `openMode` for this open only (OpenMode stays as it is):
    // TryOpen(0x12) takes the table for the thread's sole use, failing at
    // once while any other user has it open; the sole use lasts until the
    // last use is closed.
    int TryOpen(int openMode);
    // Counts one use less; the last one closes the stored table.
    int Close();
    int UseCount() const { return useCount_; }
    bool IsOpen() const;  // physically open

    // The runtime's CREATE and REMOVE of the stored table under its current
    // name. Create refuses an existing table; Remove of a missing one is 0.
    int CreateTable();
    int RemoveTable();
    int TryCreateTable();

    // ---- reading ----
    // Row whose key fields equal the buffer's. Fetch reports a missing row
    // and clears the buffer; TryFetch is silent and leaves the buffer as it was.
    virtual int Fetch(Key& key);
    virtual int TryFetch(Key& key);
    // Ordered reading by key from the buffer's key values (fromBuffer) or
    // from the start; SetStorageOrder() reads in storage order.
    int Set(Key& key, bool fromBuffer = true);
    int SetStorageOrder();
    // Next / previous row of the ordered reading; 5 at the end (no message)
    // and on a read error (reported).
    int Next();
    int TryNext();
    int Previous();
    int TryPrevious();
    // The current row's identity, and reading a row again by it.
    RowId Position() const;
    int Reget(const RowId& position);

    // ---- writing ----
    // Adds the buffer as a new row. Every write (Insert, TryInsert, Update,
    // TryUpdate) first checks the record with ValidateRecord and writes
    // nothing when a field fails. A duplicate of a unique key fails with
    // message 15 (Insert) or quietly (TryInsert) and level 5; an
    // auto-numbered key gets max + 1 in its last component first (again,
    // when another user took that number meanwhile).
    virtual int Insert();
    int TryInsert();
    // Writes the buffer over the current row (the row last read or added);
    // message 7 and level 5 when another station changed it meanwhile.
    virtual int Update();
    int TryUpdate();
    // Deletes the current row.
    virtual int Delete();
    int TryDelete();
    // Number of rows; emptying the table.
    int64_t Records();
    int Empty();
    // Gives an auto-numbered key's last component max + 1 (1 in an empty
    // table, within the rows sharing the key's other components).
    int PrimeAutoInc();

    // ---- saving and restoring ----
    // A copy of the record buffer; RestoreBuffer puts it back (restore=true)
    // or drops it, and forgets the id.
    virtual int SaveBuffer();
    void RestoreBuffer(int& id, bool restore = true);
    // The buffer together with the reading state (order, position, current row).
    int SaveFile();
    void RestoreFile(int& id, bool restoreBuffer = true);

    // ---- field checks ----
    // The table's own check of one field (1-based number): 0 valid. Tables
    // override it; the base accepts every value. handleErrors: show the
    // message of a failed check.
    virtual int ValidateFieldServer(int fieldNumber, bool handleErrors);
    // An alias's fields are checked by the rule of the table it aliases (on a
    // copy of the alias's record in that table's buffer); so are its records
    // before every insert and update.
    int ValidateField(int fieldNumber);     // with messages
    int TryValidateField(int fieldNumber);  // without
    // Checks fields first..last in turn, stops at the first that fails and
    // returns its number (0 when all pass).
    int ValidateFields(int first, int last, bool handleErrors = true);
    int ValidateRecord(bool handleErrors = true);

    // The three kinds of field check, for ValidateFieldServer overrides. Each
    // returns `base` for an empty field (a blank text or a zero is valid).
    // Must exist in another table: copies (other key field, value of this
    // table) pairs into `other`'s buffer and TryFetches by `key`; the other
    // table's file state is restored whatever happens. Message 18 with the
    // other table's label. displayName: the field's name in the message
    // (the field's full name when empty).
    int CheckInFile(int fieldNumber, bool handleErrors, int base, FileManager& other, Key& key,
                    std::initializer_list<std::pair<Field*, Field*>> copies,
                    std::string_view displayName = {});
    // The same check with the other table reached through the running
    // thread's ACCESS reference: a thread without the other table's objects
    // answers `base`; when nobody in the thread has the other table open, it
    // is opened for the lookup only.
    int CheckInFile(int fieldNumber, bool handleErrors, int base, AccessRefBase& other, Key& key,
                    std::initializer_list<std::pair<Field*, Field*>> copies,
                    std::string_view displayName = {});
    // Must be one of a list of codes; message 19 with `captions`.
    int CheckInList(int fieldNumber, bool handleErrors, int base, std::initializer_list<long long> codes,
                    std::string_view captions, std::string_view displayName = {});
    // Must lie in [low, high]; message 20 with "low .. high".
    int CheckInRange(int fieldNumber, bool handleErrors, int base, double low, double high,
                     std::string_view displayName = {});

    // ---- SQL pass-through (the table's SQL property) ----
    // Runs a statement on the table's connection, inside any open
    // transaction. Result rows are read by the following Next() calls, by
    // column position into the record. 0 on success; on failure 5 and
    // LastError() holds the engine's code, message and the statement. Shows
    // no message: the caller reports.
    int Sql(std::string_view statement, const Params& params = {});
    const FileError& LastError() const { return lastError_; }

    // ---- messages ----
    // Shows a message of the error handler with %File = label and, when given,
    // %Field / %Message / %ErrorText; returns the level it gives.
    int Throw(int messageNumber, std::string_view message = {}, std::string_view errorText = {});
    // Sets the field for the next message (%Field).
    void SetField(std::string_view displayName);

    // ---- for the relation manager and drivers ----
    Driver* GetDriver();               // the driver (made on first need)
    // Makes the table usable now (counted open + physical open); 0 or level.
    int MakeUsable();
    // Enlisting for a transaction: the driver's connection, nullptr when the
    // driver cannot take part in transactions.
    Connection* TransactionConnection();

protected:
    // Runs an operation after the open/usable checks: 45 for use before
    // open, 12 for a failed create.
    int Ready(bool handleErrors);
    void ClearError() { lastError_ = FileError{}; }
    void SetDbError(const DbError& e, int runtimeCode);

private:
    int CheckField(int fieldNumber, bool handleErrors);
    int OpenFailed(const DbError& e, bool handleErrors);
    int DoFetch(Key& key, bool handleErrors);
    int DoInsert(bool handleErrors);
    int DoUpdate(bool handleErrors);
    const Key* TakenKey(bool (*which)(const Key&), const RowId& own);
    std::string TakenKeyName(const RowId& own);
    int ReadyToWrite(bool handleErrors);
    int DoDelete(bool handleErrors);
    int DoRead(bool forward, bool handleErrors);
    int PhysicalOpen(bool handleErrors);
    int OpenIn(int mode, bool remark, bool handleErrors);
    int CheckCp1250(bool handleErrors);

    Table& record_;
    AccessRefBase* accessRef_;
    rt::ErrorClass* errors_ = nullptr;
    FileManager* aliasedFile_ = nullptr;
    bool initialized_ = false;
    int useCount_ = 0;
    std::unique_ptr<Driver> driver_;
    FileError lastError_;
    int nextSaveId_ = 1;
    std::map<int, RecordImage> buffers_;
    std::map<int, std::pair<RecordImage, std::any>> files_;
};

}  // namespace dh::db
