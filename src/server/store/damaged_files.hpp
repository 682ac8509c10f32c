#pragma once

#include <filesystem>

namespace server {

/// Renames a file that cannot be understood to "<name>.unreadable", keeping those set aside earlier, and
/// tells the operator. Gives the new path.
std::filesystem::path setAside(const std::filesystem::path& file);

} // namespace server
