#pragma once

#include "app_state/game_states.hpp"
#include "match/rules/colour.hpp"

#include <QString>

#include <optional>

/// The preference keys that the app state holds and the floors above it share. A key that one class alone
/// stores is kept beside that class. Stored files rely on every key's spelling.
namespace pref {

// Account
inline constexpr auto guestUserId = "guestUserId";
inline constexpr auto MobileNo = "MobileNo";
inline constexpr auto emailId = "emailId";
inline constexpr auto isUserLogedIN = "isUserLogedIN";
inline constexpr auto isUserLogIn = "isUserLogIn";
inline constexpr auto FirstTimeLogin = "FirstTimeLogin";
inline constexpr auto isFirstTimeFb = "isFirstTimeFb";
inline constexpr auto profileBeforeSignIn = "profileBeforeSignIn";
inline constexpr auto isSigningOut = "isSigningOut";

// Gates
inline constexpr auto Agreement = "Agreement";
inline constexpr auto FirstTime = "FirstTime";

// Profile
inline constexpr auto fbname = "fbname";
inline constexpr auto countryName = "countryName";
inline constexpr auto FirstTimeCountry = "FirstTimeCountry";
inline constexpr auto gender = "gender";
inline constexpr auto PlayerImageId = "PlayerImageId";
inline constexpr auto ProfilePictureSource = "ProfilePictureSource"; ///< 0 avatar, 1 social picture.
inline constexpr auto isLoginWithFacebook = "isLoginWithFacebook";
inline constexpr auto facebookProfileUrl = "facebookProfileUrl";

// From the server and the menu
inline constexpr auto baseurl = "baseurl";
inline constexpr auto isTime = "isTime";
inline constexpr auto isClaimed = "isClaimed";
inline constexpr auto forcecancel = "forcecancel";
inline constexpr auto dailyRewardDay = "dailyRewardDay"; ///< A prefix, for `numbered`.

// Account and settings
inline constexpr auto userID = "userID";
inline constexpr auto referalCode = "referalCode";
inline constexpr auto fbemail = "fbemail";
inline constexpr auto Language = "Language";
inline constexpr auto sound = "sound";
inline constexpr auto music = "music";
inline constexpr auto firstSound = "firstSound";
inline constexpr auto isOtherSound = "isOtherSound";
inline constexpr auto isBgSound = "isBgSound";

// Wallet and statistics
inline constexpr auto TotalCoin = "TotalCoin";
inline constexpr auto TotalDiamond = "TotalDiamond";
inline constexpr auto WinMatchCount = "WinMatchCount";
inline constexpr auto loseMatchCount = "loseMatchCount";
inline constexpr auto levelcount = "levelcount";
inline constexpr auto WinComputerMatchCount = "WinComputerMatchCount";
inline constexpr auto LossComputerMatchCount = "LossComputerMatchCount";
inline constexpr auto SelectedDice = "SelectedDice";

// Rewards
inline constexpr auto addsRevenue = "addsRevenue";
inline constexpr auto facebookLikeDone = "facebookLikeDone";
inline constexpr auto gettingCoin = "gettingCoin";
inline constexpr auto isClickYes = "isClickYes";
inline constexpr auto doublecup = "doublecup";
inline constexpr auto priceValue = "priceValue";

// The hand-off from the menu to a board
inline constexpr auto ActiveComputer = "ActiveComputer";
inline constexpr auto mode = "mode";
inline constexpr auto currentPlayer = "currentPlayer";
inline constexpr auto Board = "Board";
inline constexpr auto playercount = "playercount";
inline constexpr auto ChoseGender = "ChoseGender";
inline constexpr auto SavedRoomId = "SavedRoomId";
inline constexpr auto FriendsBettingMaxLimit = "FriendsBettingMaxLimit";
inline constexpr auto FriendsBettingMinLimit = "FriendsBettingMinLimit";

/// 1 when the seat is in play.
inline QString group(Colour colour) {
    return nameOf(colour) + QStringLiteral("Group");
}

// Prefixes of the price tables, for `numbered`
inline constexpr auto spin = "spin";
inline constexpr auto multiplayerBatingPrice = "multiplayerBatingPrice";
inline constexpr auto multiplayerWinningPrice = "multiplayerWinningPrice";
inline constexpr auto multiPlayerSecondWin = "multiPlayerSecondWin";
inline constexpr auto multiPlayerThirdWin = "multiPlayerThirdWin";
inline constexpr auto twoPlayerBating = "twoPlayerBating";
inline constexpr auto twoPlayerWinning = "twoPlayerWinning";
inline constexpr auto friendsBatingPrice = "friendsBatingPrice";
inline constexpr auto friendsWinningPrice = "friendsWinningPrice";
inline constexpr auto friendsSecondPlace = "friendsSecondPlace";
inline constexpr auto friendsThirdPlace = "friendsThirdPlace";

inline QString numbered(const char* prefix, int number) {
    return prefix + QString::number(number);
}

// The boards
/// The face index of the last roll of any die.
inline constexpr auto dicevalue = "dicevalue";
/// The player count before any removal, which a replay restores.
inline constexpr auto playersNumber = "playersNumber";
/// 1 once the remove-player screen has been opened in this match.
inline constexpr auto Remove = "Remove";
// 1 once the hint has been followed.
inline constexpr auto DiceTuto = "DiceTuto";
inline constexpr auto TokenTuto = "TokenTuto";

std::optional<Colour> colourAt(const char* key);
/// The colour for which the last pass-and-play board was laid out. It moves first in every offline match.
Colour boardColour();

MatchKind matchKind();
void setMatchKind(MatchKind kind);

} // namespace pref
