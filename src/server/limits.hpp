#pragma once

#include <filesystem>
#include <string_view>

namespace server {

/// What the operator may bound, read at the start from the optional `limits.json` of the data folder. A key
/// that the file leaves out keeps its default here; docs/server.md lists them all.
struct Limits {
    static constexpr std::string_view fileName = "limits.json";

    /// Rooms that one account has made and that still live.
    int roomsPerAccount = 16;

    /// Tokens that one account holds at once, one a device or so; a login ages out the oldest beyond them.
    int tokensPerAccount = 8;
    /// Proofs that one identity holds at once; a sign-in ages out the oldest beyond them.
    int proofsPerIdentity = 8;

    /// The defaults, overridden by the file in `dataFolder` if there is one. Throws, naming the file and the
    /// key, for a file that is not a JSON object, an unknown key, or a value that is not a whole number in
    /// range.
    static Limits read(const std::filesystem::path& dataFolder);
    /// The same for the file's text.
    static Limits parse(std::string_view text);
};

} // namespace server
