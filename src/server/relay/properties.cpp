#include "server/relay/properties.hpp"

namespace server {

bool Properties::merge(const Json& changes) {
    constexpr std::size_t maxCount = 32;
    constexpr std::size_t separators = 2;
    std::size_t count = json_.size();
    std::size_t size = size_;
    for (const auto& [name, value] : changes.items()) {
        size += toText(value).size();
        if (const auto held = json_.find(name); held != json_.end()) {
            size -= toText(*held).size();
        } else {
            size += toText(name).size() + separators;
            ++count;
        }
    }
    if (count > maxCount || size > maxSize_)
        return false;
    json_.update(changes);
    size_ = size;
    return true;
}

} // namespace server
