// The invoice posting frame: what the three invoice postings (wholesale,
// shop and internal invoices) share around their own steps.
//
// A posting is always a re-posting: one call deletes every row an earlier
// posting of the document wrote, writes the rows again from the document as
// it stands now (mode 0), and marks the document, all in one transaction
// with a one-second lock wait. The frame runs, in this order: the progress
// window "KNJIŽENJE U TOKU...", GLO:NALOG, the opening of the member's
// tables, the member's preparation (flags, warehouse row), the transaction,
// the member's steps before the voucher, the voucher header, the canonical
// form of the warehouse's stock account, the member's deletes, the mode
// branch (writes and posted flag 2 or 1 in mode 0, line removal in mode 1,
// flag 0 in mode 2), the voucher closing, the member's final header update,
// the change-log row (VRSTA 9), the commit, the closing's two warnings ("Nema
// naloga!", "Nalog nije zatvoren!": shown after the commit, so that no
// message box waits while the transaction holds its locks) and the member's
// work after the commit.
//
// Errors: every checked write (Run::Check) and every statement (Run::Sql)
// that fails ends the run at once: the transaction is rolled back and
// "Transaction Error - " + the runtime's message + " #" + the step number
// (2 or 3 digits) + " " + the driver's message is shown; the call answers 1.
// A failing statement first shows its own message (driver message, step tag,
// runtime message). A transaction that cannot be started (lock not obtained
// within the second) is reported the same way, at the step then current.
//
// Usage by a member (see knjizifakturu.cpp):
//
//     Member m;
//     m.letter = 'M'; m.stepDigits = 2; ...
//     m.open = [] { return std::make_unique<dh::db::OpenTables>(RELATE_FAKTURE, ...); };
//     m.writes = [&](Run& run) { ...; run.Step(8); run.Check(*ACCESS_RMPROMET, ACCESS_RMPROMET->TryInsert()); };
//     return Post(m, mode);
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/file_manager.h"
#include "platform/db/scoped.h"

namespace dh::billbook::posting {

// The row identity (RECNO) of the rows one posting call inserts: today's day
// number (5 digits) and the clock in hundredths (7 digits), both fixed when
// the object is made (a hundredth later than the previous call's when two
// calls of the process fall into one hundredth), a per-call row counter (3 digits with leading zeros,
// starting at 1; more digits past 999) and the first 10 characters of the
// user's name (GLO:NAME).
class RowIds {
public:
    RowIds();  // today, now, GLO:NAME
    RowIds(int32_t day, int32_t clock, std::string_view user);

    // The identity of the next row; advances the counter.
    std::string Next();
    // The counter value the next row gets.
    int64_t Counter() const { return counter_; }

    // For INSERT ... SELECT: an SQL expression that gives each selected row
    // its identity, numbered in the order `orderBy` (an ORDER BY list of the
    // statement's own columns, the code's text, never user input) from the
    // current counter on. Its placeholders take SqlParams(), in order, bound
    // in place of the expression:
    //     "INSERT INTO T (..., RECNO) SELECT ..., " + ids.SqlExpr("F.RBR") + " FROM ..."
    // with params {..., ids.SqlParams()..., ...}. After the statement,
    // Advance(rows inserted).
    static std::string SqlExpr(std::string_view orderBy);
    // The values of SqlExpr's placeholders: the stamp (12 digits), the
    // counter before the first row (three times), the user (10 characters).
    dh::db::Params SqlParams() const;
    void Advance(int64_t rows) { counter_ += rows; }

    const std::string& Stamp() const { return stamp_; }
    const std::string& User() const { return user_; }

private:
    std::string stamp_;
    std::string user_;
    int64_t counter_ = 1;
};

// Thrown by Run::Check and Run::Sql after a failure; the frame catches it
// and takes the error path. Members let it pass.
struct RunFailed {
    std::string errorText;      // the runtime's message
    std::string driverMessage;  // the database driver's message
};

// The progress window of a posting: the bar PROGRESS1 (0..10), the phase
// line RADIM and the part line KOJIDEO.
class PostingProgress;

// One posting call's context, handed to every member step.
class Run {
public:
    Run(uint8_t mode, int stepDigits, PostingProgress* progress);

    const uint8_t mode;
    RowIds rows;

    // The number of the next checked write (shown in the error message).
    void Step(int n) { step_ = n; }
    int CurrentStep() const { return step_; }

    // A checked buffer write (insert, update, delete through a file
    // manager): a nonzero result fails the run with the manager's error.
    void Check(dh::db::FileManager& fm, int result);
    // Fails the run with a text of the member's own.
    [[noreturn]] void Fail(std::string_view errorText, std::string_view driverMessage = {});

    // A statement with its step tag (" #GK "), on the table's connection
    // inside the transaction; answers the rows it changed. A failure first
    // shows the statement's own message, then fails the run.
    int64_t Sql(dh::db::FileManager& fm, std::string_view tag, std::string_view sql, const dh::db::Params& params = {});
    // A checked write made as a statement (an update or insert the member
    // makes set-based): a failure fails the run at the current step, with no
    // message of its own.
    int64_t Exec(dh::db::FileManager& fm, std::string_view sql, const dh::db::Params& params = {});
    // A read inside the run: `row` is called for every row of the query; a
    // failure fails the run at the current step.
    void Read(dh::db::FileManager& fm, std::string_view sql, const dh::db::Params& params,
              const std::function<void(const dh::db::Cursor&)>& row);

