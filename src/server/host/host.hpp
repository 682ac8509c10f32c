#pragma once

#include "server/limits.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace server {

struct HostOptions {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 takes any free one.
    std::filesystem::path dataFolder;
    /// For a whole request to arrive, and for a whole answer to be taken.
    std::chrono::milliseconds transferTime = std::chrono::seconds(10);
    /// Nothing reads them from the data folder.
    std::optional<Limits> limits;
    /// Whether the host's own limits of a client address, on connections and on waiting requests, pass over
    /// this machine's own addresses: the game's built-in server, a proxy in front, and a load test. The
    /// limits of the logic (rooms and new accounts) always pass over them.
    bool isLoopbackExempt = true;
};

/// A `Server` on a real port, served by threads of its own for as long as this object lives.
class Host {
public:
    /// Throws when the port or the data folder cannot be used.
    explicit Host(const HostOptions& options);
    /// Finishes the requests that have arrived, and closes every connection.
    ~Host();

    /// "http://address:port"
    std::string url() const;

private:
    class Running;
    std::unique_ptr<Running> running_;
};

} // namespace server
