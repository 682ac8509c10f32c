/*
 * Keeps a folder of editable files in step with the compiled-in defaults, and reads and lists it.
 * The constructor compares the digests recorded at the last start with today's, drops files that
 * still match an outdated default, sets damaged ones aside, fills the gaps and records the new
 * digests last. `read` and `list` look at the disk on each call, and hold a path to two tests:
 * `staysInside` on its text and `leadsInside` on where its links end.
 */
#include "server/content/content_folder.hpp"

#include "server/http/message.hpp"
#include "server/json.hpp"
#include "server/store/damaged_files.hpp"
#include "shared/envelope.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace server {
namespace {

namespace fs = std::filesystem;

/// The defaults of the last start, a line each: the MD5, a space and the path.
constexpr std::string_view manifestName = ".defaults";

// The digest ends at the first space and the path runs to the end of the line, so a path may
// contain spaces. Reading stops at the first line that does not fit.
std::map<std::string, std::string> digestsByPath(const std::string& manifest) {
    std::map<std::string, std::string> digests;
    std::istringstream lines(manifest);
    for (std::string digest, path; std::getline(lines >> digest >> std::ws, path);)
        digests[path] = digest;
    return digests;
}

// A text that was cut short usually lacks its last newline; an empty one fails here too.
bool isWholeManifest(std::string_view text) {
    return text.ends_with('\n') &&
           std::ranges::all_of(text, [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); });
}

// Judges the text alone. A NUL is refused because system calls would take the path as ending
// there.
bool staysInside(const fs::path& path) {
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

// The draft is flushed and checked before the rename, so a failed write leaves the old file in
// place, and a reader meets either the old file or the whole new one.
void writeWhole(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    const fs::path draft = path.native() + ".new";
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.native());
    fs::rename(draft, path);
}

/// Without links, dots or a trailing separator, even for a folder that is yet to be made.
fs::path resolved(const fs::path& folder) {
    // A trailing separator would leave an empty last element, which `leadsInside` would then look
    // for in every path and not find.
    fs::path path = fs::weakly_canonical(fs::absolute(folder));
    return path.has_filename() ? path : path.parent_path();
}

// A PNG that was cut short still has its start but not its closing chunk, so both ends are
// checked.
bool isWholePng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && bytes.ends_with("IEND\xae\x42\x60\x82");
}

/// An edit keeps a file's format.
bool hasLostFormat(std::string_view bytes, std::string_view original) {
    if (bytes == original)
        return false;
    if (isWholePng(original))
        return !isWholePng(bytes);
    // Only a default that is a JSON object or array demands JSON of its edit; a default of another
    // kind, PNG aside, accepts any text.
    return Json::parse(original, nullptr, false).is_structured() && !Json::accept(bytes);
}

} // namespace

ContentFolder::ContentFolder(fs::path folder, std::span<const DefaultFile> defaults)
    : folder_(std::move(folder)), resolvedFolder_(resolved(folder_)) {
    std::string manifest;
    for (const auto& [path, bytes] : defaults)
        manifest += envelope::md5Hex(bytes) + ' ' + std::string(path) + '\n';

    if (const auto stored = read(manifestName); stored && !isWholeManifest(*stored))
        setAside(folder_ / manifestName);
    const std::string lastManifest = read(manifestName).value_or("");
    auto current = digestsByPath(manifest);
    // `current[path]` is empty for a path that is no longer a default, so dropped defaults are
    // removed as well as changed ones. The file goes only if its bytes still have the old digest,
    // meaning nobody edited it; the next loop writes the new version.
    for (const auto& [path, digest] : digestsByPath(lastManifest))
        if (current[path] != digest)
            if (const auto bytes = read(path); bytes && envelope::md5Hex(*bytes) == digest)
                fs::remove(folder_ / path);
    for (const auto& [path, bytes] : defaults) {
        if (const auto stored = read(path); stored && hasLostFormat(*stored, bytes))
            setAside(folder_ / path);
        // Tested after the removals and the setting aside, so this one check serves every reason
        // for a missing file.
        if (!fs::exists(folder_ / path))
            writeWhole(folder_ / path, bytes);
    }
    // Last, so that a start that is cut short is made up for by the next.
    if (manifest != lastManifest)
        writeWhole(folder_ / manifestName, manifest);
}

// Compares element by element, so with the folder /a/b the path /a/bc is outside, which a
// comparison of text prefixes would miss. A path that does not exist cannot be resolved and counts
// as outside.
bool ContentFolder::leadsInside(const fs::path& path) const {
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return !error &&
           std::mismatch(resolvedFolder_.begin(), resolvedFolder_.end(), resolved.begin(), resolved.end())
                   .first == resolvedFolder_.end();
}

std::optional<std::string> ContentFolder::read(std::string_view path) const {
    std::error_code ignored;
    const fs::path full = folder_ / path;
    if (!staysInside(path) || !fs::is_regular_file(full, ignored) || !leadsInside(full))
        return std::nullopt;
    const int file = open(full.c_str(), O_RDONLY | O_CLOEXEC);
    // Kept apart from other failures, or a shortage of descriptors would pass for a missing file.
    if (file < 0 && (errno == EMFILE || errno == ENFILE))
        throw Refusal(503, "The server is busy");
    if (file < 0)
        return std::nullopt;
    std::string content;
    for (std::array<char, 16384> block{};;) {
        // Zero is the end of the file. A negative size is an error and gives nothing, not the part
        // read so far.
        const ssize_t size = ::read(file, block.data(), block.size());
        if (size <= 0) {
            close(file);
            return size == 0 ? std::optional(std::move(content)) : std::nullopt;
        }
        content.append(block.data(), size);
    }
}

std::vector<std::string> ContentFolder::list(std::string_view subfolder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    if (staysInside(subfolder) && leadsInside(folder_ / subfolder))
        for (const auto& entry : fs::recursive_directory_iterator(folder_ / subfolder, ignored))
            if (entry.is_regular_file(ignored) && leadsInside(entry.path()))
                names.push_back(entry.path().lexically_relative(folder_ / subfolder));
    // Directories list in no fixed order; the version that live_ops.cpp derives from these names
    // needs a steady one.
    std::ranges::sort(names);
    return names;
}

} // namespace server
