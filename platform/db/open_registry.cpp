// Open modes across users: see open_registry.h.
#include "platform/db/open_registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

#include "platform/db/driver.h"
#include "platform/db/postgres_engine.h"
#include "platform/db/sql.h"
#include "platform/db/sqlite_engine.h"
#include "platform/db/textfile_driver.h"

namespace dh::db {

namespace {

namespace fs = std::filesystem;

// The four slots of a table's mark.
enum Slot : int { UseRead = 0, UseWrite = 1, DenyRead = 2, DenyWrite = 3 };
constexpr unsigned bit(int slot) { return 1u << slot; }
// A use conflicts with the deny of the same access, and the other way round.
constexpr int opposite(int slot) { return slot ^ 2; }

unsigned slotsOf(int mode) {
    const OpenModeBits b = decodeOpenMode(mode);
    unsigned m = 0;
    if (b.read) m |= bit(UseRead);
    if (b.write) m |= bit(UseWrite);
    if (b.denyRead) m |= bit(DenyRead);
    if (b.denyWrite) m |= bit(DenyWrite);
    return m;
}

unsigned oppositeOf(unsigned mask) {
    unsigned m = 0;
    for (int s = 0; s < 4; ++s)
        if (mask & bit(s)) m |= bit(opposite(s));
    return m;
}

// FNV-1a: the same value in every process, on every machine.
uint64_t stableHash(std::string_view s) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Where the marks of the running thread live: a PostgreSQL session or a lock
// file. Holds are shared and never wait.
class Place {
public:
    virtual ~Place() = default;
    // Takes shared holds on the slots of `mask`; false (and none taken) when
    // one of them cannot be had.
    virtual bool hold(uint64_t key, unsigned mask) = 0;
    virtual void drop(uint64_t key, unsigned mask) = 0;
    // Which slots of `mask` another user holds.
    virtual unsigned othersHold(uint64_t key, unsigned mask) = 0;
    // Whether giving a hold up needs the server (the connection may be gone
    // when a mark is forgotten at thread end).
    virtual bool needsServer() const = 0;
};

// PostgreSQL: the advisory locks (classid, objid) of the two-number form.
// The first number is 31 bits of the table's hash, the second 28 more bits
// and the slot, so both stay positive and equal to their oid in pg_locks.
class PgPlace : public Place {
public:
    explicit PgPlace(Connection& c) : c_(c) {}

    bool hold(uint64_t key, unsigned mask) override {
        std::string sql = "SELECT ";
        bool first = true;
        for (int s = 0; s < 4; ++s) {
            if (!(mask & bit(s))) continue;
            if (!first) sql += ", ";
            first = false;
            sql += "pg_try_advisory_lock_shared(" + pair(key, s) + ")::integer";
        }
        auto cur = c_.query(sql);
        unsigned got = 0;
        if (cur->next()) {
            int col = 0;
            for (int s = 0; s < 4; ++s) {
                if (!(mask & bit(s))) continue;
                const SqlValue v = cur->value(col++);
                if (const auto* i = std::get_if<int64_t>(&v); i && *i == 1) got |= bit(s);
            }
        }
        cur.reset();
        if (got == mask) return true;
        if (got) drop(key, got);
        return false;
    }

    void drop(uint64_t key, unsigned mask) override {
        std::string sql = "SELECT ";
        bool first = true;
        for (int s = 0; s < 4; ++s) {
            if (!(mask & bit(s))) continue;
            if (!first) sql += ", ";
            first = false;
            sql += "pg_advisory_unlock_shared(" + pair(key, s) + ")::integer";
        }
        auto cur = c_.query(sql);
        while (cur->next()) {
        }
    }

    unsigned othersHold(uint64_t key, unsigned mask) override {
        std::string in;
        for (int s = 0; s < 4; ++s) {
            if (!(mask & bit(s))) continue;
            if (!in.empty()) in += ", ";
            in += std::to_string(second(key, s));
        }
        auto cur = c_.query(
            "SELECT objid::bigint FROM pg_locks WHERE locktype = 'advisory' AND objsubid = 2 AND classid = " +
            std::to_string(first(key)) + " AND objid IN (" + in +
            ") AND pid <> pg_backend_pid() AND database = (SELECT oid FROM pg_database WHERE datname = "
            "current_database())");
        unsigned others = 0;
        while (cur->next()) {
            const SqlValue v = cur->value(0);
            if (const auto* i = std::get_if<int64_t>(&v))
                for (int s = 0; s < 4; ++s)
                    if (*i == second(key, s)) others |= bit(s);
        }
        return others & mask;
    }

