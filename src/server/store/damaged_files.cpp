/*
 * Moves a bad file out of the way under a free name and logs where.
 */
#include "server/store/damaged_files.hpp"

#include <iostream>

namespace server {

std::filesystem::path setAside(const std::filesystem::path& file) {
    std::string target = file.native() + ".unreadable";
    // A second x.sqlite becomes x.sqlite.unreadable2; renaming onto a taken name could replace it.
    for (int copy = 2; std::filesystem::exists(target); ++copy)
        target = file.native() + ".unreadable" + std::to_string(copy);
    std::filesystem::rename(file, target);
    std::cerr << "ludo-server: a damaged file was set aside as " << target << '\n';
    return target;
}

} // namespace server
