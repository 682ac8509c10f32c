#pragma once

#include "engine/parse.hpp"

#include <span>

namespace VXPlugins::Utilities {

template <class T>
struct EnumMember {
    T value;
    const char* name;
    const char* description = nullptr;
};

/// Maps an enumeration's members to their names and descriptions. The enumeration brings its table, as a
/// function `membersOf(T)` in its own namespace that gives a range of `EnumMember<T>`.
class EnumUtils {
public:
    /// By exact name, by several names joined with commas, or by number.
    template <class T>
    static std::optional<T> TryParse(const QString& text) {
        if (const auto number = parseInt(text))
            return static_cast<T>(*number);
        int flags = 0;
        for (const QString& name : text.split(',')) {
            const auto member =
                find<T>([&](const auto& candidate) { return name.trimmed() == candidate.name; });
            if (!member)
                return std::nullopt;
            flags |= static_cast<int>(member->value);
        }
        return static_cast<T>(flags);
    }

    /// The number for a value that is no member.
    template <class T>
    static QString GetName(T value) {
        const auto member = find<T>([&](const auto& candidate) { return candidate.value == value; });
        return member ? member->name : QString::number(static_cast<int>(value));
    }

    template <class T>
    static QString GetDescription(T enumValue, const QString& withoutOne = "None") {
        const auto member = find<T>([&](const auto& candidate) { return candidate.value == enumValue; });
        return member && member->description ? member->description : withoutOne;
    }

    template <class T>
    static T FromDescription(const QString& description) {
        const auto member = find<T>([&](const auto& candidate) {
            return candidate.description && description == candidate.description;
        });
        return member ? member->value : T{};
    }

private:
    template <class T, class Predicate>
    static std::optional<EnumMember<T>> find(const Predicate& matches) {
        for (const EnumMember<T>& member : membersOf(T{}))
            if (matches(member))
                return member;
        return std::nullopt;
    }
};

} // namespace VXPlugins::Utilities
