// The local file drivers. See localfile_driver.h.
#include "platform/db/localfile_driver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/open_registry.h"
#include "platform/rt/decimal.h"
#include "platform/rt/paths.h"
#include "platform/rt/text.h"

namespace dh::db {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kFormat = "datahall-local-file";
constexpr int kVersion = 1;

// ---- enciphering ----
// An enciphered file: magic (8 bytes), PBKDF2 iterations (4 bytes, little
// endian), salt (16), nonce (12), tag (16), then the enciphered document.
// The magic, iterations and salt are authenticated with it.
constexpr char kMagic[8] = {'D', 'H', 'E', 'N', 'C', '1', '\n', '\0'};
constexpr uint32_t kIterations = 100000;
// The iteration counts a file may name. The count is read before anything
// is authenticated, so a changed header must not make the open run for
// long: a count outside these bounds marks the file as damaged.
constexpr uint32_t kMinIterations = 1000, kMaxIterations = 10 * kIterations;
constexpr size_t kSaltSize = 16, kNonceSize = 12, kTagSize = 16, kKeySize = 32;
constexpr size_t kHeaderSize = sizeof kMagic + 4 + kSaltSize;

struct CipherCtx {
    EVP_CIPHER_CTX* p = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(p); }
};

std::string deriveKey(const std::string& password, const std::string& salt, uint32_t iterations) {
    std::string key(kKeySize, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          static_cast<int>(iterations), EVP_sha256(), static_cast<int>(kKeySize),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw DbError(kErrFileAccess, "key derivation failed");
    return key;
}

std::string randomBytes(size_t n) {
    std::string b(n, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), static_cast<int>(n)) != 1)
        throw DbError(kErrFileAccess, "no random bytes for enciphering");
    return b;
}

bool isEnciphered(const std::string& bytes) {
    return bytes.size() >= sizeof kMagic && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

std::string header(uint32_t iterations, const std::string& salt) {
    std::string h(kMagic, sizeof kMagic);
    for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>((iterations >> (8 * i)) & 0xFF));
    return h + salt;
}

std::string encipher(const std::string& plain, const std::string& key, const std::string& salt) {
    std::string head = header(kIterations, salt);
    std::string nonce = randomBytes(kNonceSize);
    std::string out(plain.size() + 16, '\0');
    unsigned char tag[kTagSize];
    CipherCtx ctx;
    int len = 0, total = 0;
    auto u = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
    bool ok = ctx.p && EVP_EncryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.p, nullptr, nullptr, u(key), u(nonce)) == 1 &&
              EVP_EncryptUpdate(ctx.p, nullptr, &len, u(head), static_cast<int>(head.size())) == 1 &&
              EVP_EncryptUpdate(ctx.p, reinterpret_cast<unsigned char*>(out.data()), &len, u(plain),
                                static_cast<int>(plain.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.p, reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    if (!ok) throw DbError(kErrFileAccess, "enciphering failed");
    out.resize(static_cast<size_t>(total));
    return head + nonce + std::string(reinterpret_cast<char*>(tag), kTagSize) + out;
}

// The salt and iterations of an enciphered file (which must be one).
std::pair<std::string, uint32_t> saltOf(const std::string& bytes) {
    uint32_t it = 0;
    for (int i = 0; i < 4; ++i)
        it |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[sizeof kMagic + i])) << (8 * i);
    return {bytes.substr(sizeof kMagic + 4, kSaltSize), it};
}

// The plain document, or nothing when the key does not authenticate the file.
std::optional<std::string> decipher(const std::string& bytes, const std::string& key) {
    std::string head = bytes.substr(0, kHeaderSize);
    std::string nonce = bytes.substr(kHeaderSize, kNonceSize);
    std::string tag = bytes.substr(kHeaderSize + kNonceSize, kTagSize);
    std::string body = bytes.substr(kHeaderSize + kNonceSize + kTagSize);
    std::string out(body.size() + 16, '\0');
    CipherCtx ctx;
    int len = 0, total = 0;
    auto u = [](const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); };
    bool ok = ctx.p && EVP_DecryptInit_ex(ctx.p, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.p, nullptr, nullptr, u(key), u(nonce)) == 1 &&
              EVP_DecryptUpdate(ctx.p, nullptr, &len, u(head), static_cast<int>(head.size())) == 1 &&
              EVP_DecryptUpdate(ctx.p, reinterpret_cast<unsigned char*>(out.data()), &len, u(body),
                                static_cast<int>(body.size())) == 1;
    total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.p, EVP_CTRL_GCM_SET_TAG, kTagSize, const_cast<char*>(tag.data())) == 1;
    ok = ok && EVP_DecryptFinal_ex(ctx.p, reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    if (!ok) return std::nullopt;
    total += len;
    out.resize(static_cast<size_t>(total));
    return out;
}

