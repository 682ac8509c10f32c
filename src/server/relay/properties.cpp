#include "server/relay/properties.hpp"

namespace server {

bool Properties::merge(const Json& changes) {
    constexpr std::size_t maxCount = 32;
    constexpr std::size_t separators = 2;
    const auto& held = json_.get_ref<const Json::object_t&>();
    std::size_t count = json_.size();
    std::size_t size = size_;
    std::vector<std::size_t> changedSizes;
    changedSizes.reserve(changes.size());
    for (const auto& [name, value] : changes.items()) {
        size += changedSizes.emplace_back(toText(value).size());
        if (const auto found = held.find(name); found != held.end()) {
            size -= sizes_[static_cast<std::size_t>(found - held.begin())];
        } else {
            size += toText(name).size() + separators;
            ++count;
        }
    }
    if (count > maxCount || size > maxSize_)
        return false;
    json_.update(changes);
    size_ = size;
    // A member keeps its place when it changes, and a new one comes last.
    sizes_.resize(held.size());
    auto changedSize = changedSizes.begin();
    for (const auto& [name, value] : changes.items())
        sizes_[static_cast<std::size_t>(held.find(name) - held.begin())] = *changedSize++;
    return true;
}

} // namespace server
