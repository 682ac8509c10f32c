#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

/// A notification with any number of listeners, called in the order in which they subscribed.
/// A listener ends with its owner.
template <class... Args>
class Event {
public:
    void subscribe(const QObject* owner, std::function<void(Args...)> listener) {
        unsubscribe(nullptr);
        listeners_.push_back({owner, std::move(listener)});
    }

    void unsubscribe(const QObject* owner) {
        std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner == owner; });
    }

    bool hasListeners() const {
        return std::ranges::any_of(listeners_,
                                   [](const Listener& listener) { return !listener.owner.isNull(); });
    }

    void operator()(Args... args) const {
        // A copy, because a listener may subscribe or unsubscribe.
        for (const auto& listener : std::vector(listeners_))
            if (listener.owner)
                listener.call(args...);
    }

private:
    struct Listener {
        QPointer<const QObject> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};
