// INI files. See ini.h.
#include "platform/rt/ini.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/rt/paths.h"
#include "platform/rt/text.h"

namespace dh::rt {

namespace fs = std::filesystem;

namespace {

// One lock for every INI file of the process: changes are rare and small,
// and one lock also serialises two managers that share a file.
std::mutex g_fileMutex;
std::atomic<unsigned> g_tempCounter{0};

struct IniText {
    std::vector<std::string> lines;  // without line ends
    bool crlf = false;
};

std::string_view trimView(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n;
        if (c < 0x80) n = 0;
        else if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        else return false;
        if (i + n >= s.size() && n > 0) return false;  // cut short
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        if (n == 2) {
            unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
            if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return false;
        } else if (n == 3) {
            unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
            if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;
        }
        i += n + 1;
    }
    return true;
}

IniText readIni(const fs::path& p) {
    IniText t;
    std::ifstream f(p, std::ios::binary);
    if (!f) return t;
    std::stringstream ss;
    ss << f.rdbuf();
    std::string data = ss.str();
    if (data.size() >= 3 && data.compare(0, 3, "\xEF\xBB\xBF") == 0) data.erase(0, 3);
    if (!validUtf8(data)) data = fromCp1250(data);
    std::size_t start = 0;
    bool sawCrLf = false;
    while (start < data.size()) {
        std::size_t nl = data.find('\n', start);
        std::size_t end = nl == std::string::npos ? data.size() : nl;
        std::string line = data.substr(start, end - start);
        if (nl != std::string::npos) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
                sawCrLf = true;
            }
        }
        t.lines.push_back(std::move(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    t.crlf = sawCrLf;
    return t;
}

// Writes the text to a temporary file beside p, flushes it to disk and
// renames it over p. Throws IniError; p is then unchanged.
void writeIni(const fs::path& p, const IniText& t) {
    std::error_code ec;
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path(), ec);
        if (ec)
            throw IniError("Cannot create the folder of " + p.string() + ": " + ec.message());
    }
    std::string data;
    const char* nl = t.crlf ? "\r\n" : "\n";
    for (const auto& l : t.lines) {
        data += l;
        data += nl;
    }
    fs::path tmp = p;
    tmp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(g_tempCounter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw IniError("Cannot write " + p.string() + ": " + std::strerror(errno));
    std::size_t done = 0;
    bool ok = true;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    int err = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), p.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        throw IniError("Cannot write " + p.string() + ": " + std::strerror(err));
    }
}

// The section name of a "[name]" line.
bool sectionOf(std::string_view line, std::string_view& name) {
    std::string_view s = trimView(line);
    if (s.size() < 2 || s.front() != '[') return false;
    std::size_t close = s.find(']');
    if (close == std::string_view::npos) return false;
    name = trimView(s.substr(1, close - 1));
    return true;
}

// The key and value of a "key=value" line (not a comment).
bool keyOf(std::string_view line, std::string_view& key, std::string_view& value) {
    std::string_view s = trimView(line);
    if (s.empty() || s.front() == ';' || s.front() == '#' || s.front() == '[') return false;
    std::size_t eq = s.find('=');
    if (eq == std::string_view::npos) return false;
    key = trimView(s.substr(0, eq));
    value = trimView(s.substr(eq + 1));
    return !key.empty();
}

// Line range [begin, end) of the first section of the name: begin is the
// header line. begin == npos when the section is missing.
struct Range {
    std::size_t begin = std::string::npos;
    std::size_t end = 0;
};

Range findSection(const IniText& t, std::string_view section, std::size_t from = 0) {
    Range r;
    for (std::size_t i = from; i < t.lines.size(); ++i) {
        std::string_view name;
        if (!sectionOf(t.lines[i], name)) continue;
        if (r.begin != std::string::npos) {
            r.end = i;
            return r;
        }
        if (equalNoCase(name, section)) r.begin = i;
    }
    r.end = t.lines.size();
    return r;
}

std::size_t findKey(const IniText& t, const Range& r, std::string_view key) {
    for (std::size_t i = r.begin + 1; i < r.end; ++i) {
        std::string_view k, v;
        if (keyOf(t.lines[i], k, v) && equalNoCase(k, key)) return i;
    }
    return std::string::npos;
}

