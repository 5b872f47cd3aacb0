// The text-file driver. See textfile_driver.h.
#include "platform/db/textfile_driver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/rt/paths.h"
#include "platform/rt/text.h"

namespace dh::db {

namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The record end named by "/ENDOFRECORD=n,c1,...,cn" in the options, or
// nothing when the options name none.
std::optional<std::string> recordEnd(const std::string& options) {
    std::string upper = rt::upper(options);
    const std::string word = "/ENDOFRECORD=";
    size_t at = upper.find(word);
    if (at == std::string::npos) return std::nullopt;
    std::vector<int> numbers;
    size_t i = at + word.size();
    while (i < options.size()) {
        size_t j = i;
        while (j < options.size() && options[j] >= '0' && options[j] <= '9') ++j;
        if (j == i) break;
        numbers.push_back(std::stoi(options.substr(i, j - i)));
        if (j < options.size() && options[j] == ',') i = j + 1;
        else break;
    }
    if (numbers.empty() || numbers[0] < 1 || static_cast<size_t>(numbers[0]) + 1 > numbers.size())
        throw DbError(kErrFileAccess, "invalid record end in driver options: " + options);
    std::string end;
    for (int k = 1; k <= numbers[0]; ++k) end.push_back(static_cast<char>(numbers[static_cast<size_t>(k)]));
    return end;
}

struct ReadingState {
    int64_t position = 0;  // where the next record starts
    std::optional<int64_t> current;
};

class TextFileDriver : public Driver {
public:
    explicit TextFileDriver(Table& table) : Driver(table), end_(recordEnd(table.info().options)) {
        for (Field* f : table.fields())
            if (!f->isText())
                throw DbError(kErrNotSupported, "text file " + table.label() + ": field " + f->fullName() +
                                                    " is not a text field");
    }

    bool exists() override { return fs::exists(path()); }

    void create() override {
        fs::path p = path();
        std::error_code ec;
        if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
        FilePtr f(std::fopen(p.c_str(), "wb"));
        if (!f) throw fileError("cannot create", p);
        reader_.reset();
        writer_.reset();
        if (open_) reopen(p);
        state_ = {};
    }

    void remove() override {
        closeHandles();
        std::error_code ec;
        fs::remove(path(), ec);
        if (ec) throw DbError(kErrFileAccess, "cannot remove " + path().string() + ": " + ec.message());
    }

    void open() override {
        fs::path p = path();
        if (!fs::exists(p)) throw DbError(kErrFileMissing, "file not found: " + p.string());
        reopen(p);
        open_ = true;
        state_ = {};
    }

    void close() override {
        closeHandles();
        open_ = false;
        state_ = {};
    }

    bool isOpen() const override { return open_; }

    bool fetch(const Key&) override { throw notSupported("keyed read"); }

    void set(const Key* key, bool) override {
        if (key) throw notSupported("reading in key order");
        needOpen();
        state_ = {};
    }

    bool next() override {
        needOpen();
        flushWriter();
        int64_t start = state_.position;
        std::optional<std::string> bytes = readAt(start, &state_.position);
        if (!bytes) return false;
        state_.current = start;
        fill(*bytes);
        return true;
    }

    bool previous() override { throw notSupported("reading backwards"); }

    RowId current() const override {
        if (state_.current) return *state_.current;
        return std::monostate{};
    }

    bool reget(const RowId& id) override {
        needOpen();
        flushWriter();
        const int64_t* at = std::get_if<int64_t>(&id);
        if (!at) return false;
        int64_t after = 0;
        std::optional<std::string> bytes = readAt(*at, &after);
        if (!bytes) return false;
        state_.current = *at;
        state_.position = after;
        fill(*bytes);
        return true;
    }

    std::any saveState() const override { return state_; }

    void restoreState(const std::any& state) override {
        if (const auto* s = std::any_cast<ReadingState>(&state)) state_ = *s;
    }

    void insert() override {
        needOpen();
        std::string bytes = recordBytes();
        bytes += end_ ? *end_ : std::string("\r\n");
        if (!writer_) {
            writer_.reset(std::fopen(openPath_.c_str(), "ab"));
            if (!writer_) throw fileError("cannot write", openPath_);
        }
        fseeko(writer_.get(), 0, SEEK_END);
        int64_t at = ftello(writer_.get());
        if (std::fwrite(bytes.data(), 1, bytes.size(), writer_.get()) != bytes.size() ||
            std::fflush(writer_.get()) != 0)
            throw fileError("cannot write", openPath_);
        state_.current = at;
    }