// ---- values ----

std::string base64(const Blob& b) {
    std::string out(4 * ((b.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), b.data(), static_cast<int>(b.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

Blob unbase64(const std::string& s) {
    if (s.empty()) return {};
    Blob out(3 * (s.size() / 4) + 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size()));
    if (n < 0) throw DbError(kErrFileAccess, "damaged large object in a local file");
    size_t pad = 0;
    if (s.size() >= 1 && s[s.size() - 1] == '=') ++pad;
    if (s.size() >= 2 && s[s.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

json toJson(const SqlValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    if (const auto* i = std::get_if<int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* n = std::get_if<Numeric>(&v)) return json{{"n", n->text}};
    return json{{"b", base64(std::get<Blob>(v))}};
}

SqlValue fromJson(const json& j) {
    if (j.is_null()) return std::monostate{};
    if (j.is_number_integer()) return j.get<int64_t>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_object() && j.contains("n")) return Numeric{j.at("n").get<std::string>()};
    if (j.is_object() && j.contains("b")) return unbase64(j.at("b").get<std::string>());
    throw DbError(kErrFileAccess, "damaged value in a local file");
}

std::string textOf(const SqlValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    if (const auto* n = std::get_if<Numeric>(&v)) return n->text;
    return {};
}

double numberOf(const SqlValue& v) {
    if (const auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* n = std::get_if<Numeric>(&v)) return rt::Decimal::parse(n->text).toDouble();
    return 0;
}

// Compares two stored values of one field as a key compares them.
int compareValues(const Field& f, const SqlValue& a, const SqlValue& b, bool noCase) {
    if (f.isText()) {
        if (noCase) return rt::compareNoCase(textOf(a), textOf(b));
        int r = rt::clip(textOf(a)).compare(rt::clip(textOf(b)));
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
    if (f.type() == FieldType::Decimal) {
        auto dec = [](const SqlValue& v) {
            if (const auto* n = std::get_if<Numeric>(&v)) return rt::Decimal::parse(n->text);
            return rt::Decimal::fromDouble(numberOf(v));
        };
        auto c = dec(a) <=> dec(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (f.type() == FieldType::Blob) return 0;
    const auto* ia = std::get_if<int64_t>(&a);
    const auto* ib = std::get_if<int64_t>(&b);
    if (ia && ib) return *ia < *ib ? -1 : (*ia > *ib ? 1 : 0);
    double da = numberOf(a), db = numberOf(b);
    return da < db ? -1 : (da > db ? 1 : 0);
}

bool emptyValue(const Field& f, const SqlValue& v) {
    if (f.isText()) return rt::clip(textOf(v)).empty();
    return numberOf(v) == 0;
}

// ---- files ----

std::string readWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        const int err = errno;
        if (err == EACCES || err == EPERM)
            throw DbError(kErrAccessDenied, "Access Denied: cannot read " + p.string() + ": " + std::strerror(err));
        throw DbError(kErrFileAccess, "cannot read " + p.string() + ": " + std::strerror(err));
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeReplacing(const fs::path& p, const std::string& bytes) {
    static std::atomic<unsigned> counter{0};
    fs::path tmp = p;
    tmp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter.fetch_add(1));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw DbError(kErrFileAccess, "cannot write " + p.string() + ": " + std::strerror(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(tmp.c_str(), p.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        throw DbError(kErrFileAccess, "cannot write " + p.string() + ": " + why);
    }
}

// Removes the temporary files ("<file>.tmp<pid>_<n>", see writeReplacing)
// that writers of `file` left behind when they stopped half-way: those older
// than `seconds` whose process no longer runs on this machine.
void recoverLeftovers(const fs::path& file, int seconds) {
    std::error_code ec;
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = file.filename().string() + ".tmp";
    const auto now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const size_t underscore = rest.find('_');
        if (underscore == 0 || underscore == std::string::npos) continue;
        long long pid = 0;
        bool digits = underscore <= 9;
        for (size_t i = 0; digits && i < underscore; ++i) {
            if (rest[i] < '0' || rest[i] > '9') digits = false;
            else pid = pid * 10 + (rest[i] - '0');
        }
        if (!digits || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its writer still runs
        const auto written = fs::last_write_time(entry.path(), ec);
        if (ec || now - written < std::chrono::seconds(seconds)) continue;
        fs::remove(entry.path(), ec);
    }
}

// An exclusive lock on the folder of a file, for one change of the file.
class FolderLock {
public:
    explicit FolderLock(const fs::path& file) {
        fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) throw DbError(kErrFileAccess, "cannot lock " + dir.string() + ": " + std::strerror(errno));
        while (::flock(fd_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(fd_);
                throw DbError(kErrFileAccess, "cannot lock " + dir.string() + ": " + std::strerror(errno));
            }
        }
    }
    ~FolderLock() {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// Identity of a file's present contents: every change replaces the file.
struct Stamp {
    ino_t inode = 0;
    int64_t size = -1;
    int64_t mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const fs::path& p) {
    struct stat st{};
    if (::stat(p.c_str(), &st) != 0) return {};
    return {st.st_ino, static_cast<int64_t>(st.st_size),
            static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

struct Row {
    int64_t id = 0;
    std::vector<SqlValue> values;  // fields in record order, then large objects
};

struct ReadingState {
    const Key* key = nullptr;
    bool fromBuffer = false;
    std::vector<SqlValue> bound;  // the buffer's key values at set()
    bool started = false;
    std::vector<SqlValue> at;     // key values of the row last read
    int64_t atId = 0;
    std::optional<int64_t> current;
};

class LocalFileDriver : public Driver {
public:
    explicit LocalFileDriver(Table& table) : Driver(table) {
        for (Field* f : table.fields()) columns_.push_back(f);
        for (Field* f : table.blobs()) columns_.push_back(f);
        for (size_t i = 0; i < columns_.size(); ++i) index_[columns_[i]] = i;
    }

    bool exists() override { return fs::exists(path()); }

    void create() override {
        fs::path p = path();
        std::error_code ec;
        if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
        FolderLock lock(p);
        rows_.clear();
        nextId_ = 1;
        cipherKey_.reset();
        save(p);
        if (open_) openPath_ = p;
        state_ = {};
    }

    void remove() override {
        std::error_code ec;
        fs::remove(path(), ec);
        if (ec) throw DbError(kErrFileAccess, "cannot remove " + path().string() + ": " + ec.message());
    }

    // The open takes the thread's "in use" mark of the file in the open mode
    // (open_registry.h); a conflicting open of another user refuses it.
    void open() override {
        fs::path p = path();
        if (!fs::exists(p)) throw DbError(kErrFileMissing, "file not found: " + p.string());
        mark_.markFile(p.string(), openMode());
        try {
            load(p);
        } catch (...) {
            mark_.release();
            throw;
        }
        openPath_ = p;
        open_ = true;
        state_ = {};
    }

    void close() override {
        open_ = false;
        mark_.release();
        rows_.clear();
        stamp_ = {};
        state_ = {};
    }

    void setOpenMode(int mode) override {
        if (open_) mark_.markFile(openPath_.string(), mode);
        Driver::setOpenMode(mode);
    }

    // "Recover=n" (n: the lock-recovery value in seconds): clears what a
    // writer that stopped half-way left beside the file, namely its
    // temporary file, once it is older than n seconds and its process no
    // longer runs. The locks themselves end with their holder, so none can
    // be left behind. Other commands are ignored.
    std::string sendCommand(std::string_view command) override {
        constexpr std::string_view kRecover = "recover=";
        if (command.size() < kRecover.size()) return {};
        for (size_t i = 0; i < kRecover.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(command[i])) != kRecover[i]) return {};
        int seconds = 0;
        for (char c : command.substr(kRecover.size())) {
            if (c < '0' || c > '9') break;
            seconds = seconds * 10 + (c - '0');
            if (seconds > 86400) break;
        }
        recoverLeftovers(path(), seconds);
        return {};
    }

    bool isOpen() const override { return open_; }

    bool fetch(const Key& key) override {
        needOpen();
        refresh();
        std::vector<SqlValue> want = bufferKey(key);
        const Row* found = nullptr;
        for (const Row& r : rows_) {
            if (compareKey(key, rowKey(key, r), want) != 0) continue;
            if (!found || compareRows(key, r, *found) < 0) found = &r;
        }
        if (!found) return false;
        fill(*found);
        state_.current = found->id;
        return true;
    }

    void set(const Key* key, bool fromBuffer) override {
        needOpen();
        refresh();
        std::optional<int64_t> current = state_.current;
        state_ = {};
        state_.current = current;
        state_.key = key;
        state_.fromBuffer = fromBuffer && key;
        if (state_.fromBuffer) state_.bound = bufferKey(*key);
    }

    bool next() override { return step(true); }
    bool previous() override { return step(false); }

    RowId current() const override {
        if (state_.current) return *state_.current;
        return std::monostate{};
    }

    bool reget(const RowId& id) override {
        needOpen();
        refresh();
        const int64_t* want = std::get_if<int64_t>(&id);
        if (!want) return false;
        const Row* r = byId(*want);
        if (!r) return false;
        fill(*r);
        state_.current = r->id;
        return true;
    }

    std::any saveState() const override { return state_; }

    void restoreState(const std::any& state) override {
        if (const auto* s = std::any_cast<ReadingState>(&state)) state_ = *s;
    }

    void insert() override {
        needOpen();
        FolderLock lock(openPath_);
        load(openPath_);
        Row row{nextId_, bufferValues()};
        checkUnique(row);
        ++nextId_;
        rows_.push_back(row);
        save(openPath_);
        state_.current = row.id;
    }

    void update() override {
        needOpen();
        if (!state_.current) throw DbError(kErrNoCurrentRow, "no current row in " + table().label());
        FolderLock lock(openPath_);
        load(openPath_);
        Row* r = byId(*state_.current);
        if (!r) throw DbError(kErrRowChanged, "the row was removed by another station: " + table().label());
        Row changed{r->id, bufferValues()};
        checkUnique(changed);
        *r = changed;
        save(openPath_);
    }

    void erase() override {
        needOpen();
        if (!state_.current) throw DbError(kErrNoCurrentRow, "no current row in " + table().label());
        FolderLock lock(openPath_);
        load(openPath_);
        int64_t id = *state_.current;
        auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.id == id; });
        if (it == rows_.end())
            throw DbError(kErrRowChanged, "the row was removed by another station: " + table().label());
        rows_.erase(it);
        save(openPath_);
        state_.current.reset();
    }

    int64_t records() override {
        needOpen();
        refresh();
        return static_cast<int64_t>(rows_.size());
    }

    void empty() override {
        needOpen();
        FolderLock lock(openPath_);
        load(openPath_);
        rows_.clear();
        save(openPath_);
        state_ = {};
    }

private:
    fs::path path() const {
        try {
            return rt::mapPath(table().info().currentName());
        } catch (const rt::PathError& e) {
            throw DbError(kErrFileAccess, std::string("invalid file name for ") + table().label() + ": " + e.what());
        }
    }

    bool enciphered() const { return (table().info().attributes & 0x02) != 0; }

    std::string password() const {
        std::string pw = table().info().currentOwner();
        if (pw.empty())
            throw DbError(kErrFilePassword, "no password is set for the enciphered file of " + table().label());
        return pw;
    }

    void needOpen() const {
        if (!open_) throw DbError(kErrFileAccess, "local file " + table().label() + " is not open");
    }

    // Reads the file again when it changed since it was last read.
    void refresh() {
        if (stampOf(openPath_) != stamp_) load(openPath_);
    }

    void load(const fs::path& p) {
        Stamp stamp = stampOf(p);
        std::string bytes = readWhole(p);
        std::string doc;
        if (enciphered()) {
            if (!isEnciphered(bytes) || bytes.size() < kHeaderSize + kNonceSize + kTagSize)
                throw DbError(kErrFilePassword, p.string() + " is not an enciphered file of " + table().label());
            auto [salt, iterations] = saltOf(bytes);
            if (iterations < kMinIterations || iterations > kMaxIterations)
                throw DbError(kErrFileAccess, p.string() + " is damaged: its header names " +
                                                  std::to_string(iterations) + " key-derivation rounds, outside " +
                                                  std::to_string(kMinIterations) + " .. " +
                                                  std::to_string(kMaxIterations));
            std::string pw = password();
            if (!cipherKey_ || cipherSalt_ != salt || cipherPassword_ != pw) {
                cipherKey_ = deriveKey(pw, salt, iterations);
                cipherSalt_ = salt;
                cipherPassword_ = pw;
            }
            std::optional<std::string> plain = decipher(bytes, *cipherKey_);
            if (!plain) {
                cipherKey_.reset();
                throw DbError(kErrFilePassword, "wrong password for the enciphered file " + p.string());
            }
            doc = std::move(*plain);
        } else {
            if (isEnciphered(bytes))
                throw DbError(kErrFilePassword, p.string() + " is enciphered; " + table().label() + " has no password");
            doc = std::move(bytes);
        }
        parse(doc, p);
        stamp_ = stamp;
    }

    void parse(const std::string& doc, const fs::path& p) {
        std::vector<Row> rows;
        int64_t nextId = 1;
        try {
            json j = json::parse(doc);
            if (j.value("format", "") != kFormat) throw std::runtime_error("not a local data file");
            std::vector<std::string> names = j.at("columns").get<std::vector<std::string>>();
            std::vector<int> map(names.size(), -1);  // file column -> our column
            for (size_t c = 0; c < names.size(); ++c)
                for (size_t k = 0; k < columns_.size(); ++k)
                    if (rt::compareNoCase(columns_[k]->column(), names[c]) == 0) map[c] = static_cast<int>(k);
            nextId = j.at("nextId").get<int64_t>();
            for (const json& r : j.at("rows")) {
                Row row{r.at("id").get<int64_t>(), std::vector<SqlValue>(columns_.size())};
                const json& v = r.at("v");
                for (size_t c = 0; c < v.size() && c < map.size(); ++c)
                    if (map[c] >= 0) row.values[static_cast<size_t>(map[c])] = fromJson(v[c]);
                rows.push_back(std::move(row));
            }
        } catch (const DbError&) {
            throw;
        } catch (const std::exception& e) {
            throw DbError(kErrFileAccess, p.string() + " is damaged or not a data file of " + table().label() +
                                              ": " + e.what());
        }
        rows_ = std::move(rows);
        nextId_ = nextId;
    }

    void save(const fs::path& p) {
        json j;
        j["format"] = kFormat;
        j["version"] = kVersion;
        j["table"] = table().label();
        json names = json::array();
        for (Field* f : columns_) names.push_back(f->column());
        j["columns"] = names;
        j["nextId"] = nextId_;
        json rows = json::array();
        for (const Row& r : rows_) {
            json v = json::array();
            for (const SqlValue& x : r.values) v.push_back(toJson(x));
            rows.push_back(json{{"id", r.id}, {"v", v}});
        }
        j["rows"] = rows;
        std::string doc = j.dump(-1, ' ', false, json::error_handler_t::replace);
        if (enciphered()) {
            std::string pw = password();
            if (!cipherKey_ || cipherPassword_ != pw) {
                cipherSalt_ = randomBytes(kSaltSize);
                cipherKey_ = deriveKey(pw, cipherSalt_, kIterations);
                cipherPassword_ = pw;
            }
            doc = encipher(doc, *cipherKey_, cipherSalt_);
        }
        writeReplacing(p, doc);
        stamp_ = stampOf(p);
    }

    std::vector<SqlValue> bufferValues() const {
        std::vector<SqlValue> v;
        v.reserve(columns_.size());
        for (Field* f : columns_) v.push_back(f->toSql());
        return v;
    }

    void fill(const Row& r) {
        for (size_t i = 0; i < columns_.size(); ++i) columns_[i]->fromSql(r.values[i]);
    }

    const SqlValue& valueOf(const Row& r, const Field* f) const { return r.values.at(index_.at(f)); }

    std::vector<SqlValue> bufferKey(const Key& key) const {
        std::vector<SqlValue> v;
        for (const KeyPart& p : key.parts()) v.push_back(p.field->toSql());
        return v;
    }

    std::vector<SqlValue> rowKey(const Key& key, const Row& r) const {
        std::vector<SqlValue> v;
        for (const KeyPart& p : key.parts()) v.push_back(valueOf(r, p.field));
        return v;
    }

    // Key order of two value lists (descending parts reversed). A shorter
    // list compares on its parts only.
    int compareKey(const Key& key, const std::vector<SqlValue>& a, const std::vector<SqlValue>& b) const {
        const auto& parts = key.parts();
        for (size_t i = 0; i < parts.size() && i < a.size() && i < b.size(); ++i) {
            int c = compareValues(*parts[i].field, a[i], b[i], key.isNoCase());
            if (c != 0) return parts[i].descending ? -c : c;
        }
        return 0;
    }

    int compareRows(const Key& key, const Row& a, const Row& b) const {
        int c = compareKey(key, rowKey(key, a), rowKey(key, b));
        if (c != 0) return c;
        return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
    }

    Row* byId(int64_t id) {
        for (Row& r : rows_)
            if (r.id == id) return &r;
        return nullptr;
    }

    // Position of (values, id) against row r in the reading order: <0 when
    // the position lies before r.
    int comparePosition(const std::vector<SqlValue>& values, int64_t id, const Row& r) const {
        if (state_.key) {
            int c = compareKey(*state_.key, values, rowKey(*state_.key, r));
            if (c != 0) return c;
        }
        return id < r.id ? -1 : (id > r.id ? 1 : 0);
    }

    // The next (forward) or previous row of the ordered reading, found afresh
    // in the rows as they are now, so that changes between two reads are seen.
    bool step(bool forward) {
        needOpen();
        const Row* best = nullptr;
        auto before = [&](const Row& a, const Row& b) {
            if (state_.key) return compareRows(*state_.key, a, b) < 0;
            return a.id < b.id;
        };
        for (const Row& r : rows_) {
            bool candidate;
            if (state_.started) {
                int c = comparePosition(state_.at, state_.atId, r);
                candidate = forward ? c < 0 : c > 0;
            } else if (state_.fromBuffer) {
                int c = compareKey(*state_.key, state_.bound, rowKey(*state_.key, r));
                candidate = forward ? c <= 0 : c >= 0;
            } else {
                candidate = true;
            }
            if (!candidate) continue;
            if (!best || (forward ? before(r, *best) : before(*best, r))) best = &r;
        }
        if (!best) return false;
        state_.started = true;
        state_.at = state_.key ? rowKey(*state_.key, *best) : std::vector<SqlValue>{};
        state_.atId = best->id;
        state_.current = best->id;
        fill(*best);
        return true;
    }

    // Refuses a row whose unique key values another row already holds.
    void checkUnique(const Row& row) const {
        for (const Key* key : table().keys()) {
            if (!key->isUnique()) continue;
            std::vector<SqlValue> mine = rowKey(*key, row);
            if (key->excludesEmpty()) {
                bool allEmpty = true;
                for (size_t i = 0; i < mine.size(); ++i)
                    if (!emptyValue(*key->parts()[i].field, mine[i])) allEmpty = false;
                if (allEmpty) continue;
            }
            for (const Row& other : rows_) {
                if (other.id == row.id) continue;
                if (compareKey(*key, mine, rowKey(*key, other)) == 0)
                    throw DbError("23000", "duplicate value of key " + key->fullName() + " in " + table().label());
            }
        }
    }

    std::vector<Field*> columns_;
    std::map<const Field*, size_t> index_;
    bool open_ = false;
    OpenMark mark_;
    fs::path openPath_;
    std::vector<Row> rows_;
    int64_t nextId_ = 1;
    Stamp stamp_;
    ReadingState state_;
    std::optional<std::string> cipherKey_;
    std::string cipherSalt_;
    std::string cipherPassword_;
};

}  // namespace

std::unique_ptr<Driver> makeLocalFileDriver(Table& table) { return std::make_unique<LocalFileDriver>(table); }

}  // namespace dh::db
