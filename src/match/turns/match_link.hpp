#pragma once

#include <QString>

#include <vector>

/// What a match asks of the network: the transport that carries its messages, and the room service where one
/// runs. The app provides the online transport's through `World::provide` when the game starts, and each
/// board's `GameManager` takes it as the board is made.
class MatchLink {
public:
    virtual ~MatchLink() = default;

    // The match transport
    virtual void sendDiceData(int diceValue, int pawnNumber, int botId) = 0;
    virtual void finishPlaying(int botId, bool isIgnoreRestriction) = 0;
    virtual void sendReadyMessage() = 0;
    virtual void removeOnePlayer(int idToRemove) = 0;
    virtual void resetConnection(const QString& reason) = 0;
    virtual void closeSocket() = 0;
    virtual void StartReconnectProtocol() = 0;
    virtual void StopReconnectProtocol() = 0;
    virtual void CheckSocketConnection() = 0;
    virtual void SyncDataAfterResume() = 0;
    virtual void togglePause(bool isIgnore) = 0;
    /// A pawn of this board is on its way, so the transport holds back what arrives.
    virtual void setPlayerBusy(bool isBusy) = 0;
    virtual void setMatchRunning(bool isRunning) = 0;
    virtual QString matchId() const = 0;
    /// The participant that the last hand-over named.
    virtual int lastPlayerId() const = 0;
    /// Whether the transport has reported a removal since it was last asked.
    virtual bool takeCallingMethod() = 0;
    /// Whether the transport has heard of finishers since it was last asked.
    virtual bool takeIsPlayerWon() = 0;
    /// Those finishers, in the order in which they finished.
    virtual std::vector<int> takeWonPlayerIds() = 0;

    // The room service
    virtual bool IsEnabled() const = 0;
    virtual void Init() = 0;
    /// Enabled and started.
    virtual bool isAvailable() const = 0;
    /// Available, and able to act.
    virtual bool isLive() const = 0;
    virtual bool IsDebugEnabled() const = 0;
    virtual bool IsCheatEnabled() const = 0;
    virtual bool IsUserConnectedToRoom() const = 0;
    /// Only while the service is live.
    virtual void AddErrorLog(const QString& errorMsg, const QString& colour) = 0;
};