    void update() override { throw notSupported("changing a line"); }
    void erase() override { throw notSupported("deleting a line"); }

    int64_t records() override {
        needOpen();
        flushWriter();
        int64_t count = 0, pos = 0;
        while (readAt(pos, &pos)) ++count;
        return count;
    }

    void empty() override {
        needOpen();
        writer_.reset();
        FilePtr f(std::fopen(openPath_.c_str(), "wb"));
        if (!f) throw fileError("cannot empty", openPath_);
        f.reset();
        reopen(openPath_);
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

    DbError fileError(const char* what, const fs::path& p) const {
        return DbError(kErrFileAccess, std::string(what) + " " + p.string() + ": " + std::strerror(errno));
    }

    DbError notSupported(const char* what) const {
        return DbError(kErrNotSupported, std::string("text file ") + table().label() + ": " + what +
                                             " is not possible");
    }

    void needOpen() const {
        if (!open_) throw DbError(kErrFileAccess, "text file " + table().label() + " is not open");
    }

    void reopen(const fs::path& p) {
        FilePtr f(std::fopen(p.c_str(), "rb"));
        if (!f) throw fileError("cannot open", p);
        reader_ = std::move(f);
        writer_.reset();
        openPath_ = p;
    }

    void closeHandles() {
        reader_.reset();
        writer_.reset();
    }

    void flushWriter() {
        if (writer_) std::fflush(writer_.get());
    }

    // The record that starts at byte `at`: its bytes without the record end,
    // and in *after where the next one starts. Nothing at the end of the file.
    std::optional<std::string> readAt(int64_t at, int64_t* after) {
        std::FILE* f = reader_.get();
        std::clearerr(f);
        if (fseeko(f, static_cast<off_t>(at), SEEK_SET) != 0) return std::nullopt;
        std::string bytes;
        bool ended = false;
        int c;
        while ((c = std::getc(f)) != EOF) {
            bytes.push_back(static_cast<char>(c));
            if (end_) {
                if (bytes.size() >= end_->size() &&
                    bytes.compare(bytes.size() - end_->size(), end_->size(), *end_) == 0) {
                    bytes.resize(bytes.size() - end_->size());
                    ended = true;
                    break;
                }
            } else if (c == '\n') {
                bytes.pop_back();
                ended = true;
                break;
            }
        }
        if (std::ferror(f)) throw fileError("cannot read", openPath_);
        if (!ended && bytes.empty()) return std::nullopt;
        *after = ftello(f);
        if (!end_ && !bytes.empty() && bytes.back() == '\r') bytes.pop_back();
        return bytes;
    }

    // Puts one record's bytes (windows-1250) into the record buffer.
    void fill(const std::string& bytes) {
        const auto& fields = table().fields();
        if (fields.size() == 1) {
            fields[0]->fromSql(rt::fromCp1250(bytes));
            return;
        }
        size_t off = 0;
        for (Field* f : fields) {
            size_t w = static_cast<size_t>(f->size());
            std::string part = off < bytes.size() ? bytes.substr(off, w) : std::string();
            off += w;
            f->fromSql(rt::fromCp1250(part));
        }
    }

    // The record buffer as one record's bytes (windows-1250), without its end.
    std::string recordBytes() const {
        const auto& fields = table().fields();
        std::string text;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i + 1 == fields.size())
                text += rt::clip(fields[i]->text());
            else
                text += rt::left(fields[i]->text(), static_cast<size_t>(fields[i]->size()));
        }
        try {
            return rt::toCp1250(text);
        } catch (const rt::EncodingError& e) {
            throw DbError(kErrNotCp1250, std::string("text file ") + table().label() +
                                             ": a character cannot be written in windows-1250: " + e.what());
        }
    }

    std::optional<std::string> end_;
    bool open_ = false;
    fs::path openPath_;
    FilePtr reader_;
    FilePtr writer_;
    ReadingState state_;
};

}  // namespace

std::unique_ptr<Driver> makeTextFileDriver(Table& table) { return std::make_unique<TextFileDriver>(table); }

}  // namespace dh::db
