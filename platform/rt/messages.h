// The class library's numbered messages and the runtime's error codes, each
// listed once. Code names a message or an error code by its constant here,
// never by its number; the titles and texts of the messages are in the
// message table (errors.cpp), in the class library's own English words.
#pragma once

namespace dh::rt {

// Numbers of the class library's messages (ErrorClass::Throw and
// ThrowMessage, Message::number).
namespace msg {
inline constexpr int AccessDenied = 2;          // "Access Denied": no write access to %File, trying read-only
inline constexpr int InsertError = 4;           // "Record Insert Error": a row could not be added
inline constexpr int ChangedByOther = 7;        // "Record Was Not Updated": changed by another station
inline constexpr int ChangedByOtherForm = 8;    // the same for a form, which then shows the other station's change
inline constexpr int ConfirmDelete = 11;        // question "Confirm Delete": delete the highlighted record?
inline constexpr int CreateError = 12;          // "File Creation Error": %File cannot be created
inline constexpr int DeleteError = 13;          // "Record was not deleted": the driver refused the deletion
inline constexpr int FormCannotDelete = 14;     // "Invalid Request": this form cannot delete a record
inline constexpr int DuplicateKey = 15;         // "Duplicate Key Error": the key named in %Message is taken
inline constexpr int MustExist = 18;            // "Field contents error": %Field must be found in file %Message
inline constexpr int NotInList = 19;            // "Value Error": %Field must be in the list %Message
inline constexpr int NotInRange = 20;           // "Range Error": %Field must be in the range %Message
inline constexpr int FormCannotInsert = 25;     // "Invalid Request": this form cannot insert a record
inline constexpr int TransactionFailed = 27;    // "Transaction cancelled": the transaction cannot be framed
inline constexpr int NoRecords = 28;            // "No Records": nothing to process (a report or process)
inline constexpr int OpenError = 29;            // "File Access Error": %File cannot be opened
inline constexpr int ProcedureNotDefined = 30;  // "Procedure not defined": no procedure named %Message
inline constexpr int UpdateError = 31;          // "Record was not updated": the driver refused the change
inline constexpr int RecordNotAvailable = 33;   // "Record Not Available": the row asked for is not in %File
inline constexpr int RestrictDelete = 36;       // "Referential Integrity Delete Error": %File still refers to it
inline constexpr int RestrictUpdate = 37;       // "Referential Integrity Update Error": links reset
inline constexpr int RetryDelete = 39;          // question "Record Delete Error": try to delete again?
inline constexpr int RetryUpdate = 40;          // question "Record Update Error": try to save again?
inline constexpr int UseBeforeOpen = 45;        // "File Usage Error": %File used before it was opened
}  // namespace msg

// The runtime's error codes (ERRORCODE()) that a file manager leaves in
// FileError::code; a change refused by another station's change leaves the
// number of its message, msg::ChangedByOther.
namespace errcode {
inline constexpr int AccessDenied = 5;    // another user holds the table in a conflicting open mode
inline constexpr int NotFound = 33;       // no row with that key
inline constexpr int NotOpen = 37;        // the table is not open
inline constexpr int DuplicateKey = 40;   // a unique key would be taken twice
inline constexpr int DriverError = 90;    // the database driver failed; its text is in the error
inline constexpr int FieldCheck = 1001;   // a field check refused the write (its message has been shown)
}  // namespace errcode

}  // namespace dh::rt
