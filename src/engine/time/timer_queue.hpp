#pragma once

#include "engine/subscription.hpp"
#include "engine/time/duration.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

/// Callbacks by the time they are due; those due together keep the order in which they were added.
class TimerQueue {
public:
    using Callback = std::function<void()>;

    Subscription add(Ticks due, Callback callback) {
        const Key key{due, nextSerial_++};
        entries_->emplace(key, std::move(callback));
        return Subscription([weak = std::weak_ptr(entries_), key] {
            // Extracted rather than erased: destroying the callback may cancel further entries.
            if (const auto entries = weak.lock())
                entries->extract(key);
        });
    }

    std::optional<Ticks> nextDue() const {
        return entries_->empty() ? std::nullopt : std::optional(entries_->begin()->first.first);
    }

    /// When the next callback is due, if that is by `time`.
    std::optional<Ticks> nextDueBy(Ticks time) const {
        const std::optional<Ticks> due = nextDue();
        return due && *due <= time ? due : std::nullopt;
    }

    bool isDueBy(Ticks time) const { return nextDueBy(time).has_value(); }

    Callback takeNext() { return std::move(entries_->extract(entries_->begin()).mapped()); }

    void clear() { entries_ = std::make_shared<Entries>(); }

private:
    using Key = std::pair<Ticks, std::uint64_t>;
    using Entries = std::map<Key, Callback>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    std::uint64_t nextSerial_ = 0;
};
