#pragma once

#include "engine/json.hpp"

/// The bodies of the requests to the game server, filled from the preferences and the app state. The order of
/// their members is part of the wire format.
namespace request {

inline constexpr auto protocolVersion = "0.1.1";

/// The identity is the social id or the device id, and serves as both name and password.
Json FbProfileID(bool isSocial);
Json RegisterUserDetails(bool isSocial);
/// A null `version` is sent as null.
Json UserID(int userId, const QString& version = {});
Json UpdateGamePoints(bool updateSpinWheel);
Json UpdateUserProfile();
Json UpdateOnlineUser(int gameType);
Json SendDeviceTokan();
Json PlayWithFriends();

} // namespace request
