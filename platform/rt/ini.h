// INI files (the `INICLASS` role): a file of [sections] with key=value
// lines, as the libraries and station programs keep their settings: window
// size and position under the procedure's name, saved queries, print copy
// counts, login settings.
//
// Files are read and written as UTF-8. A file that is not valid UTF-8 (one
// written by older tools in windows-1250) is read as windows-1250; it is
// written back as UTF-8 on the next change. Section and key names compare
// without regard to ASCII case, as Windows settings files do; the first
// section of a name wins when a file repeats one. Values are trimmed of
// surrounding blanks.
//
// Every operation reads the file afresh, so a change made by another manager
// or program is seen at once. A change rewrites the whole file through a
// temporary file that is then renamed over it, so the file is never left half
// written; comments, blank lines and lines the manager does not understand
// are kept as they stand, and the file's line ends (CR LF or LF) are kept.
// One process-wide lock guards every read-modify-write, so several window
// threads (and several managers on one file) may share a manager.
#pragma once
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dh::rt {

// A change that cannot be made: the manager is not initialised, a name or
// value would break the file's structure (a line break; "]" in a section
// name; "=" in a key; a key starting with "[" or ";"), or the file cannot be
// written. The file is unchanged.
struct IniError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A window's size and position as kept under its procedure's name.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    bool operator==(const WindowGeometry&) const = default;
};

class IniManager {
public:
    IniManager() = default;
    IniManager(const IniManager&) = delete;
    IniManager& operator=(const IniManager&) = delete;

    // Binds the manager to a file named by a Windows-style path (mapped with
    // mapPath, so ".\datahall.INI" is datahall.INI in the working folder).
    // The file need not exist; it is created by the first change, with its
    // folder. kind and option are the two numbers callers pass with the file
    // name; this manager keeps a plain INI file whatever they are (callers
    // pass 0 for both). Throws PathError for a name mapPath refuses.
    void Init(std::string_view fileName, int kind = 0, int option = 0);
    // Unbinds the manager: later fetches answer their defaults, later changes
    // throw IniError. The file stays as it is.
    void Kill();
    bool IsInitialised() const;
    // The real path of the file; empty when not initialised.
    std::filesystem::path FileName() const;

    // The value of key in section, or defaultValue when the file, section or
    // key is missing or the manager is not initialised.
    std::string Fetch(std::string_view section, std::string_view key,
                      std::string_view defaultValue = {}) const;
    // The value, or nothing when it is missing.
    std::optional<std::string> TryFetch(std::string_view section, std::string_view key) const;
    // A whole number, or defaultValue when the value is missing or is not a
    // whole number (leading and trailing blanks allowed).
    long long FetchNumber(std::string_view section, std::string_view key,
                          long long defaultValue = 0) const;
    // A real number, or defaultValue as above.
    double FetchReal(std::string_view section, std::string_view key,
                     double defaultValue = 0) const;

    // Stores value under key in section, adding the section (at the end of the
    // file) or the key (after the section's last key) when missing.
    void Update(std::string_view section, std::string_view key, std::string_view value);
    void UpdateNumber(std::string_view section, std::string_view key, long long value);
    // Stores a real number in its shortest form that reads back exactly.
    void UpdateReal(std::string_view section, std::string_view key, double value);

    // Removes the key from the section; nothing happens when it is missing.
    void DeleteKey(std::string_view section, std::string_view key);
    // Removes the section with all its lines up to the next section.
    void DeleteSection(std::string_view section);

    // The sections of the file and the keys of a section, in file order.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    // A window's geometry kept under its procedure's name (keys X, Y,
    // Width, Height, Maximized), or nothing when any of X, Y, Width, Height is
    // missing or not a number.
    std::optional<WindowGeometry> FetchWindow(std::string_view procedure) const;
    void UpdateWindow(std::string_view procedure, const WindowGeometry& g);

private:
    mutable std::mutex m_;  // guards path_ and initialised_
    std::filesystem::path path_;
    bool initialised_ = false;
};

// The role name, so that a search for it finds this class.
using IniClass = IniManager;

}  // namespace dh::rt