// Sets key in section of t: replaces the first such key of the first such
// section, else adds the key after the section's last key (before blank
// lines and comments that lead into the next section), else adds the
// section at the end of the file. Names are checked by the caller.
void setValue(IniText& t, std::string_view section, std::string_view key, std::string_view value) {
    section = trimView(section);
    key = trimView(key);
    value = trimView(value);
    Range r = findSection(t, section);
    if (r.begin == std::string::npos) {
        if (!t.lines.empty() && !trimView(t.lines.back()).empty()) t.lines.emplace_back();
        t.lines.push_back("[" + std::string(section) + "]");
        t.lines.push_back(std::string(key) + "=" + std::string(value));
    } else if (std::size_t i = findKey(t, r, key); i != std::string::npos) {
        std::string_view k, v;
        keyOf(t.lines[i], k, v);
        t.lines[i] = std::string(k) + "=" + std::string(value);  // key spelled as in the file
    } else {
        std::size_t at = r.begin + 1;
        for (std::size_t j = r.begin + 1; j < r.end; ++j) {
            std::string_view k, v;
            if (keyOf(t.lines[j], k, v)) at = j + 1;
        }
        t.lines.insert(t.lines.begin() + static_cast<std::ptrdiff_t>(at),
                       std::string(key) + "=" + std::string(value));
    }
}

void checkName(std::string_view what, std::string_view s) {
    if (s.find_first_of("\r\n") != std::string_view::npos)
        throw IniError(std::string(what) + " must not hold a line break");
}

void checkSectionName(std::string_view section) {
    checkName("A section name", section);
    if (trimView(section).empty()) throw IniError("A section name must not be empty");
    if (section.find(']') != std::string_view::npos)
        throw IniError("A section name must not hold \"]\"");
}

void checkKeyName(std::string_view key) {
    checkName("A key", key);
    std::string_view k = trimView(key);
    if (k.empty()) throw IniError("A key must not be empty");
    if (k.find('=') != std::string_view::npos) throw IniError("A key must not hold \"=\"");
    if (k.front() == '[' || k.front() == ';' || k.front() == '#')
        throw IniError("A key must not start with \"[\", \";\" or \"#\"");
}

