#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace server {

struct DefaultFile {
    std::string_view path;
    std::string_view bytes;
};

/// What the build compiled in from `content/defaults`.
std::span<const DefaultFile> defaultContent();

/// The plain files that an operator edits.
class ContentFolder {
public:
    /// Writes each default that is missing or damaged. A file that an earlier build wrote follows this
    /// build's defaults, unless somebody has edited it.
    explicit ContentFolder(std::filesystem::path folder,
                           std::span<const DefaultFile> defaults = defaultContent());

    /// The file as it is now. Nothing when there is none, or when the path, or a link on it, leads out of
    /// the folder. Refuses with 503 when the process has no descriptor left to open it.
    std::optional<std::string> read(std::string_view path) const;
    /// The sorted paths, from a sub-folder on, of the files below it that `read` would give.
    std::vector<std::string> list(std::string_view subfolder) const;

private:
    bool leadsInside(const std::filesystem::path& path) const;

    std::filesystem::path folder_;
    std::filesystem::path resolvedFolder_;
};

} // namespace server
