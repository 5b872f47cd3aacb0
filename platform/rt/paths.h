// Path mapping. The system names its files with Windows paths: fixed drive
// paths (`C:\MORVANTA\DEO2.TXT`), paths relative to the process's working
// folder (`.\ledgerline.INI`, `..\..\genhlp.chm`, "ZAR\RANIJE.DAT") and file
// names typed by users. mapPath turns each into a real path under one base
// folder:
//
//   C:\MORVANTA\X        -> <base>/c/MORVANTA/X   (one folder per drive letter)
//   \MORVANTA\X          -> <base>/c/MORVANTA/X   (root of the working drive, c)
//   .\ledgerline.INI     -> <working>/ledgerline.INI
//   ZAR\RANIJE.DAT       -> <working>/ZAR/RANIJE.DAT
//
// Trailing blanks of the whole path are dropped (names often come from
// blank-padded fixed texts). Backslashes and slashes both separate folders;
// the case of every name is
// kept (only the drive letter is folded to lower case). "." and ".." are
// resolved by name, never through the file system. A path whose ".." would
// climb above the root of its drive folder (drive paths), or above the base
// folder (relative paths; above the working folder itself when that folder
// lies outside the base), is refused with PathError, so that a name taken
// from a file or a user can never reach a file outside the system's folders.
//
// The base folder is, in this order: the one set by setBaseDir(); the
// environment variable DH_BASE_DIR; $XDG_DATA_HOME/datahall; and
// ~/.local/share/datahall. The working folder is the one set by
// setWorkingDir(), else <base>/work. Both settings are process-wide and may
// be changed at any time from any thread (tests point them at a temporary
// folder); mapPath reads them under a lock.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace dh::rt {

// A path that cannot be mapped: empty, a network (UNC) path, an invalid
// drive, or one that would leave its root through "..".
struct PathError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The real path of a Windows-style path, as described above. Throws PathError.
std::filesystem::path mapPath(std::string_view windowsPath);

// The base folder in force (see above). Never empty; not created here.
std::filesystem::path baseDir();
// Sets the base folder; an empty path returns to the environment / default
// choice. The path is made absolute (against the process's current folder).
void setBaseDir(const std::filesystem::path& dir);
// The base folder that applies when setBaseDir has not been called: the
// environment variable DH_BASE_DIR, else $XDG_DATA_HOME/datahall, else
// ~/.local/share/datahall. A program that keeps the base folder in its own
// settings applies that setting only when DH_BASE_DIR is not set.
std::filesystem::path defaultBaseDir();

// The working folder in force: the one set by setWorkingDir, else <base>/work.
std::filesystem::path workingDir();
// Sets the working folder; an empty path returns to <base>/work. A relative
// path is taken relative to the base folder in force.
void setWorkingDir(const std::filesystem::path& dir);

// The folder that stands for the user's documents folder: <base>/documents.
std::filesystem::path documentsDir();

}  // namespace dh::rt
