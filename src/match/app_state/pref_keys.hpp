/*
 * Offers preference keys in two forms: fixed constants, and keys put together at run time from a
 * seat's colour or from a number. The constants are plain C strings that callers hand to the
 * preference store, as the dice and the match kind do. One setting, the match kind, also has a
 * typed getter and setter, so that callers need not cast the stored integer themselves.
 */
#pragma once

#include "match/app_state/game_states.hpp"
#include "match/rules/colour.hpp"

#include <QString>

/// The preference keys that more than one folder uses. Stored files rely on their spelling.
namespace pref {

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
    // Red gives "redGroup". The colour's name is part of the stored key, so a change to nameOf
    // would also lose touch with the values already saved.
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

// The number follows the prefix without a separator or padding: numbered(spin, 3) gives "spin3".
// The number is not checked against the size of a table.
inline QString numbered(const char* prefix, int number) {
    // The QString on the right makes this a concatenation; with a bare int, the plus would move
    // the pointer instead.
    return prefix + QString::number(number);
}

// Both functions use the ActiveComputer key and store the enumerator's number, so reordering
// MatchKind would change the meaning of saved values.
MatchKind matchKind();
void setMatchKind(MatchKind kind);

} // namespace pref
