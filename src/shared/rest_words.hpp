#pragma once

/// What the game server's REST operations and the game's client of them share: docs/server.md. The server
/// includes this too, so no Qt. Misspellings and odd cases are the server's own words, which clients rely on.
namespace rest {

/// Below the server's address; the room code alone is also served at the top.
inline constexpr auto root = "/zuduru/";

namespace path {
inline constexpr auto signUp = "users/registerUser";
inline constexpr auto logIn = "users/loginUser";
inline constexpr auto reset = "Users/ResetUser";
inline constexpr auto details = "users/getuserdetails";
inline constexpr auto updateProfile = "users/updateUserDetails";
inline constexpr auto updateTotals = "users/updateGamePoints";
inline constexpr auto savePushToken = "users/saveDeviceToken";
inline constexpr auto dailyReward = "users/getDailyReward";
inline constexpr auto presence = "users/gamePlayType";
inline constexpr auto leaveGame = "users/removeUserFromGame";
inline constexpr auto playerCounts = "users/getTotalNumberOfOnlinePlayers";
inline constexpr auto wheel = "gameSetting/getSpinWheelPrize";
inline constexpr auto adsRevenue = "gameSetting/getAdsRevenuePrize";
inline constexpr auto twoPlayerTables = "gameSetting/getMultiplayerBettingTwoPlayer";
inline constexpr auto fourPlayerTables = "gameSetting/getMultiplayerBettingFourPlayer";
inline constexpr auto friendsPrizes = "gameSetting/getFriendsBetting";
inline constexpr auto matchStatus = "gameSetting/checkWinnerIn2Player";
inline constexpr auto constants = "gameConstants/getGameConstants";
inline constexpr auto roomCode = "UniqueRoom/getRoomCode";
} // namespace path

/// Members of requests and answers.
namespace key {
inline constexpr auto status = "status";
inline constexpr auto message = "message";
inline constexpr auto token = "token";
inline constexpr auto user = "userObject";
inline constexpr auto results = "resultObject";
inline constexpr auto wasLost = "wasLost";
inline constexpr auto userId = "userId";
inline constexpr auto userName = "userName";
inline constexpr auto emailId = "emailId";
inline constexpr auto password = "password";
inline constexpr auto deviceId = "deviceId";
inline constexpr auto facebookId = "facebookId";
inline constexpr auto referralCode = "referalCode";
inline constexpr auto phoneNumber = "phoneNumber";
inline constexpr auto countryName = "countryName";
inline constexpr auto platform = "platform";
inline constexpr auto version = "version";
inline constexpr auto isBlocked = "isBlocked";
inline constexpr auto coins = "gamePoints";
inline constexpr auto wins = "win";
inline constexpr auto losses = "loss";
inline constexpr auto level = "userLevel";
inline constexpr auto picture = "userProfile";
inline constexpr auto updateSpinWheel = "updateSpinWheel";
/// The dice skins, sent as an object and answered as a text of one.
inline constexpr auto skins = "extra_1";
inline constexpr auto spare = "extra_2";
inline constexpr auto dice = "userDice";
inline constexpr auto ownedDice = "ownedDices";
inline constexpr auto deviceToken = "deviceToken";
inline constexpr auto gameType = "gameType";
inline constexpr auto totalPlayers = "totalPlayers";
inline constexpr auto points = "points";
inline constexpr auto timeRemaining = "timeRemaining";
inline constexpr auto reward = "msg";
inline constexpr auto pointsClaimed = "Points Clamed";
inline constexpr auto day = "day";
inline constexpr auto baseUrl = "baseUrl";
inline constexpr auto limits = "response";
inline constexpr auto maxPrice = "maxPrice";
inline constexpr auto minPrice = "minPrice";
inline constexpr auto tableId = "id";
inline constexpr auto fee = "bettingPrize";
inline constexpr auto players = "player";
inline constexpr auto firstPrize = "winningPrize";
inline constexpr auto secondPrize = "secondPlace";
inline constexpr auto thirdPrize = "thirdPlace";
inline constexpr auto roomCode = "room_code";
} // namespace key

/// How an account's token travels with a request.
namespace header {
inline constexpr auto authorization = "Authorization";
inline constexpr auto bearer = "Bearer ";
/// Carries a proof of a name signed in to under identity::root.
inline constexpr auto identityProof = "X-Identity-Proof";
} // namespace header

/// The sign-in with a name and a passphrase that stands in for a social network's where the game has none. It
/// lies at the top of the server, beside root, not below it.
namespace identity {
inline constexpr auto root = "/identity/";
inline constexpr auto signIn = "signin";
/// The signed-in identity, in place of its id.
inline constexpr auto me = "me";

namespace key {
inline constexpr auto name = "name";
inline constexpr auto passphrase = "passphrase";
inline constexpr auto proof = "proof";
} // namespace key
} // namespace identity

/// Phrases that clients look for in an answer.
namespace phrase {
inline constexpr auto noUserFound = "No user found";
inline constexpr auto blocked = "The account is blocked";
inline constexpr auto alreadyPresent = "User Already Present With given deviceId";
inline constexpr auto spinLater = "less than 24 hrs";
inline constexpr auto spinAvailable = "spin available";
} // namespace phrase

} // namespace rest
