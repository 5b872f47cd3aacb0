// Path mapping: Windows-style paths of the system to real paths under the
// base folder. See paths.h.
#include "platform/rt/paths.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace dh::rt {

namespace fs = std::filesystem;

namespace {

std::mutex g_mutex;
fs::path g_base;     // set by setBaseDir; empty: default
fs::path g_working;  // set by setWorkingDir; empty: <base>/work

fs::path baseLocked() {
    return g_base.empty() ? defaultBaseDir() : g_base;
}

fs::path workingLocked() {
    return g_working.empty() ? baseLocked() / "work" : g_working;
}

// Splits at backslashes and slashes; empty parts (doubled separators) drop.
std::vector<std::string> splitParts(std::string_view s) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(std::move(cur));
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) parts.push_back(std::move(cur));
    return parts;
}

// Appends parts to root, resolving "." and ".." by name. Throws when ".."
// would climb above limit (a prefix of root, or root itself).
fs::path resolveUnder(const fs::path& root, const fs::path& limit,
                      const std::vector<std::string>& parts, std::string_view original) {
    std::vector<std::string> stack;
    // Components of root below limit, so that ".." may climb back to limit.
    fs::path rel = root.lexically_relative(limit);
    for (const auto& c : rel) {
        std::string s = c.string();
        if (s == "." || s.empty()) continue;
        stack.push_back(s);
    }
    for (const auto& p : parts) {
        if (p == ".") continue;
        if (p == "..") {
            if (stack.empty())
                throw PathError("The path \"" + std::string(original) +
                                "\" leads outside the system's folders");
            stack.pop_back();
            continue;
        }
        stack.push_back(p);
    }
    fs::path out = limit;
    for (const auto& s : stack) out /= s;
    return out;
}

bool isInside(const fs::path& p, const fs::path& dir) {
    auto rel = p.lexically_normal().lexically_relative(dir.lexically_normal());
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

fs::path defaultBaseDir() {
    if (const char* e = std::getenv("DH_BASE_DIR"); e && *e)
        return fs::absolute(fs::path(e)).lexically_normal();
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        return (fs::path(x) / "datahall").lexically_normal();
    const char* home = std::getenv("HOME");
    fs::path h = (home && *home) ? fs::path(home) : fs::temp_directory_path();
    return (h / ".local" / "share" / "datahall").lexically_normal();
}

fs::path baseDir() {
    std::lock_guard lock(g_mutex);
    return baseLocked();
}

void setBaseDir(const fs::path& dir) {
    std::lock_guard lock(g_mutex);
    g_base = dir.empty() ? fs::path() : fs::absolute(dir).lexically_normal();
}

fs::path workingDir() {
    std::lock_guard lock(g_mutex);
    return workingLocked();
}

void setWorkingDir(const fs::path& dir) {
    std::lock_guard lock(g_mutex);
    if (dir.empty())
        g_working.clear();
    else if (dir.is_absolute())
        g_working = dir.lexically_normal();
    else
        g_working = (baseLocked() / dir).lexically_normal();
}

fs::path documentsDir() {
    return baseDir() / "documents";
}

fs::path mapPath(std::string_view w) {
    // Names often come from blank-padded fixed texts; the trailing blanks are
    // no part of the name.
    while (!w.empty() && (w.back() == ' ' || w.back() == '\t')) w.remove_suffix(1);
    if (w.empty()) throw PathError("An empty file name cannot be used");
    fs::path base, working;
    {
        std::lock_guard lock(g_mutex);
        base = baseLocked();
        working = workingLocked();
    }
    std::string text(w);
    // Network paths (\\server\share) have no place under the base folder.
    if (w.size() >= 2 && (w[0] == '\\' || w[0] == '/') && (w[1] == '\\' || w[1] == '/'))
        throw PathError("The network path \"" + text + "\" cannot be used");

    // Drive paths: "C:\X" and "C:X" (both taken from the drive's root).
    if (w.size() >= 2 && w[1] == ':') {
        char d = w[0];
        if (!((d >= 'A' && d <= 'Z') || (d >= 'a' && d <= 'z')))
            throw PathError("The path \"" + text + "\" names no valid drive");
        char lower = static_cast<char>(d >= 'A' && d <= 'Z' ? d - 'A' + 'a' : d);
        fs::path drive = base / std::string(1, lower);
        return resolveUnder(drive, drive, splitParts(w.substr(2)), w);
    }
    // Root of the working drive: drive c.
    if (w[0] == '\\' || w[0] == '/') {
        fs::path drive = base / "c";
        return resolveUnder(drive, drive, splitParts(w), w);
    }
    // Relative to the working folder; ".." may climb up to the base folder
    // (or only to the working folder when that lies outside the base).
    fs::path limit = isInside(working, base) ? base : working;
    return resolveUnder(working, limit, splitParts(w), w);
}

}  // namespace dh::rt
