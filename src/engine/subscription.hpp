#pragma once

#include <functional>
#include <utility>

/// Stands for a callback that is still to come. Destroying or resetting it cancels the callback.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto cancel = std::exchange(cancel_, nullptr))
            cancel();
    }

    /// Lets the callback come although nobody holds on to it.
    void detach() { cancel_ = nullptr; }

private:
    std::function<void()> cancel_;
};