    bool needsServer() const override { return true; }

private:
    static int64_t first(uint64_t key) { return static_cast<int64_t>((key >> 33) & 0x7FFFFFFF); }
    static int64_t second(uint64_t key, int slot) {
        return static_cast<int64_t>(((key & 0x0FFFFFFF) << 2) | static_cast<uint64_t>(slot));
    }
    static std::string pair(uint64_t key, int slot) {
        return std::to_string(first(key)) + ", " + std::to_string(second(key, slot));
    }
    Connection& c_;
};

// A lock file: one read lock of this thread's open file description per
// slot, at byte (48 bits of the hash) * 4 + slot. The file stays empty;
// locks beyond its end are allowed.
class FilePlace : public Place {
public:
    explicit FilePlace(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~FilePlace() override { ::close(fd_); }

    bool hold(uint64_t key, unsigned mask) override {
        unsigned got = 0;
        for (int s = 0; s < 4; ++s) {
            if (!(mask & bit(s))) continue;
            struct flock fl = lockAt(key, s, F_RDLCK);
            if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0) {
                got |= bit(s);
                continue;
            }
            const int err = errno;
            if (got) drop(key, got);
            if (err == EAGAIN || err == EACCES) return false;
            throw DbError(kErrFileAccess, "cannot mark the open in " + path_ + ": " + std::strerror(err));
        }
        return true;
    }

    void drop(uint64_t key, unsigned mask) override {
        for (int s = 0; s < 4; ++s) {
            if (!(mask & bit(s))) continue;
            struct flock fl = lockAt(key, s, F_UNLCK);
            ::fcntl(fd_, F_OFD_SETLK, &fl);
        }
    }

    unsigned othersHold(uint64_t key, unsigned mask) override {
        unsigned others = 0;
        for (int s = 0; s < 4; ++s) {
            if (!(mask & bit(s))) continue;
            // Would a write lock be refused? Only by another description's
            // lock: this thread's own never conflict with it.
            struct flock fl = lockAt(key, s, F_WRLCK);
            if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0)
                throw DbError(kErrFileAccess, "cannot test the open marks in " + path_ + ": " + std::strerror(errno));
            if (fl.l_type != F_UNLCK) others |= bit(s);
        }
        return others;
    }

    bool needsServer() const override { return false; }

private:
    static struct flock lockAt(uint64_t key, int slot, short type) {
        struct flock fl{};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = static_cast<off_t>((key & 0x0000FFFFFFFFFFFFull) * 4 + static_cast<uint64_t>(slot));
        fl.l_len = 1;
        fl.l_pid = 0;
        return fl;
    }
    int fd_;
    std::string path_;
};

// The running thread's places and the use counts of every slot it holds.
struct ThreadMarks;
thread_local bool t_marksGone = false;  // the thread's marks have been torn down at thread end

struct ThreadMarks {
    struct Entry {
        int counts[4] = {0, 0, 0, 0};
        bool empty() const { return !counts[0] && !counts[1] && !counts[2] && !counts[3]; }
    };
    std::map<std::string, std::unique_ptr<Place>> places;  // closes the lock files at thread end
    std::map<std::pair<std::string, uint64_t>, Entry> entries;
    ~ThreadMarks() { t_marksGone = true; }

    // The place of a key; nullptr when a lock file cannot be made here (the
    // open then goes on without a mark).
    Place* place(const std::string& name, Connection* conn, const std::string& lockFile) {
        auto it = places.find(name);
        if (it != places.end()) return it->second.get();
        std::unique_ptr<Place> p;
        if (conn) {
            p = std::make_unique<PgPlace>(*conn);
        } else {
            const int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
            if (fd < 0) {
                const int err = errno;
                if (err == EACCES || err == EROFS || err == EPERM) return nullptr;
                throw DbError(kErrFileAccess, "cannot open the lock file " + lockFile + ": " + std::strerror(err));
            }
            // Let every user of the installation lock the file.
            struct stat st{};
            if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()) ::fchmod(fd, 0666);
            p = std::make_unique<FilePlace>(fd, lockFile);
        }
        return places.emplace(name, std::move(p)).first->second.get();
    }

    // Lowers the counts of `mask`; slots whose count reaches 0 are given up
    // (on the server only when `talk`).
    void lower(const std::string& name, uint64_t key, unsigned mask, bool talk) {
        auto it = entries.find({name, key});
        if (it == entries.end()) return;
        unsigned zero = 0;
        for (int s = 0; s < 4; ++s)
            if ((mask & bit(s)) && it->second.counts[s] > 0 && --it->second.counts[s] == 0) zero |= bit(s);
        auto pit = places.find(name);
        if (zero && pit != places.end() && (talk || !pit->second->needsServer())) {
            try {
                pit->second->drop(key, zero);
            } catch (const DbError&) {
                // The connection is gone: its locks went with it.
            }
        }
        if (it->second.empty()) entries.erase(it);
        bool used = false;
        for (const auto& [k, e] : entries)
            if (k.first == name) used = true;
        if (!used && pit != places.end()) places.erase(pit);
    }
};

ThreadMarks& threadMarks() {
    thread_local ThreadMarks marks;
    return marks;
}

std::string deniedText(const std::string& what, unsigned others) {
    if ((others & bit(DenyRead)) && (others & bit(DenyWrite)))
        return "Access Denied: " + what + " is held by another user for his sole use";
    if (others & (bit(DenyRead) | bit(DenyWrite)))
        return "Access Denied: " + what + " is held by another user, who denies writing to others";
    return "Access Denied: " + what + " is open by another user";
}

}  // namespace

