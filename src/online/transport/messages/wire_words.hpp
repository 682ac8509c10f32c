/*
 * Holds the fixed texts, keys and sizes that match messages are written and read with, apart from
 * the chat's. The single words are plain `const char*`, so `==` between two of them compares
 * addresses, and one side has to be a string object such as `QString`. The arrays are indexed from
 * 0 by seat or by pawn.
 */
#pragma once

#include "app_state/chat_wire.hpp"

#include <array>

/// The words of the match protocol. Peers rely on their spelling, mistakes included. The markers of the texts
/// that players send are with the chat's lines.
namespace wire {

inline constexpr auto protocolVersion = "0.1.1";
// Sizes the per-seat arrays of `PhotonController::MoveFacts`. The word arrays by seat below take
// their length from their initialisers instead, so another seat count needs a matching number of
// words in each.
inline constexpr int maxSeats = 4;
inline constexpr int pawnsPerSeat = 4;

/// A seat or a result that the match does not have.
inline constexpr auto noSeat = "NA";
/// A seat or a result that is still open.
inline constexpr auto openSeat = "000";

// What answers and notices are recognised by
inline constexpr auto reconnected = "reconnected sucessful";
inline constexpr auto userReconnected = "user reconnected";
inline constexpr auto clientTooOld = "Please download the latest version";
inline constexpr auto areYouConnected = "Are you connrcted?";
inline constexpr auto youAreReconnected = "You are reconnected";
inline constexpr auto betOfTheGame = "getBettingPrize of the game";
inline constexpr auto opponentLeft = "Opponent left";
inline constexpr auto noSuchRoom = "No room with this matchId";
// Also sent as part of a longer text: `onConnectedToMaster` queues "Successfully conected" under
// the key `msg`.
inline constexpr auto connected = "conected";
// Spelled like the key `users[0]`, so changing one without the other would part them.
inline constexpr auto firstUser = "firstUser";
inline constexpr auto waitingForOpponent = "Waiting for opponent";
inline constexpr auto noOpponentFound = "no opponent found";
inline constexpr auto syncAmount = "SyncAmount";
inline constexpr auto syncCurrentTime = "SyncCurrentTime";
inline constexpr auto matchStarts = "Match Starts";
inline constexpr auto allPlayersReady = "All Players Ready";

// Keys
inline constexpr auto BroadcastBy = "BroadcastBy";
// JSON keys are case-sensitive, so the capitals here are as binding as the letters.
inline constexpr auto StartWithPlayer = "StartWithPlayer";
inline constexpr auto TimeRemaining = "TimeRemaining";
inline constexpr auto bettingPrize = "bettingPrize";
inline constexpr auto currentPlayer = "currentPlayer";
inline constexpr auto dice = "dice";
inline constexpr auto from = "from";
inline constexpr auto gameResultObject = "gameResultObject";
inline constexpr auto gameStatus = "gameStatus";
inline constexpr auto gameType = "gameType";
inline constexpr auto life = "life";
inline constexpr auto matchDetails = "matchDetails";
inline constexpr auto matchId = "matchId";
inline constexpr auto matchplayer = "matchplayer";
inline constexpr auto message = "message";
// A different key from `message`: a text stored under one is not found under the other.
inline constexpr auto msg = "msg";
inline constexpr auto nick = "nick";
inline constexpr auto opponentId = "opponentId";
inline constexpr auto opponentPawnId = "opponentPawnId";
inline constexpr auto pawnId = "pawnId";
inline constexpr auto pawnPosition = "pawnPosition";
inline constexpr auto playerDetails = "playerDetails";
inline constexpr auto playerId = "playerId";
inline constexpr auto playersLeft = "playersLeft";
inline constexpr auto playersReady = "playersReady";
inline constexpr auto reconnect = "reconnect";
inline constexpr auto status = "status";
inline constexpr auto userId = "userId";
inline constexpr auto userObject = "userObject";
inline constexpr auto username = "username";

// Keys by seat
inline constexpr std::array seatNames{"first", "second", "third", "fourth"};
inline constexpr std::array opponentIds{"firstOpponentId", "secondOpponentId", "thirdOpponentId",
                                        "fourthOpponentId"};
inline constexpr std::array users{"firstUser", "secondUser", "thirdUser", "fourthUser"};
inline constexpr std::array winners{"firstWinner", "secondWinner", "thirdWinner", "fourthWinner"};
// These cannot be built from `users` and a common ending, because entries 1 and 3 end in "Postion"
// and entries 0 and 2 in "Position".
inline constexpr std::array pawnLists{"firstUserPawnPosition", "secondUserPawnPostion",
                                      "thirdUserPawnPosition", "fourthUserPawnPostion"};

// Keys by pawn
inline constexpr std::array pawnPositions{"firstPawnPosition", "secondPawnPosition", "thirdPawnPosition",
                                          "fourthPawnPosition"};

} // namespace wire
