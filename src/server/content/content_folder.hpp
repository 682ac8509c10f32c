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

    /// The file as it is now. Nothing when there is none, or when the path leads out of the folder.
    std::optional<std::string> read(std::string_view path) const;
    /// The sorted paths, from a sub-folder on, of the files below it.
    std::vector<std::string> list(std::string_view subfolder) const;

private:
    std::filesystem::path folder_;
};

} // namespace server