OpenModeBits decodeOpenMode(int mode) {
    OpenModeBits b;
    switch (mode & 0x0F) {
        case 0: b.read = true; break;
        case 1: b.write = true; break;
        default: b.read = b.write = true; break;
    }
    switch (mode & 0xF0) {
        case 0x20: b.denyWrite = true; break;
        case 0x30: b.denyRead = true; break;
        case 0x40: break;
        default: b.denyRead = b.denyWrite = true; break;  // 0x10 deny all, 0x00 compatibility
    }
    return b;
}

bool openModesConflict(int a, int b) {
    const unsigned ma = slotsOf(a), mb = slotsOf(b);
    return (oppositeOf(ma) & mb) != 0;
}

// The mark one OpenMark object holds.
struct OpenMark::Hold {
    std::string place;  // empty: no mark could be kept (connection-local table, no lock file)
    uint64_t key = 0;
    unsigned mask = 0;
};

OpenMark::OpenMark() = default;

OpenMark::~OpenMark() {
    if (!hold_ || hold_->place.empty() || t_marksGone) return;
    // Forgotten, not released: a PostgreSQL hold is left to the end of its
    // connection, which may be closed already.
    threadMarks().lower(hold_->place, hold_->key, hold_->mask, false);
}

bool OpenMark::held() const { return hold_ && !hold_->place.empty(); }

void OpenMark::release() {
    if (hold_ && !hold_->place.empty() && !t_marksGone)
        threadMarks().lower(hold_->place, hold_->key, hold_->mask, true);
    hold_.reset();
}

void OpenMark::markTable(Connection& conn, const std::string& owner, std::string_view name, int mode) {
    if (isConnectionLocal(name)) {
        release();
        hold_ = std::make_unique<Hold>();
        mode_ = mode;
        return;
    }
    const std::string sql = lowerAscii(sqlTableName(name));
    if (conn.engine() == EngineKind::Postgres) {
        const std::string schema = postgres::schemaName(conn.database());
        char place[64];
        std::snprintf(place, sizeof place, "pg:%p", static_cast<void*>(&conn));
        take(place, stableHash("table|" + schema + "." + sql), std::string(name), mode, true, &conn, {});
    } else {
        std::error_code ec;
        fs::path db = fs::absolute(sqlite::databasePath(OwnerString::parse(owner)), ec);
        const std::string lockFile = db.string() + "-opens";
        take("file:" + lockFile, stableHash("table|" + sql), std::string(name), mode, false, nullptr, lockFile);
    }
}

void OpenMark::markFile(const std::string& path, int mode) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    const std::string lockFile = (p.parent_path() / ".datahall-opens").string();
    take("file:" + lockFile, stableHash("file|" + p.filename().string()), path, mode, false, nullptr, lockFile);
}

// Takes `mode` on (place, key), changing or moving a mark held already. The
// slots are held first and the opposite slots looked at afterwards, so of
// two conflicting opens at least one sees the other.
void OpenMark::take(const std::string& place, uint64_t key, const std::string& what, int mode, bool pg,
                    Connection* conn, const std::string& lockFile) {
    ThreadMarks& marks = threadMarks();
    const bool same = hold_ && !hold_->place.empty() && hold_->place == place && hold_->key == key;
    const unsigned want = slotsOf(mode);
    const unsigned had = same ? hold_->mask : 0;
    const unsigned add = want & ~had;

    Place* p = marks.place(place, pg ? conn : nullptr, lockFile);
    if (!p) {
        // No lock file here: the open goes on without a mark.
        release();
        hold_ = std::make_unique<Hold>();
        mode_ = mode;
        return;
    }
    if (add) {
        ThreadMarks::Entry& e = marks.entries[{place, key}];
        unsigned fresh = 0;
        for (int s = 0; s < 4; ++s)
            if ((add & bit(s)) && e.counts[s] == 0) fresh |= bit(s);
        bool ok = true;
        try {
            ok = !fresh || p->hold(key, fresh);
        } catch (...) {
            marks.lower(place, key, 0, true);
            throw;
        }
        if (!ok) {
            marks.lower(place, key, 0, true);
            throw DbError(kErrAccessDenied, deniedText(what, bit(DenyRead) | bit(DenyWrite)));
        }
        for (int s = 0; s < 4; ++s)
            if (add & bit(s)) ++e.counts[s];
        unsigned others = 0;
        try {
            others = p->othersHold(key, oppositeOf(add));
        } catch (...) {
            marks.lower(place, key, add, true);
            throw;
        }
        if (others) {
            marks.lower(place, key, add, true);
            throw DbError(kErrAccessDenied, deniedText(what, others));
        }
    }
    if (same) {
        const unsigned drop = had & ~want;
        if (drop) marks.lower(place, key, drop, true);
        hold_->mask = want;
    } else {
        release();
        hold_ = std::make_unique<Hold>(Hold{place, key, want});
    }
    mode_ = mode;
}

}  // namespace dh::db
