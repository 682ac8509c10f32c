#pragma once

#include "server/environment.hpp"

#include <string>
#include <unordered_map>

namespace server {

/// Counts what each client address has done within the hour, by `addressGroup`. This machine's own addresses
/// are not counted: the game's built-in server, and a proxy that forwards no address, have only one.
class AddressQuota {
public:
    static constexpr Uptime window = std::chrono::hours(1);

    explicit AddressQuota(int perWindow) : perWindow_(perWindow) {}

    /// False when the client has had its share within the window.
    bool allows(std::string_view client, Uptime now) const;
    void count(std::string_view client, Uptime now);

private:
    struct Window {
        Uptime start;
        int count = 0;
    };

    int perWindow_;
    std::unordered_map<std::string, Window> windows_;
    std::size_t forgetAt_ = 1024;
};

/// Makes a key wait after too many failures: a second after the last free one, and twice as long after each
/// further one, up to the longest wait. A success, or a day without failure, clears the key.
class BackOff {
public:
    BackOff(int freeFailures, std::chrono::seconds longestWait)
        : freeFailures_(freeFailures), longestWait_(longestWait) {}

    /// How long the key must still wait before it is tried; zero when it may be tried now.
    Uptime waitOf(const std::string& key, Uptime now) const;
    void failed(const std::string& key, Uptime now);
    void succeeded(const std::string& key) { records_.erase(key); }

private:
    static constexpr Uptime memory = std::chrono::hours(24);

    struct Record {
        int failures = 0;
        Uptime last;
        Uptime until;
    };

    int freeFailures_;
    Uptime longestWait_;
    std::unordered_map<std::string, Record> records_;
    std::size_t forgetAt_ = 1024;
};

} // namespace server
