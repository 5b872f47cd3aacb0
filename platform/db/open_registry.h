// Open modes across users: the "in use" marks that a physical open leaves
// on a stored table, so that a table held for one user's sole use cannot be
// opened by others, and a table others have open cannot be taken for sole use.
//
// An open mode is the runtime's open-mode byte: access in the low four bits
// (0 read only, 1 write only, 2 read and write), sharing in the high four
// (0x10 deny all, 0x20 deny write, 0x30 deny read, 0x40 deny none; the old
// compatibility value 0x00 shares with nobody, like deny all). Two opens by
// different users conflict when one denies what the other asks for:
//
//   0x42 read-write, deny none   the class library's default; conflicts only
//                                with an open that denies writing or reading
//   0x22 read-write, deny write  the user's sole use for writing: others may
//                                still open the table read-only (0x40), but no
//                                other read-write open is possible while it is
//                                held, and it is refused while another user
//                                has the table open read-write
//   0x12 read-write, deny all    exclusive: refused while any other user has
//                                the table open, and no one else can open it
//                                while it is held
//
// The access bits decide conflicts only; a read-only open is not kept from
// writing. A user is the running thread with its connection: every open of
// one stored table in one thread (the table, its aliases, several file
// managers) shares one mark and never conflicts with itself.
//
// Where the marks live:
// - PostgreSQL: session-level advisory locks of the thread's connection on a
//   stable hash of schema and table name. They end with the connection.
// - SQLite: byte-range locks of the open file description (Linux OFD locks)
//   on the lock file "<database file>-opens" beside the database; every
//   thread has its own description, so two threads of one process conflict
//   as two processes do. They end with the thread (or the process).
// - Local files: the same, on the lock file ".datahall-opens" in the file's
//   folder.
// A mark is a set of shared holds on four slots of the table (read, write,
// deny read, deny write); an open holds the slots of its mode and then looks
// whether another user holds the opposite slot of one of them. Taking and
// testing never wait, so a conflicting open fails at once; two conflicting
// opens racing each other may both fail, never both succeed.
//
// Connection-local tables ("#" names) are seen by their connection only and
// get no mark. Where the lock file cannot be made (a read-only folder), the
// open goes on without a mark.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/db/engine.h"

namespace dh::db {

// Open-mode bytes used by the system.
inline constexpr int kOpenReadWriteShared = 0x42;     // class library default
inline constexpr int kOpenReadWriteDenyWrite = 0x22;  // the statement work tables
inline constexpr int kOpenExclusive = 0x12;           // read-write, deny all
inline constexpr int kOpenReadOnlyShared = 0x40;

// What an open mode asks for and what it refuses to others.
struct OpenModeBits {
    bool read = false;
    bool write = false;
    bool denyRead = false;
    bool denyWrite = false;
};
OpenModeBits decodeOpenMode(int mode);
// Whether opens of two different users in these modes exclude each other.
bool openModesConflict(int a, int b);

// One open's mark on one stored table, held by the running thread. Not
// copyable; belongs to the thread that took it (drivers never cross threads).
class OpenMark {
public:
    OpenMark();
    ~OpenMark();  // forgets the mark (see release())
    OpenMark(const OpenMark&) = delete;
    OpenMark& operator=(const OpenMark&) = delete;

    // Takes the mark of `mode` on the SQL table `name` (the system's name:
    // "NALOZI", "TMPY0042.TPS", "#zzz_x") of the database of `conn`, whose
    // owner string is `owner`. A mark held already by this object is changed
    // to the new mode (or moved to the new table). Throws DbError
    // kErrAccessDenied when another user holds the table in a conflicting
    // mode; the mark held before stays as it was.
    void markTable(Connection& conn, const std::string& owner, std::string_view name, int mode);
    // The same for a local file (its path as mapped).
    void markFile(const std::string& path, int mode);
    // Gives the mark up (PostgreSQL: on the connection it was taken on, which
    // must still be open).
    void release();
    bool held() const;
    int mode() const { return mode_; }

private:
    struct Hold;
    void take(const std::string& place, uint64_t key, const std::string& what, int mode, bool pg,
              Connection* conn, const std::string& lockFile);
    std::unique_ptr<Hold> hold_;
    int mode_ = 0;
};

}  // namespace dh::db
