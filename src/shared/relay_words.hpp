#pragma once

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

/// What the relay and its clients share: docs/relay-protocol.md. The server includes this too, so no Qt.
namespace relay {

inline constexpr auto path = "/relay";
inline constexpr std::size_t maxFrameSize = 32 << 10;
inline constexpr int roomFullCode = 32765;
/// A client pings when it has sent nothing, or heard nothing, for this long.
inline constexpr std::chrono::seconds pingInterval{3};
/// Either end takes a link for broken after this long without a frame.
inline constexpr std::chrono::seconds silenceLimit{10};

/// The first word of a frame to the relay.
namespace ask {
inline constexpr auto hello = "hello";
inline constexpr auto bye = "bye";
inline constexpr auto ping = "ping";
inline constexpr auto create = "create";
inline constexpr auto join = "join";
inline constexpr auto joinOrCreate = "join-or-create";
inline constexpr auto joinRandom = "join-random";
inline constexpr auto rejoin = "rejoin";
inline constexpr auto leave = "leave";
inline constexpr auto toAll = "to-all";
inline constexpr auto toMaster = "to-master";
inline constexpr auto setRoom = "set-room";
inline constexpr auto setPlayer = "set-player";
inline constexpr auto setMaster = "set-master";
inline constexpr auto kick = "kick";
} // namespace ask

/// The first word of a frame from the relay.
namespace tell {
inline constexpr auto welcome = "welcome";
inline constexpr auto pong = "pong";
inline constexpr auto closing = "closing";
inline constexpr auto joined = "joined";
inline constexpr auto refused = "refused";
inline constexpr auto left = "left";
inline constexpr auto room = "room";
inline constexpr auto player = "player";
// These are numbered, and kept for a client whose link is broken.
inline constexpr auto event = "event";
inline constexpr auto entered = "entered";
inline constexpr auto gone = "gone";
inline constexpr auto expired = "expired";
inline constexpr auto master = "master";
} // namespace tell

namespace key {
inline constexpr auto actor = "actor";
inline constexpr auto app = "app";
inline constexpr auto bettingPrize = "bettingPrize";
inline constexpr auto emptyRoomTtl = "emptyRoomTtl";
inline constexpr auto gameType = "gameType";
inline constexpr auto inactive = "inactive";
inline constexpr auto master = "master";
inline constexpr auto maxPlayers = "maxPlayers";
inline constexpr auto name = "name";
inline constexpr auto nick = "nick";
inline constexpr auto open = "open";
inline constexpr auto playerTtl = "playerTtl";
inline constexpr auto players = "players";
inline constexpr auto properties = "properties";
inline constexpr auto region = "region";
inline constexpr auto resumed = "resumed";
inline constexpr auto seen = "seen";
inline constexpr auto token = "token";
inline constexpr auto version = "version";
inline constexpr auto visible = "visible";
} // namespace key

/// Why the relay closes a link.
namespace cause {
inline constexpr auto authenticationFailed = "AuthenticationFailed";
inline constexpr auto badFrame = "BadFrame";
inline constexpr auto flooding = "Flooding";
inline constexpr auto kicked = "Kicked";
inline constexpr auto seatTakenOver = "SeatTakenOver";
inline constexpr auto silent = "Silent";
inline constexpr auto tooFarBehind = "TooFarBehind";
inline constexpr auto tooManyConnections = "TooManyConnections";
} // namespace cause

/// Takes a frame apart from the front; its parts are separated by single spaces.
class FrameReader {
public:
    explicit FrameReader(std::string_view frame) : rest_(frame) {}

    std::string_view word() {
        const std::string_view word = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }

    template <class Number>
    std::optional<Number> number() {
        const std::string_view digits = word();
        Number value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value)
                                                                            : std::nullopt;
    }

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

} // namespace relay
