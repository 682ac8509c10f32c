#pragma once

#include "server/json.hpp"

#include <vector>

namespace server {

/// The properties of a room or a player. A change costs time by its own size, whatever is held already.
class Properties {
public:
    explicit Properties(std::size_t maxSize) : maxSize_(maxSize) {}

    /// Adds the members of an object unless the result would be too large, and tells whether it did.
    bool merge(const Json& changes);
    /// The same, and when it does, `written` is `changes` as toText writes it, put together from the texts
    /// that measure its members.
    bool merge(const Json& changes, std::string& written);
    const Json& json() const { return json_; }

private:
    bool merge(const Json& changes, std::string* written);

    Json json_ = Json::object();
    std::size_t size_ = 0; ///< As text.
    /// Of each member's value as text, in their order, so that a change need not write what it replaces.
    std::vector<std::size_t> sizes_;
    std::size_t maxSize_;
};

} // namespace server
