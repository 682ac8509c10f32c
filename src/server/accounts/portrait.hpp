#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace server {

/// An identity's picture as a PNG file: a mirrored pattern of pips on a colour, both chosen by the id.
std::string drawPortrait(std::string_view id);

/// The portraits asked for last, each drawn once: a player's picture is asked for by every opponent, and
/// drawing one takes a millisecond.
class Portraits {
public:
    static constexpr std::size_t defaultKept = 512;

    explicit Portraits(std::size_t kept = defaultKept,
                       std::function<std::string(std::string_view)> draw = drawPortrait)
        : kept_(kept), draw_(std::move(draw)) {}

    const std::string& of(const std::string& id);

private:
    using Recent = std::list<std::pair<std::string, std::string>>;

    std::size_t kept_;
    std::function<std::string(std::string_view)> draw_;
    Recent recent_; ///< The last asked for first.
    std::unordered_map<std::string_view, Recent::iterator> byId_;
};

} // namespace server