std::optional<long long> parseNumber(std::string_view s) {
    s = trimView(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> parseReal(std::string_view s) {
    s = trimView(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

void IniManager::Init(std::string_view fileName, int, int) {
    fs::path p = mapPath(fileName);
    std::lock_guard lock(m_);
    path_ = std::move(p);
    initialised_ = true;
}

void IniManager::Kill() {
    std::lock_guard lock(m_);
    initialised_ = false;
    path_.clear();
}

bool IniManager::IsInitialised() const {
    std::lock_guard lock(m_);
    return initialised_;
}

fs::path IniManager::FileName() const {
    std::lock_guard lock(m_);
    return path_;
}

std::optional<std::string> IniManager::TryFetch(std::string_view section, std::string_view key) const {
    fs::path p = FileName();
    if (p.empty()) return std::nullopt;
    std::lock_guard lock(g_fileMutex);
    IniText t = readIni(p);
    Range r = findSection(t, trimView(section));
    if (r.begin == std::string::npos) return std::nullopt;
    std::size_t i = findKey(t, r, trimView(key));
    if (i == std::string::npos) return std::nullopt;
    std::string_view k, v;
    keyOf(t.lines[i], k, v);
    return std::string(v);
}

std::string IniManager::Fetch(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
    auto v = TryFetch(section, key);
    return v ? *v : std::string(defaultValue);
}

long long IniManager::FetchNumber(std::string_view section, std::string_view key,
                                  long long defaultValue) const {
    auto v = TryFetch(section, key);
    if (!v) return defaultValue;
    auto n = parseNumber(*v);
    return n ? *n : defaultValue;
}

double IniManager::FetchReal(std::string_view section, std::string_view key, double defaultValue) const {
    auto v = TryFetch(section, key);
    if (!v) return defaultValue;
    auto n = parseReal(*v);
    return n ? *n : defaultValue;
}

void IniManager::Update(std::string_view section, std::string_view key, std::string_view value) {
    checkSectionName(section);
    checkKeyName(key);
    checkName("A value", value);
    fs::path p = FileName();
    if (p.empty()) throw IniError("The INI manager is not initialised");
    std::lock_guard lock(g_fileMutex);
    IniText t = readIni(p);
    setValue(t, section, key, value);
    writeIni(p, t);
}

void IniManager::UpdateNumber(std::string_view section, std::string_view key, long long value) {
    Update(section, key, std::to_string(value));
}

void IniManager::UpdateReal(std::string_view section, std::string_view key, double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    Update(section, key, std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

void IniManager::DeleteKey(std::string_view section, std::string_view key) {
    fs::path p = FileName();
    if (p.empty()) throw IniError("The INI manager is not initialised");
    section = trimView(section);
    key = trimView(key);
    std::lock_guard lock(g_fileMutex);
    IniText t = readIni(p);
    Range r = findSection(t, section);
    if (r.begin == std::string::npos) return;
    std::size_t i = findKey(t, r, key);
    if (i == std::string::npos) return;
    t.lines.erase(t.lines.begin() + static_cast<std::ptrdiff_t>(i));
    writeIni(p, t);
}

void IniManager::DeleteSection(std::string_view section) {
    fs::path p = FileName();
    if (p.empty()) throw IniError("The INI manager is not initialised");
    section = trimView(section);
    std::lock_guard lock(g_fileMutex);
    IniText t = readIni(p);
    bool changed = false;
    // Every section of the name goes, so that a repeated one does not take
    // its place.
    for (Range r = findSection(t, section); r.begin != std::string::npos; r = findSection(t, section)) {
        t.lines.erase(t.lines.begin() + static_cast<std::ptrdiff_t>(r.begin),
                      t.lines.begin() + static_cast<std::ptrdiff_t>(r.end));
        changed = true;
    }
    if (changed) writeIni(p, t);
}

std::vector<std::string> IniManager::Sections() const {
    std::vector<std::string> out;
    fs::path p = FileName();
    if (p.empty()) return out;
    std::lock_guard lock(g_fileMutex);
    IniText t = readIni(p);
    for (const auto& l : t.lines) {
        std::string_view name;
        if (!sectionOf(l, name)) continue;
        bool seen = false;
        for (const auto& o : out)
            if (equalNoCase(o, name)) seen = true;
        if (!seen) out.emplace_back(name);
    }
    return out;
}

std::vector<std::string> IniManager::Keys(std::string_view section) const {
    std::vector<std::string> out;
    fs::path p = FileName();
    if (p.empty()) return out;
    std::lock_guard lock(g_fileMutex);
    IniText t = readIni(p);
    Range r = findSection(t, trimView(section));
    if (r.begin == std::string::npos) return out;
    for (std::size_t i = r.begin + 1; i < r.end; ++i) {
        std::string_view k, v;
        if (!keyOf(t.lines[i], k, v)) continue;
        bool seen = false;
        for (const auto& o : out)
            if (equalNoCase(o, k)) seen = true;
        if (!seen) out.emplace_back(k);
    }
    return out;
}

std::optional<WindowGeometry> IniManager::FetchWindow(std::string_view procedure) const {
    auto x = TryFetch(procedure, "X");
    auto y = TryFetch(procedure, "Y");
    auto w = TryFetch(procedure, "Width");
    auto h = TryFetch(procedure, "Height");
    if (!x || !y || !w || !h) return std::nullopt;
    auto nx = parseNumber(*x), ny = parseNumber(*y), nw = parseNumber(*w), nh = parseNumber(*h);
    if (!nx || !ny || !nw || !nh) return std::nullopt;
    WindowGeometry g;
    g.x = static_cast<int>(*nx);
    g.y = static_cast<int>(*ny);
    g.width = static_cast<int>(*nw);
    g.height = static_cast<int>(*nh);
    g.maximised = FetchNumber(procedure, "Maximized", 0) != 0;
    return g;
}

void IniManager::UpdateWindow(std::string_view procedure, const WindowGeometry& g) {
    checkSectionName(procedure);
    fs::path p = FileName();
    if (p.empty()) throw IniError("The INI manager is not initialised");
    const std::pair<const char*, long long> values[] = {
        {"X", g.x}, {"Y", g.y}, {"Width", g.width}, {"Height", g.height}, {"Maximized", g.maximised ? 1 : 0}};
    // One rewrite for the five values, so no reader sees half a geometry.
    std::lock_guard lock(g_fileMutex);
    IniText t = readIni(p);
    for (const auto& [k, v] : values) setValue(t, procedure, k, std::to_string(v));
    writeIni(p, t);
}

}  // namespace dh::rt
