/*
 * Merges changes into a JSON object under limits on its member count and text size, measuring only
 * the changed members. A first pass works out the new totals and the optional text; only if they
 * fit are the members and their sizes stored, so a refusal leaves everything as it was.
 */
#include "server/relay/properties.hpp"

namespace server {

bool Properties::merge(const Json& changes) {
    return merge(changes, nullptr);
}

bool Properties::merge(const Json& changes, std::string& written) {
    return merge(changes, &written);
}

bool Properties::merge(const Json& changes, std::string* written) {
    constexpr std::size_t maxCount = 32;
    constexpr std::size_t separators = 2;
    const auto& held = json_.get_ref<const Json::object_t&>();
    std::size_t count = json_.size();
    std::size_t size = size_;
    std::vector<std::size_t> changedSizes;
    changedSizes.reserve(changes.size());
    std::string text;
    for (const auto& [name, value] : changes.items()) {
        const std::string valueText = toText(value);
        size += changedSizes.emplace_back(valueText.size());
        const auto found = held.find(name);
        if (found != held.end())
            size -= sizes_[static_cast<std::size_t>(found - held.begin())];
        if (found == held.end() || written) {
            const std::string nameText = toText(name);
            if (found == held.end()) {
                // A colon and a comma; the braces are not counted. Adding "a":1 to an empty object
                // gives 3 + 2 + 1 = 6, and changing it to 10 then gives 6 + 2 - 1 = 7.
                size += nameText.size() + separators;
                ++count;
            }
            // The library writes an object's names and values each as it would write them alone.
            if (written)
                text.append(text.empty() ? "{" : ",").append(nameText).append(":").append(valueText);
        }
    }
    if (count > maxCount || size > maxSize_)
        return false;
    if (written)
        *written = text.empty() ? "{}" : std::move(text.append("}"));
    json_.update(changes);
    size_ = size;
    // A member keeps its place when it changes, and a new one comes last.
    sizes_.resize(held.size());
    // Both loops walk `changes` in the same order, so each size meets its member.
    auto changedSize = changedSizes.begin();
    for (const auto& [name, value] : changes.items())
        sizes_[static_cast<std::size_t>(held.find(name) - held.begin())] = *changedSize++;
    return true;
}

} // namespace server
