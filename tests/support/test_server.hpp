/*
 * Runs the server's logic in the test's own process, with time, date and random numbers supplied
 * by the fixture. The logic gets them through the `Environment` overrides, so time moves for it
 * only when a test calls `advance`. Its data lies in a scratch folder that survives `restart` and
 * is removed with the fixture.
 */
#pragma once

#include "server/server.hpp"

#include <cstdlib>
#include <random>

/// A folder that goes with this object.
class ScratchFolder {
public:
    ScratchFolder() {
        // `mkdtemp` writes the chosen name over the six X's in place, so the path is taken from
        // the string only afterwards.
        std::string pattern = std::filesystem::temp_directory_path() / "ludo-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    // A copy would remove the same folder as soon as either object went.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

/// The server's logic on a clock that moves when told to.
class TestServer final : public server::Environment {
public:
    struct Account {
        int id = 0;
        std::string token;
    };

    explicit TestServer(std::optional<server::Limits> limits = {}) : limits_(limits) { restart(); }

    void restart() {
        // `emplace` destroys the former server before it builds the next on the same folder, while
        // the clock and the random sequence carry on.
        logic.emplace(
            server::ServerOptions{.dataFolder = folder.path, .passphraseCost = 4, .limits = limits_}, *this);
    }

    void advance(server::Uptime time) {
        // An idle relay lets the clock jump straight to the end; a busy one is ticked at each
        // interval. If the interval were 20 ms, 50 ms would pass as 20, 20 and 10.
        for (const server::Uptime end = now_ + time; now_ < end;) {
            now_ = logic->relay().isIdle() ? end : std::min(end, now_ + server::Relay::tickInterval);
            logic->relay().tick();
        }
    }

    server::Response post(const std::string& path, const server::Json& body, server::Headers headers = {}) {
        return logic->answer({"POST", path, std::move(headers), body.dump()});
    }

    Account signUp(const std::string& device) {
        const auto answer =
            server::Json::parse(post("/zuduru/users/registerUser",
                                     {{"userName", "Guest"}, {"emailId", device}, {"password", device}})
                                    .body);
        return {answer.at("userObject").at("userId"), answer.at("token")};
    }

    server::Uptime uptime() const override { return now_; }
    /// From noon of some day.
    std::chrono::sys_seconds date() const override {
        using namespace std::chrono;
        // Whole seconds only: an uptime of 1.9 s gives 12:00:01.
        return sys_days(2025y / March / 3) + 12h + floor<seconds>(now_);
    }
    std::uint64_t random() override { return random_(); }

    ScratchFolder folder;
    // Declared after `folder`, so the server is gone before its folder is removed.
    std::optional<server::Server> logic;

private:
    std::optional<server::Limits> limits_;
    server::Uptime now_{};
    std::mt19937_64 random_{1};
};
