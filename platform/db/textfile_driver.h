// The text-file driver: a table whose rows are the lines of a text file
// (the export and import files written and read line by line, the tax-form
// part files).
//
// One record is one line. A table with one text field holds the line in that
// field (padded to its width on read, written without trailing blanks); a
// table with several text fields lays them side by side, each taking its
// width in characters, the last one without trailing blanks. The file is
// windows-1250 on disk and UTF-8 in the record buffer; a character that
// windows-1250 cannot hold is refused on write (DbError "22021").
//
// Line ends: each record written is followed by CR LF; on reading, a record
// ends at a line feed, and a carriage return right before it is dropped. The
// driver option "/ENDOFRECORD=n,c1,...,cn" names the n bytes that end a
// record instead ("/ENDOFRECORD=2,62,10": ">" and line feed); those bytes end
// every record written and split the records read, and are not part of the
// record. A line read that is longer than the record is cut to it.
//
// What the driver does: create (makes the file empty, replacing one of that
// name, with its folder), remove, open, reading in storage order from the
// start (next(), set(nullptr, ...), reget() of a record read before),
// appending (insert), records() and empty(). A text file has no keys and no
// rows to change in place: fetch, previous, update and erase throw DbError
// kErrNotSupported. The file name is the table's current name (a constant or
// a name global) mapped by dh::rt::mapPath, read at every create, open and
// remove.
#pragma once
#include <memory>

#include "platform/db/driver.h"

namespace dh::db {

// DbError codes of the file drivers for their own conditions.
inline constexpr const char* kErrFileMissing = "42S02";   // the file does not exist (isMissingTable)
inline constexpr const char* kErrFileAccess = "DH110";    // the file cannot be read, written or named
inline constexpr const char* kErrNotCp1250 = "22021";     // a character that windows-1250 lacks

// A text-file driver for one table of the running thread.
std::unique_ptr<Driver> makeTextFileDriver(Table& table);

}  // namespace dh::db