    // Progress window lines: the phase (RADIM) and the part (KOJIDEO); Part
    // advances the bar by one.
    void Phase(std::string_view text);
    void Part(std::string_view text);

    // The error text of a failure at the current step: runtime message, " #",
    // the step (2 or 3 digits), " ", driver message.
    std::string ErrorText(std::string_view errorText, std::string_view driverMessage) const;

private:
    int step_ = 0;
    int stepDigits_;
    PostingProgress* progress_;
};

// Rows built one by one in a table's record buffer and written together:
// Add() keeps a copy of the buffer's values (every field, large objects
// aside), Flush() inserts the kept rows with multi-row INSERT statements as
// one checked write at the run's current step. Used where a step computes
// its rows in C++ (FIFO layers) but must not pay one statement per row.
class RowBatch {
public:
    explicit RowBatch(dh::db::FileManager& fm);
    void Add();
    size_t Size() const { return rows_.size() / columns_; }
    // Inserts and forgets the kept rows; answers how many were inserted.
    int64_t Flush(Run& run);

private:
    dh::db::FileManager& fm_;
    size_t columns_;
    std::string head_;
    std::vector<dh::db::SqlValue> rows_;
};

// Writes the whole record buffer of `fm`'s table over the row whose primary
// key the buffer holds (a checked write at the run's current step): the
// header updates of the postings, which must not depend on which row the
// caller's window read last.
void UpdateRow(Run& run, dh::db::FileManager& fm);

// A column value read by Run::Read as a number (integers, reals and exact
// decimals alike; 0 for NULL) and as text without trailing blanks ("" for
// NULL): computed values differ in type between the engines.
double SqlNumber(const dh::db::SqlValue& v);
std::string SqlText(const dh::db::SqlValue& v);

// One member of the frame: what differs between the three postings.
struct Member {
    // ---- identity ----
    std::string procedure;  // "KNJIZIFAKTURU": names the progress window
    char letter = 'M';      // change-log key letter (GLO:NALOG = letter + warehouse + kind + number)
    std::string warehouse, kind, number;  // the document key
    int stepDigits = 2;     // digits of the step number in the error message (2 or 3)

    // ---- tables ----
    // Opens every table the member uses (kept open for the whole call).
    std::function<std::unique_ptr<dh::db::OpenTables>()> open;
    // The tables the transaction names (their file managers); called after
    // open.
    std::function<std::vector<dh::db::FileManager*>()> transactionTables;

    // ---- phase texts of the progress window (an empty one is not shown) ----
    std::string openText = "Open...";
    std::string logoutText = "Logout...";
    std::string deleteText = "Brisem...";
    std::string writeText = "Zapisujem promene...";
    std::string closingText = "NALOG GK...";  // the voucher closing's phase

    // ---- voucher ----
    std::string voucherKind, voucherNumber;  // NAL:VRSTA, NAL:DOKUMENT (set by prepare at the latest)
    std::string voucherDescription;          // NAL:OPIS (26 characters)
    uint8_t voucherModel = 3;                // NAL:MODEL
    int32_t voucherDate = 0;                 // NAL:DATUM
    enum class VoucherWrite {
        InTransaction,            // looked up, inserted (checked, step 71) or updated inside the transaction
        BeforeTransactionMissing  // inserted before the transaction only when missing, unchecked; in modes
                                  // other than 0 deleted before the mode branch (step 0)
    };
    VoucherWrite voucherWrite = VoucherWrite::InTransaction;
    int voucherInsertStep = 71;
    // Voucher closing: rounded sums (a row goes when both amounts round to
    // 0.00; "Nema naloga!" and "Nalog nije zatvoren!") or unrounded sums (a
    // row goes only when both amounts are exactly 0; no messages).
    bool roundedClosing = true;
    int closingUpdateStep = 0, closingDeleteStep = 0;  // 0: keep the current step
    // Canonical form of MAG:SINTETIKA (3 digits) and MAG:ANALITIKA (5) in the
    // MAGACINI buffer before the delete phase.
    bool canonicalWarehouseAccount = true;

    // ---- posted flag ----
    int postedStep = 5;   // mode 0 header update
    int unpostStep = 6;   // mode 2 header update

    // ---- callbacks (each may be empty) ----
    // Before the transaction, after the tables were opened: flags, warehouse
    // row, voucher key. Returning false ends the call with result 0 and no
    // work (the internal posting's "nothing to do").
    std::function<bool(Run&)> prepare;
    std::function<void(Run&)> beforeVoucher;  // inside the transaction, before the voucher header
    std::function<void(Run&)> deletes;        // the delete phase
    std::function<void(Run&)> writes;         // mode 0 write steps
    std::function<void(Run&)> removeLines;    // mode 1: the document's own lines
    // Writes the posted flag (2 or 1 in mode 0, 0 in mode 2) into the header;
    // the frame sets the step before.
    std::function<void(Run&, uint8_t flag)> setPosted;
    std::function<void(Run&)> finalUpdate;  // after the voucher closing
    std::function<void()> afterCommit;      // messages or windows after the commit
};

// Runs one posting call of `member` in `mode`: 0 committed, 1 failed and
// rolled back after the message. Inside a transaction the caller opened
// already (a delete that removes the postings first) the frame's
// transaction is a savepoint of it.
uint8_t Post(Member& member, uint8_t mode);

// The voucher kind of a document of warehouse `warehouse` ("F" + characters
// 2-3 when it begins with "0", otherwise "M" + characters 2-3).
std::string VoucherKindOf(std::string_view warehouse);

}  // namespace dh::billbook::posting
