// The list-format manager: each user's saved column layouts of a list,
// kept in the local file Formats.FDB (local keyed-file driver, working
// folder) under the application (library) name, the list's procedure name,
// the user (GLO:NAME) and the sort order ("SortOrder1", "SortOrder2" ... one
// layout set per tab). A layout is the text the list writes for its columns
// (their widths, "w1,w2,...").
//
// The caller must hold nothing: every call opens the file, does its work and
// closes it again, so lists in several threads share the file safely.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace dh::ui {

class ListFormatManager {
public:
    ListFormatManager(std::string appName, std::string procedure);

    // Stores a layout under a name (replacing one of that name).
    void Save(const std::string& sortOrder, const std::string& name, const std::string& format);
    std::optional<std::string> Load(const std::string& sortOrder, const std::string& name) const;
    // The names saved for the sort order, in name order.
    std::vector<std::string> Names(const std::string& sortOrder) const;
    void Remove(const std::string& sortOrder, const std::string& name);

    const std::string& AppName() const { return app_; }
    const std::string& ProcedureName() const { return procedure_; }

private:
    std::string user() const;
    std::string app_;
    std::string procedure_;
};

}  // namespace dh::ui
